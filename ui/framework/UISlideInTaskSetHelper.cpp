// UI framework: the task-set banner's multiplier arithmetic
// and its chest and coin variants.
#include "ui/framework/UISlideInTaskSetHelper.h"

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "profile/GameDataInfo.h"
#include "profile/TasksManager.h"
#include "ui/framework/UISliderInController.h"

namespace {
// Drives one banner view that several request kinds share: a completed task set, shown with a
// multiplier or a chest, and a daily challenge paid in a chest or coins. Each set-up activates the
// view, switches off the parts of the other variants, writes its text and background width, and
// slides in last. The multiplier last shown and the incrementing flag carry over from one task-set
// banner to the next, so those banners depend on their order.
constexpr std::size_t kBannerTextRoom = 64;
}  // namespace

void UISlideInTaskSetHelper::OnCreated() {
  engine::ui::Binder parts(object());
  parts.Get(line1, "line1");
  parts.Get(lineReward, "lineReward");
  parts.Get(lineRewardShadow, "lineRewardShadow");
  parts.Get(coinLabel, "coinLabel");
  parts.Get(superChest, "superChest");
  parts.Get(background, "background");
  parts.Get(coinIcon, "coinIcon");
  // The banner's texts change in a run; their room is made now.
  for (engine::ui::Label* label : {line1.get(), lineReward.get(), lineRewardShadow.get(), coinLabel.get()})
    if (label) label->reserveText(kBannerTextRoom);
  _tasksInStoryLineSet = TasksManager::Instance().taskSetStoryCount() + 1;
}

void UISlideInTaskSetHelper::ShowReward(bool shown) {
  if (lineReward) lineReward->setEnabled(shown);
  if (lineRewardShadow) lineRewardShadow->setEnabled(shown);
}

void UISlideInTaskSetHelper::ShowCoin(bool shown) {
  if (coinIcon) coinIcon->object().SetActive(shown);
  if (coinLabel) coinLabel->object().SetActive(shown);
}

void UISlideInTaskSetHelper::ShowChestAt(float x) {
  if (!superChest) return;
  superChest->setEnabled(true);
  superChest->transform().setLocalPosition({x, 0, 0});
}

void UISlideInTaskSetHelper::SetupSlideInTaskSet(int multiplier) {
  Activate();
  const int storyline = _tasksInStoryLineSet;
  // The count up ends once the last banner has shown the top value. Until then the flag keeps the
  // multiplier variant going, even when the completed sum has passed the storyline while banners
  // waited.
  if (_displayedMultiplier == storyline) _multiplierIsIncrementing = false;
  if (storyline >= GameDataInfo::Instance().taskCompletedSum() || _multiplierIsIncrementing) {
    ShowReward(true);
    const int shown = CalculateTheDisplayedMultiplierNumber(multiplier);
    _displayedMultiplier = shown;
    if (lineReward) lineReward->setText("x" + engine::ToText(shown));
    if (superChest) superChest->setEnabled(false);
  } else {
    // Past the storyline a completed set pays a chest, not a higher multiplier.
    ShowChestAt(-52);
    ShowReward(false);
  }
  if (line1) line1->setText("Task Set\ncomplete");
  ShowCoin(false);
  if (background) background->setWidth(kTaskSetBackgroundWidth);
  SlideIn(nullptr);
}

int UISlideInTaskSetHelper::CalculateTheDisplayedMultiplierNumber(int multiplier) {
  const int storyline = _tasksInStoryLineSet;
  int behind = 0;
  if (multiplier < storyline) {
    UISliderInController* controller = UISliderInController::Instance();
    // The request being shown has already left the queue, so only later ones count: with a raw
    // multiplier of 5 and two more sets queued, the banners read x3, x4 and x5.
    behind = controller ? controller->NumberOfTaskSetSlideIns() : 0;
    _multiplierIsIncrementing = true;
  } else {
    // From the storyline value on, the step comes from the last banner: with storyline and
    // multiplier both 30 and 28 shown, 30 - 1 - 28 leaves 1 behind, so x29 follows and then x30.
    // Zero means no multiplier has been shown yet, and the raw value is used.
    behind = _displayedMultiplier != 0 ? storyline - 1 - _displayedMultiplier : 0;
  }
  _queuedTaskSetSlideIns = behind;
  return multiplier - behind;
}

void UISlideInTaskSetHelper::FinishDailyChallenge() {
  if (line1) line1->setText("Daily Challenge\ncomplete");
  if (background) background->setWidth(kDailyChallengeBackgroundWidth);
  SlideIn(nullptr);
}

void UISlideInTaskSetHelper::SetupChestForDailyChallenge() {
  Activate();
  ShowReward(false);
  ShowCoin(false);
  ShowChestAt(-58);
  FinishDailyChallenge();
}

void UISlideInTaskSetHelper::SetupCoinForDailyChallenge() {
  Activate();
  if (superChest) superChest->setEnabled(false);
  ShowReward(false);
  ShowCoin(true);
  FinishDailyChallenge();
}

void UISlideInTaskSetHelper::SetCoinAmount(int amount, const char* icon) {
  // The view is woken for the change only, so its parts take it while it is out of sight.
  const bool wasActive = object().activeSelf();
  Activate();
  if (coinLabel) coinLabel->SetNumber(amount);
  if (coinIcon) coinIcon->setSpriteName(icon);
  // A banner that is on screen when the amount changes stays there.
  if (!wasActive) object().SetActive(false);
}

void UISlideInTaskSetHelper::NewKeyAmount(int amount) { SetCoinAmount(amount, "diamond"); }

void UISlideInTaskSetHelper::NewCoinAmount(int amount) { SetCoinAmount(amount, "coins2"); }
