// Screens and popups: the heads-up display's consumable offers: showing, hiding and their triggers,
// and what a press of each kind does.
#include "ui/screens/SlideinPowerupHelper.h"

#include <cstddef>

#include "core/EndlessManager.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/ProfileLink.h"
#include "core/RuntimeReset.h"
#include "core/SceneInstance.h"
#include "profile/GameDataInfo.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/SlideinPowerupButton.h"
#include "world/powerups/Flypack.h"

namespace {
// Runs the stack of consumable buttons from slide-in to slide-out and turns a press into its
// effect. ShowPowerups sets the buttons up if needed, slides in the owned ones, subscribes the
// hiding triggers and starts the timer; each trigger ends in HidePowerups, which drops the
// subscriptions and hides the whole stack. A press comes back through SlideinPowerupClicked with
// the button's index. Handles remember which objects were subscribed to, so a removal reaches the
// object the listener was added to.
SceneInstance<SlideinPowerupHelper> instance;
engine::Event<> scoreBoostActivated;
bool scoreBoostReset = false;
}  // namespace

SlideinPowerupHelper* SlideinPowerupHelper::Instance() { return instance.Get(); }

engine::Event<>& SlideinPowerupHelper::OnScoreBoostActivated() {
  RuntimeReset::Once(scoreBoostReset, [] { scoreBoostActivated.Clear(); });
  return scoreBoostActivated;
}

// The display's screen is often inactive behind another when the jet pack asks for the stack, so
// the stack makes itself known rather than wait to be found.
void SlideinPowerupHelper::OnCreated() {
  if (!instance.Cached()) instance.Set(this);
}

void SlideinPowerupHelper::OnEnabled() {
  UIScreenController* controller = UIScreenController::Instance();
  if (!controller) return;
  screens.reset(controller);
  // Removing first keeps a single registration even if this runs twice without a disable between.
  controller->OnChangedScreen.Remove(this, &SlideinPowerupHelper::OnChangedScreen);
  controller->OnChangedScreen.Add(this, &SlideinPowerupHelper::OnChangedScreen);
}

void SlideinPowerupHelper::OnDisabled() {
  if (UIScreenController* controller = screens.get())
    controller->OnChangedScreen.Remove(this, &SlideinPowerupHelper::OnChangedScreen);
  screens.reset();
}

void SlideinPowerupHelper::OnDestroyed() {
  // Only the cached stack clears the entry, so another stack's is left in place.
  if (instance.Cached() == this) instance.Set(nullptr);
  UnsubscribeHiding();
  // Set at the end of InitButtons: a stack destroyed before its set-up has no amount listeners to
  // remove.
  if (!amountsSubscribed) return;
  GameDataInfo& profile = GameDataInfo::Instance();
  for (const engine::Handle<SlideinPowerupButton>& handle : powerupButtons)
    if (SlideinPowerupButton* button = handle.get())
      profile.onPowerupAmountChanged.Remove(button, &SlideinPowerupButton::UpdateAmount);
}

void SlideinPowerupHelper::InitButtons() {
  // Showing and hiding call this too, as they may come before OnStarted; the flag keeps the set-up
  // to one run.
  if (_hasInited) return;
  _hasInited = true;
  GameDataInfo& profile = GameDataInfo::Instance();
  for (std::size_t i = 0; i < powerupButtons.size(); ++i) {
    SlideinPowerupButton* button = powerupButtons[i].get();
    if (!button) continue;
    const int index = static_cast<int>(i);
    // A button without a consumable of its own never shows.
    const PropType type = i < types.size() ? types[i] : PropType::_notset;
    button->InitSlideinButton(*this, index, type, Hidden(index));
    profile.onPowerupAmountChanged.Remove(button, &SlideinPowerupButton::UpdateAmount);
    profile.onPowerupAmountChanged.Add(button, &SlideinPowerupButton::UpdateAmount);
  }
  amountsSubscribed = true;
}

SlideinPowerupButton* SlideinPowerupHelper::Button(int index) const {
  // The sign is tested before the cast, since -1 as std::size_t would be a huge index.
  if (index < 0 || static_cast<std::size_t>(index) >= powerupButtons.size()) return nullptr;
  return powerupButtons[static_cast<std::size_t>(index)].get();
}

void SlideinPowerupHelper::ShowPowerups() {
  // Must come before the loop: the ownership test reads propType, which stays _notset until the
  // set-up.
  InitButtons();
  const GameDataInfo& profile = GameDataInfo::Instance();
  for (std::size_t i = 0; i < powerupButtons.size(); ++i) {
    const SlideinPowerupButton* button = powerupButtons[i].get();
    if (button && profile.GetUpgradeAmount(button->propType) >= 1) ShowPowerup(static_cast<int>(i));
  }
  // A second show restarts the countdown: shown again after 3 seconds, the stack hides at 8, not
  // at 5.
  CancelInvoke(kHideTimer);
  SubscribeHiding();
  armed = true;
  Invoke(kHideTimer, kShownSeconds, [this] { HidePowerups(); });
}

void SlideinPowerupHelper::HidePowerups() {
  CancelInvoke(kHideTimer);
  HidePowerups(false);
}

// This overload leaves the timer as it is; ShowPowerups cancels a pending one before starting its
// own.
void SlideinPowerupHelper::HidePowerups(bool instant) {
  UnsubscribeHiding();
  armed = false;
  for (std::size_t i = 0; i < powerupButtons.size(); ++i) HidePowerup(instant, static_cast<int>(i));
}

void SlideinPowerupHelper::HidePowerup(bool instant, int index) {
  InitButtons();
  if (SlideinPowerupButton* button = Button(index)) button->Hide(instant, Hidden(index));
}

void SlideinPowerupHelper::ShowPowerup(int index) {
  InitButtons();
  // With the default settings button 2 slides from (-100, -420, 0) to (100, -420, 0), two steps of
  // -210 down.
  if (SlideinPowerupButton* button = Button(index)) button->Show(Hidden(index), Shown(index));
}

void SlideinPowerupHelper::SlideinPowerupClicked(int index) {
  const SlideinPowerupButton* button = Button(index);
  Game* game = Game::Instance();
  // Hide turns touch off at once, so a second press during the slide-out ends here and uses
  // nothing.
  if (!button || (game && game->isPaused()) || !button->IsTouchable()) return;
  GameDataInfo& profile = GameDataInfo::Instance();
  const PropType type = button->propType;
  if (type == PropType::scorebooster) {
    GameStats::Instance().scoreBoosterActivated = true;
    ProfileLink::PlayerDidThis(TaskTarget::ScoreBooster, 1, -1);
    OnScoreBoostActivated().Raise();
    HidePowerup(false, index);
  } else if (type == PropType::headsprint) {
    // The other offers stay until the flight's warning hides them.
    CancelInvoke(kHideTimer);
    if (profile.GetUpgradeAmount(PropType::headsprint) >= 1) {
      HidePowerup(false, index);
      if (EndlessManager* endless = EndlessManager::Instance()) endless->Megaheadstart();
      ProfileLink::PlayerDidThis(TaskTarget::Headstart, 1, -1);
    }
  }
  // Using one that is not owned would only log a refusal.
  if (profile.GetUpgradeAmount(type) >= 1) profile.UseUpgrade(type);
}

void SlideinPowerupHelper::SubscribeHiding() {
  // Drops the earlier subscriptions first, so repeated shows do not pile up listeners.
  UnsubscribeHiding();
  Game* game = Game::Instance();
  if (Flypack* jetpack = game ? game->Flypack() : nullptr) {
    hidingFlypack.reset(jetpack);
    jetpack->OnHidTurboHeadstartButtons.Add(this, &SlideinPowerupHelper::OnHideWarning);
  }
  if (EndlessManager* endless = EndlessManager::Instance()) {
    hidingEndless.reset(endless);
    endless->OnGameOver.Add(this, &SlideinPowerupHelper::OnRunOver);
  }
}

void SlideinPowerupHelper::UnsubscribeHiding() {
  if (Flypack* jetpack = hidingFlypack.get())
    jetpack->OnHidTurboHeadstartButtons.Remove(this, &SlideinPowerupHelper::OnHideWarning);
  if (EndlessManager* endless = hidingEndless.get()) endless->OnGameOver.Remove(this, &SlideinPowerupHelper::OnRunOver);
  hidingFlypack.reset();
  hidingEndless.reset();
}

// Heard whenever the component is enabled, whether or not the stack is armed.
void SlideinPowerupHelper::OnChangedScreen(const std::string& top) {
  if (top == "SaveMePopup") HidePowerups();
}
