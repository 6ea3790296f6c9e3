// Screens and popups: the task popup's lines, progress and set reward, refreshed on show.
#include "ui/menus/TaskPopup.h"

#include "core/Game.h"
#include "core/GameStats.h"
#include "engine/Format.h"
#include "engine/ui/Panel.h"
#include "profile/GameDataInfo.h"
#include "ui/framework/UIPanelStaticDelayer.h"

namespace {

// Fills the popup from the current task set and skips the work when nothing shown has changed.
// Show writes the fixed captions, then RefreshContents fetches the tasks, compares them with the
// cached copy and writes lines, progress, set number and reward. The line methods read
// _currentTasks through CurrentTask, so the fetch has to come first. The checkboxes follow in a
// routine a frame later.
constexpr float kDoneAlpha = 0.5f;
constexpr int kCheckboxDelayFrames = 1;
constexpr int kStaticAgainFrames = 3;

void SetText(engine::ui::Label* label, std::string_view text) {
  if (label) label->setText(text);
}

// Compares only progress and completion; a change to another set is caught by the set number.
bool SameState(const TaskInfo& a, const TaskInfo& b) { return a.progress == b.progress && a.complete == b.complete; }

}  // namespace

void TaskPopup::Show() {
  UIBaseScreen::Show();
  SetText(popupMainTitleLabel.get(), kTitle);
  SetText(rewardLabel.get(), kRewardCaption);
  // Runs before the refresh, so the contents are read after whatever it changes in the profile.
  GameDataInfo::Instance().CheckIfWeShouldRemoveProgressForDailyQuestInRow();
  RefreshContents();
}

int TaskPopup::oneOfEach() {
  const Game* game = Game::Instance();
  if (!game || !game->IsInGame.Value()) return 4;
  const GameStats& stats = GameStats::Instance();
  // With pickups of 2, 0, 1 and 0 the result is 2: a kind counts once however often it was picked
  // up.
  int missing = 0;
  for (const std::int32_t picked : {static_cast<std::int32_t>(stats.doubleMultiplierPickups),
                                    static_cast<std::int32_t>(stats.coinMagnetsPickups),
                                    static_cast<std::int32_t>(stats.doubleCoinsPickups),
                                    static_cast<std::int32_t>(stats.flypackPickups)})
    if (picked <= 0) ++missing;
  return missing;
}

// Dividing by 3.0 keeps the fraction; an integer division would turn 1 and 2 done tasks into 0.
std::string TaskPopup::ProgressText(int done) { return engine::Format("{0:0 %}   DONE", done / 3.0); }

const TaskInfo* TaskPopup::CurrentTask(int index) const {
  // The pointer leads into _currentTasks and holds only until the next refresh assigns that list.
  return index >= 0 && index < static_cast<int>(_currentTasks.size()) ? &_currentTasks[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

void TaskPopup::RefreshContents() {
  TasksManager& tasks = TasksManager::Instance();
  _currentTasks = tasks.GetTaskInfo();
  const int taskSet = tasks.currentTaskSet();
  // hasCached forces the first fill, since the cache's default values could happen to match the
  // real set.
  if (hasCached && taskSet == _cachedTaskSet) {
    bool same = true;
    for (int i = 0; i < 3 && same; ++i) {
      const TaskInfo* now = CurrentTask(i);
      // A missing task counts as a change, so a set of fewer than three tasks is filled again on
      // every refresh.
      same = now && SameState(*now, _cachedTaskInfo[static_cast<std::size_t>(i)]);
    }
    if (same) return;
  }
  ++_refreshes;

  if (auto* panel = object().GetComponent<engine::ui::Panel>()) {
    panel->setWidgetsAreStatic(false);
    // A checkbox routine still waiting from an earlier refresh is replaced, so only one is
    // pending.
    StopRoutine("_changeTaskCheckboxes");
    StartRoutine(_changeTaskCheckboxes(kCheckboxDelayFrames), "_changeTaskCheckboxes");
    // The delay of 3 frames passed here is longer than the checkboxes' 1, which leaves them time
    // to change first.
    if (auto* delayer = object().GetComponent<UIPanelStaticDelayer>())
      delayer->StartRoutine(delayer->SetStaticDelayed(kStaticAgainFrames, engine::Handle<engine::ui::Panel>(panel)));
  }

  hasCached = true;
  LabelAndNumberUpdate(0, Label1.get(), Number1.get());
  LabelAndNumberUpdate(1, Label2.get(), Number2.get());
  LabelAndNumberUpdate(2, Label3.get(), Number3.get());

  int done = 0;
  engine::ui::Label* labels[] = {Label1.get(), Label2.get(), Label3.get()};
  for (int i = 0; i < 3; ++i) {
    const TaskInfo* task = CurrentTask(i);
    const bool complete = task && task->complete;
    if (complete) ++done;
    if (labels[i]) labels[i]->setAlpha(complete ? kDoneAlpha : 1.0f);
    _cachedTaskInfo[static_cast<std::size_t>(i)] = task ? *task : TaskInfo{};
  }
  _cachedTaskSet = taskSet;

  if (engine::ui::ProgressBar* bar = progressSlider.get()) bar->setValue(static_cast<float>(done) / 3.0f);
  SetText(progressLabel.get(), ProgressText(done));

  GameDataInfo& profile = GameDataInfo::Instance();
  SetText(SetLabel.get(), "TASK SET Number " + std::to_string(profile.taskCompletedSum()));
  FillSetReward(profile.rawMultiplier());
}

void TaskPopup::FillSetReward(int multiplier) {
  // At multiplier 29 the popup promises "x30" and "Score"; at 30 it shows "Super" and "Chest" with
  // the chest picture, and both goal labels are emptied.
  const bool top = multiplier == kTopMultiplier;
  SetText(RewardExplanationLine1.get(), top ? "Super" : "Score");
  SetText(RewardExplanationLine2.get(), top ? "Chest" : "Multiplier");
  if (top) {
    SetText(GoalLabel.get(), "");
    SetText(goalLabelLine2.get(), "");
  } else {
    SetText(GoalLabel.get(), "x" + std::to_string(multiplier + 1));
    SetText(goalLabelLine2.get(), "Score");
  }
  if (engine::ui::Sprite* chest = goalSprite.get()) chest->setEnabled(top);
}

void TaskPopup::LabelAndNumberUpdate(int taskIndex, engine::ui::Label* label, engine::ui::Label* number) {
  const TaskInfo* info = CurrentTask(taskIndex);
  if (!info) {
    // A short set leaves the line empty.
    SetText(label, "");
    SetText(number, "");
    return;
  }
  const bool single = info->task.aim == 1;
  const TaskTemplate& texts = info->taskTemplate;
  if (info->complete) {
    // Table texts are formatted tolerantly: a bad placeholder stays as written.
    SetText(label, engine::Format(single ? texts.ultraShortDescriptionSingle : texts.ultraShortDescription,
                                  info->task.aim));
    SetText(number, "");
    return;
  }
  // With an aim of 10 and progress of 4, 6 are left. The one-of-each task takes its rest from the
  // run's pickups instead of its stored progress.
  const int left = info->task.type == TaskType::OneOfEachPowerup ? oneOfEach() : info->task.aim - info->progress;
  SetText(label, engine::Format(single ? texts.descriptionSingle : texts.description, info->task.aim, left));
  SetText(number, std::to_string(taskIndex + 1));
}

engine::Routine TaskPopup::_changeTaskCheckboxes(int delayFrames) {
  co_yield engine::Wait::Frames(delayFrames);
  // Boxes and tasks are looked up after the wait, so the checkboxes show the list as it stands
  // then.
  engine::ui::Toggle* boxes[] = {CheckBox1.get(), CheckBox2.get(), CheckBox3.get()};
  for (int i = 0; i < 3; ++i) {
    if (!boxes[i]) continue;
    const TaskInfo* task = CurrentTask(i);
    boxes[i]->Set(task && task->complete, false);
  }
}
