// Platform layer: particle systems (snow, sprint trails, chest sparkles). Headless they keep
// their clock and count their particles; nothing moves or draws.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ModuleSlot.h"

namespace engine {

enum class ParticleCurveMode { Constant, Curve };

// A value over the system's cycle: a constant, or a curve over the normalised cycle time (0..1)
// times a multiplier.
struct MinMaxCurve {
  ParticleCurveMode mode = ParticleCurveMode::Constant;
  float constant = 0;
  AnimationCurve curve;
  float curveMultiplier = 1;

  MinMaxCurve() = default;
  // Implicit, so a plain number reads as a constant rate.
  MinMaxCurve(float value) : constant(value) {}
  MinMaxCurve(float multiplier, AnimationCurve c)
      : mode(ParticleCurveMode::Curve), curve(std::move(c)), curveMultiplier(multiplier) {}
  float Evaluate(float normalizedTime) const {
    return mode == ParticleCurveMode::Constant ? constant : curve.Evaluate(normalizedTime) * curveMultiplier;
  }
};

// One cycle lasts `duration`; a looping system starts the next, a non-looping one stops emitting
// and stops once its last particle dies. While playing, the clock runs on game time (unscaled
// when asked) in each frame step, before the components' frame notices; a disabled system, or
// one on an inactive object, stands still. Particles live `startLifetime` seconds; there are never
// more than `maxParticles`.
class ParticleSystem : public Component {
 public:
  ParticleSystem();
  ParticleSystem(const ParticleSystem& other);  // settings only: the copy starts stopped and empty
  ~ParticleSystem() override;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  // From stopped: a new cycle from time 0. From paused: goes on where it was. Playing: nothing.
  void Play();
  // Stops emitting; the living particles run out their lives unless `clear`.
  void Stop(bool clear = false);
  void Pause();
  void Clear();
  // Jumps ahead by `seconds` of simulation in fixed steps (from a fresh start when `restart`),
  // then holds paused; Play goes on from there.
  void Simulate(float seconds, bool restart = true);
  // Makes `count` particles now (within maxParticles).
  void Emit(int count);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  bool isEmitting() const { return isPlaying() && emitting_; }
  // Playing, or particles still alive.
  bool IsAlive() const { return isPlaying() || particleCount() > 0; }
  // Seconds into the current cycle.
  float time() const { return static_cast<float>(time_); }
  void setTime(float t);
  int particleCount() const { return static_cast<int>(count_); }
  // Particles made since the last start from stopped.
  std::int64_t emittedCount() const { return emitted_; }

  // Settings.
  float duration() const { return duration_; }
  void setDuration(float d) { duration_ = d > 0.05f ? d : 0.05f; }
  bool loop() const { return loop_; }
  void setLoop(bool l) { loop_ = l; }
  // Plays when the system is enabled for the first time.
  bool playOnCreation() const { return playOnCreation_; }
  void setPlayOnCreation(bool p) { playOnCreation_ = p; }
  float startSpeed() const { return startSpeed_; }
  void setStartSpeed(float s) { startSpeed_ = s; }
  float startLifetime() const { return startLifetime_; }
  void setStartLifetime(float s) { startLifetime_ = s > 0 ? s : 0; }
  float startSize() const { return startSize_; }
  void setStartSize(float s) { startSize_ = s; }
  const Color& startColor() const { return startColor_; }
  void setStartColor(const Color& c) { startColor_ = c; }
  float simulationSpeed() const { return simulationSpeed_; }
  void setSimulationSpeed(float s) { simulationSpeed_ = s > 0 ? s : 0; }
  bool useUnscaledTime() const { return useUnscaledTime_; }
  void setUseUnscaledTime(bool u) { useUnscaledTime_ = u; }
  // Changing it ends the particles alive (the store is sized once here, not per frame).
  int maxParticles() const { return static_cast<int>(births_.size()); }
  void setMaxParticles(int n);

  // Particles per second over the cycle.
  bool emissionEnabled() const { return emissionEnabled_; }
  void setEmissionEnabled(bool e) { emissionEnabled_ = e; }
  MinMaxCurve& emissionRate() { return emissionRate_; }
  const MinMaxCurve& emissionRate() const { return emissionRate_; }
  void setEmissionRate(MinMaxCurve rate) { emissionRate_ = std::move(rate); }
  // The rate now, at the current cycle time.
  float currentEmissionRate() const;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class RenderSystem;
  enum class State : std::uint8_t { Stopped, Playing, Paused };
  // Runs `dt` seconds of simulation (already multiplied by the simulation speed).
  void Advance(double dt);
  void Restart();
  void Spawn(int count);
  void ExpireOld();

  State state_ = State::Stopped;
  bool emitting_ = false;
  bool everEnabled_ = false;
  double time_ = 0;   // within the cycle
  double clock_ = 0;  // since the start, for particle ages
  double pending_ = 0;  // fraction of a particle owed by the rate
  std::int64_t emitted_ = 0;
  // Birth clock of each living particle, oldest first, in a ring.
  std::vector<double> births_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;

  float duration_ = 5;
  bool loop_ = true;
  bool playOnCreation_ = true;
  float startSpeed_ = 5;
  float startLifetime_ = 5;
  float startSize_ = 1;
  Color startColor_ = Color::White();
  float simulationSpeed_ = 1;
  bool useUnscaledTime_ = false;
  bool emissionEnabled_ = true;
  MinMaxCurve emissionRate_{10.0f};
  ModuleSlot slot_;
};

}  // namespace engine
