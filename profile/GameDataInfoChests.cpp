// Profile, tables and progression: the silver and copper chest timers (UTC instants) and the
// copper chest's openings of the day.
#include <algorithm>

#include "engine/Log.h"
#include "profile/GameDataInfo.h"

namespace {

constexpr std::int32_t kCopperViewsPerDay = 3;

engine::TimeSpan GradeWait(Chest::Type type) {
  const Chest::ChestData* data = Chest::TryGetChestData(type);
  return engine::TimeSpan::FromHours(data ? std::max(data->hours, 0.0f) : 0.0);
}

// The copper chest waits an hour between the openings of a day and its grade's hours after the
// last one.
engine::TimeSpan LongestCopperWait() { return std::max(engine::TimeSpan(1, 0, 0), GradeWait(Chest::Type::Copper)); }

// A timer end further ahead than the whole wait can only come from a clock that went back: it is
// pulled in, or the chest would wait for the clock to catch up.
bool PullIn(engine::DateTime& end, engine::TimeSpan wholeWait) {
  const engine::DateTime latest = engine::WallClock::UtcNow() + wholeWait;
  if (end <= latest) return false;
  end = latest;
  return true;
}

}  // namespace

void GameDataInfo::StartOpenSliverChest() {
  // A chest already waiting, or ready, keeps its time.
  SliverWaitingTime();
  if (_lastOpenSliverTime < _sliverChestOpenTime) {
    engine::Log::Warning("GameDataInfo: a silver chest is already waiting; its time stays");
    return;
  }
  const engine::DateTime now = engine::WallClock::UtcNow();
  // An opening recorded in the future (the clock went back) would keep the new wait from ever
  // counting as over.
  if (_lastOpenSliverTime > now) _lastOpenSliverTime = now;
  _sliverChestOpenTime = now + GradeWait(Chest::Type::Sliver);
  _dirty = true;
}

engine::TimeSpan GameDataInfo::SliverWaitingTime() {
  const engine::DateTime now = engine::WallClock::UtcNow();
  const bool waiting = _lastOpenSliverTime < _sliverChestOpenTime;
  if (PullIn(_sliverChestOpenTime, GradeWait(Chest::Type::Sliver))) {
    // A chest that was waiting goes on waiting, though its last opening now lies ahead.
    if (waiting) _lastOpenSliverTime = std::min(_lastOpenSliverTime, now);
    _dirty = true;
  }
  return _sliverChestOpenTime - now;
}

bool GameDataInfo::CanSliverOpenNow() {
  return SliverWaitingTime() < engine::TimeSpan::Zero() && _lastOpenSliverTime < _sliverChestOpenTime;
}

void GameDataInfo::OpenSliverChest() {
  _lastOpenSliverTime = engine::WallClock::UtcNow();
  OnOpenChestEvent.Raise();
  _dirty = true;
}

void GameDataInfo::OpenSliverChestImmediately() {
  _sliverChestOpenTime = engine::WallClock::UtcNow() - engine::TimeSpan(1, 0, 0);
  OpenSliverChest();
}

bool GameDataInfo::IsNewCopperDay() const {
  return engine::WallClock::UtcToday() >= _copperChestLastFreeViewTime.Date().AddDays(1);
}

std::int32_t GameDataInfo::viewOfCopperChestOpendCountInDay() const {
  return IsNewCopperDay() ? 0 : _viewOfCopperChestOpendCountInDay;
}

// The day count starts again with the first look on a new UTC date, not only inside an
// opening: otherwise three openings on one day would lock the copper chest for good.
bool GameDataInfo::CanOpenCopperChestWithFreeView() {
  if (PullIn(_copperChestLastFreeViewTime, engine::TimeSpan::Zero())) _dirty = true;
  return viewOfCopperChestOpendCountInDay() < kCopperViewsPerDay;
}

void GameDataInfo::OpenCopperChest() {
  const engine::DateTime now = engine::WallClock::UtcNow();
  PullIn(_copperChestLastFreeViewTime, engine::TimeSpan::Zero());
  // The first opening of a new day is that day's first.
  if (IsNewCopperDay()) {
    _viewOfCopperChestOpendCountInDay = 0;
    _copperChestLastFreeViewTime = now;
  }
  if (_viewOfCopperChestOpendCountInDay < kCopperViewsPerDay) ++_viewOfCopperChestOpendCountInDay;
  _copperChestOpenTime = now + (_viewOfCopperChestOpendCountInDay < kCopperViewsPerDay
                                    ? engine::TimeSpan(1, 0, 0)
                                    : GradeWait(Chest::Type::Copper));
  OnOpenChestEvent.Raise();
  _dirty = true;
}

engine::TimeSpan GameDataInfo::CopperWaitingTime() {
  if (PullIn(_copperChestOpenTime, LongestCopperWait())) _dirty = true;
  return _copperChestOpenTime - engine::WallClock::UtcNow();
}

void GameDataInfo::InitCopperChestForANewDay() {
  _viewOfCopperChestOpendCountInDay = 0;
  _copperChestOpenTime = _copperChestLastFreeViewTime = engine::WallClock::UtcNow();
  _dirty = true;
}
