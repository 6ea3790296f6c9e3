// Profile, tables and progression: the daily login (its streak counted in local calendar days,
// and the claim of today's award) and the daily word's queries.
#include <algorithm>
#include <optional>

#include "engine/Log.h"
#include "engine/Text.h"
#include "profile/ChestScreenManager.h"
#include "profile/FreeRewardManager.h"
#include "profile/GameDataInfo.h"
#include "profile/Saturating.h"
#include "profile/TasksManager.h"

namespace {

// The last claim is kept in its old field as the local date's year times 1000 plus its day of
// the year; a bare day of the year (below 1000) comes from a save written before the year was kept.
constexpr std::int32_t kYearStep = 1000;

std::int32_t DayStampOf(const engine::DateTime& day) { return day.Year() * kYearStep + day.DayOfYear(); }

// The local date a stamp names, or none. A bare day of the year is taken as the latest such day
// not after today, the reading the older saves were written with.
std::optional<engine::DateTime> DateOfStamp(std::int32_t stamp, const engine::DateTime& today) {
  if (stamp <= 0) return std::nullopt;
  int year = stamp / kYearStep;
  const int dayOfYear = stamp % kYearStep;
  if (stamp < kYearStep) year = dayOfYear > today.DayOfYear() ? today.Year() - 1 : today.Year();
  const int daysInYear = engine::DateTime::IsLeapYear(year) ? 366 : 365;
  if (year < 1 || year > 9999 || dayOfYear < 1 || dayOfYear > daysInYear) return std::nullopt;
  return engine::DateTime(year, 1, 1).AddDays(dayOfYear - 1);
}

bool SameDay(const engine::DateTime& a, const engine::DateTime& b) {
  return a.Year() == b.Year() && a.DayOfYear() == b.DayOfYear();
}

}  // namespace

std::int32_t GameDataInfo::dailyLandingLastPayoutDayOfYear() const {
  return _dailyLandingLastPayoutDayOfYear % kYearStep;
}

std::int32_t GameDataInfo::GetDailyLandingDaysInRow(bool& isToday) {
  const engine::DateTime today = engine::WallClock::Today();
  const std::optional<engine::DateTime> lastClaim = DateOfStamp(_dailyLandingLastPayoutDayOfYear, today);
  if (lastClaim && SameDay(*lastClaim, today)) {
    isToday = true;
    return _dailyLandingInRow;
  }
  isToday = false;
  // Whole local dates: the same day a year later is no longer today, and the first of January
  // follows the last day of the year before.
  const bool dayAfterClaim = lastClaim && SameDay(*lastClaim, today.AddDays(-1));
  if (!dayAfterClaim) _dailyLandingInRow = 0;
  dailyLandingPayedOut(false);
  _dirty = true;
  return _dailyLandingInRow;
}

void GameDataInfo::ReceiveDailyLandingPayout(std::function<void()> callback) {
  // Today's question first: it clears yesterday's claim and resets a broken streak.
  bool isToday = false;
  const std::int32_t streak = GetDailyLandingDaysInRow(isToday);
  if (_dailyLandingPayedOut) return;
  if (DailyLandingAwards::awards.empty()) {
    engine::Log::Error("GameDataInfo: there is no daily award to give");
    return;
  }
  // A streak longer than the ladder stays on its last day (the popup then shows every day
  // ticked); the streak itself goes on.
  const auto days = static_cast<std::int32_t>(DailyLandingAwards::awards.size());
  const DailyLandingAward award = DailyLandingAwards::awards[static_cast<std::size_t>(std::clamp(streak, 0, days - 1))];
  const std::int32_t today = DayStampOf(engine::WallClock::Today());

  FreeRewardManager::Instance().SetFreeRewardType(award, [this, award, callback = std::move(callback)] {
    // A claim collected from an older request than the last must not count twice.
    if (!_dailyLandingPayedOut) {
      _dailyLandingLastPayoutDayOfYear = DayStampOf(engine::WallClock::Today());
      _dailyLandingInRow = SaturatingAdd(_dailyLandingInRow, 1);
      dailyLandingPayedOut(true);
      _dirty = true;
      if (award.type == DailyLandingAward::DailyLandingRewardType::Chest) GrantDailyChest(award.chestType, award.Amount);
    }
    SaveIfDirty();
    if (callback) callback();
  });
  // Told when the claim opens; opening it again before collecting tells nothing more.
  if (_dailyClaimReportedDay != today) {
    _dailyClaimReportedDay = today;
    TasksManager::Instance().PlayerDidThis(TaskTarget::DailyQuests, 1);
    TasksManager::Instance().PlayerDidThis(TaskTarget::DailyQuestInRow, 1);
  }
}

// The free-reward popup has no kind for a chest, so the daily login gives it itself: a silver
// chest goes into the holder while it has room, any other chest (or one the holder cannot take)
// is opened and paid at once. The chest screens' choice of grade is left as it was, and a damaged
// amount must not keep the claim opening chests for ever.
void GameDataInfo::GrantDailyChest(Chest::Type type, std::int32_t amount) {
  constexpr std::int32_t kMostChests = 10;
  if (amount > kMostChests) {
    engine::Log::Warning("GameDataInfo: a daily award of " + engine::ToText(amount) + " chests gives " +
                         engine::ToText(kMostChests));
    amount = kMostChests;
  }
  const Chest::Type shown = ChestScreenManager::chestTypeOfOpened;
  for (std::int32_t i = 0; i < amount; ++i) {
    if (type == Chest::Type::Sliver && HasRoomForSliverChest()) {
      IncreaseUpgradeAmount(PropType::sliverChest, 1);
      continue;
    }
    ChestScreenManager::chestTypeOfOpened = type;
    if (const std::optional<Chest::PrizeEntry> prize = ChestScreenManager::OpenChest())
      ChestScreenManager::PayPrize(*prize);
  }
  ChestScreenManager::chestTypeOfOpened = shown;
}

void GameDataInfo::CheckIfWeShouldRemoveProgressForDailyQuestInRow() {
  bool isToday = false;
  if (GetDailyLandingDaysInRow(isToday) == 0 && !isToday)
    TasksManager::Instance().RemoveProgressForThis(TaskTarget::DailyQuestInRow);
}

char GameDataInfo::GetNewDailyLetter() const {
  for (std::size_t i = 0; i < _dailyWord.size() && i < 32; ++i)
    if (!_dailyWordUnlockedMask[static_cast<int>(i)]) return _dailyWord[i];
  return '\0';
}

std::int32_t GameDataInfo::GetDailyWordDaysInARow(bool& mostRecentIsToday) const {
  const int day = _dailyWordExpireTime.DayOfYear();
  const int last = _dailyWordLastPayoutDayOfYear;
  mostRecentIsToday = false;
  if (day == last || day == last + 1 || (day == 1 && last > 364)) {
    mostRecentIsToday = day == last;
    return _dailyWordInRow;
  }
  return 0;
}
