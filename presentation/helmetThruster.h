// Presentation: a board's double-jump flame: flame meshes that run their clip once and a burst
// of particles left behind along the track.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"

class Character;
class Helmet;

class helmetThruster : public engine::Component {
 public:
  enum class JumpStyle { Super = 0, Double = 1 };

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  void Initialize();
  // Runs the flame once while the board is on.
  void PlayDoubleJumpThruster();
  JumpStyle jumpStyle() const { return _jumpStyle; }

  void OnDestroyed() override;

  std::vector<engine::Handle<engine::Renderer>> _renderes;
  std::shared_ptr<engine::AnimationClip> _clip;
  engine::Handle<engine::ParticleSystem> _particles;
  float thrusterPlayTime = 0.5f;
  JumpStyle _jumpStyle = JumpStyle::Double;
  engine::Handle<Character> _character;
  engine::Handle<Helmet> _helmet;
  // The flame clip's state on each flame mesh's player, by the mesh's index.
  std::vector<engine::Handle<engine::Animation>> _states;
  float offset = 0;

 private:
  engine::Routine Flame();
  engine::Routine TrailParticles();
  void ShowMeshes(bool shown);
  void SetFlameTime(float normalizedTime);

  bool particlesDetached_ = false;
};
