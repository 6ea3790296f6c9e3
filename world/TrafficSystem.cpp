// Track, obstacles and power-ups: the menu street's light clock.
#include "world/TrafficSystem.h"

#include "core/RuntimeReset.h"
#include "core/SceneInstance.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace {
SceneInstance<TrafficSystem> instance;

struct Street {
  engine::Prng random;
  bool seeded = false;
  bool resetRegistered = false;
};
Street street;

constexpr std::uint32_t kStreetSalt = 0x5713EE7u;
}  // namespace

engine::Prng& TrafficSystem::StreetRandom() {
  // A runtime reset only drops the seeded mark; the next draw under a current runtime then seeds
  // anew.
  RuntimeReset::Once(street.resetRegistered, [] { street.seeded = false; });
  if (!street.seeded && engine::Runtime::TryCurrent()) {
    // The number is drawn from a copy, so the game's own sequence does not advance.
    engine::Prng game = engine::Random::Generator();
    street.random.Seed(game.NextU32() ^ kStreetSalt);
    street.seeded = true;
  }
  return street.random;
}

float TrafficSystem::StreetRange(float minInclusive, float maxInclusive) {
  // Dividing by the largest 32-bit value makes both ends reachable: 0 gives 0 and 4294967295 gives
  // 1.
  const float unit = static_cast<float>(StreetRandom().NextU32() / 4294967295.0);
  return minInclusive + (maxInclusive - minInclusive) * unit;
}

TrafficSystem* TrafficSystem::Instance() {
  if (TrafficSystem* found = instance.Get()) return found;
  if (!engine::Runtime::TryCurrent()) return nullptr;
  TrafficSystem& made = engine::SceneObject::Create("TrafficSystem").AddComponent<TrafficSystem>();
  instance.Set(&made);
  return &made;
}

void TrafficSystem::OnCreated() {
  if (!instance.Cached()) instance.Set(this);
}

void TrafficSystem::OnDestroyed() { isActive = false; }

void TrafficSystem::SetState(State s) {
  if (s == state) return;
  const float now = engine::Time::time();
  switch (s) {
    case State::Red: time = now + redTime; break;
    case State::Green: time = now + greenTime; break;
    case State::None: time = now; break;
  }
  // Listeners run before `state` changes, so they must use the argument; reading `state` would
  // give them the old phase.
  OnTrafficLightChange.Raise(s);
  state = s;
}

void TrafficSystem::OnFrame() {
  if (!isActive || !(engine::Time::time() > time)) return;
  // None also leads to Red, so a freshly activated clock starts with red. If that happens at time
  // 12, green follows once time passes 42.
  SetState(state == State::Red ? State::Green : State::Red);
}
