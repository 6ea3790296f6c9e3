// Screens and popups: the free-video box's countdown, drop, landing effects and tap.
#include "ui/screens/FreeViewBox.h"

#include "core/Game.h"
#include "core/LoadScene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "presentation/EffectHelpers.h"
#include "presentation/SoundManager.h"
#include "ui/framework/UIScreenController.h"

namespace {

// The main menu with nothing over it: the only place the box counts down and can be tapped.
bool MainMenuIdle() {
  const UIScreenController* screens = UIScreenController::Instance();
  return screens && screens->GetTopScreenName() == "FrontUI" && screens->IsPopupQueueEmpty();
}

}  // namespace

void FreeViewBox::OnCreated() {
  anim.reset(GetComponent<engine::Animation>());
  if (!game) game.reset(Game::Instance());
  // The resting place is read before the box is moved away. In the other order originPos would
  // hold the hidden position and the drop would play out of sight.
  originPos = transform().position();
  transform().setPosition(kHiddenPosition);
  time = wait;
  StopParticleSystem();
  // The drop clip's events.
  OnMessage("PlayParticleSystem", [this](const std::any&) { PlayParticleSystem(); });
  OnMessage("StopParticleSystem", [this](const std::any&) { StopParticleSystem(); });
}

void FreeViewBox::OnFrame() {
  // Once dropped, the box stays out and the countdown rests until OnIntroRun clears isShow.
  if (isShow || !LoadScene::finished) return;
  if (!game) game.reset(Game::Instance());
  const Game* g = game.get();
  // Leaving the idle menu pauses the countdown without restarting it: with 12 s left when a popup
  // opens, 12 s are still left when it closes.
  if (!g || !g->IsInTopMenu.Value() || !MainMenuIdle()) return;
  // The second test sees the value just reduced, so the drop comes in the same frame the time runs
  // out. A `wait` of 0 drops the box on the first idle frame.
  if (time > 0) time -= engine::Time::deltaTime();
  if (time > 0) return;
  isShow = true;
  transform().setPosition(originPos);
  if (engine::Animation* player = anim.get()) {
    player->Play(kFallClip);
    player->CrossFadeQueued(kAlertClip);
  }
}

void FreeViewBox::OnIntroRun() {
  isShow = false;
  if (engine::Animation* player = anim.get()) player->Stop();
  transform().setPosition(kHiddenPosition);
  time = wait;
  StopParticleSystem();
}

void FreeViewBox::PlayParticleSystem() {
  if (PaticlesHelper* particles = particlesHelp.get()) particles->Play();
  if (audioClip.Clip)
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayAudioClip(audioClip);
}

void FreeViewBox::StopParticleSystem() {
  if (PaticlesHelper* particles = particlesHelp.get()) particles->Stop();
}

void FreeViewBox::OnClick() {
  // A dropped box stays in place when the menu is covered, so the tap checks the menu again for
  // itself.
  if (!MainMenuIdle()) return;
  if (UIScreenController* screens = UIScreenController::Instance()) screens->PushPopup("WatchVideoPopup");
}
