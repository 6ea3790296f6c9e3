// Screens and popups: the daily-word countdown label.
#include "ui/popups/UIDailyTimer.h"

#include "engine/DateTime.h"
#include "engine/Format.h"
#include "engine/SceneObject.h"
#include "profile/GameDataInfo.h"

// Reads the time left every frame and compares its whole seconds with _totalSeconds, whose start
// value of -1 lets a first reading of 0 through. A resume sets doARefresh; the branch for expired
// time sends the refresh message upwards if it is set, then clears it.
void UIDailyTimer::OnCreated() {
  if (!_timerLabel) _timerLabel.reset(GetComponent<engine::ui::Label>());
}

void UIDailyTimer::OnFrame() {
  const engine::TimeSpan left = GameDataInfo::Instance().dailyWordTimeLeft();
  const int seconds = static_cast<int>(left.TotalSeconds());
  if (seconds == _totalSeconds) return;
  _totalSeconds = seconds;
  engine::ui::Label* label = _timerLabel.get();
  if (left.Ticks() > 0) {
    if (label) label->setText(engine::Format(kFormat, prefix, left.Hours(), left.Minutes(), left.Seconds()));
    return;
  }
  if (label) label->setText(engine::Format(kFormat, prefix, 0, 0, 0));
  if (doARefresh) {
    object().SendMessageUpwards(kRefreshMessage);
    doARefresh = false;
  }
}

void UIDailyTimer::OnPause(bool paused) {
  if (!paused) doARefresh = true;
}
