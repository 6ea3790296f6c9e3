// Profile tests: rewards waiting for their celebration: refused and duplicate rewards, the
// order of the pending list, what the celebration shows, payout exactly once, and the screen
// stack's unlock celebrations.
#include <gtest/gtest.h>

#include <vector>

#include "engine/SceneObject.h"
#include "profile/GameDataInfo.h"
#include "profile/RewardManager.h"
#include "tests/profile/ProgressionFixture.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/framework/UIScreenController.h"

namespace {

using Origin = CelebrationRewardOrigin;
using Kind = CelebrationRewardType;

// Leaves all fields but these three at their defaults. Uid therefore stays 0 until the manager
// accepts the reward and writes an id into it, which is why the tests pass named, non-const
// records.
CelebrationReward Reward(Origin origin, Kind kind, int amount = 0) {
  CelebrationReward reward;
  reward.CelebrationRewardOrigin = origin;
  reward.rewardType = kind;
  reward.amount = amount;
  return reward;
}
CelebrationReward CharacterUnlock() { return Reward(Origin::CharacterUnlock, Kind::character); }
CelebrationReward BoardUnlock() { return Reward(Origin::HelmetUnlock, Kind::helmet); }
CelebrationReward NewBest() { return Reward(Origin::NewHighScore, Kind::highscore); }

// Reduces a list to its origins so that a whole order can be compared in one check. The Uids are
// handed out at run time and can't be written into an expected list.
std::vector<Origin> Origins(const std::vector<CelebrationReward>& rewards) {
  std::vector<Origin> origins;
  for (const CelebrationReward& reward : rewards) origins.push_back(reward.CelebrationRewardOrigin);
  return origins;
}

class RewardManagerTest : public profiletest::ProgressionTest {
 protected:
  // Asks Profile() again at each call, so a check made after Restart() reads the reloaded list and
  // not a reference taken before it.
  const std::vector<CelebrationReward>& Pending() { return Profile().pendingRewards(); }
};

TEST_F(RewardManagerTest, ARewardWithoutOriginOrKindIsRefused) {
  // Each case leaves out one half: the first has a kind but no origin, the second an origin but no
  // kind. A check that looked at just one of the fields would let one of them through.
  for (CelebrationReward reward : {Reward(Origin::Notset, Kind::character), Reward(Origin::CharacterUnlock, Kind::_notset)}) {
    // Cleared for each case, or the warning from the first would satisfy the check of the second.
    log_.Clear();
    RewardManager::AddRewardToUnlock(reward, true);
    EXPECT_TRUE(Logged("RewardManager You can't add a not set rewardAmount to unlock", engine::LogLevel::Warning));
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(reward.Uid, 0);
  }
}

TEST_F(RewardManagerTest, TheSameRewardAddedTwiceIsPendingOnceAndSavedAtOnce) {
  CelebrationReward unlock = CharacterUnlock();
  unlock.characterType = Characters::CharacterType::oru;
  RewardManager::AddRewardToUnlock(unlock, true);
  // The id is written back into the caller's record and starts at 1, so 0 can stand for "not
  // queued yet".
  EXPECT_GE(unlock.Uid, 1);
  const std::int64_t uid = unlock.Uid;
  // The record now carries its Uid, and that is how the second add is recognised: the id is kept
  // and the count stays at 1.
  RewardManager::AddRewardToUnlock(unlock, true);
  EXPECT_EQ(unlock.Uid, uid);
  EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 1);
  EXPECT_FALSE(Profile().dirty());

  // A queued celebration is saved even when the caller does not ask for it.
  CelebrationReward best = NewBest();
  RewardManager::AddRewardToUnlock(best, false);
  EXPECT_FALSE(Profile().dirty());
  EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 2);

  // Two records without a Uid are two rewards.
  CelebrationReward a = BoardUnlock(), b = BoardUnlock();
  // Unlike AddRewardToUnlock, AddToUnlock honours the false: both boards get an id and join the
  // list, but the profile stays dirty.
  RewardManager::AddToUnlock(a, false);
  RewardManager::AddToUnlock(b, false);
  EXPECT_NE(a.Uid, b.Uid);
  EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 4);
  EXPECT_TRUE(Profile().dirty());

  // Four rewards are pending in memory here, but the two boards were not saved, so the restart
  // drops them.
  Restart();
  ASSERT_EQ(Pending().size(), 2u);  // only the saved ones came back
  EXPECT_EQ(Pending()[0].Uid, uid);
  EXPECT_EQ(Pending()[0].characterType, Characters::CharacterType::oru);
  EXPECT_EQ(Pending()[1].Uid, best.Uid);
}

TEST_F(RewardManagerTest, NewBestScoresStayBehindEveryUnlock) {
  CelebrationReward unlock = CharacterUnlock(), best = NewBest(), board = BoardUnlock(), second = NewBest();
  RewardManager::AddRewardToUnlock(unlock, false);
  RewardManager::AddRewardToUnlock(best, false);
  RewardManager::AddRewardToUnlock(board, false);
  // The board was added last and still stands before the best score. The list grows from unlock,
  // best to unlock, board, best: a new entry goes in before the first best score, or at the end if
  // there is none.
  EXPECT_EQ(Origins(Pending()), (std::vector<Origin>{Origin::CharacterUnlock, Origin::HelmetUnlock, Origin::NewHighScore}));
  RewardManager::AddRewardToUnlock(second, false);
  EXPECT_EQ(Origins(Pending()), (std::vector<Origin>{Origin::CharacterUnlock, Origin::HelmetUnlock, Origin::NewHighScore,
                                                     Origin::NewHighScore}));
  // A later best also goes in front of the first best.
  EXPECT_EQ(Pending()[2].Uid, second.Uid);
  EXPECT_EQ(Pending()[3].Uid, best.Uid);
}

TEST_F(RewardManagerTest, TheCelebrationShowsTheLastAddedRewardOrTheWholeList) {
  CelebrationReward unlock = CharacterUnlock(), best = NewBest(), board = BoardUnlock();
  // Nothing added yet: everything pending.
  EXPECT_TRUE(RewardManager::GetRewardsToUnlockForCelebration().empty());
  RewardManager::AddRewardToUnlock(unlock, false);
  RewardManager::AddRewardToUnlock(best, false);
  RewardManager::AddRewardToUnlock(board, false);
  // "Last added" goes by time, not by place. The pending order is unlock, board, best, so taking
  // the back of the list would wrongly give the best score.
  std::vector<CelebrationReward> shown = RewardManager::GetRewardsToUnlockForCelebration();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Uid, board.Uid);

  // With an argument the function sets the flag, without one it reads it. While the flag is set,
  // the last added reward no longer narrows the result.
  RewardManager::canShowMultipleQueuedCelebrations(true);
  EXPECT_EQ(RewardManager::GetRewardsToUnlockForCelebration().size(), 3u);
  // Must be cleared before the next step, or the flag alone would explain why the whole list is
  // shown there.
  RewardManager::canShowMultipleQueuedCelebrations(false);

  // The popup removes what it showed: with the last added reward gone, the rest is shown.
  Profile().RemovePendingReward(board);
  // Removing the reward also empties the last-added record. If that record stayed, the celebration
  // would go on showing a reward that is no longer pending.
  EXPECT_FALSE(Profile().lastAddedReward());
  EXPECT_EQ(Origins(RewardManager::GetRewardsToUnlockForCelebration()),
            (std::vector<Origin>{Origin::CharacterUnlock, Origin::NewHighScore}));
  // Removing what is not pending changes nothing.
  Profile().SaveIfDirty();
  // The profile was saved just before, so a dirty flag after this call could come from this second
  // removal alone.
  Profile().RemovePendingReward(board);
  EXPECT_FALSE(Profile().dirty());
  EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 2);
}

TEST_F(RewardManagerTest, TheFlagStartsClearWithEveryRuntime) {
  RewardManager::canShowMultipleQueuedCelebrations(true);
  Restart();
  EXPECT_FALSE(RewardManager::canShowMultipleQueuedCelebrations());
}

TEST_F(RewardManagerTest, APendingRewardIsPaidOnceAndSaved) {
  GameDataInfo& p = Profile();
  CelebrationReward coins = Reward(Origin::CharacterUnlock, Kind::coins, 250);
  RewardManager::AddRewardToUnlock(coins, false);
  // The payout takes the coins' record by its pending entry: it pays, removes the entry and saves,
  // all in one call. That order of effects is what makes a repeated call return false.
  ASSERT_TRUE(RewardManager::PayoutCelebrationReward(coins));
  EXPECT_EQ(p.amountOfCoins(), 250);
  EXPECT_TRUE(Pending().empty());
  EXPECT_FALSE(p.dirty());
  // Not pending any more: a second payout pays nothing.
  EXPECT_FALSE(RewardManager::PayoutCelebrationReward(coins));
  EXPECT_EQ(p.amountOfCoins(), 250);
  // Nor does a reward that was never queued.
  EXPECT_FALSE(RewardManager::PayoutCelebrationReward(Reward(Origin::CharacterUnlock, Kind::keys, 9)));
  // A new profile holds 5 keys. Had the unqueued reward been paid, there would be 14.
  EXPECT_EQ(p.amountOfKeys(), 5);
}

TEST_F(RewardManagerTest, EveryKindPaysWhereItBelongs) {
  GameDataInfo& p = Profile();
  std::vector<CelebrationReward> rewards = {
      Reward(Origin::CharacterUnlock, Kind::coins, 10),   Reward(Origin::CharacterUnlock, Kind::keys, 2),
      Reward(Origin::CharacterUnlock, Kind::fragment, 3), Reward(Origin::HelmetUnlock, Kind::AttributeToken, 4),
      Reward(Origin::HelmetUnlock, Kind::powerup, 5),     Reward(Origin::NewHighScore, Kind::highscore, 99),
      Reward(Origin::CharacterUnlock, Kind::character, 7)};
  // The indexes follow the list above: entry 3 is the token and entry 4 the powerup. Reordering
  // the list means changing them too.
  rewards[3].attributeTokenType = AttributeType::FP;
  rewards[4].powerupType = PropType::headsprint;
  // Taken by reference because adding writes the Uid into the record.
  for (CelebrationReward& reward : rewards) RewardManager::AddRewardToUnlock(reward, false);
  RewardManager::PayoutNonChestRewards();
  // The best score leaves the list like the rest, yet its amount of 99 reaches none of the
  // balances below: coins end at 10, not 109.
  EXPECT_TRUE(Pending().empty());
  EXPECT_EQ(p.amountOfCoins(), 10);
  // The 5 keys of a new profile plus the 2 paid.
  EXPECT_EQ(p.amountOfKeys(), 7);
  EXPECT_EQ(p.amountOfFragments(), 3);
  EXPECT_EQ(p.GetAttributeTokenAmount(AttributeType::FP), 4);
  EXPECT_EQ(p.GetUpgradeAmount(PropType::headsprint), 5);
  EXPECT_FALSE(p.dirty());
}

TEST_F(RewardManagerTest, AnUnlockCelebrationIsQueuedAndItsRewardKept) {
  // The popup is created from this path, and a bare UIBaseScreen is enough for the stack to handle
  // it.
  rt().resources.RegisterTemplate("Prefabs/popups/CelebrationPopup",
                                  [](engine::SceneObject& root) { root.AddComponent<UIBaseScreen>(); });
  UIScreenController& screens = engine::SceneObject::Create("UIRoot").AddComponent<UIScreenController>();
  screens.ShowUnlockAnimationForHelmet(Helmets::HelmType::miami, Helmet::HelmAbility::Jumper);
  // No popup is closed between the two calls, so the second reward has to be stored while the
  // first celebration is still open.
  screens.ShowUnlockAnimationForCharacter(Characters::CharacterType::bexa, 2);
  EXPECT_EQ(screens.GetCurrentPopupName(), "CelebrationPopup");
  ASSERT_EQ(Pending().size(), 2u);
  // Neither reward is a best score, so the list keeps the order in which they were added.
  EXPECT_EQ(Pending()[0].CelebrationRewardOrigin, Origin::HelmetUnlock);
  EXPECT_EQ(Pending()[0].rewardType, Kind::helmet);
  EXPECT_EQ(Pending()[0].helmType, Helmets::HelmType::miami);
  EXPECT_EQ(Pending()[0].helmPower, Helmet::HelmAbility::Jumper);
  EXPECT_EQ(Pending()[1].rewardType, Kind::character);
  EXPECT_EQ(Pending()[1].characterType, Characters::CharacterType::bexa);
  EXPECT_EQ(Pending()[1].characterThemeIndex, 2);
  EXPECT_FALSE(Profile().dirty());
}

TEST_F(RewardManagerTest, OverTheGameOverScreenTheCelebrationShowsEveryPendingReward) {
  for (const char* path : {"Prefabs/popups/CelebrationPopup", "Prefabs/screens/EndlessGameoverUI", "Prefabs/screens/FrontUI"})
    rt().resources.RegisterTemplate(path, [](engine::SceneObject& root) { root.AddComponent<UIBaseScreen>(); });
  UIScreenController& screens = engine::SceneObject::Create("UIRoot").AddComponent<UIScreenController>();
  CelebrationReward unlock = CharacterUnlock(), best = NewBest();
  RewardManager::AddRewardToUnlock(unlock, false);
  RewardManager::AddRewardToUnlock(best, false);

  // Over the main menu only the reward just added is celebrated.
  screens._ActivateScreen("FrontUI");
  // The flag follows the screen that is active when the popup is queued, so the screen has to be
  // activated first.
  screens.QueuePopup("CelebrationPopup");
  EXPECT_FALSE(RewardManager::canShowMultipleQueuedCelebrations());
  EXPECT_EQ(RewardManager::GetRewardsToUnlockForCelebration().size(), 1u);
  // Closing takes nothing off the pending list: both rewards are still there for the second
  // celebration.
  screens.ClosePopup(nullptr);

  screens._ActivateScreen("EndlessGameoverUI");
  screens.QueuePopup("CelebrationPopup");
  EXPECT_TRUE(RewardManager::canShowMultipleQueuedCelebrations());
  EXPECT_EQ(Origins(RewardManager::GetRewardsToUnlockForCelebration()),
            (std::vector<Origin>{Origin::CharacterUnlock, Origin::NewHighScore}));
}

}  // namespace
