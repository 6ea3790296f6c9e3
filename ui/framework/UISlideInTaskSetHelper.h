// UI framework: the task-set banner: the raised multiplier counted up one step per banner, or the
// chest past the storyline; and the daily-challenge variants of the same view.
#pragma once

#include <memory>

#include "engine/Handle.h"
#include "ui/framework/UISlideIn.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class UISlideInTaskSetHelper : public UISlideIn {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  static constexpr int kTaskSetBackgroundWidth = 390;
  static constexpr int kDailyChallengeBackgroundWidth = 440;

  // `multiplier` is the profile's raw multiplier, already raised by every set completed so far.
  void SetupSlideInTaskSet(int multiplier);
  void SetupChestForDailyChallenge();
  void SetupCoinForDailyChallenge();
  void NewKeyAmount(int amount);
  void NewCoinAmount(int amount);
  // The multiplier this banner shows: the raw one less the task-set banners still queued behind
  // it, so consecutive banners count up.
  int CalculateTheDisplayedMultiplierNumber(int multiplier);

  engine::Handle<engine::ui::Label> line1;
  engine::Handle<engine::ui::Label> lineReward;
  engine::Handle<engine::ui::Label> lineRewardShadow;
  engine::Handle<engine::ui::Label> coinLabel;
  engine::Handle<engine::ui::Sprite> superChest;
  engine::Handle<engine::ui::Sprite> background;
  engine::Handle<engine::ui::Sprite> coinIcon;
  int _displayedMultiplier = 0;
  // T: the storyline sets and one more, the highest multiplier the sets give.
  int _tasksInStoryLineSet = 0;
  int _queuedTaskSetSlideIns = 0;
  bool _multiplierIsIncrementing = false;

 protected:
  void OnCreated() override;

 private:
  void ShowReward(bool shown);
  void ShowCoin(bool shown);
  void ShowChestAt(float x);
  void FinishDailyChallenge();
  void SetCoinAmount(int amount, const char* icon);
};
