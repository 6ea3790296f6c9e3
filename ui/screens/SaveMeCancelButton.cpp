// Screens and popups: the save-me cancel and the run given up.
#include "ui/screens/SaveMeCancelButton.h"

#include "core/EndlessManager.h"
#include "core/Revive.h"
#include "core/SaveMeManager.h"
#include "engine/Log.h"
#include "ui/screens/SaveMePopup.h"

namespace {
// The cancel button waits out the first second.
constexpr float kCancelAllowedBelow = 9;
}  // namespace

void SaveMeCancelButton::OnClick() {
  const SaveMePopup* popup = saveMePopup.get();
  if (popup && popup->getAnimationTimeLeft() < kCancelAllowedBelow) CloseSaveMe();
}

void SaveMeCancelButton::CloseSaveMe() {
  SaveMePopup::Close();
  if (Revive* reviver = Revive::Instance()) {
    reviver->SendSkipRevive();
  } else if (EndlessManager* endless = EndlessManager::Instance()) {
    // Without the revive object the run still ends, from the manager's own scheduler.
    engine::Log::Warning("SaveMeCancelButton: the scene has no Revive");
    endless->StartRoutine(endless->SkipRevive());
  }
  SaveMeManager::ResetSaveMeForNewRun();
}
