// Screens and popups: the save-me popup's clock and its cancel.
#include "ui/screens/SaveMePopup.h"

#include "core/EndlessManager.h"
#include "core/Revive.h"
#include "core/SaveMeManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Button.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/IngameScreen.h"
#include "ui/screens/SaveMeButton.h"

namespace {
constexpr const char* kClock = "Clock";
// The clock closes the popup a little after it shows 0.
constexpr float kClockEnd = -0.2f;
// The cancel button waits out the first second.
constexpr float kCancelAllowedBelow = 9;
}  // namespace

void SaveMePopup::Init() {
  UIBaseScreen::Init();
  engine::ui::Binder parts(object());
  struct Offer {
    const char* path;
    void (SaveMeButton::*onClick)();
  };
  const Offer offers[] = {{"UseKeysBtn", &SaveMeButton::OnClick}, {"WatchVideoBtn", &SaveMeButton::WatchVideoOnClick}};
  for (const Offer& offer : offers) {
    SaveMeButton* handler = parts.Get<SaveMeButton>(offer.path);
    if (!handler) continue;
    handler->saveMePopup.reset(this);
    parts.Get(handler->saveMePrice, std::string(offer.path) + "/Price");
    // Made before this binding, the button missed its first price.
    handler->ShowPrice();
    if (engine::ui::Button* button = parts.Get<engine::ui::Button>(offer.path))
      button->onClick.Add(handler, offer.onClick);
  }
  if (SaveMeCancelButton* cancel = parts.Get<SaveMeCancelButton>("CancelBtn")) {
    cancel->saveMePopup.reset(this);
    if (engine::ui::Button* button = parts.Get<engine::ui::Button>("CancelBtn"))
      button->onClick.Add(cancel, &SaveMeCancelButton::OnClick);
  }
}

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
