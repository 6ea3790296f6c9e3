// Track, obstacles and power-ups: a traffic light of the menu street.
#include "world/TrafficLight.h"

#include "engine/SceneObject.h"

// Listens to the street's clock while enabled and switches two lamps so that exactly one is meant
// to be lit. A None phase leaves both lamps as they are.
void TrafficLight::OnEnabled() {
  clock = TrafficSystem::Instance();
  if (TrafficSystem* system = clock.get()) {
    // Removing first keeps a repeated enable from leaving two subscriptions, which would run the
    // handler twice per change.
    system->OnTrafficLightChange.Remove(this, &TrafficLight::OnTrafficSystemChange);
    system->OnTrafficLightChange.Add(this, &TrafficLight::OnTrafficSystemChange);
  }
}

void TrafficLight::OnDisabled() {
  if (TrafficSystem* system = clock.get())
    system->OnTrafficLightChange.Remove(this, &TrafficLight::OnTrafficSystemChange);
  clock = nullptr;
}

void TrafficLight::OnTrafficSystemChange(TrafficSystem::State state) {
  if (state == TrafficSystem::State::None) return;
  const bool green = state == TrafficSystem::State::Green;
  if (engine::SceneObject* lamp = greenLight.get()) lamp->SetActive(green);
  if (engine::SceneObject* lamp = redLight.get()) lamp->SetActive(!green);
}
