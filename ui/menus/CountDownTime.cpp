// Screens and popups: the chest countdown label, stepped each frame from the profile's timer.
#include "ui/menus/CountDownTime.h"

#include <algorithm>

#include "engine/Time.h"
#include "profile/GameDataInfo.h"

void CountDownTime::SetHeight(float y) { transform().setLocalScale({1, y, 1}); }

void CountDownTime::OnCreated() {
  _active = false;
  transform().setLocalScale(willAnimate ? engine::Vector3{0, 0, 0} : engine::Vector3::One());
}

void CountDownTime::StartCount(int timerId) {
  if (_active) return;
  object().SetActive(true);
  _totalSeconds = 0;
  _active = true;
  id = timerId;
  AnimateIn();
}

void CountDownTime::EndCount() {
  if (!_active) return;
  _totalSeconds = 0;
  _active = false;
  AnimateOut();
}

void CountDownTime::AnimateIn() {
  if (!willAnimate || animateIning) return;
  // A shrink still under way would fight the growth over the same factor.
  animateOuting = false;
  animateIning = true;
  factor = 0;
  SetHeight(0);
}

void CountDownTime::AnimateOut() {
  if (!willAnimate) {
    // Without the shrink nothing would take the stopped label away.
    object().SetActive(false);
    return;
  }
  if (animateOuting) return;
  animateIning = false;
  animateOuting = true;
  factor = 0;
}

void CountDownTime::OnFrame() {
  const float step = duration > 0 ? engine::Time::deltaTime() / duration : 2.0f;
  if (animateIning) {
    if (factor > 1) {
      animateIning = false;
      SetHeight(1);
    } else {
      factor += step;
      SetHeight(std::clamp(factor, 0.0f, 1.0f));
    }
  } else if (animateOuting) {
    if (factor > 1) {
      animateOuting = false;
      SetHeight(0);
      object().SetActive(false);
      return;
    } else {
      factor += step;
      SetHeight(1 - std::clamp(factor, 0.0f, 1.0f));
    }
  }
  if (!_active) return;
  GameDataInfo& profile = GameDataInfo::Instance();
  timeSpan = id == kSliverTimer ? profile.SliverWaitingTime() : profile.CopperWaitingTime();
  const int whole = static_cast<int>(std::clamp<std::int64_t>(timeSpan.Ticks() / engine::TimeSpan::TicksPerSecond,
                                                              INT32_MIN, INT32_MAX));
  if (whole == _totalSeconds) return;
  _totalSeconds = whole;
  onRefreshWhenTimeUpdate.Raise(timeSpan);
  if (timeSpan > engine::TimeSpan::Zero()) {
    // Built once per shown second: the frames between find the same whole seconds and stop above.
    if (engine::ui::Label* text = label.get()) text->setText(TextFor(timeSpan));
    return;
  }
  _active = false;
  AnimateOut();
  onRefreshWhenTimeEnd.Raise();
}
