// Presentation: the runner effects' set-up, switches and per-frame snow and stars.
#include "presentation/CharacterRenderingEffects.h"

#include "core/Character.h"
#include "core/CharacterCamera.h"
#include "core/Game.h"
#include "core/util/myTween.h"
#include "engine/SceneObject.h"
#include "presentation/CharacterModel.h"
#include "presentation/ParticleFollow.h"
#include "presentation/SoundManager.h"
#include "services/DeviceInfo.h"

namespace {
constexpr const char* kStunClip = "xuanyun";
constexpr float kExhaustSinkSeconds = 0.15f;
const engine::Vector3 kExhaustSinkPerSpeed{0, -0.05f, 0.02f};

// Accepts a null object and leaves one alone that is already in the wanted state, so callers can
// repeat a switch freely.
void Show(engine::SceneObject* object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}
}  // namespace

// Takes the two snow handlers off the game's events; Subscribe returns at once when Initialize
// never ran.
CharacterRenderingEffects::~CharacterRenderingEffects() { Subscribe(false); }

// Has to run before Initialize, because SetupSnow reads the _currentSnow chosen here.
void CharacterRenderingEffects::OnCreated() {
  const DeviceInfo::PerformanceLevel level = DeviceInfo::Instance().performanceLevel;
  engine::ParticleSystem* full = _snow.get();
  engine::ParticleSystem* light = _snowLow.get();
  if (_showSnow && level == DeviceInfo::PerformanceLevel::Low) {
    if (full) Show(&full->object(), false);
    _currentSnow.reset(light);
  } else if (_showSnow && level == DeviceInfo::PerformanceLevel::High) {
    if (light) Show(&light->object(), false);
    _currentSnow.reset(full);
  } else {
    // The light snow stays the one in use, hidden: it plays nothing anyone sees.
    if (full) Show(&full->object(), false);
    if (light) Show(&light->object(), false);
    _currentSnow.reset(light);
  }
  // Saved before OnFrame can set the live rate to 0; it is the value the snow gets back when the
  // runner comes out.
  if (const engine::ParticleSystem* snow = _currentSnow.get()) _originalEmissionRate = snow->emissionRate().constant;
  if (engine::SceneObject* stars = _stars.get()) {
    Show(stars, _showStars);
    // The z stored here serves as a distance ahead of the runner: stars placed at z 30 stand at
    // 230 when the runner is at 200.
    if (_showStars) _starsOriginalPosition = stars->transform().position();
  }
}

void CharacterRenderingEffects::Initialize(CharacterModel& model) {
  // _game must be set before Subscribe, which does nothing without a game.
  _game.reset(Game::Instance());
  Subscribe(true);
  _character.reset(Character::Instance());
  characterCamera.reset(CharacterCamera::Instance());
  if (ParticleFollow* follower = flypackThruster.get()) follower->Target = model.flypackThruster;
  SetupStumble(model.stumbleTrans.get());
  SetupSpeedup(model.Bip.get());
  SetupSprint(model.Bip.get());
  SetupSnow();
}

// subscribed_ lets each handler be added once and removed once, however often this is called. A
// game that is already gone ends the call early.
void CharacterRenderingEffects::Subscribe(bool add) {
  Game* game = _game.get();
  if (!game || subscribed_ == add) return;
  subscribed_ = add;
  if (add) {
    game->OnStageMenuSequence.Add(this, &CharacterRenderingEffects::DeactivateSnow);
    game->OnIntroRun.Add(this, &CharacterRenderingEffects::ActivateSnow);
  } else {
    game->OnStageMenuSequence.Remove(this, &CharacterRenderingEffects::DeactivateSnow);
    game->OnIntroRun.Remove(this, &CharacterRenderingEffects::ActivateSnow);
  }
}

// Resetting the local transform puts the stars right on the parent. Without a parent they stay
// where they were, still hidden until a stumble.
void CharacterRenderingEffects::SetupStumble(engine::SceneObject* parent) {
  engine::Animation* stars = stumbleAnim.get();
  if (!stars) return;
  if (parent) {
    stars->object().SetParent(parent, false);
    stars->transform().ResetLocal();
  }
  Show(&stars->object(), false);
}

// Stores the group's particle systems in `out`, so that SetGroupActive needs no search at each
// switch. assign replaces the earlier list, so a second set-up adds no duplicates.
void CharacterRenderingEffects::SetupParticleGroup(engine::SceneObject* group,
                                                   std::vector<engine::Handle<engine::ParticleSystem>>& out,
                                                   engine::SceneObject* parent) {
  if (!group) return;
  std::vector<engine::ParticleSystem*> found;
  group->GetComponentsInChildren(found, true);
  out.assign(found.begin(), found.end());
  if (parent) group->SetParent(parent, false);
  Show(group, false);
}

void CharacterRenderingEffects::SetupSpeedup(engine::SceneObject* parent) {
  SetupParticleGroup(speedup.get(), speedupParticles, parent);
}

void CharacterRenderingEffects::SetupSprint(engine::SceneObject* parent) {
  SetupParticleGroup(sprint.get(), sprintParticles, parent);
}

// Only z follows the runner later; x and y come from the position saved here. With no snow the
// handle is emptied and OnFrame moves nothing.
void CharacterRenderingEffects::SetupSnow() {
  engine::ParticleSystem* snow = _currentSnow.get();
  _snowTransform.reset(snow ? &snow->object() : nullptr);
  if (snow) _snowOriginalPosition = snow->transform().position();
}

void CharacterRenderingEffects::OnFrame() {
  const Character* runner = _character.get();
  if (!runner) return;
  const float runnerZ = runner->transform().position().z;
  // With _zOffset at 40 and the runner at z 100, the snow is put at z 140. While inactive it stays
  // at its last place.
  if (_snowActive) {
    if (engine::SceneObject* snowObject = _snowTransform.get())
      snowObject->transform().setPosition({_snowOriginalPosition.x, _snowOriginalPosition.y, runnerZ + _zOffset});
    if (engine::ParticleSystem* snow = _currentSnow.get()) {
      // Underground the snow keeps running with nothing falling, so it is there again at once outside.
      float& rate = snow->emissionRate().constant;
      if (runner->IsInsideOmbrel()) {
        if (rate != 0) rate = 0;
      } else if (rate != _originalEmissionRate) {
        rate = _originalEmissionRate;
      }
    }
  }
  if (_showStars)
    if (engine::SceneObject* stars = _stars.get())
      stars->transform().setPosition(
          {_starsOriginalPosition.x, _starsOriginalPosition.y, runnerZ + _starsOriginalPosition.z});
}

// The next OnFrame brings the snow back to the runner and also corrects a rate left at 0 by a run
// that ended under cover.
void CharacterRenderingEffects::ActivateSnow() {
  if (engine::ParticleSystem* snow = _currentSnow.get()) snow->Play();
  _snowActive = true;
}

void CharacterRenderingEffects::DeactivateSnow() {
  _snowActive = false;
  if (engine::ParticleSystem* snow = _currentSnow.get()) snow->Stop();
}

// Turning it on twice does not restart the clip, since a playing one is left to run. Turning it
// off returns before the sound check, so it is silent.
void CharacterRenderingEffects::SetStumbleActive(bool active) {
  engine::Animation* stars = stumbleAnim.get();
  if (!active) {
    if (stars) {
      stars->Stop();
      Show(&stars->object(), false);
    }
    return;
  }
  if (stars) {
    Show(&stars->object(), true);
    if (!stars->IsPlaying(kStunClip)) stars->Play(kStunClip);
  }
  // The stumble handler comes before the runner marks itself stumbling, so a first stumble sounds.
  const Character* runner = _character.get();
  // A further stumble while the runner is still stumbling shows the stars but plays no sound; so
  // does a missing runner.
  if (runner && !runner->IsStumbling())
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(dizzinessClip);
}

// Systems already in the wanted state are skipped, so repeating a switch does not restart the
// particles. Switching off stops the systems before hiding their group.
void CharacterRenderingEffects::SetGroupActive(engine::SceneObject* group,
                                               std::vector<engine::Handle<engine::ParticleSystem>>& systems,
                                               bool active) {
  if (active) {
    Show(group, true);
    for (const auto& handle : systems)
      if (engine::ParticleSystem* system = handle.get(); system && !system->isPlaying()) system->Play();
    return;
  }
  for (const auto& handle : systems)
    if (engine::ParticleSystem* system = handle.get(); system && system->isPlaying()) system->Stop();
  Show(group, false);
}

void CharacterRenderingEffects::SetSpeedupActive(bool active) {
  SetGroupActive(speedup.get(), speedupParticles, active);
}

void CharacterRenderingEffects::SetSprintActive(bool active) { SetGroupActive(sprint.get(), sprintParticles, active); }

// Switching on takes effect at once. Switching off hides the flame at once but leaves the exhaust
// to SinkExhaust, which hides it when the sink is over.
void CharacterRenderingEffects::SetRightAndLeftParticlesActive(bool active) {
  engine::SceneObject* exhaust = flypack.get();
  ParticleFollow* follower = flypackThruster.get();
  if (active) {
    // A sink still running would go on to hide the exhaust that this flight is about to show.
    StopRoutine(sink_);
    // The sink moved the exhaust out of its place; a new flight starts it where it was.
    if (exhaust && exhaustSunk_) exhaust->transform().setLocalPosition(exhaustRestPosition_);
    exhaustSunk_ = false;
    Show(exhaust, true);
    if (follower) {
      Show(&follower->object(), true);
      // A finished sink disabled the follower, so showing its object alone would not make it
      // follow again.
      follower->setEnabled(true);
    }
    return;
  }
  if (follower) Show(&follower->object(), false);
  // Saved only on the first switch-off since the last flight. A second one in mid-sink would
  // otherwise store a half-sunk place as the rest position.
  if (exhaust && !exhaustSunk_) {
    exhaustRestPosition_ = exhaust->transform().localPosition();
    exhaustSunk_ = true;
  }
  // Two sinks at once would both move the exhaust, so the earlier one ends first.
  StopRoutine(sink_);
  sink_ = StartRoutine(SinkExhaust());
}

engine::Routine CharacterRenderingEffects::SinkExhaust() {
  engine::Routine tween = myTween::To(kExhaustSinkSeconds, [this](float t) {
    engine::SceneObject* exhaust = flypack.get();
    if (!exhaust) return;
    if (t < 1) {
      const CharacterCamera* camera = characterCamera.get();
      const float speed = camera ? camera->speed : 0;
      // The step grows with t and with the camera's speed: at speed 100 and t 0.5 it is 50 times
      // the constant, or (0, -2.5, 1). Without a camera the speed is 0 and the exhaust stays in
      // place until hidden.
      exhaust->transform().setPosition(exhaust->transform().position() + kExhaustSinkPerSpeed * (speed * t));
      return;
    }
    // Reached only when t gets to 1; a sink stopped earlier leaves the exhaust shown and the
    // follower enabled.
    Show(exhaust, false);
    if (ParticleFollow* follower = flypackThruster.get()) follower->setEnabled(false);
  });
  while (tween.MoveNext()) co_yield nullptr;
}
