// Screens and popups: the save-me popup's layout, clock and video wait.
#include "ui/screens/SaveMePopup.h"

#include <algorithm>

#include "core/EndlessManager.h"
#include "core/SaveMeManager.h"
#include "engine/Time.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Button.h"
#include "services/QueltSdkListener.h"
#include "services/RewardAdId.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/IngameScreen.h"
#include "ui/screens/SaveMeAnimateClock.h"
#include "ui/screens/SaveMeButton.h"
#include "ui/screens/SaveMeCancelButton.h"

namespace {
// Runs the save-me offer as a countdown that gives the run up when it reaches its end. Init wires
// the template's buttons, and Show resets the video state, starts the clock routine and lays the
// offers out. Ad events move the video state, which the routine reads each frame to decide whether
// time passes.
constexpr const char* kClock = "Clock";
// The clock closes the popup a little after it shows 0.
constexpr float kClockEnd = -0.2f;
constexpr int kSaveMeVideo = static_cast<int>(RewardAdId::SaveMe);

UIScreenController* Screens() {
  return UIScreenController::Instance();
}

// Both tests must hold: the name stands in the popup queue and the cached screen is active.
// Otherwise, or without a screen controller, the result is null.
SaveMePopup* OpenPopup() {
  UIScreenController* screens = Screens();
  if (!screens || !screens->IsPopupAlreadyQueued(SaveMePopup::kName)) return nullptr;
  auto* popup = dynamic_cast<SaveMePopup*>(screens->GetScreenFromCache(SaveMePopup::kName));
  return popup && popup->isActive() ? popup : nullptr;
}
}  // namespace

void SaveMePopup::Init() {
  UIBaseScreen::Init();
  engine::ui::Binder parts(object());
  if (parts.Get(saveMeButtonLabel, "Title")) saveMeButtonLabel->setText("Save me !");
  if (parts.Get(saveMeAnimateClock, kClock)) {
    parts.Get(saveMeAnimateClock->clockSprite, "Clock/Face");
    parts.Get(saveMeAnimateClock->timeLabel, "Clock/Time");
  }
  // Taken at Init because the layout moves the buttons; read later, this could be the centred
  // place instead of the template's.
  if (parts.Get(UseKeysBtn, "UseKeysBtn")) originUseKeysVideoPos = UseKeysBtn->transform().localPosition();
  if (parts.Get(WatchVideoBtn, "WatchVideoBtn")) originWatchVideoPos = WatchVideoBtn->transform().localPosition();
  struct Offer {
    const char* path;
    void (SaveMeButton::*onClick)();
  };
  const Offer offers[] = {{"UseKeysBtn", &SaveMeButton::OnClick}, {"WatchVideoBtn", &SaveMeButton::WatchVideoOnClick}};
  for (const Offer& offer : offers) {
    // A button without this component gets neither its price label nor its click.
    SaveMeButton* handler = parts.Get<SaveMeButton>(offer.path);
    if (!handler) continue;
    handler->saveMePopup.reset(this);
    parts.Get(handler->saveMePrice, std::string(offer.path) + "/Price");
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
  // A Playing or Watched state left from an earlier showing would hold the new countdown still.
  video = Video::None;
  // The clock's part name doubles as the routine's key. Stopping by it first keeps a repeated Show
  // from leaving two routines that both take time off the same counter.
  StopRoutine(kClock);
  StartRoutine(Clock(), kClock);
  IngameScreen::SetPauseButtonVisibilityOnTop(false);
  LayOutButtons();
}

void SaveMePopup::Hide() {
  UIBaseScreen::Hide();
  video = Video::None;
}

void SaveMePopup::GainFocus() { engine::Time::setTimeScale(1); }
void SaveMePopup::LooseFocus() { engine::Time::setTimeScale(0); }

void SaveMePopup::OnEnabled() {
  auto& adEvent = QueltSdkListener::OnAdEvent();
  // Removing first keeps a repeated enable from adding the listener twice.
  adEvent.Remove(this, &SaveMePopup::OnAdEvent);
  adEvent.Add(this, &SaveMePopup::OnAdEvent);
}

void SaveMePopup::OnDisabled() { QueltSdkListener::OnAdEvent().Remove(this, &SaveMePopup::OnAdEvent); }

void SaveMePopup::LayOutButtons() {
  const bool videoLoaded = QueltSdk::Instance().HasRewardAd();
  const int price = SaveMeManager::GetNumberOfKeysToSaveMe();
  // With a video loaded, a price of 1 shows only the video, 2 shows both offers and 4 shows only
  // the keys. With none loaded the keys show at any price, so one offer is left in every case.
  const bool showVideo = videoLoaded && price <= 2;
  const bool showKeys = !videoLoaded || price >= 2;
  const bool both = showVideo && showKeys;
  struct Offer {
    engine::SceneObject* button;
    bool shown;
    const engine::Vector3& origin;
  };
  const Offer offers[] = {{UseKeysBtn.get(), showKeys, originUseKeysVideoPos},
                          {WatchVideoBtn.get(), showVideo, originWatchVideoPos}};
  for (const Offer& offer : offers) {
    if (!offer.button) continue;
    offer.button->SetActive(offer.shown);
    if (!offer.shown) continue;
    // Alone, an offer stands in the middle at its own height.
    offer.button->transform().setLocalPosition(both ? offer.origin : engine::Vector3(0, offer.origin.y, 0));
    // A button that stayed on missed the enable that shows the price.
    if (SaveMeButton* handler = offer.button->GetComponent<SaveMeButton>()) handler->ShowPrice();
  }
}

engine::Routine SaveMePopup::Clock() {
  // The cancel button reads this value too and ignores clicks until it falls below 9, so each
  // showing has to start from the full 10.
  timeLeft = ANIMATION_DURATION;
  while (timeLeft > kClockEnd) {
    // In the last stretch the time left is negative. The clamp turns -0.1 / 10 into 0, which keeps
    // the label at 0; unclamped, its rounding down would show -1.
    if (SaveMeAnimateClock* face = saveMeAnimateClock.get())
      face->FillSpriteAmount(std::clamp(timeLeft / ANIMATION_DURATION, 0.0f, 1.0f));
    // The face is drawn before time is taken off, so the first frame shows a full clock. While a
    // video holds the time, the loop still runs and redraws the same amount.
    if (!ClockStopped()) timeLeft -= engine::Time::deltaTime();
    co_yield nullptr;
  }
  // Running out of time ends the run the same way as the cancel button, without that button's
  // first-second test.
  SaveMeCancelButton::CloseSaveMe();
}

void SaveMePopup::OnAdEvent(QueltSdk::AdEventType type, int rewardId, const std::string& text) {
  // Only the save-me popup asks for this id, so its events are this showing's video.
  if (rewardId != kSaveMeVideo) return;
  switch (type) {
    case QueltSdk::AdEventType::RewardAdShowStart:
      // Only None moves on to Playing, so a start reported late cannot undo Watched.
      if (video == Video::None) video = Video::Playing;
      break;
    case QueltSdk::AdEventType::RewardAdShowFinished:
      // Set from any state: a finish stops the clock even if its start was never reported.
      video = Video::Watched;
      break;
    // Closed before its end, or never shown: no pay, and the clock goes on.
    case QueltSdk::AdEventType::RewardAdClosed:
    case QueltSdk::AdEventType::RewardAdShowFailed:
    case QueltSdk::AdEventType::RewardAdLoadFailed:
      // A close can follow the finish. Going back to None then would restart the clock, which
      // could give the run up while the revive is due.
      if (video != Video::Watched) video = Video::None;
      break;
    default:
      break;
  }
}

bool SaveMePopup::IsWaitingForVideo() {
  if (!OpenPopup()) return false;
  const EndlessManager* endless = EndlessManager::Instance();
  // An open popup is not enough: the run itself must still be open to a revive, and without a
  // manager the answer is no.
  return endless && endless->canRevive;
}

void SaveMePopup::Close() {
  UIScreenController* screens = Screens();
  if (screens && screens->IsPopupAlreadyQueued(kName)) screens->ClosePopup(std::string(kName));
}
