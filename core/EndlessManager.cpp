// Run core: the endless mode's start, menu phase and intro.
#include "core/EndlessManager.h"

#include "core/Character.h"
#include "core/CharacterCamera.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/Running.h"
#include "core/SceneInstance.h"
#include "core/util/myTween.h"
#include "engine/Time.h"
#include "presentation/CharacterModel.h"
#include "presentation/SoundManager.h"
#include "presentation/TopMenuAnimations.h"
#include "ui/framework/UIScreenController.h"
#include "world/Track.h"
#include "world/powerups/Flypack.h"

namespace {
SceneInstance<EndlessManager> _instance;
constexpr const char* kIntroTurnClip = "Drusk_IntroTurn_01";
}  // namespace

EndlessManager* EndlessManager::Instance() { return _instance.Get(); }

void EndlessManager::OnCreated() {
  BaseGameManager::OnCreated();
  stats = &GameStats::Instance();
  runTime = 0;
}

TopMenuAnimations* EndlessManager::MenuIdle() {
  if (!menuIdle)
    if (Track* layer = track.get()) menuIdle.reset(layer->GetComponentInChildren<TopMenuAnimations>(true));
  return menuIdle.get();
}

void EndlessManager::StartNewGame() {
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->SetLoopState(LoopType::endlessStart);
    sound->BackgroundSoundChange(false);
  }
}

engine::Routine EndlessManager::TopMenu() {
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->SetLoopState(LoopType::ingame);
    sound->BackgroundSoundChange(true);
  }
  co_yield nullptr;
}

engine::Routine EndlessManager::Intro() {
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->SetLoopState(LoopType::ingame);
    sound->BackgroundSoundChange(false);
  }
  if (TopMenuAnimations* idle = MenuIdle()) idle->StopPlayIdleRummagesAnimation();
  isDead = false;
  Track* layer = track.get();
  if (layer) layer->Restart();
  if (stats) stats->Reset();
  if (layer) layer->LayTrackPieces(0);

  CharacterCamera* chase = characterCamera.get();
  engine::Camera* camera = chase ? chase->Camera() : nullptr;
  if (engine::Animation* rig = chase ? chase->Anim() : nullptr) {
    if (engine::AnimationState* pan = rig->GetState("startPan")) {
      pan->setSpeed(1.2f);
      rig->CrossFade("startPan", 0.2f);
    }
  }
  Character* runner = character.get();
  CharacterModel* model = runner ? runner->characterModel.get() : nullptr;
  engine::Animation* runnerAnimation = model ? model->characterAnimation.get() : nullptr;
  const engine::AnimationState* turn = runnerAnimation ? runnerAnimation->GetState(kIntroTurnClip) : nullptr;
  const float turnLength = turn ? turn->length() : 0.0f;

  const Running* run = Running::Instance();
  const float startTimeOfPan = engine::Time::time();
  const float startFov = camera ? camera->fieldOfView() : 0.0f;
  const float endFov = camera ? (run ? run->cameraFOV : 60.0f) / camera->aspect() : 0.0f;
  engine::Routine pan = myTween::To(turnLength, {});
  // The camera is read through its handle in every step of the pan.
  auto panCamera = [this]() -> engine::Camera* {
    CharacterCamera* chaseCamera = characterCamera.get();
    return chaseCamera ? chaseCamera->Camera() : nullptr;
  };
  while (pan.MoveNext()) {
    if (engine::Camera* lens = panCamera())
      lens->setFieldOfView(engine::math::Lerp(startFov, endFov, (engine::Time::time() - startTimeOfPan) * 0.75f));
    co_yield nullptr;
  }
  if (engine::Camera* lens = panCamera()) lens->setFieldOfView(endFov);
  isReadyForSlideinPowerups = !(layer && layer->IsRunningOnTutorialTrack());
  UIScreenController::isGetBtnPressed = false;
  runStartTime = engine::Time::time();
  if (Game* g = game.get()) g->ChangeState(Running::Instance());
}

void EndlessManager::Megaheadstart() {
  if (isDead) return;
  Game* g = game.get();
  Flypack* jetpack = Flypack::Instance();
  if (!g || !jetpack) return;
  jetpack->headStart = true;
  jetpack->powerType = PropType::headsprint;
  g->ChangeState(jetpack);
  OnHeadstartInput.Raise();
}
