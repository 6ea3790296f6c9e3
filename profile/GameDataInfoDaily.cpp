// Profile, tables and progression: the daily login (its streak counted in local calendar days,
// and the claim of today's award) and the daily word's queries.
#include <algorithm>

#include "engine/Log.h"
#include "engine/Text.h"
#include "profile/ChestScreenManager.h"
#include "profile/FreeRewardManager.h"
#include "profile/GameDataInfo.h"
#include "profile/Saturating.h"
#include "profile/TasksManager.h"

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

void GameDataInfo::ReceiveDailyLandingPayout(std::function<void()> callback) {
  // Today's question first: it clears yesterday's claim and resets a broken streak.
  bool isToday = false;
  const std::int32_t streak = GetDailyLandingDaysInRow(isToday);
  if (_dailyLandingPayedOut) return;
  if (DailyLandingAwards::awards.empty()) {
    engine::Log::Error("GameDataInfo: there is no daily award to give");
    return;
  }
  // A streak longer than the ladder starts it again at its first day; the streak itself goes on.
  const auto days = static_cast<std::int32_t>(DailyLandingAwards::awards.size());
  const DailyLandingAward award = DailyLandingAwards::awards[static_cast<std::size_t>(std::max(streak, 0) % days)];
  const int today = engine::WallClock::Today().DayOfYear();

  FreeRewardManager::Instance().SetFreeRewardType(award, [this, award, callback = std::move(callback)] {
    // A claim collected from an older request than the last must not count twice.
    if (!_dailyLandingPayedOut) {
      _dailyLandingLastPayoutDayOfYear = engine::WallClock::Today().DayOfYear();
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
