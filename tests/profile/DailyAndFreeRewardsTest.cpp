// Profile tests: the daily login claim across local days and a year boundary, daily chest
// awards, the free-reward requests and their payout exactly once, and the rewarded-video
// cool-downs with their stored next free times.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/ProfileLink.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "profile/ChestScreenManager.h"
#include "profile/FreeRewardManager.h"
#include "profile/GameDataInfo.h"
#include "profile/WatchFreeViewSystem.h"
#include "tests/profile/ProgressionFixture.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/framework/UIScreenController.h"

namespace {

using engine::TimeSpan;
using Key = GameDataInfo::Key;
using Daily = DailyLandingAward::DailyLandingRewardType;

// The grade matters only to chest awards; the other kinds leave it at Sliver.
DailyLandingAward Award(Daily type, int amount, Chest::Type chest = Chest::Type::Sliver) {
  DailyLandingAward award;
  award.type = type;
  award.Amount = amount;
  award.chestType = chest;
  return award;
}

class DailyLoginTest : public profiletest::ProgressionTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, so that this short ladder is the one in force when a test
    // starts.
    ProgressionTest::SetUp();
    DailyLandingAwards::awards = {Award(Daily::Coins, 200), Award(Daily::Keys, 2), Award(Daily::Coins, 800)};
  }
  FreeRewardManager& Rewards() { return FreeRewardManager::Instance(); }
  // Opens today's claim and collects it.
  void ClaimToday() {
    // A claim takes two steps: the first only opens a request, and the payout and the streak
    // follow when that request is collected.
    Profile().ReceiveDailyLandingPayout(nullptr);
    Rewards().Collect();
  }
  std::int32_t Streak() {
    bool isToday = false;
    // The flag for a claim made today is an out parameter that this helper drops; tests that care
    // about it call the profile directly.
    return Profile().GetDailyLandingDaysInRow(isToday);
  }
};

TEST_F(DailyLoginTest, AClaimOpensTheRewardAndCountsOnlyWhenCollected) {
  GameDataInfo& p = Profile();
  int refreshed = 0;
  p.ReceiveDailyLandingPayout([&refreshed] { ++refreshed; });
  const FreeRewardPopupData& request = Rewards().GetRewardPopupData();
  EXPECT_EQ(request.rewardType, FreeRewardType::coins);
  EXPECT_EQ(request.num, 200);
  EXPECT_FALSE(request.showAd);
  EXPECT_FALSE(request.useCloseBtn);
  EXPECT_FALSE(request.closeCallback);
  // Told when the claim opens, before the player collects.
  EXPECT_EQ(Reported(TaskTarget::DailyQuests), 1);
  EXPECT_EQ(Reported(TaskTarget::DailyQuestInRow), 1);
  // Opening the claim leaves the streak and the paid flag alone, so a player who never collects
  // can still claim later.
  EXPECT_EQ(p.dailyLandingInRow(), 0);
  EXPECT_FALSE(p.dailyLandingPayedOut());

  // Opening it again before collecting tells nothing more.
  p.ReceiveDailyLandingPayout([&refreshed] { ++refreshed; });
  // The second opening replaces the request and its callback but is not reported to the tasks
  // again.
  EXPECT_EQ(Reported(TaskTarget::DailyQuests), 1);

  ASSERT_TRUE(Rewards().Collect());
  EXPECT_EQ(p.amountOfCoins(), 200);
  EXPECT_EQ(p.dailyLandingInRow(), 1);
  EXPECT_TRUE(p.dailyLandingPayedOut());
  EXPECT_EQ(p.dailyLandingLastPayoutDayOfYear(), engine::WallClock::Today().DayOfYear());
  // Collecting also saves the profile, so the payout and the day it belongs to are stored together
  // and a restart cannot pay it twice.
  EXPECT_FALSE(p.dirty());
  // Two callbacks were handed over, but only the one of the latest request runs.
  EXPECT_EQ(refreshed, 1);

  // Collected: neither the popup nor a new claim pays again today.
  EXPECT_FALSE(Rewards().Collect());
  p.ReceiveDailyLandingPayout(nullptr);
  EXPECT_FALSE(Rewards().Collect());
  EXPECT_EQ(p.amountOfCoins(), 200);
  EXPECT_EQ(p.dailyLandingInRow(), 1);
  EXPECT_EQ(Reported(TaskTarget::DailyQuests), 1);
}

TEST_F(DailyLoginTest, TheStreakClimbsTheLadderOnConsecutiveDaysAndStartsAgainAfterAGap) {
  GameDataInfo& p = Profile();
  ClaimToday();
  engine::WallClock::Advance(TimeSpan(1, 0, 0, 0));
  bool isToday = true;
  // The day after a claim the streak still reads 1, with the flag false: it was earned yesterday
  // and today's claim is open.
  EXPECT_EQ(p.GetDailyLandingDaysInRow(isToday), 1);
  EXPECT_FALSE(isToday);
  EXPECT_FALSE(p.dailyLandingPayedOut());
  ClaimToday();
  // A new profile holds 5 keys, and the second day of the ladder adds 2.
  EXPECT_EQ(p.amountOfKeys(), 5 + 2);
  EXPECT_EQ(Streak(), 2);
  EXPECT_EQ(Reported(TaskTarget::DailyQuestInRow), 2);

  // A day missed: the streak is 0 again and the first award is next.
  engine::WallClock::Advance(TimeSpan(2, 0, 0, 0));
  // The last claim is now two days old, so the streak reads 0 at once, before any new claim is
  // made.
  EXPECT_EQ(Streak(), 0);
  const int coins = p.amountOfCoins();
  ClaimToday();
  EXPECT_EQ(p.amountOfCoins(), coins + 200);
  EXPECT_EQ(Streak(), 1);
}

TEST_F(DailyLoginTest, AClaimOnNewYearsEveIsFollowedByOneOnNewYearsDay) {
  engine::WallClock::SetFixed(engine::DateTime(2024, 12, 31, 12, 0, 0, engine::DateTimeKind::Utc));
  // The day of the year is taken from the local date. Noon UTC is already 1 January in a zone
  // twelve or more hours ahead, and the test would then start on the wrong day. 2024 is a leap
  // year, so its last day is 366.
  if (engine::WallClock::Today().DayOfYear() != 366) GTEST_SKIP() << "the local zone is too far from UTC";
  ClaimToday();
  EXPECT_EQ(Profile().dailyLandingLastPayoutDayOfYear(), 366);
  engine::WallClock::Advance(TimeSpan(1, 0, 0, 0));
  EXPECT_EQ(Streak(), 1);
  ClaimToday();
  EXPECT_EQ(Streak(), 2);
  // The stored day goes from 366 to 1. A rule that only looked for the last day plus one would
  // wait for day 367 and break the streak here.
  EXPECT_EQ(Profile().dailyLandingLastPayoutDayOfYear(), 1);
}

TEST_F(DailyLoginTest, AStreakLongerThanTheLadderStaysOnItsLastDayAndNeverReadsBeyondIt) {
  // A streak of 3 paid yesterday points at index 3, one past the end of the three awards, so the
  // index has to be held at 2.
  GameDataInfo& p = LoadedWith({{Key::DailyLandingInRow, "3"},
                                {Key::DailyLandingLastPayoutDayOfYear,
                                 std::to_string(engine::WallClock::Today().AddDays(-1).DayOfYear())}});
  p.ReceiveDailyLandingPayout(nullptr);
  EXPECT_EQ(Rewards().GetRewardPopupData().num, 800);  // the last day's award
  Rewards().Collect();
  // Only the choice of award is held back; the streak itself goes on counting past the ladder.
  EXPECT_EQ(p.dailyLandingInRow(), 4);

  DailyLandingAwards::awards.clear();
  engine::WallClock::Advance(TimeSpan(1, 0, 0, 0));
  p.ReceiveDailyLandingPayout(nullptr);
  EXPECT_TRUE(Logged("there is no daily award to give"));
  // With an empty ladder no request is opened, so there is nothing to collect and no day is
  // counted.
  EXPECT_FALSE(Rewards().Collect());
}

TEST_F(DailyLoginTest, AChestDayAsksNothingOfThePopupButGivesItsChest) {
  GameDataInfo& p = Profile();
  // Each day gives another grade: one gold chest, then two silver ones, then an absurd number of
  // copper ones.
  DailyLandingAwards::awards = {Award(Daily::Chest, 1, Chest::Type::Gold), Award(Daily::Chest, 2, Chest::Type::Sliver),
                                Award(Daily::Chest, 1000000, Chest::Type::Copper)};
  // The chest screens' choice of grade is not the daily login's to change.
  ChestScreenManager::chestTypeOfOpened = Chest::Type::Copper;
  p.ReceiveDailyLandingPayout(nullptr);
  // The request is still needed although it shows no reward, because collecting it is what hands
  // over the chest and counts the day.
  EXPECT_EQ(Rewards().GetRewardPopupData().rewardType, FreeRewardType::notset);
  EXPECT_EQ(Rewards().GetRewardPopupData().num, 0);
  const int keys = p.amountOfKeys();
  Rewards().Collect();
  // The gold chest is opened at once: its table gives 3 keys.
  EXPECT_EQ(p.amountOfKeys(), keys + 3);
  EXPECT_EQ(p.amountOfGoldChestsOpened(), 1);
  EXPECT_EQ(p.dailyLandingInRow(), 1);

  // Silver chests go into the holder while it has room; the one it cannot take is opened.
  p.IncreaseUpgradeAmount(PropType::sliverChest, 3);
  engine::WallClock::Advance(TimeSpan(1, 0, 0, 0));
  const int coins = p.amountOfCoins();
  ClaimToday();
  EXPECT_EQ(p.GetUpgradeAmount(PropType::sliverChest), 4);
  EXPECT_EQ(p.amountOfCoins(), coins + 200);
  EXPECT_EQ(p.amountOfSliverChestsOpened(), 1);
  // The openings above were of gold and silver chests, yet the screens' grade is still the one set
  // at the start.
  EXPECT_EQ(ChestScreenManager::chestTypeOfOpened, Chest::Type::Copper);

  // A damaged amount opens a handful of chests, not a million.
  engine::WallClock::Advance(TimeSpan(1, 0, 0, 0));
  ClaimToday();
  // An award of 1000000 chests is cut to 10 with a warning, and the day still counts towards the
  // streak.
  EXPECT_EQ(p.amountOfCopperChestsOpened(), 10);
  EXPECT_TRUE(Logged("chests gives 10", engine::LogLevel::Warning));
  EXPECT_EQ(p.dailyLandingInRow(), 3);
  // The chosen grade is static and outlives this test, so it is set to Sliver for whatever runs
  // next.
  ChestScreenManager::chestTypeOfOpened = Chest::Type::Sliver;
}

TEST_F(DailyLoginTest, AKeysAwardReadFromItsTextPaysItsAmount) {
  DailyLandingAward award;
  // The text names no chest grade, so the award keeps its default, Sliver. A missing field is no
  // error.
  award.Parse(R"({"type": "Keys", "Amount": 20})");
  EXPECT_EQ(award.chestType, Chest::Type::Sliver);
  DailyLandingAwards::awards = {award};
  ClaimToday();
  // The 5 keys of a new profile plus the 20 of the award.
  EXPECT_EQ(Profile().amountOfKeys(), 25);
}

TEST_F(DailyLoginTest, ABrokenStreakClearsTheOpenInARowTasks) {
  ClaimToday();
  EXPECT_EQ(Reported(TaskTarget::DailyQuestInRow), 1);
  // Claimed yesterday: the streak stands.
  engine::WallClock::Advance(TimeSpan(1, 0, 0, 0));
  // The check may run on any day: it clears the progress only when the streak is really broken,
  // not merely because today's claim is still open.
  Profile().CheckIfWeShouldRemoveProgressForDailyQuestInRow();
  EXPECT_EQ(Reported(TaskTarget::DailyQuestInRow), 1);
  // Two days later it is broken.
  engine::WallClock::Advance(TimeSpan(2, 0, 0, 0));
  // Three days have now passed since the only claim, so the progress goes back to 0.
  Profile().CheckIfWeShouldRemoveProgressForDailyQuestInRow();
  EXPECT_EQ(Reported(TaskTarget::DailyQuestInRow), 0);
}

TEST_F(DailyLoginTest, TheDailyWordQueries) {
  GameDataInfo& p = LoadedWith({{Key::DailyWord, "RUN"},
                                {Key::DailyWordUnlockMask, "1"},
                                {Key::DailyWordInRow, "4"},
                                {Key::DailyWordExpireTime, "01/01/2024 00:00:00"},
                                {Key::DailyWordLastPayoutDayOfYear, "366"}});
  // Each bit of the mask stands for one letter, the lowest for the first. Mask 1 has unlocked R,
  // so the next letter of RUN is U.
  EXPECT_EQ(p.GetNewDailyLetter(), 'U');
  bool today = true;
  EXPECT_EQ(p.GetDailyWordDaysInARow(today), 4);
  EXPECT_FALSE(today);
  GameDataInfo& done = LoadedWith({{Key::DailyWord, "RUN"}, {Key::DailyWordUnlockMask, "7"},
                                   {Key::DailyWordExpireTime, "03/05/2024 00:00:00"},
                                   {Key::DailyWordLastPayoutDayOfYear, "60"}});
  // Mask 7 is binary 111: all three letters are unlocked and the null character says that none is
  // left.
  EXPECT_EQ(done.GetNewDailyLetter(), '\0');
  EXPECT_EQ(done.GetDailyWordDaysInARow(today), 0);
}

// ---- Free-reward requests -----------------------------------------------------------------------

class FreeRewardTest : public DailyLoginTest {};

TEST_F(FreeRewardTest, EveryKindPaysWhereItBelongs) {
  struct Case {
    FreeRewardType type;
    int coins, keys, fragments;
    AttributeType token;
    PropType consumable;
  };
  // Each row lists what a reward of 7 must add. The ds kind pays DM tokens, although the names
  // differ, and the last two rows pay nothing at all.
  const AttributeType none = AttributeType::NOTSET;
  const Case cases[] = {
      {FreeRewardType::coins, 7, 0, 0, none, PropType::_notset},
      {FreeRewardType::viewcoins, 7, 0, 0, none, PropType::_notset},
      {FreeRewardType::keys, 0, 7, 0, none, PropType::_notset},
      {FreeRewardType::viewkeys, 0, 7, 0, none, PropType::_notset},
      {FreeRewardType::characterToken, 0, 0, 7, none, PropType::_notset},
      {FreeRewardType::cm, 0, 0, 0, AttributeType::CM, PropType::_notset},
      {FreeRewardType::ds, 0, 0, 0, AttributeType::DM, PropType::_notset},
      {FreeRewardType::dc, 0, 0, 0, AttributeType::DC, PropType::_notset},
      {FreeRewardType::fp, 0, 0, 0, AttributeType::FP, PropType::_notset},
      {FreeRewardType::headsprint, 0, 0, 0, none, PropType::headsprint},
      {FreeRewardType::scorebooster, 0, 0, 0, none, PropType::scorebooster},
      {FreeRewardType::notset, 0, 0, 0, none, PropType::_notset},
      {FreeRewardType::doublecoins, 0, 0, 0, none, PropType::_notset},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Every kind starts from a new profile, so the expected amounts are plain totals: no coins, 5
    // keys, no tokens.
    Restart();
    GameDataInfo& p = Profile();
    int collected = 0;
    Rewards().SetFreeRewardType(c.type, 7, false, true, [&collected] { ++collected; }, nullptr);
    // Collecting succeeds and runs the callback even for the kinds that pay nothing. The result
    // says that a request was open, not that something was paid.
    ASSERT_TRUE(Rewards().Collect());
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(p.amountOfCoins(), c.coins);
    EXPECT_EQ(p.amountOfKeys(), 5 + c.keys);
    EXPECT_EQ(p.amountOfFragments(), c.fragments);
    // All kinds are checked in every round, so a reward that also landed in a second place would
    // fail here.
    for (const AttributeType a : {AttributeType::CM, AttributeType::DM, AttributeType::DC, AttributeType::FP})
      EXPECT_EQ(p.GetAttributeTokenAmount(a), a == c.token ? 7 : 0);
    for (const PropType k : {PropType::headsprint, PropType::scorebooster})
      EXPECT_EQ(p.GetUpgradeAmount(k), k == c.consumable ? 7 : 0);
    // Paid once.
    EXPECT_FALSE(Rewards().Collect());
    EXPECT_EQ(p.amountOfCoins(), c.coins);
    EXPECT_EQ(collected, 1);
  }
}

TEST_F(FreeRewardTest, AnAchievementRewardBecomesItsFreeRewardKind) {
  const std::pair<RewardType, FreeRewardType> kinds[] = {
      {RewardType::Coin, FreeRewardType::coins}, {RewardType::Key, FreeRewardType::keys},
      {RewardType::CharacterToken, FreeRewardType::characterToken}, {RewardType::CM, FreeRewardType::cm},
      {RewardType::DS, FreeRewardType::ds},     {RewardType::DC, FreeRewardType::dc},
      {RewardType::FP, FreeRewardType::fp},     {RewardType::Notset, FreeRewardType::notset}};
  for (const auto& [reward, free] : kinds) {
    // The short form takes only a callback for collecting. It leaves the close callback empty and
    // asks for neither an advert nor a close button.
    Rewards().SetFreeRewardType(reward, 30, [] {});
    const FreeRewardPopupData& request = Rewards().GetRewardPopupData();
    EXPECT_EQ(request.rewardType, free);
    EXPECT_EQ(request.num, 30);
    EXPECT_TRUE(request.getCallback);
    EXPECT_FALSE(request.closeCallback);
    EXPECT_FALSE(request.showAd || request.useCloseBtn);
  }
}

TEST_F(FreeRewardTest, ClosingRunsTheCloseCallbackOnceAndPaysNothing) {
  int closed = 0, collected = 0;
  Rewards().SetFreeRewardType(FreeRewardType::coins, 50, true, true, [&] { ++collected; }, [&] { ++closed; });
  EXPECT_TRUE(Rewards().GetRewardPopupData().showAd);
  EXPECT_TRUE(Rewards().Close());
  // A request ends with the first answer. After the close, a second close and a late collect both
  // find nothing open, so neither callback can run again and the 50 coins are not paid.
  EXPECT_FALSE(Rewards().Close());
  EXPECT_FALSE(Rewards().Collect());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(collected, 0);
  EXPECT_EQ(Profile().amountOfCoins(), 0);
}

TEST_F(FreeRewardTest, TheServiceLivesOnAKeptObjectAndShowsItsPopupWhenThereAreScreens) {
  FreeRewardManager& service = Rewards();
  EXPECT_EQ(&service, &Rewards());
  EXPECT_EQ(service.object().name(), "FreeRewardManager");
  // Living in the persistent scene lets the service, and a request that is still open, outlast a
  // change of scene.
  EXPECT_EQ(service.object().scene(), &rt().world.PersistentScene());

  // The template has to be registered before the request below, which loads the popup by this
  // path, and its root needs a screen component to be shown as one.
  rt().resources.RegisterTemplate("Prefabs/popups/GetFreeRewardPopup",
                                  [](engine::SceneObject& root) { root.AddComponent<UIBaseScreen>(); });
  // The controller is created after the service already exists, so the service has to look for it
  // when a request is made. The other tests have no screens and still collect their requests.
  UIScreenController& screens = engine::SceneObject::Create("UIRoot").AddComponent<UIScreenController>();
  service.SetFreeRewardType(FreeRewardType::viewkeys, 2, false, false, nullptr, nullptr);
  EXPECT_EQ(screens.GetCurrentPopupName(), "GetFreeRewardPopup");
}

TEST_F(FreeRewardTest, TheRunCoresVideoRewardsReachTheServiceAndTheCoolDowns) {
  Profile();  // connects the run core's hooks
  // The cool-down starts inside the collect callback. A player who dismisses the video reward
  // therefore does not lose the next one.
  ProfileLink::SetFreeRewardType(FreeRewardType::viewkeys, 2, false, false, [] { ProfileLink::SetFreeTime(1); },
                                 nullptr);
  EXPECT_EQ(Rewards().GetRewardPopupData().rewardType, FreeRewardType::viewkeys);
  // The request is open but not collected, so slot 1 is still free; after Collect it is cooling
  // down.
  EXPECT_TRUE(WatchFreeViewSystem::Instance().IsCoolingDownOver(1));
  Rewards().Collect();
  // 5 keys to start with and 2 from the request.
  EXPECT_EQ(Profile().amountOfKeys(), 7);
  EXPECT_FALSE(WatchFreeViewSystem::Instance().IsCoolingDownOver(1));
}

// ---- Rewarded-video cool-downs -------------------------------------------------------------------

class CoolDownTest : public profiletest::ProfileTest {
 protected:
  WatchFreeViewSystem& CoolDowns() { return WatchFreeViewSystem::Instance(); }
  engine::LogCapture log_;
};

TEST_F(CoolDownTest, EveryCoolDownStartsOutOver) {
  for (int slot = 0; slot < WatchFreeViewSystem::SlotCount; ++slot) {
    EXPECT_TRUE(CoolDowns().IsCoolingDownOver(slot));
    EXPECT_EQ(CoolDowns().GetCoolingDownTime(slot), "00:00");
  }
  const std::string now = engine::WallClock::UtcNow().ToInvariantText();
  // A slot that was never used reads as the current UTC instant, not as empty text. The texts can
  // only match because the test clock stands still between the calls.
  EXPECT_EQ(CoolDowns().NextFreeTimeStrs(), (std::array<std::string, 3>{now, now, now}));
}

TEST_F(CoolDownTest, ACoolDownLastsThreeMinutesCountedInTwoDigits) {
  CoolDowns().SetFreeTime(1);
  EXPECT_FALSE(CoolDowns().IsCoolingDownOver(1));
  // Each slot keeps its own time, so starting slot 1 leaves slot 2 free.
  EXPECT_TRUE(CoolDowns().IsCoolingDownOver(2));
  EXPECT_EQ(CoolDowns().GetCoolingDownTime(1), "03:00");
  engine::WallClock::Advance(TimeSpan(0, 2, 51));
  // 2:51 of the 3:00 are gone. The 9 seconds left are padded to two digits in both fields.
  EXPECT_EQ(CoolDowns().GetCoolingDownTime(1), "00:09");
  engine::WallClock::Advance(TimeSpan(0, 0, 9));
  EXPECT_FALSE(CoolDowns().IsCoolingDownOver(1));  // not later yet
  EXPECT_EQ(CoolDowns().GetCoolingDownTime(1), "00:00");
  // The cool-down ends strictly after its stored time. On the exact instant the text already reads
  // 00:00 while the slot is still closed, and one more millisecond opens it.
  engine::WallClock::Advance(TimeSpan::FromMilliseconds(1));
  EXPECT_TRUE(CoolDowns().IsCoolingDownOver(1));
  EXPECT_EQ(CoolDowns().GetCoolingDownTime(1), "00:00");
}

TEST_F(CoolDownTest, ACoolDownSurvivesARestart) {
  CoolDowns().SetFreeTime(2);
  // The end of the wait is kept as an instant in UTC text, not as time left, which is why it can
  // go on counting across a restart.
  EXPECT_EQ(CoolDowns().NextFreeTimeStrs()[2], (engine::WallClock::UtcNow() + TimeSpan(0, 3, 0)).ToInvariantText());
  Restart();  // the clock starts again at the same instant
  engine::WallClock::Advance(TimeSpan(0, 1, 0));
  EXPECT_FALSE(CoolDowns().IsCoolingDownOver(2));
  EXPECT_EQ(CoolDowns().GetCoolingDownTime(2), "02:00");
  // Slot 0 was not started, and restoring slot 2 must not close it.
  EXPECT_TRUE(CoolDowns().IsCoolingDownOver(0));
}

TEST_F(CoolDownTest, AClockTurnedBackNeverMakesTheWaitLongerThanThreeMinutes) {
  CoolDowns().SetFreeTime(0);
  engine::WallClock::Advance(TimeSpan(-5, 0, 0));
  // With the clock five hours back, the stored end lies 5:03:00 ahead. The wait is cut to the full
  // three minutes.
  EXPECT_EQ(CoolDowns().GetCoolingDownTime(0), "03:00");
  engine::WallClock::Advance(TimeSpan(0, 3, 1));
  // Shortening the displayed time alone would not be enough: the end first stored is still 4:59:59
  // away at this point. The slot is free because the wait itself was shortened when it was read.
  EXPECT_TRUE(CoolDowns().IsCoolingDownOver(0));
}

TEST_F(CoolDownTest, ADamagedStoredTimeOrAWrongSlotIsNoWait) {
  log_.Silence();
  // This preference holds the end time of slot 1. Text that is no date gives a warning and counts
  // as no wait, so a damaged value cannot lock the slot for good.
  engine::Preferences::SetString("CoinboxNextFreeTimeStr", "soon");
  EXPECT_TRUE(CoolDowns().IsCoolingDownOver(1));
  EXPECT_TRUE(log_.Contains("does not read", engine::LogLevel::Warning));
  // The slots run from 0 to 2. Asking about 3 or -1 answers as a finished cool-down, while trying
  // to start slot 7 is logged as an error.
  EXPECT_TRUE(CoolDowns().IsCoolingDownOver(3));
  EXPECT_EQ(CoolDowns().GetCoolingDownTime(-1), "00:00");
  CoolDowns().SetFreeTime(7);
  EXPECT_TRUE(log_.Contains("there is no cool-down 7", engine::LogLevel::Error));
}

}  // namespace
