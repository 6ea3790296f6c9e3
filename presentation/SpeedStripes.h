// Presentation: the speed lines in front of the camera, faded in and out with the headstart, the
// jet pack, the spring shoes and the speed boards, and the sprint particles of a race.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"

class Character;
class Flypack;
class Game;
class SpringJump;

class SpeedStripes : public engine::Component {
 public:
  static constexpr const char* ColorProperty = "_MainColor";
  // The spring shoes hide and bring back the stripes of a speed board this fast.
  static constexpr float SpringJumpFadeTime = 0.1f;

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // A negative duration stands for _fadeInTime.
  void Activate(float duration = -1);
  void Deactivate(float duration = -1);
  // Stops every fade and hides the stripes at once.
  void Reset();

  // The stripes' strength: 0 out, 1 full.
  float level() const { return level_; }
  bool fadingIn() const { return fade_.IsRunning() && target_ > 0; }
  bool fadingOut() const { return fade_.IsRunning() && target_ == 0; }

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

  float _fadeInTime = 0.5f;
  std::vector<engine::Handle<engine::Renderer>> _renderes;
  engine::Handle<engine::SceneObject> sprint;
  std::vector<engine::Handle<engine::ParticleSystem>> _particles;
  std::shared_ptr<engine::Material> _OriginalMaterial;
  std::shared_ptr<engine::Material> _material;
  engine::Color _originalColor;

 protected:
  // A running hover board that is a speed or high-speed board; a high-speed one.
  virtual bool SpeedBoardActive() const;
  virtual bool HighSpeedBoardActive() const;

 private:
  void Fade(float target, float duration);
  void SetLevel(float level);
  void EnableRenderers(bool enabled);

  void OnFlypackStart(bool isHeadStart);
  void OnFlypackStop();
  void OnHeadstartEnding();
  void OnSpringJumpStart();
  void OnSpringJumpStop();
  void OnSprintStart();
  void OnSprintEnd();
  void OnMenuStage() { Reset(); }

  // The one running fade: a new fade takes over from it at the strength it reached.
  engine::RoutineHandle fade_;
  float level_ = 0;
  float target_ = 0;
  engine::Handle<Flypack> flypack_;
  engine::Handle<Character> character_;
  engine::Handle<SpringJump> springJump_;
  engine::Handle<Game> game_;
};
