// Presentation: the small helpers of the effect objects: a position follower, a mesh-bounds
// enlarger, a particle group switch, a particle speed follower, the touch target on the runner's
// right hand and an empty constraint.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"

class CharacterModel;
class Game;

// Keeps one object's world x on another's, after the frame's updates.
class SyncPositionHelper : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
  void OnStarted() override;
  void OnLateFrame() override;

  engine::Handle<engine::SceneObject> fromObject;
  engine::Handle<engine::SceneObject> toObject;
  engine::Handle<engine::SceneObject> fromTransform;
  engine::Handle<engine::SceneObject> toTransform;
};

// Grows a shared mesh's bounds once per process, so renderers that move their vertices in a
// shader are not culled early.
class GrowMeshBounds : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
  void OnCreated() override;

  float growFactor = 5;
  static std::set<const engine::Mesh*>& grownMeshes();
};

// Plays, stops and re-times every particle system of its object and below.
class PaticlesHelper : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
  void OnCreated() override;
  void Play();
  void Stop();
  // Each system's rate follows `curve`, scaled by its own remembered multiplier.
  void SetEmission(const engine::AnimationCurve& curve);
  // Each rate back to its remembered constant.
  void SetEmission();

  std::vector<engine::Handle<engine::ParticleSystem>> particles;
  std::vector<engine::MinMaxCurve> rates;
  std::vector<float> constants;
};

// Particles that leave at the run's speed and ignore their object's turns.
class SetParticleZVelo : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
  void OnCreated() override;
  void OnFrame() override;

  engine::Handle<Game> _game;
  engine::Handle<engine::ParticleSystem> _particleSystem;
  float _speedMultiplier = 1;
};

// A touch target on the runner's right hand for a high five.
class RightHandCollider : public engine::Component {
 public:
  using OnHitDelegate = engine::Event<>;

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
  void OnCreated() override;
  void OnFrame() override;
  void Enable();

  engine::Handle<CharacterModel> _characterModel;
  OnHitDelegate OnHi5Pressed;
  OnHitDelegate OnHi5Released;

 private:
  bool TouchHitsMe(const engine::Vector2& screen) const;
  bool pressed_ = false;
};

// Remembers its own transform; it constrains nothing.
class PointConstraint : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
  void OnCreated() override { transformCached.reset(&object()); }

  engine::Handle<engine::SceneObject> master;
  engine::Handle<engine::SceneObject> transformCached;
};
