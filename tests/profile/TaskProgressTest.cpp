// Profile tests: the task and achievement progress the profile keeps by slot, the achievement
// rewards with their badge, and the consumables the task sets pay in.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "profile/Achievements.h"
#include "profile/GameDataInfo.h"
#include "tests/profile/ProfileFixture.h"

namespace {

using Badge = NotificationsObserver::NotificationType;

// Checks the progress the profile keeps by slot: slots 0 to 2 belong to the tasks of the current
// set, and slots 3 to 22 to the achievements, so achievement n sits in slot n + 3. A test takes a
// saved profile from Clean(), changes it through its setters, then compares the stored rows, the
// badges recorded in badges_ and the dirty flag. The achievement table is static and shared with
// other tests, so SetUp copies it before anything can change it and TearDown puts it back.
class TaskProgressTest : public profiletest::ProfileTest {
 protected:
  void SetUp() override {
    savedAchievements_ = Achievements::achievementArray;
    ProfileTest::SetUp();
    log_.Silence();
  }
  void TearDown() override {
    ProfileTest::TearDown();
    Achievements::achievementArray = savedAchievements_;
  }
  // Saves first, so that a dirty profile later on can only come from the test's own changes. The
  // listener is added after the save, so badges_ starts with nothing from the loading.
  GameDataInfo& Clean() {
    GameDataInfo& profile = Profile();
    profile.Save();
    profile.onNotificationDataChanged.Add([this](Badge badge) { badges_.push_back(badge); });
    return profile;
  }

  std::vector<Badge> badges_;
  engine::LogCapture log_;

 private:
  std::vector<Task> savedAchievements_;
};

TEST_F(TaskProgressTest, SlotsBelowThreeAreTheSetsTasksTheOthersTheAchievements) {
  GameDataInfo& p = Clean();
  p.InitCurrentTaskSet(0, 3, true);
  // Starting a set makes the profile dirty too; without this save the dirty check below would
  // prove nothing about the progress writes.
  p.Save();
  p.SetCurrentTaskProgress(2, 7);
  p.SetCurrentTaskProgress(3, 8);
  p.SetCurrentTaskProgress(22, 9);
  EXPECT_EQ(*p.currentTaskProgress(), (std::vector<std::int32_t>{0, 0, 7}));
  EXPECT_EQ(p.achievementProgress()[0], 8);
  EXPECT_EQ(p.achievementProgress()[19], 9);
  EXPECT_EQ(p.GetCurrentTaskProgress(22), 9);
  // Each of the three accepted writes raises one badge, the write to set slot 2 included.
  EXPECT_EQ(badges_, std::vector<Badge>(3, Badge::AchiementFinished));
  EXPECT_TRUE(p.dirty());

  // Slots the profile has no room for.
  p.SetCurrentTaskProgress(23, 1);
  p.SetCurrentTaskProgress(-1, 1);
  EXPECT_EQ(badges_.size(), 3u);
  EXPECT_EQ(p.GetCurrentTaskProgress(23), 0);
  EXPECT_EQ(p.GetCurrentTaskProgress(-1), 0);
}

TEST_F(TaskProgressTest, ASaveWithoutTheSetsProgressStillTakesIt) {
  GameDataInfo& p =
      LoadedWith({{GameDataInfo::Key::CurrentMissionSet, "2"}, {GameDataInfo::Key::CurrentMissionSetProgress, "4"}});
  // The save holds one number for three tasks. Reading slot 2 gives 0, and writing it grows the
  // row from {4} to {4, 0, 5}, keeping what was there.
  EXPECT_EQ(p.GetCurrentTaskProgress(2), 0);
  p.SetCurrentTaskProgress(2, 5);
  EXPECT_EQ(*p.currentTaskProgress(), (std::vector<std::int32_t>{4, 0, 5}));
}

TEST_F(TaskProgressTest, StartingASetReplacesItsProgressAndTellsTheMultiplier) {
  GameDataInfo& p = Clean();
  int multiplier = 0;
  p.onScoreMultiplierChanged.Add([&multiplier] { ++multiplier; });
  p.InitCurrentTaskSet(0, 3, true);
  p.SetCurrentTaskProgress(0, 5);
  p.Save();
  p.InitCurrentTaskSet(0, 3, true);  // the current set: nothing
  EXPECT_EQ(p.GetCurrentTaskProgress(0), 5);
  EXPECT_FALSE(p.dirty());
  // With false as the last argument the set changes but the old progress stays, so slot 0 still
  // reads 5.
  p.InitCurrentTaskSet(1, 3, false);
  EXPECT_EQ(p.GetCurrentTaskProgress(0), 5);
  p.InitCurrentTaskSet(2, 3, true);
  EXPECT_EQ(*p.currentTaskProgress(), std::vector<std::int32_t>(3, 0));
  EXPECT_EQ(p.currentTaskSet(), 2);
  // Sets 0, 1 and 2 each told the multiplier once; starting set 0 again while it was current told
  // nobody.
  EXPECT_EQ(multiplier, 3);
  EXPECT_TRUE(p.dirty());
}

TEST_F(TaskProgressTest, IncreasingProgressStopsAtTheTarget) {
  GameDataInfo& p = Clean();
  EXPECT_FALSE(p.IncreaseCurrentTaskProgress(0, 2));  // no progress array yet
  p.InitCurrentTaskSet(0, 3, true);
  // With a target of 2 the calls go 0 to 1 (false), 1 to 2 (true), then stay at 2 (false). Only
  // the call that reaches the target returns true.
  EXPECT_FALSE(p.IncreaseCurrentTaskProgress(1, 2));
  EXPECT_TRUE(p.IncreaseCurrentTaskProgress(1, 2));
  EXPECT_FALSE(p.IncreaseCurrentTaskProgress(1, 2));
  EXPECT_EQ(p.GetCurrentTaskProgress(1), 2);
  // Slot 5 lies outside the row of three.
  EXPECT_FALSE(p.IncreaseCurrentTaskProgress(5, 2));
}

TEST_F(TaskProgressTest, ACompleteAchievementWaitsForItsRewardToBeCollected) {
  Achievements::achievementArray.assign(Achievements::NUMBER_OF_ACHIEVEMENTS, Task{});
  // An aim of 10 keeps the untouched achievements open at progress 0, so only slot 22, achievement
  // 19, can raise the flag below.
  for (Task& achievement : Achievements::achievementArray) achievement.aim = 10;
  GameDataInfo& p = Clean();
  EXPECT_FALSE(p.hasAchievementFinishedButNotAward());
  p.SetCurrentTaskProgress(3 + 19, 10);
  EXPECT_TRUE(p.hasAchievementFinishedButNotAward());
  badges_.clear();
  p.SetCurrentAchivementReward(19, true);
  EXPECT_TRUE(p.GetCurrentAchievementAward(19));
  EXPECT_FALSE(p.hasAchievementFinishedButNotAward());
  EXPECT_EQ(badges_, std::vector<Badge>{Badge::AchiementFinished});

  // Achievement indexes run from 0 to 19. A reward outside them is dropped without a badge and
  // reads back as not collected.
  p.SetCurrentAchivementReward(20, true);
  p.SetCurrentAchivementReward(-1, true);
  EXPECT_EQ(badges_.size(), 1u);
  EXPECT_FALSE(p.GetCurrentAchievementAward(20));
  EXPECT_FALSE(p.GetCurrentAchievementAward(-1));

  // A short row: the achievements beyond it are never complete.
  Achievements::achievementArray.resize(3);
  // Achievement 5 has no aim to compare with once the table holds three, and its progress of 0
  // must not pass for a finished one.
  p.SetCurrentTaskProgress(3 + 5, 0);
  EXPECT_FALSE(p.hasAchievementFinishedButNotAward());
}

TEST_F(TaskProgressTest, ConsumablesGrowAndTheSilverChestsStopOneAboveTheHolder) {
  GameDataInfo& p = Clean();
  int changes = 0;
  p.onPowerupAmountChanged.Add([&changes] { ++changes; });
  p.IncreaseUpgradeAmount(PropType::sliverChest, 1);
  p.IncreaseUpgradeAmount(PropType::sliverChest, 5);  // a holder of 3
  // 1 + 5 would be 6, but a holder of 3 lets the count go to 3 + 1 = 4 and no further.
  EXPECT_EQ(*p.upgradeAmounts().Find(PropType::sliverChest), 4);
  p.IncreaseUpgradeAmount(PropType::headsprint, 2);
  EXPECT_EQ(*p.upgradeAmounts().Find(PropType::headsprint), 2);
  // One notice for each accepted increase, the capped one among them.
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(p.dirty());

  p.Save();
  // A kind that is not a consumable is refused before anything changes: no entry appears, the
  // profile stays saved, nobody is told, and an error is logged.
  p.IncreaseUpgradeAmount(PropType::flypack, 1);
  EXPECT_FALSE(p.upgradeAmounts().Contains(PropType::flypack));
  EXPECT_FALSE(p.dirty());
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(log_.Contains("Trying to increase upgrade amount for a non-consumable", engine::LogLevel::Error));
}

}  // namespace
