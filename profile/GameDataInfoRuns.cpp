// Profile, tables and progression: the score multipliers the run applies, the bookkeeping of a
// completed run with the guide popups it makes due, and the weekly best for the leaderboard.
#include <algorithm>

#include "core/GameStats.h"
#include "profile/GameDataInfo.h"
#include "profile/Saturating.h"

namespace {
constexpr std::int32_t kMaxRawMultiplier = 30;
constexpr std::int32_t kScoreBoosterBonus = 5;
// A guide decision is made every this many completed runs.
constexpr std::int32_t kRunsPerGuide = 5;
// The task guide is shown only to players still on the first task sets.
constexpr std::int32_t kTaskGuideBelowMultiplier = 5;
// Players with fewer outfits and characters than this get the character-menu guide.
constexpr int kPlayerMenuGuideBelowUnlocked = 2;
}  // namespace

std::int32_t GameDataInfo::rawMultiplier() const {
  return std::clamp(SaturatingAdd(_currentTaskSet, 1), 1, kMaxRawMultiplier);
}

std::int32_t GameDataInfo::scoreMultiplier() const {
  std::int32_t multiplier = rawMultiplier();
  if (GameStats::Instance().scoreBoosterActivated) multiplier += kScoreBoosterBonus;
  return _doubleScore ? multiplier * 2 : multiplier;
}

void GameDataInfo::RunCompleted() {
  _numberOfRunsSinceLastGuide = SaturatingAdd(_numberOfRunsSinceLastGuide, 1);
  _numberOfRunsSinceLastRate = SaturatingAdd(_numberOfRunsSinceLastRate, 1);
  _numberOfRuns = SaturatingAdd(_numberOfRuns, 1);
  _dirty = true;

  if (_numberOfRuns > 1 && !_isSaveMePopupEnabled) isSaveMePopupEnabled(true);

  if (!_hasShowDailyLandingPopup) {
    bool isToday = false;
    GetDailyLandingDaysInRow(isToday);
    if (_dailyLandingPayedOut) {
      shouldShowDailyLandingPopup(false);
      hasShowDailyLandingPopup(true);
    } else {
      shouldShowDailyLandingPopup(true);
    }
  }

  if (_numberOfRunsSinceLastGuide < kRunsPerGuide) return;
  _numberOfRunsSinceLastGuide = 0;
  if (!_hasShownTaskPopup) {
    if (rawMultiplier() < kTaskGuideBelowMultiplier) {
      _shouldShowTaskPopup = true;
      _dirty = true;
      return;
    }
    _shouldShowTaskPopup = false;
    _hasShownTaskPopup = true;
    _dirty = true;
  }
  if (_hasShownPlayerMenuPopup) return;
  if (HasUnlockedNumForCharacters() < kPlayerMenuGuideBelowUnlocked) {
    _shouldShownPlayerMenuPopup = true;
  } else {
    _shouldShownPlayerMenuPopup = false;
    _hasShownPlayerMenuPopup = true;
  }
  _dirty = true;
}

void GameDataInfo::SetWeeklyHighestScore(std::int32_t score) {
  Raise(_weeklyHighestScore, score);
  TopRunHasUp(true);
  _dirty = true;
}

void GameDataInfo::ResetWeeklyHighestScore(std::int32_t score) { Change(_weeklyHighestScore, score); }
