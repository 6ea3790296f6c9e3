// Platform layer: the particle system's clock, emission and particle count.
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/RenderSystem.h"

namespace engine {
namespace {
constexpr int DefaultMaxParticles = 1000;
// Simulate runs in steps of this size, so a jump ahead gives the same particles as frames would.
constexpr double SimulateStep = 0.02;
}  // namespace

ParticleSystem::ParticleSystem() : births_(DefaultMaxParticles, 0.0) {}

// The run itself stays behind: state, clock and list slot take their defaults, so the copy is in
// no module list yet and everEnabled_ is false, which lets playOnCreation_ work once for the copy
// too.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      births_(other.births_.size(), 0.0),
      duration_(other.duration_),
      loop_(other.loop_),
      playOnCreation_(other.playOnCreation_),
      startSpeed_(other.startSpeed_),
      startLifetime_(other.startLifetime_),
      startSize_(other.startSize_),
      startColor_(other.startColor_),
      simulationSpeed_(other.simulationSpeed_),
      useUnscaledTime_(other.useUnscaledTime_),
      emissionEnabled_(other.emissionEnabled_),
      emissionRate_(other.emissionRate_) {}

ParticleSystem::~ParticleSystem() { LeaveModule(*this, slot_, &RenderSystem::RemoveParticleSystem); }

void ParticleSystem::OnEnabled() {
  Rendering().AddParticleSystem(*this);
  // Only the first enabling may start play; a later one leaves state_ and the clock as they stood.
  if (!everEnabled_) {
    everEnabled_ = true;
    if (playOnCreation_) Play();
  }
}

void ParticleSystem::OnDisabled() { Rendering().RemoveParticleSystem(*this); }

// The ring and clock_ are left alone, so particles from an earlier run keep ageing beside the new
// ones.
void ParticleSystem::Restart() {
  state_ = State::Playing;
  emitting_ = true;
  time_ = 0;
  pending_ = 0;
  emitted_ = 0;
}

void ParticleSystem::Play() {
  if (state_ == State::Stopped)
    Restart();
  else if (state_ == State::Paused)
    state_ = State::Playing;
}

void ParticleSystem::Stop(bool clear) {
  state_ = State::Stopped;
  emitting_ = false;
  time_ = 0;
  pending_ = 0;
  if (clear) Clear();
}

void ParticleSystem::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void ParticleSystem::Clear() {
  // The old births stay in the store; Spawn writes over them, as only count_ entries from head_ on
  // are read.
  head_ = 0;
  count_ = 0;
}

void ParticleSystem::Simulate(float seconds, bool restart) {
  if (restart) {
    Clear();
    Restart();
  } else if (state_ != State::Playing) {
    if (state_ == State::Stopped) Restart();
    state_ = State::Playing;
  }
  double left = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
  while (left > 1e-12 && state_ == State::Playing) {
    // The last step takes what remains: 0.05 s runs as 0.02, 0.02 and 0.01.
    const double step = std::min(left, SimulateStep);
    Advance(step);
    left -= step;
  }
  if (state_ == State::Playing) state_ = State::Paused;
}

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::setTime(float t) {
  if (std::isfinite(t)) time_ = std::clamp(static_cast<double>(t), 0.0, static_cast<double>(duration_));
}

void ParticleSystem::setMaxParticles(int n) {
  n = std::max(n, 0);
  // The ring positions depend on the size, so a real change empties it; the same size keeps the
  // living particles.
  if (static_cast<std::size_t>(n) == births_.size()) return;
  births_.assign(static_cast<std::size_t>(n), 0.0);
  Clear();
}

float ParticleSystem::currentEmissionRate() const {
  return emissionRate_.Evaluate(static_cast<float>(time_ / duration_));
}

void ParticleSystem::Spawn(int count) {
  const std::size_t capacity = births_.size();
  // With capacity 4, head_ 3 and count_ 2, the next birth goes to (3 + 2) % 4 = 1. Births beyond
  // the capacity are dropped, not owed, and a capacity of 0 never reaches the modulo.
  for (int i = 0; i < count && count_ < capacity; ++i) {
    births_[(head_ + count_) % capacity] = clock_;
    ++count_;
    ++emitted_;
  }
}

void ParticleSystem::ExpireOld() {
  const std::size_t capacity = births_.size();
  // Births are in clock order, so the first one young enough ends the search.
  while (count_ > 0 && clock_ - births_[head_] >= startLifetime_) {
    head_ = (head_ + 1) % capacity;
    --count_;
  }
}

void ParticleSystem::Advance(double dt) {
  if (!(dt > 0)) return;
  if (state_ == State::Paused) return;
  if (state_ == State::Stopped) {
    clock_ += dt;
    ExpireOld();
    return;
  }
  // Cycle by cycle, so the rate is read in the cycle it belongs to.
  double left = dt;
  while (left > 0 && state_ == State::Playing) {
    // While emitting, a step ends at the cycle's end at the latest; afterwards the rest goes in
    // one step.
    const double step = emitting_ ? std::clamp(static_cast<double>(duration_) - time_, 0.0, left) : left;
    int born = 0;
    if (emitting_ && emissionEnabled_) {
      const float mid = static_cast<float>((time_ + step * 0.5) / duration_);
      // The rate is read at the step's middle. A rate of 10 over 0.25 s owes 2.5: two are born now
      // and 0.5 waits in pending_.
      pending_ += std::max(0.0f, emissionRate_.Evaluate(mid)) * step;
      born = static_cast<int>(std::floor(pending_));
      pending_ -= born;
    }
    clock_ += step;
    time_ += step;
    left -= step;
    // Expiry comes first so that the dead free their places for the newborn.
    ExpireOld();
    Spawn(born);
    if (emitting_ && time_ >= duration_ - 1e-9) {
      if (loop_) {
        time_ = 0;
      } else {
        emitting_ = false;
        time_ = duration_;
      }
    }
    if (!emitting_ && count_ == 0) {
      state_ = State::Stopped;
      time_ = 0;
    }
  }
}

}  // namespace engine
