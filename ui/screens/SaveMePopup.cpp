// Screens and popups: the save-me popup's clock and its cancel.
#include "ui/screens/SaveMePopup.h"

#include "core/EndlessManager.h"
#include "core/Revive.h"
#include "core/SaveMeManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/IngameScreen.h"

namespace {
constexpr const char* kClock = "Clock";
// The clock closes the popup a little after it shows 0.
constexpr float kClockEnd = -0.2f;
// The cancel button waits out the first second.
constexpr float kCancelAllowedBelow = 9;
}  // namespace

void SaveMePopup::Show() {
  UIBaseScreen::Show();
  StopRoutine(kClock);
  StartRoutine(Clock(), kClock);
  IngameScreen::SetPauseButtonVisibilityOnTop(false);
}

void SaveMePopup::GainFocus() { engine::Time::setTimeScale(1); }
void SaveMePopup::LooseFocus() { engine::Time::setTimeScale(0); }

engine::Routine SaveMePopup::Clock() {
  timeLeft = ANIMATION_DURATION;
  while (timeLeft > kClockEnd) {
    timeLeft -= engine::Time::deltaTime();
    co_yield nullptr;
  }
  SaveMeCancelButton::CloseSaveMe();
}

void SaveMeCancelButton::OnClick() {
  const SaveMePopup* popup = saveMePopup.get();
  if (popup && popup->getAnimationTimeLeft() < kCancelAllowedBelow) CloseSaveMe();
}

void SaveMeCancelButton::CloseSaveMe() {
  if (UIScreenController::isInstanced())
    if (UIScreenController* screens = UIScreenController::Instance()) screens->ClosePopup(nullptr);
  if (Revive* reviver = Revive::Instance()) {
    reviver->SendSkipRevive();
  } else if (EndlessManager* endless = EndlessManager::Instance()) {
    // Without the revive object the run still ends, from the manager's own scheduler.
    engine::Log::Warning("SaveMeCancelButton: the scene has no Revive");
    endless->StartRoutine(endless->SkipRevive());
  }
  SaveMeManager::ResetSaveMeForNewRun();
}
