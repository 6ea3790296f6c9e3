// Profile, tables and progression: the profile's properties, each with its setter rule, dirty
// mark and change event.
#include <algorithm>

#include "profile/GameDataInfo.h"
#include "profile/Saturating.h"

using NotificationType = NotificationsObserver::NotificationType;

// Shared setter for the currencies. A negative value is stored as 0, and the mark and event follow
// even when the number stays the same.
void GameDataInfo::Clamp(std::int32_t& field, std::int32_t value, engine::Event<>& changed) {
  field = std::max(value, 0);
  _dirty = true;
  changed.Raise();
}

// Keeps a record where higher is better: with 500 stored, 400 and 500 are ignored and 501 is
// taken. Only a real improvement marks the profile.
void GameDataInfo::Raise(std::int32_t& field, std::int32_t value) {
  if (value <= field) return;
  field = value;
  _dirty = true;
}

// The mirror of Raise, for records where lower is better. The field has to start above any real
// result, since a stored 0 would turn away every positive value.
void GameDataInfo::Lower(std::int32_t& field, std::int32_t value) {
  if (value >= field) return;
  field = value;
  _dirty = true;
}

// These setters take the new total, not a difference; PayReward adds to the current balance before
// calling them.
void GameDataInfo::amountOfCoins(std::int32_t value) { Clamp(_amountOfCoins, value, onCoinsChanged); }
void GameDataInfo::amountOfKeys(std::int32_t value) { Clamp(_amountOfKeys, value, onKeysChanged); }
void GameDataInfo::amountOfFragments(std::int32_t value) { Clamp(_amountOfFragments, value, onFragmentsChanged); }

void GameDataInfo::highestScore(std::int32_t value) { Raise(_highestScore, value); }
// Goes through Change instead of Raise, so the higher-only test doesn't apply and the record can
// be set to a lower score.
void GameDataInfo::ResetHighestScoreTo(std::int32_t score) { Change(_highestScore, score); }
void GameDataInfo::RaceHighestScore(std::int32_t value) { Lower(_raceHighestScore, value); }
// Keeps the largest value passed in; it does not add the runs together.
void GameDataInfo::coinsCollectByRun(std::int32_t value) { Raise(_allCoinsCollectByRun, value); }
// Raises the same field as SetWeeklyHighestScore but leaves the TopRunHasUp flag alone.
void GameDataInfo::weeklyHighestScore(std::int32_t value) { Raise(_weeklyHighestScore, value); }

// Sets the count outright; RunCompleted does its own counting on the field.
void GameDataInfo::numberOfRuns(std::int32_t value) { Change(_numberOfRuns, value); }
void GameDataInfo::numberOfRunsSinceLastRate(std::int32_t value) { Change(_numberOfRunsSinceLastRate, value); }
void GameDataInfo::amountOfCopperChestsOpened(std::int32_t value) { Change(_amountOfCopperChestsOpened, value); }
void GameDataInfo::amountOfSliverChestsOpened(std::int32_t value) { Change(_amountOfSliverChestsOpened, value); }
void GameDataInfo::amountOfGoldChestsOpened(std::int32_t value) { Change(_amountOfGoldChestsOpened, value); }
// This count sets the limit on stored silver chests. Lowering it doesn't trim chests already held;
// that happens at the next IncreaseUpgradeAmount for that kind.
void GameDataInfo::SliverChestContainerCount(std::int32_t value) { Change(_sliverChestContainerCount, value); }
void GameDataInfo::currentCharacter(std::int32_t value) { Change(_currentCharacter, value); }
void GameDataInfo::currentHelmet(Helmets::HelmType value) { Change(_currentHelmet, value); }
void GameDataInfo::TimeOfEndless(std::int32_t value) { Change(_timeOfEndless, value); }
void GameDataInfo::dieAdShowCount(std::int32_t value) { Change(_dieAdShowCount, value); }
void GameDataInfo::removeAdShowCount(std::int32_t value) { Change(_removeAdShowCount, value); }
void GameDataInfo::coinAbove1000Count(std::int32_t value) { Change(_coinAbove1000Count, value); }
void GameDataInfo::doubleAdShowCount(std::int32_t value) { Change(_doubleAdShowCount, value); }
void GameDataInfo::UpgradeCharacterAttributeCount(std::int32_t value) {
  Change(_upgradeCharacterAttributeCount, value);
}
void GameDataInfo::ReviveCount(std::int32_t value) { Change(_reviveCount, value); }
void GameDataInfo::highestMeters(std::int32_t value) { Change(_highestMeters, value); }

// RunCompleted turns this on from the second completed run if it is still off.
void GameDataInfo::isSaveMePopupEnabled(bool value) { Change(_isSaveMePopupEnabled, value); }
void GameDataInfo::CanOpenNow(bool value) { Change(_canOpenNow, value); }
void GameDataInfo::tutorialCompleted(bool value) { Change(_tutorialCompleted, value); }
void GameDataInfo::menuSliderShow(bool value) { Change(_menuSliderShow, value); }
void GameDataInfo::hasRated(bool value) { Change(_hasRated, value); }
void GameDataInfo::hasRemoveAds(bool value) { Change(_hasRemoveAds, value); }
void GameDataInfo::isFirstOpenDay(bool value) { Change(_isFirstOpenKey, value); }
void GameDataInfo::hasShownHelmetPopup(bool value) { Change(_hasShownHelmetPopup, value); }
// Once true, RunCompleted skips the task guide and goes straight to the character-menu guide when
// a guide is due.
void GameDataInfo::hasShownTaskPopup(bool value) { Change(_hasShownTaskPopup, value); }
// Once true, RunCompleted no longer touches the character-menu guide.
void GameDataInfo::hasShownPlayerMenuPopup(bool value) { Change(_hasShownPlayerMenuPopup, value); }
void GameDataInfo::shouldShowHelmetPopup(bool value) { Change(_shouldShowHelmetPopup, value); }
void GameDataInfo::shouldShowTaskPopup(bool value) { Change(_shouldShowTaskPopup, value); }
void GameDataInfo::shouldShowPlayerMenuPopup(bool value) { Change(_shouldShownPlayerMenuPopup, value); }

// The listeners hear of the change before the profile is marked, in that order.
void GameDataInfo::ChangeThenTell(bool& field, bool value, const std::function<void()>& tell) {
  // An unchanged value ends here, so listeners hear only real changes. Since the field is assigned
  // before tell runs, a listener that sets the same value again also stops here instead of
  // recursing.
  if (value == field) return;
  field = value;
  tell();
  _dirty = true;
}

// RunCompleted reads this flag to decide whether the daily landing popup is still due.
void GameDataInfo::dailyLandingPayedOut(bool value) {
  ChangeThenTell(_dailyLandingPayedOut, value,
                 [this] { onNotificationDataChanged.Raise(NotificationType::DialyLandingReward); });
}

// SetWeeklyHighestScore passes true on every call, but only the first one after the flag was false
// raises the event.
void GameDataInfo::TopRunHasUp(bool value) {
  ChangeThenTell(_topRunHadUp, value, [this] { onNotificationDataChanged.Raise(NotificationType::TopRunUp); });
}

// Shares its event with HasBuySpecialPack, so a listener must read the flags to learn which of
// them changed.
void GameDataInfo::doubleCoinForever(bool value) {
  ChangeThenTell(_doubleCoinForever, value, [this] { OnPayAdPurchaseSuccessed.Raise(); });
}

void GameDataInfo::HasBuySpecialPack(bool value) {
  ChangeThenTell(_hasBuySpecialPack, value, [this] { OnPayAdPurchaseSuccessed.Raise(); });
}

// The run's own flags are not saved, so they never mark the profile.
void GameDataInfo::doubleScore(bool value) {
  if (value == _doubleScore) return;
  _doubleScore = value;
  // scoreMultiplier doubles last, after the booster bonus: a raw 6 with the booster is 11, and
  // doubled it is 22. Anything showing the multiplier has to hear of this flag.
  onScoreMultiplierChanged.Raise();
}

void GameDataInfo::DoubleCoins(bool value) {
  if (value == _doubleCoins) return;
  _doubleCoins = value;
  TriggerOnDoubleCoinsChanged();
}

// The two daily landing flags are plain assignments with no mark or event. RunCompleted asks for
// the popup after each run until the reward is paid out, then sets this one and stops checking.
void GameDataInfo::hasShowDailyLandingPopup(bool value) { _hasShowDailyLandingPopup = value; }
void GameDataInfo::shouldShowDailyLandingPopup(bool value) { _shouldShowDailyLandingPopup = value; }

void GameDataInfo::firstInstallDate(engine::DateTime value) { Always(_firstInstallDate, value); }
void GameDataInfo::lastShowRemoveAdDate(engine::DateTime value) { Always(_lastShowRemoveAdDate, value); }
void GameDataInfo::lastShowDoubleCoinAdDate(engine::DateTime value) { Always(_lastShowDoubleCoinAdDate, value); }
void GameDataInfo::lastShowSpecialPackAdDate(engine::DateTime value) { Always(_lastShowSpecialPackAdDate, value); }
void GameDataInfo::lastShowUpgradeCharacterAttributeAdDate(engine::DateTime value) {
  Always(_lastShowUpgradeCharacterAttributeAdDate, value);
}
void GameDataInfo::WatchvideoForCharacter(std::int32_t value) { Always(_watchvideoForCharacter, value); }
void GameDataInfo::attributeFreeViewCount(std::int32_t value) { Always(_attributeFreeViewCount, value); }
void GameDataInfo::PendingTopRun(TopRunListAdapter value) { Always(_pendingTopRun, std::move(value)); }
// Replaces the whole list without the duplicate check or the ordering of AddPendingReward, so the
// caller must pass unique Uids with unlocks ahead of best scores. The last added reward is left as
// it was.
void GameDataInfo::pendingRewards(std::vector<CelebrationReward> value) { Always(_pendingRewards, std::move(value)); }

// Zero stands for "not kept yet", so this getter may write the field: with task set 4 the first
// read stores and returns 5. It does not mark the profile.
std::int32_t GameDataInfo::taskCompletedSum() {
  // Profiles from before the sum was kept start it from the task set they reached.
  if (_taskCompletedSum == 0) _taskCompletedSum = SaturatingAdd(_currentTaskSet, 1);
  return _taskCompletedSum;
}

// Storing 0 makes the next read start again from the task set.
void GameDataInfo::taskCompletedSum(std::int32_t value) { _taskCompletedSum = value; }
