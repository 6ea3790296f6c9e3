// Profile, tables and progression: the daily-login streak, counted in local calendar days.
#include "profile/GameDataInfo.h"

std::int32_t GameDataInfo::GetDailyLandingDaysInRow(bool& isToday) {
  const engine::DateTime today = engine::WallClock::Today();
  const int day = today.DayOfYear();
  const int lastClaim = _dailyLandingLastPayoutDayOfYear;
  if (day == lastClaim) {
    isToday = true;
    return _dailyLandingInRow;
  }
  isToday = false;
  // The first of January follows a claim on the last day of the year, leap year or not.
  const bool dayAfterClaim = day == lastClaim + 1 || (day == 1 && today.AddDays(-1).DayOfYear() == lastClaim);
  if (!dayAfterClaim) _dailyLandingInRow = 0;
  dailyLandingPayedOut(false);
  _dirty = true;
  return _dailyLandingInRow;
}
