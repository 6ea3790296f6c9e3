// Track, obstacles and power-ups: the light clock of the menu street: while it runs, the lights
// stay red for 30 seconds and green for 10, and every light and car hears each change.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Random.h"

class TrafficSystem : public engine::Component {
 public:
  enum class State { Red = 0, Green = 1, None = 2 };
  using OnTrafficLightChangeEvent = engine::Event<State>;

  // The scene's clock; a scene without one gets a new object "TrafficSystem" that holds it.
  static TrafficSystem* Instance();

  // The street's own random numbers: the traffic never moves the run's draws, however long the
  // menu stays up. Seeded from the game's generator as it stands at first use, without taking a
  // number of it; new per runtime.
  static engine::Prng& StreetRandom();
  // min .. max, both included, from StreetRandom.
  static float StreetRange(float minInclusive, float maxInclusive);

  void SetActive() { isActive = true; }
  void SetDisactive() { isActive = false; }
  // Starts the phase and tells the listeners, unless it is the phase already running.
  void SetState(State s);

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  static constexpr float redTime = 30;
  static constexpr float greenTime = 10;

  bool isActive = false;
  State state = State::None;
  // Game time at which the current phase ends.
  float time = 0;
  OnTrafficLightChangeEvent OnTrafficLightChange;

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;
};
