// Track, obstacles and power-ups: one traffic light of the menu street, showing its red or its
// green lamp as the light clock says.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "world/TrafficSystem.h"

class TrafficLight : public engine::Component {
 public:
  void OnTrafficSystemChange(TrafficSystem::State state);

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  engine::Handle<engine::SceneObject> redLight;
  engine::Handle<engine::SceneObject> greenLight;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  // The clock heard while enabled; it is never looked up on the way out.
  engine::Handle<TrafficSystem> clock;
};
