// Screens and popups: one row of the achievement screen: the achievement's icon, text and
// progress, and its reward button, which pulses while the reward waits to be claimed.
#pragma once

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"
#include "profile/RewardType.h"
#include "profile/TasksManager.h"

class UIPosScalesAndAtlas;

class AchievementCell : public engine::Component {
 public:
  enum State : int { Claimable = 1, InProgress = 2, Claimed = 3 };

  // Sets the achievement shown; an index given before stays unless `force`.
  void Init(int index, bool force);
  int GetIndex() const { return index; }
  TaskInfo GetTraskInfo() const;

  void RefreshUI();
  void ResetBtn();
  // The reward button: hands a complete, unclaimed reward to the free-reward popup.
  void OnClick();
  State GetState() const;

  // The sprite field of the UI constants that pictures a reward kind.
  static const std::string& RewardSprite(const UIPosScalesAndAtlas& looks, RewardType type);
  // A claim waits in the free-reward popup: no other claim is taken until it is answered.
  static bool ClaimPending();

  engine::Handle<engine::ui::Sprite> iconSpr;
  engine::Handle<engine::ui::Label> context;
  engine::Handle<engine::ui::Label> progress;
  engine::Handle<engine::ui::Sprite> checkMark;
  engine::Handle<engine::SceneObject> getRewardBtn;
  engine::Handle<engine::ui::Sprite> rewardIconSpr;
  engine::Handle<engine::ui::Label> rewardLbl;

  engine::Handle<engine::ui::TweenScale> ts;
  engine::Handle<engine::ui::Sprite> rewardFillSpr;
  int index = 0;
  bool hasInited = false;

  static constexpr const char* kDoneText = "100% DONE!";
  static constexpr const char* kRewardPopup = "GetFreeRewardPopup";

 protected:
  void OnStarted() override;

 private:
  // The reward button's parts, read once.
  void BindButton();
  // The collect callback: the reward is marked taken only once the player took it.
  static void RewardCollected(engine::Handle<AchievementCell> cell, int achievement);

  bool _buttonBound = false;
};
