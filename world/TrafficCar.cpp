// Track, obstacles and power-ups: a car of the menu street.
#include "world/TrafficCar.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "world/CarSpawner.h"
#include "world/RandomizerOne.h"
#include "world/TrafficSystem.h"

namespace {
// A car stops this far short of the stop line, or of the queue's end.
constexpr float kStopShort = 30;
// Within this of the car ahead a car takes that car's speed; within the farther one its top speed.
constexpr float kCloseBehind = 80;
constexpr float kFarBehind = 200;
constexpr float kSlowestTopSpeed = 0.66f;
}  // namespace

void TrafficCar::OnCreated() {
  Subscribe();
  bodies = GetComponentInChildren<RandomizerOne>(true);
  pickedBody.reserve(4);
}

void TrafficCar::OnDestroyed() {
  if (TrafficSystem* system = clock.get())
    system->OnTrafficLightChange.Remove(this, &TrafficCar::OnTrafficLightChange);
}

void TrafficCar::Subscribe() {
  if (clock) return;
  clock = TrafficSystem::Instance();
  if (TrafficSystem* system = clock.get()) system->OnTrafficLightChange.Add(this, &TrafficCar::OnTrafficLightChange);
}

void TrafficCar::OnSpawn(CarSpawner& spawner) {
  // A pool filled inside a construction batch may release a car that was never told it exists.
  Subscribe();
  cs = &spawner;
  waitPoint = spawner.waitPoint ? spawner.waitPoint->transform().position() : transform().position();
  endPoint = spawner.endPoint ? spawner.endPoint->transform().position() : transform().position();
  curAcceleration = acceleration;
  curMaxSpeed = TrafficSystem::StreetRange(kSlowestTopSpeed * maxSpeed, maxSpeed);
  curSpeed = curMaxSpeed;
  train = object().childCount() > 0 ? &object().child(0) : nullptr;
  if (!train) {
    engine::Log::Error("Car without a body to drive", &object());
    spawner.Despawn(transform());
    return;
  }
  train->transform().setLocalPosition({});
  object().SetActive(true);
  if (RandomizerOne* variants = bodies.get()) {
    pickedBody.clear();
    variants->PerformRandomizer(pickedBody, TrafficSystem::StreetRandom());
    for (engine::SceneObject* body : pickedBody) body->SetActive(true);
  }
  isActive = true;
  if (state != State::Moving) SetState(State::Moving);
}

void TrafficCar::SetState(State s) {
  if (s == state) return;
  state = s;
  CarSpawner* spawner = cs.get();
  switch (s) {
    case State::Idle:
      curSpeed = 0;
      break;
    case State::Moving:
      curSpeed = curMaxSpeed;
      break;
    case State::Slowingdown:
      // The next car to brake stops one place further back.
      LeaveQueue();
      if (!spawner) break;
      DistanceAdded = static_cast<float>(spawner->DistanceAdded());
      spawner->setDistanceAdded(spawner->DistanceAdded() + CarSpawner::kQueuePlace);
      queued = true;
      break;
    case State::Speedingup:
      curAcceleration = acceleration;
      LeaveQueue();
      DistanceAdded = 0;
      break;
  }
}

void TrafficCar::LeaveQueue() {
  // Only a car that took a place gives one back: a car that left the road already gave its place
  // back, and a car stopped in the queue when the road was cleared still held one.
  if (!queued) return;
  queued = false;
  if (CarSpawner* spawner = cs.get()) spawner->setDistanceAdded(spawner->DistanceAdded() - CarSpawner::kQueuePlace);
}

void TrafficCar::OnTrafficLightChange(TrafficSystem::State s) {
  switch (s) {
    case TrafficSystem::State::Red:
      willCheck = false;
      if ((state == State::Idle && isActive) || state == State::Slowingdown) SetState(State::Speedingup);
      break;
    case TrafficSystem::State::Green:
      willCheck = true;
      break;
    case TrafficSystem::State::None:
      break;
  }
}

void TrafficCar::OnFrame() {
  if (!isActive || state == State::Idle || !train) return;
  const float dt = engine::Time::deltaTime();
  engine::Transform& body = train->transform();
  body.setLocalPosition(body.localPosition() + engine::Vector3(0, 0, dt * curSpeed));
  const engine::Vector3 at = body.position();
  const engine::Vector3 forward = transform().forward();
  const CarSpawner* spawner = cs.get();
  const float queue = spawner ? static_cast<float>(spawner->DistanceAdded()) : 0.0f;
  const float toStopLine = std::fabs(at.x - waitPoint.x);

  if (willCheck) {
    const float brakingDistance = curMaxSpeed * curMaxSpeed / (2 * acceleration);
    const bool lineAhead = engine::Vector3::Dot(forward, waitPoint - at - forward * kStopShort) > 0;
    if (toStopLine < brakingDistance + queue + kStopShort && lineAhead) SetState(State::Slowingdown);
  } else if (const TrafficCar* ahead = preCar.get(); ahead && ahead->isActive && ahead->train) {
    const float d = std::fabs(at.x - ahead->train->transform().position().x);
    if (d < kCloseBehind)
      curSpeed = ahead->curSpeed;
    else if (d < kFarBehind)
      curSpeed = std::min(curMaxSpeed, ahead->curMaxSpeed);
  }

  if (state == State::Slowingdown) {
    const float left = std::clamp(toStopLine - DistanceAdded - kStopShort, 1.0f, 500.0f);
    curAcceleration = std::clamp(curSpeed * curSpeed / (2 * left), 0.2f * acceleration, 2 * acceleration);
    curSpeed -= dt * curAcceleration;
    if (curSpeed < 0) {
      curSpeed = 0;
      SetState(State::Idle);
    }
  } else if (state == State::Speedingup) {
    curSpeed += dt * curAcceleration;
    if (curSpeed > curMaxSpeed) {
      curSpeed = curMaxSpeed;
      SetState(State::Moving);
    }
  }

  // A car that steps over its road's end in one frame still leaves the road there.
  const bool atEnd = std::fabs(at.x - endPoint.x) < curMaxSpeed * dt;
  const bool pastEnd = engine::Vector3::Dot(forward, endPoint - at) < 0;
  if (atEnd || pastEnd) OnDeSpawn();
}

void TrafficCar::OnDeSpawn() {
  isActive = false;
  if (TrafficCar* next = nextCar.get(); next && next->preCar == this) next->preCar = nullptr;
  if (TrafficCar* before = preCar.get(); before && before->nextCar == this) before->nextCar = nullptr;
  preCar = nullptr;
  nextCar = nullptr;
  LeaveQueue();
  object().SetActive(false);
  if (CarSpawner* spawner = cs.get()) spawner->Despawn(transform());
}
