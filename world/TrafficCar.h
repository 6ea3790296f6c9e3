// Track, obstacles and power-ups: a car of the menu street: released by its road, it drives at
// its own top speed, brakes for the stop line while the light is green, queues behind the cars
// already waiting, follows the car ahead, and goes back to the pool at the road's end.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "world/TrafficSystem.h"

class CarSpawner;
class RandomizerOne;

class TrafficCar : public engine::Component {
 public:
  enum class State { Idle = 0, Moving = 1, Slowingdown = 2, Speedingup = 3 };

  void OnSpawn(CarSpawner& spawner);
  void OnDeSpawn();
  void SetState(State s);
  // Every car of the pool hears the clock, on the road or not.
  void OnTrafficLightChange(TrafficSystem::State s);

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  bool isActive = false;
  State state = State::Idle;
  // Units per second squared, and per second.
  float acceleration = 5;
  float maxSpeed = 20;
  // The road's stop line and end, as they stood when the car was released.
  engine::Vector3 waitPoint;
  engine::Vector3 endPoint;
  // The car's body, its first child: the part that moves.
  engine::Handle<engine::SceneObject> train;
  float curSpeed = 0;
  engine::Handle<CarSpawner> cs;
  float curMaxSpeed = 0;
  float curAcceleration = 0;
  // Brake for the stop line.
  bool willCheck = false;
  engine::Handle<TrafficCar> preCar;
  engine::Handle<TrafficCar> nextCar;
  // The queue length this car stops behind.
  float DistanceAdded = 0;

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void Subscribe();
  // Hands this car's place in the queue back to its road.
  void LeaveQueue();

  engine::Handle<TrafficSystem> clock;
  engine::Handle<RandomizerOne> bodies;
  std::vector<engine::SceneObject*> pickedBody;
  // Holds a place in its road's queue: from the start of its braking until it drives on or leaves.
  bool queued = false;
};
