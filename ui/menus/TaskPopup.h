// Screens and popups: the task popup ("Task_Popup", also opened as "Task_popup"): the three tasks
// of the current set, how far the set is done, and what finishing it brings.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "profile/TasksManager.h"
#include "ui/framework/UIBaseScreen.h"

class TaskPopup : public UIBaseScreen {
 public:
  void Show() override;

  // Fills the popup from the task engine; nothing when the three tasks and the set are unchanged.
  void RefreshContents();
  // One task line: its text, and its number while it is open.
  void LabelAndNumberUpdate(int taskIndex, engine::ui::Label* label, engine::ui::Label* number);
  // What finishing the set brings at score multiplier `multiplier`: the next multiplier, or the
  // super chest at the highest.
  void FillSetReward(int multiplier);

  // Power-up kinds of the one-of-each task not yet picked up in this run; 4 outside a run.
  static int oneOfEach();
  // The set's share done as the popup writes it ("33 %   DONE").
  static std::string ProgressText(int done);

  engine::Handle<engine::ui::Toggle> CheckBox1, CheckBox2, CheckBox3;
  engine::Handle<engine::ui::Label> Label1, Label2, Label3;
  engine::Handle<engine::ui::Label> Number1, Number2, Number3;
  engine::Handle<engine::ui::ProgressBar> progressSlider;
  engine::Handle<engine::ui::Label> progressLabel;
  engine::Handle<engine::ui::Label> GoalLabel, goalLabelLine2;
  engine::Handle<engine::ui::Sprite> goalSprite;
  engine::Handle<engine::ui::Label> SetLabel;
  engine::Handle<engine::ui::Label> RewardExplanationLine1, RewardExplanationLine2;
  engine::Handle<engine::ui::Label> popupMainTitleLabel, rewardLabel;

  std::array<TaskInfo, 3> _cachedTaskInfo{};
  int _cachedTaskSet = 0;
  std::vector<TaskInfo> _currentTasks;
  bool hasCached = false;

  // Times the popup was filled; a show with nothing changed leaves it as it was.
  int refreshCount() const { return _refreshes; }

  static constexpr const char* kTitle = "Tasks";
  static constexpr const char* kRewardCaption = "REWARD";
  static constexpr int kTopMultiplier = 30;

 private:
  engine::Routine _changeTaskCheckboxes(int delayFrames);
  const TaskInfo* CurrentTask(int index) const;

  int _refreshes = 0;
};
