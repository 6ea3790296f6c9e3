// Screens and popups: an achievement row's texts, reward button and claim.
#include "ui/menus/AchievementCell.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "profile/FreeRewardManager.h"
#include "profile/GameDataInfo.h"
#include "ui/framework/UIPosScalesAndAtlas.h"
#include "ui/framework/UIScreenController.h"

namespace {

// Shows one achievement as a row that is in progress, claimable or claimed, and lets the player
// take its reward. Init picks the achievement, RefreshUI fills the texts, and ResetBtn sets the
// button from a state read afresh from the profile and the task list, so the row keeps no copy
// that could go stale. A click hands the reward to FreeRewardManager with a callback, which marks
// the achievement as awarded and redraws the button.
const UIPosScalesAndAtlas& Looks() { return UIPosScalesAndAtlas::InstanceOrDefaults(); }

// Achievements sit behind the task slots in the task list, so achievement 0 is entry TASK_SLOTS.
// The award flags take the plain index, without this offset.
constexpr int kSlotOffset = TasksManager::TASK_SLOTS;

}  // namespace

void AchievementCell::Init(int newIndex, bool force) {
  // A repeated call keeps the first index unless forced, and the call itself redraws nothing.
  if (hasInited && !force) return;
  index = newIndex;
  hasInited = true;
}

TaskInfo AchievementCell::GetTraskInfo() const { return TasksManager::Instance().GetTaskInfo(index + kSlotOffset); }

void AchievementCell::OnStarted() { BindButton(); }

void AchievementCell::BindButton() {
  if (_buttonBound) return;
  engine::SceneObject* button = getRewardBtn.get();
  if (!button) return;
  // Set only once a button exists, so an earlier call can be repeated; from then on it keeps
  // OnClick from being added twice.
  _buttonBound = true;
  ts.reset(button->GetComponent<engine::ui::TweenScale>());
  rewardFillSpr.reset(button->GetComponent<engine::ui::Sprite>());
  if (auto* click = button->GetComponent<engine::ui::Button>()) click->onClick.Add(this, &AchievementCell::OnClick);
}

AchievementCell::State AchievementCell::GetState() const {
  // The award is checked first, since the task of a claimed achievement can still read as
  // complete.
  if (GameDataInfo::Instance().GetCurrentAchievementAward(index)) return Claimed;
  return GetTraskInfo().complete ? Claimable : InProgress;
}

const std::string& AchievementCell::RewardSprite(const UIPosScalesAndAtlas& looks, RewardType type) {
  switch (type) {
    case RewardType::Key: return looks.key;
    case RewardType::CharacterToken: return looks.fragment;
    case RewardType::CM: return looks.CM;
    case RewardType::DS: return looks.DS;
    case RewardType::DC: return looks.DC;
    case RewardType::FP: return looks.FP;
    default: return looks.coin;
  }
}

void AchievementCell::RefreshUI() {
  BindButton();
  const TaskInfo info = GetTraskInfo();
  if (engine::ui::Sprite* icon = iconSpr.get()) icon->setSpriteName(info.task.icon);
  // Table texts are formatted tolerantly: a bad placeholder stays as written.
  if (engine::ui::Label* text = context.get())
    text->setText(engine::Format(info.taskTemplate.ultraShortDescription, info.task.aim));
  if (engine::ui::Label* count = progress.get())
    count->setText(info.complete ? std::string(kDoneText)
                                 : std::to_string(info.progress) + "/" + std::to_string(info.task.aim));
  ResetBtn();
}

void AchievementCell::ResetBtn() {
  BindButton();
  engine::SceneObject* button = getRewardBtn.get();
  engine::ui::TweenScale* pulse = ts.get();
  if (GetState() == Claimed) {
    if (engine::ui::Sprite* check = checkMark.get()) check->object().SetActive(true);
    if (pulse) pulse->setEnabled(false);
    if (button) button->SetActive(false);
    return;
  }
  if (engine::ui::Sprite* check = checkMark.get()) check->object().SetActive(false);
  if (button) button->SetActive(true);
  const TaskInfo info = GetTraskInfo();
  const UIPosScalesAndAtlas& looks = Looks();
  if (engine::ui::Sprite* kind = rewardIconSpr.get()) kind->setSpriteName(RewardSprite(looks, info.task.rewardType));
  if (engine::ui::Label* amount = rewardLbl.get()) amount->setText(std::to_string(info.task.rewardAmount));
  // Claimed rows have returned above, so complete means claimable here.
  if (info.complete) {
    if (engine::ui::Sprite* fill = rewardFillSpr.get())
      fill->setSpriteName(engine::Format(looks.achievementCellFillSpriteName, 2));
    if (pulse) {
      pulse->setEnabled(true);
      pulse->PlayForward();
    }
  } else {
    if (pulse) {
      // Stopped and rewound, so the button is not left at a size from the middle of a pulse.
      pulse->setEnabled(false);
      pulse->ResetToBeginning();
    }
    if (engine::ui::Sprite* fill = rewardFillSpr.get())
      fill->setSpriteName(engine::Format(looks.achievementCellFillSpriteName, 1));
  }
}

bool AchievementCell::ClaimPending() {
  if (FreeRewardManager::Instance().answered()) return false;
  const UIScreenController* screens = UIScreenController::Instance();
  // An unanswered reward blocks a new claim only while its popup is queued; without the popup the
  // player can claim again.
  return screens && screens->IsPopupAlreadyQueued(kRewardPopup);
}

void AchievementCell::OnClick() {
  if (GetState() != Claimable) return;
  if (ClaimPending()) {
    engine::Log::Warning("AchievementCell: a reward is still waiting to be taken; the claim is refused", &object());
    return;
  }
  const TaskInfo info = GetTraskInfo();
  // The row may be gone or set to another index by the time the reward is collected, so the
  // callback carries a handle instead of the bare pointer, and its own copy of the index.
  const engine::Handle<AchievementCell> self(this);
  const int achievement = index;
  FreeRewardManager::Instance().SetFreeRewardType(info.task.rewardType, info.task.rewardAmount,
                                                  [self, achievement] { RewardCollected(self, achievement); });
}

void AchievementCell::RewardCollected(engine::Handle<AchievementCell> cell, int achievement) {
  // Marked here rather than at the claim, so a game stopped while the popup shows keeps the
  // reward claimable.
  GameDataInfo::Instance().SetCurrentAchivementReward(achievement, true);
  // This follows the marking because ResetBtn reads the flag again to hide the button. The award
  // stays marked even when the row is gone.
  if (AchievementCell* row = cell.get()) row->ResetBtn();
}
