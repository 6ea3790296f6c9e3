// Menu tests: the achievement screen of the real game over the main menu: its rows in the order
// claimable, in progress, claimed; a claim through the free-reward popup; a claim that never
// counts before its reward is taken, and no second claim while one waits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Format.h"
#include "profile/Achievements.h"
#include "profile/FreeRewardManager.h"
#include "profile/GameDataInfo.h"
#include "profile/TasksManager.h"
#include "tests/ui/screens/RaceGameFixture.h"
#include "ui/framework/UIPosScalesAndAtlas.h"
#include "ui/menus/AchievementCell.h"
#include "ui/menus/AchievementScreen.h"

namespace testsupport {
namespace {

// Achievement progress is stored behind the task slots, so achievement 3 sits at TASK_SLOTS + 3.
// The reward flags take the bare achievement index instead, and mixing the two would touch another
// record.
constexpr int kFirstAchievementSlot = TasksManager::TASK_SLOTS;

// The helpers write straight to the profile. Tests set the states before Open(), because the rows
// are put in order when the screen is shown and do not move while it stays up.
class AchievementScreenTest : public RaceGameTest {
 protected:
  // Returned by value, so it is a snapshot: call it again after the profile changes, as the save
  // test does after Load().
  static TaskInfo Achievement(int index) {
    return TasksManager::Instance().GetTaskInfo(index + kFirstAchievementSlot);
  }
  static void Complete(int index) {
    GameDataInfo::Instance().SetCurrentTaskProgress(index + kFirstAchievementSlot, Achievement(index).task.aim);
  }
  // A claimed achievement needs both halves, full progress at its slot and the reward flag at its
  // bare index.
  static void Claimed(int index) {
    Complete(index);
    GameDataInfo::Instance().SetCurrentAchivementReward(index, true);
  }
  // The check on the top screen does not end the test, since the method returns a value and cannot
  // use a fatal assertion. Callers therefore test the result for null themselves.
  AchievementScreen* Open() {
    screens->PushScreen("AchievementUI");
    Step(3);
    EXPECT_EQ(Top(), "AchievementUI");
    return Screen<AchievementScreen>("AchievementUI");
  }
  // The place is padded to three digits, so place 3 gives "List/Rows/003".
  static std::string RowPath(int place) { return "List/Rows/" + engine::Format("{0:D3}", place); }
  // Takes a place in the list, not an achievement index; the achievement shown there is the cell's
  // own index. Gives null when the screen, the row or its component is not found.
  AchievementCell* Row(int place) {
    AchievementScreen* screen = Screen<AchievementScreen>("AchievementUI");
    engine::SceneObject* row = screen ? screen->object().FindChild(RowPath(place)) : nullptr;
    return row ? row->GetComponent<AchievementCell>() : nullptr;
  }
  bool PressReward(int place) { return Press("AchievementUI", (RowPath(place) + "/Reward").c_str()); }
  // An achievement paid in coins, so that a claim shows in the balance.
  static int CoinAchievement(int skip = -1) {
    // Finds the first match in index order and leaves out skip, so passing an earlier result finds
    // a second one. Without a match it returns -1, which callers must rule out before using it as
    // an index.
    for (int i = 0; i < Achievements::NUMBER_OF_ACHIEVEMENTS; ++i)
      if (i != skip && Achievement(i).task.rewardType == RewardType::Coin && Achievement(i).task.rewardAmount > 0)
        return i;
    return -1;
  }
};

// Each field gets its own text, so a reward kind wired to the wrong field shows up by name.
TEST(AchievementRewardSprite, EachRewardKindShowsItsSpriteAndAnyOtherTheCoin) {
  UIPosScalesAndAtlas looks;
  looks.coin = "coin-s";
  looks.key = "key-s";
  looks.fragment = "fragment-s";
  looks.CM = "cm-s";
  looks.DS = "ds-s";
  looks.DC = "dc-s";
  looks.FP = "fp-s";
  struct Case {
    RewardType type;
    const char* sprite;
  };
  for (const Case& c : {Case{RewardType::Coin, "coin-s"}, Case{RewardType::Key, "key-s"},
                        Case{RewardType::CharacterToken, "fragment-s"}, Case{RewardType::CM, "cm-s"},
                        Case{RewardType::DS, "ds-s"}, Case{RewardType::DC, "dc-s"}, Case{RewardType::FP, "fp-s"},
                        Case{RewardType::Notset, "coin-s"}})
    EXPECT_EQ(AchievementCell::RewardSprite(looks, c.type), c.sprite) << static_cast<int>(c.type);
}

TEST(AchievementOrder, ClaimableRowsComeFirstThenThoseInProgressThenTheClaimedInTheOrderShown) {
  const std::vector<int> shown{0, 1, 2, 3, 4, 5, 6, 7};
  // State 1 is claimable, 2 in progress and 3 claimed. The 1s stand at 3 and 7 and the only 3 at
  // 5, so the result is 3, 7, then 0, 1, 2, 4, 6, then 5.
  const std::vector<int> states{2, 2, 2, 1, 2, 3, 2, 1};
  EXPECT_EQ(AchievementScreen::OrderByState(shown, states), (std::vector<int>{3, 7, 0, 1, 2, 4, 6, 5}));
  // A second ordering keeps the places the first gave within each state.
  const std::vector<int> again{3, 7, 0, 1, 2, 4, 6, 5};
  // States go by place in the list passed in, not by achievement number: the leading 3 belongs to
  // achievement 3 and the 1 after it to achievement 7. So 7 moves to the front, and 3 joins 5 at
  // the end, still ahead of it.
  EXPECT_EQ(AchievementScreen::OrderByState(again, {3, 1, 2, 2, 2, 2, 2, 3}),
            (std::vector<int>{7, 0, 1, 2, 4, 6, 3, 5}));
}

TEST_F(AchievementScreenTest, TheRowsShowTheClaimableFirstAndTheClaimedLast) {
  Complete(3);
  Complete(7);
  Claimed(5);
  // One step of progress leaves achievement 0 open, and its row should then read "1/" and the aim.
  GameDataInfo::Instance().SetCurrentTaskProgress(kFirstAchievementSlot + 0, 1);
  AchievementScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->cells.size(), static_cast<std::size_t>(Achievements::NUMBER_OF_ACHIEVEMENTS));
  // Every row is checked before the lines below dereference any of them.
  for (int place = 0; place < Achievements::NUMBER_OF_ACHIEVEMENTS; ++place) ASSERT_NE(Row(place), nullptr) << place;
  EXPECT_EQ(Row(0)->index, 3);
  EXPECT_EQ(Row(1)->index, 7);
  EXPECT_EQ(Row(2)->index, 0);
  EXPECT_EQ(Row(Achievements::NUMBER_OF_ACHIEVEMENTS - 1)->index, 5);

  // The sprite name is a pattern filled with a number: 2 for a claimable row, 1 for one in
  // progress.
  const std::string& fill = UIPosScalesAndAtlas::Instance()->achievementCellFillSpriteName;
  AchievementCell& claimable = *Row(0);
  EXPECT_EQ(claimable.progress->text(), "100% DONE!");
  EXPECT_EQ(claimable.context->text(),
            engine::Format(Achievement(3).taskTemplate.ultraShortDescription, Achievement(3).task.aim));
  EXPECT_EQ(claimable.iconSpr->spriteName(), Achievement(3).task.icon);
  EXPECT_TRUE(claimable.getRewardBtn->activeSelf());
  EXPECT_FALSE(claimable.checkMark->object().activeSelf());
  EXPECT_EQ(claimable.rewardFillSpr->spriteName(), engine::Format(fill, 2));
  EXPECT_TRUE(claimable.ts->enabled());
  EXPECT_EQ(claimable.rewardLbl->text(), std::to_string(Achievement(3).task.rewardAmount));

  AchievementCell& open = *Row(2);
  EXPECT_EQ(open.progress->text(), "1/" + std::to_string(Achievement(0).task.aim));
  EXPECT_EQ(open.rewardFillSpr->spriteName(), engine::Format(fill, 1));
  EXPECT_FALSE(open.ts->enabled());
  // A row in progress shows the button too, so a visible button does not mean that a claim is
  // possible. The press itself has to be refused, which the test on second claims covers.
  EXPECT_TRUE(open.getRewardBtn->activeSelf());

  AchievementCell& claimed = *Row(Achievements::NUMBER_OF_ACHIEVEMENTS - 1);
  EXPECT_EQ(claimed.GetState(), AchievementCell::Claimed);
  EXPECT_TRUE(claimed.checkMark->object().activeSelf());
  EXPECT_FALSE(claimed.getRewardBtn->activeSelf());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(AchievementScreenTest, AClaimPaysThroughTheFreeRewardPopupAndCountsOnlyWhenTaken) {
  const int achievement = CoinAchievement();
  ASSERT_GE(achievement, 0);
  Complete(achievement);
  GameDataInfo& profile = GameDataInfo::Instance();
  // Read after the completion and before the claim, so any difference later comes from the claim
  // alone.
  const int coins = profile.amountOfCoins();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(Row(0)->index, achievement);
  ASSERT_TRUE(PressReward(0));
  Step();
  EXPECT_EQ(screens->GetCurrentPopupName(), "GetFreeRewardPopup");
  EXPECT_EQ(FreeRewardManager::Instance().GetRewardPopupData().rewardType, FreeRewardType::coins);
  EXPECT_EQ(FreeRewardManager::Instance().GetRewardPopupData().num, Achievement(achievement).task.rewardAmount);
  // Offered, not yet taken: neither paid nor marked.
  EXPECT_FALSE(profile.GetCurrentAchievementAward(achievement));
  EXPECT_EQ(profile.amountOfCoins(), coins);
  // The profile keeps reporting an unclaimed achievement while the popup is open; only taking the
  // reward clears this.
  EXPECT_TRUE(profile.hasAchievementFinishedButNotAward());

  ASSERT_TRUE(Press("GetFreeRewardPopup", "RewardBG/Take"));
  Step();
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
  EXPECT_TRUE(profile.GetCurrentAchievementAward(achievement));
  EXPECT_EQ(profile.amountOfCoins(), coins + Achievement(achievement).task.rewardAmount);
  EXPECT_FALSE(profile.hasAchievementFinishedButNotAward());
  // The row shows the check mark at once and keeps its place until the next show.
  EXPECT_EQ(Row(0)->index, achievement);
  EXPECT_TRUE(Row(0)->checkMark->object().activeSelf());
  EXPECT_FALSE(Row(0)->getRewardBtn->activeSelf());
  // Taking it again pays nothing more.
  EXPECT_FALSE(FreeRewardManager::Instance().Collect());
  EXPECT_EQ(profile.amountOfCoins(), coins + Achievement(achievement).task.rewardAmount);

  // Leaving for another screen and coming back makes the list order itself again, and the claimed
  // row drops to the last place.
  screens->PushScreen("FrontUI");
  Step();
  Open();
  EXPECT_EQ(Row(Achievements::NUMBER_OF_ACHIEVEMENTS - 1)->index, achievement);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(AchievementScreenTest, NoSecondClaimIsTakenWhileTheRewardPopupShows) {
  const int first = CoinAchievement();
  const int second = CoinAchievement(first);
  // This covers both searches: if there were no coin achievement at all, first would be -1 and so
  // would second.
  ASSERT_GE(second, 0);
  Complete(first);
  Complete(second);
  GameDataInfo& profile = GameDataInfo::Instance();
  const int coins = profile.amountOfCoins();
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(PressReward(0));
  Step();
  ASSERT_EQ(screens->GetCurrentPopupName(), "GetFreeRewardPopup");
  // Either achievement could be in the first row, so the one being claimed is read from the row
  // itself.
  const int claimedFirst = Row(0)->index;
  // The same row and another one, pressed again under the popup.
  Row(0)->OnClick();
  // OnClick() is called directly instead of through Press(), so the refusal has to come from the
  // claim code and not from the popup covering the rows.
  Row(1)->OnClick();
  // Still only the first popup: neither press may queue another one behind it.
  EXPECT_EQ(screens->popupQueue().size(), 1u);
  ASSERT_TRUE(Press("GetFreeRewardPopup", "RewardBG/Take"));
  Step();
  EXPECT_TRUE(profile.GetCurrentAchievementAward(claimedFirst));
  EXPECT_FALSE(profile.GetCurrentAchievementAward(Row(1)->index));
  EXPECT_EQ(profile.amountOfCoins(), coins + Achievement(claimedFirst).task.rewardAmount);
  // Once taken, the next claim goes through.
  ASSERT_TRUE(PressReward(1));
  Step();
  EXPECT_EQ(screens->GetCurrentPopupName(), "GetFreeRewardPopup");
  ASSERT_TRUE(Press("GetFreeRewardPopup", "RewardBG/Take"));
  Step();
  EXPECT_TRUE(profile.GetCurrentAchievementAward(first));
  EXPECT_TRUE(profile.GetCurrentAchievementAward(second));
  // A row in progress or claimed asks for nothing.
  Row(0)->OnClick();
  // Both claimable rows came first, so place 2 is a row in progress, while place 0 is now claimed.
  Row(2)->OnClick();
  Step();
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(AchievementScreenTest, AGameStoppedWhileTheRewardShowsKeepsTheRewardClaimable) {
  const int achievement = CoinAchievement();
  ASSERT_GE(achievement, 0);
  Complete(achievement);
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.Save();
  const int coins = profile.amountOfCoins();
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(PressReward(0));
  Step();
  ASSERT_EQ(screens->GetCurrentPopupName(), "GetFreeRewardPopup");
  // The game goes while the popup shows: whatever was saved then is what the next start reads.
  profile.Save();
  // Loading in place stands in for a restart: what the profile holds afterwards comes from the
  // save made under the open popup.
  profile.Load();
  EXPECT_FALSE(profile.GetCurrentAchievementAward(achievement));
  EXPECT_EQ(profile.amountOfCoins(), coins);
  // The completion survives the reload while the claim does not, so the player can ask for the
  // same reward again.
  EXPECT_TRUE(Achievement(achievement).complete);
  EXPECT_TRUE(profile.hasAchievementFinishedButNotAward());
}

TEST_F(AchievementScreenTest, ARowTemplateWithoutTheRowComponentIsNamedInTheLog) {
  engine::SceneObject& holder = engine::SceneObject::Create("Achievements");
  AchievementScreen& screen = holder.AddComponent<AchievementScreen>();
  // The error expected below complains of the missing component, so this must name a prefab that
  // does load but carries no AchievementCell.
  screen.rowTemplate = "Prefabs/DynamicLoad/NewHighScoreBanner";
  screen.InitCell();
  EXPECT_TRUE(screen.cells.empty());
  EXPECT_TRUE(logs.Contains("\"Prefabs/DynamicLoad/NewHighScoreBanner\" has no AchievementCell",
                            engine::LogLevel::Error));
  // A screen left without cells must also get through its first frames.
  Step(3);
}

}  // namespace
}  // namespace testsupport
