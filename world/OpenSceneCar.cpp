// Track, obstacles and power-ups: the menu-street car with speed ramps.
#include "world/OpenSceneCar.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "world/CarSpawner.h"
#include "world/RandomizerOne.h"
#include "world/TrafficSystem.h"

// Drives a street car by moving its first child along local z while the root stays where it was
// placed. OnSpawn draws the trip's values, OnFrame moves the child and picks the state changes,
// and SetState starts the ramp routines that change curSpeed over the following frames. A finished
// ramp sets the next state itself, and reaching the end point hands the car back to its spawner.
void OpenSceneCar::OnSpawn(CarSpawner& spawner) {
  cs = &spawner;
  waitPoint = spawner.waitPoint ? spawner.waitPoint->transform().position() : transform().position();
  endPoint = spawner.endPoint ? spawner.endPoint->transform().position() : transform().position();
  curMaxSpeed = TrafficSystem::StreetRange(0.66f * maxSpeed, maxSpeed);
  curSpeed = curMaxSpeed;
  train = object().childCount() > 0 ? &object().child(0) : nullptr;
  // The last trip left the child far from the root, so it starts again at the origin.
  if (train) train->transform().setLocalPosition({});
  object().SetActive(true);
  if (RandomizerOne* variants = GetComponentInChildren<RandomizerOne>(true)) {
    std::vector<engine::SceneObject*> picked;
    variants->PerformRandomizer(picked, TrafficSystem::StreetRandom());
    // The randomizer only queues the body it keeps, and no variant pass runs here, so the car
    // switches it on itself.
    for (engine::SceneObject* body : picked) body->SetActive(true);
  }
  isActive = true;
  type = TrafficSystem::StreetRandom().Next(0, 2) == 0 ? Type::Moving : Type::MovingUntil;
  if (state != State::Moving) SetState(State::Moving);
}

void OpenSceneCar::SetState(State s) {
  if (s == state) return;
  state = s;
  switch (s) {
    case State::Idle:
      curSpeed = 0;
      time = engine::Time::time() + waitTime;
      break;
    case State::Moving:
      curSpeed = maxSpeed;
      StartMove();
      break;
    case State::Speedingup:
      StartMove();
      break;
    case State::Slowingdown:
      StopMove();
      break;
  }
}

void OpenSceneCar::StartMove() {
  // Callers may ask for a ramp that SetState has just started; two at once would both write
  // curSpeed.
  StopAllRoutines();
  StartRoutine(Ramp(true));
}

void OpenSceneCar::StopMove() {
  StopAllRoutines();
  StartRoutine(Ramp(false));
}

engine::Routine OpenSceneCar::Ramp(bool up) {
  // Already at the target, the ramp ends without a state change.
  if (up ? curSpeed >= curMaxSpeed : curSpeed <= 0) co_return;
  if (!(curMaxSpeed > 0)) co_return;
  // The share of the top speed still to lose (down) or to gain (up).
  float f = up ? 1 - curSpeed / curMaxSpeed : curSpeed / curMaxSpeed;
  while (f > 0) {
    // Dividing by the top speed makes curSpeed change by acceleration per second: at 5, from 20 to
    // 0 takes 4 seconds.
    f = std::max(0.0f, f - engine::Time::deltaTime() * acceleration / curMaxSpeed);
    curSpeed = curMaxSpeed * (up ? 1 - f : f);
    co_yield nullptr;
  }
  if (up) {
    if (state != State::Moving) SetState(State::Moving);
  } else if (state != State::Idle) {
    SetState(State::Idle);
  }
}

void OpenSceneCar::OnFrame() {
  if (!isActive || !train) return;
  const float dt = engine::Time::deltaTime();
  engine::Transform& body = train->transform();
  body.setLocalPosition(body.localPosition() + engine::Vector3(0, 0, dt * curSpeed));
  const engine::Vector3 at = body.position();
  if (type == Type::Moving) {
    if (state == State::Idle && engine::Time::time() > time) {
      SetState(State::Speedingup);
      StartMove();
    } else if (state == State::Moving) {
      // Speed squared over twice the deceleration: 20 and 5 give 400 / 10 = 40 units.
      const float brakingDistance = curMaxSpeed * curMaxSpeed / (2 * acceleration);
      const bool lineAhead = engine::Vector3::Dot(transform().forward(), waitPoint - transform().position()) > 0;
      if (std::fabs(at.x - waitPoint.x) < brakingDistance && lineAhead) {
        SetState(State::Slowingdown);
        StopMove();
      }
    }
  }
  // The window reaches one frame's travel to either side of the end, so a car at a steady frame
  // time does not step over it.
  if (std::fabs(at.x - endPoint.x) < curMaxSpeed * dt) OnDeSpawn();
}

void OpenSceneCar::OnDeSpawn() {
  isActive = false;
  object().SetActive(false);
  if (CarSpawner* spawner = cs.get()) spawner->Despawn(transform());
}
