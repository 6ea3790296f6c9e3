// Presentation: the effects the player's runner carries: the dizzy stars of a stun or stumble,
// the race speed-up and sprint particles, the jet-pack exhaust and snow that falls around the run.
#pragma once

#include <memory>
#include <vector>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ParticleSystem.h"
#include "engine/Routine.h"
#include "presentation/AudioClipInfo.h"

class Character;
class CharacterCamera;
class CharacterModel;
class Game;
class ParticleFollow;

class CharacterRenderingEffects : public engine::Component {
 public:
  ~CharacterRenderingEffects() override;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // Called once by the player's renderer right after it creates the effects object.
  void Initialize(CharacterModel& model);

  void SetStumbleActive(bool active);
  void SetSpeedupActive(bool active);
  void SetSprintActive(bool active);
  // The jet-pack exhaust and its thruster flame.
  void SetRightAndLeftParticlesActive(bool active);
  void ActivateSnow();
  void DeactivateSnow();

  void SetupStumble(engine::SceneObject* parent);
  void SetupSpeedup(engine::SceneObject* parent);
  void SetupSprint(engine::SceneObject* parent);
  void SetupSnow();

  void OnCreated() override;
  void OnFrame() override;

  engine::Handle<engine::Animation> stumbleAnim;
  engine::Handle<engine::SceneObject> speedup;
  std::vector<engine::Handle<engine::ParticleSystem>> speedupParticles;
  engine::Handle<engine::SceneObject> sprint;
  std::vector<engine::Handle<engine::ParticleSystem>> sprintParticles;
  engine::Handle<engine::SceneObject> flypack;
  engine::Handle<ParticleFollow> flypackThruster;
  bool _showSnow = true;
  engine::Handle<engine::ParticleSystem> _snow;
  engine::Handle<engine::ParticleSystem> _snowLow;
  bool _showStars = false;
  engine::Handle<engine::SceneObject> _stars;
  // Along the track from the runner to the snow.
  float _zOffset = 40;
  AudioClipInfo dizzinessClip;
  engine::Handle<Character> _character;
  engine::Handle<engine::ParticleSystem> _currentSnow;
  engine::Handle<Game> _game;
  engine::Handle<CharacterCamera> characterCamera;
  float _originalEmissionRate = 0;
  bool _snowActive = false;
  engine::Vector3 _snowOriginalPosition;
  engine::Handle<engine::SceneObject> _snowTransform;
  engine::Vector3 _starsOriginalPosition;

 private:
  static void SetupParticleGroup(engine::SceneObject* group, std::vector<engine::Handle<engine::ParticleSystem>>& out,
                                 engine::SceneObject* parent);
  static void SetGroupActive(engine::SceneObject* group, std::vector<engine::Handle<engine::ParticleSystem>>& systems,
                             bool active);
  engine::Routine SinkExhaust();
  void Subscribe(bool add);

  bool subscribed_ = false;
  // Where the exhaust sat before its last sink; each flight starts it there again.
  engine::Vector3 exhaustRestPosition_;
  bool exhaustSunk_ = false;
  engine::RoutineHandle sink_;
};
