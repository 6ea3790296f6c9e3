// Track, obstacles and power-ups: one road of the menu street: a small pool of cars made once,
// released one at a time every 15 to 18 seconds while the menu is up, and the length of the
// queue that waits at the road's stop line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class TrafficCar;

class CarSpawner : public engine::Component {
 public:
  // Each car waiting at the stop line holds this much of the road behind it.
  static constexpr int kQueuePlace = 60;

  void StartSpawn();
  // Stops releasing and takes every car off the road at once.
  void EndSpawn();
  // Releases the first pooled car, when releasing and one is left.
  void Spawn();
  // Takes a car of the road back into the pool.
  void Despawn(engine::Transform& car);
  // Links the car released before to the new one, so the new one can follow it.
  void SetCurCar(TrafficCar* car);
  void Clear();
  // Fills the pool, once.
  void PreSpawn();
  void Disable() { isActive = false; }

  int DistanceAdded() const { return distanceAdded; }
  // The queue never gets shorter than empty.
  void setDistanceAdded(int value) { distanceAdded = value < 0 ? 0 : value; }

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // The road's end and its stop line.
  engine::Handle<engine::SceneObject> endPoint;
  engine::Handle<engine::SceneObject> waitPoint;
  // The template path of the car.
  std::string carPrefab;
  // The first car comes delay to delay + 3 seconds after the start, the next ones every
  // duation to duation + 3 seconds.
  float delay = 3;
  float duation = 15;
  int maxAmount = 5;
  std::vector<engine::Handle<engine::SceneObject>> activeCars;
  std::vector<engine::Handle<engine::SceneObject>> inactiveCars;
  bool hasPreLoaded = false;
  bool isActive = false;
  engine::Handle<TrafficCar> curCar;
  // Game time of the next release.
  float time = 0;

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  static void Move(std::vector<engine::Handle<engine::SceneObject>>& from,
                   std::vector<engine::Handle<engine::SceneObject>>& to, const engine::SceneObject& car);

  int distanceAdded = 0;
  bool reportedRoad = false;
};
