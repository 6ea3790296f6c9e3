// Track, obstacles and power-ups: a second kind of menu-street car that ramps its speed up and
// down as routines and waits at the stop line for a while before it drives on.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class CarSpawner;

class OpenSceneCar : public engine::Component {
 public:
  // Moving: stops at the stop line and waits; MovingUntil: drives through.
  enum class Type { Idle = 0, Moving = 1, MovingUntil = 2 };
  enum class State { Idle = 0, Moving = 1, Slowingdown = 2, Speedingup = 3 };

  void OnSpawn(CarSpawner& spawner);
  void SetState(State s);
  // Stop the running ramp and ramp the speed up to this trip's top speed, or down to 0.
  void StartMove();
  void StopMove();
  void OnDeSpawn();

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  bool isActive = false;
  Type type = Type::Idle;
  State state = State::Idle;
  // Seconds a stopped car waits.
  float waitTime = 20;
  float acceleration = 5;
  float maxSpeed = 20;
  engine::Vector3 waitPoint;
  engine::Vector3 endPoint;
  engine::Handle<engine::SceneObject> train;
  // Game time at which a stopped car's wait is over.
  float time = 0;
  float curSpeed = 0;
  engine::Handle<CarSpawner> cs;
  float curMaxSpeed = 0;

 protected:
  void OnFrame() override;

 private:
  engine::Routine Ramp(bool up);
};
