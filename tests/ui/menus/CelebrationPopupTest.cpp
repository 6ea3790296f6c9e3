// Menus tests: the celebration popup in the real game scene: each kind of pending reward shown with
// its model, caption and prompt and taken off the list, several in order over the game over, the
// fresh unlock alone over older ones, the running celebration kept when another is set up, the
// time scale given back, and names from the tables shown as written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameStats.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "engine/ui/Events.h"
#include "engine/ui/UiSystem.h"
#include "presentation/SoundManager.h"
#include "profile/CharacterThemes.h"
#include "profile/Characters.h"
#include "profile/GameDataInfo.h"
#include "profile/Helmets.h"
#include "profile/RewardManager.h"
#include "tests/ui/screens/RaceGameFixture.h"
#include "ui/menus/CelebrationPopup.h"
#include "ui/menus/UIModelController.h"
#include "ui/screens/GameOverScreen.h"

namespace testsupport {
namespace {

using Type = Characters::CharacterType;
using Names = std::vector<std::string>;

class CelebrationPopupTest : public RaceGameTest {
 protected:
  void SetUp() override {
    RaceGameTest::SetUp();
    ASSERT_TRUE(screens->IsPopupQueueEmpty());
    // The launch's own records (if any) are not this test's.
    profile().pendingRewards({});
    RewardManager::canShowMultipleQueuedCelebrations(false);
  }

  static GameDataInfo& profile() { return GameDataInfo::Instance(); }
  CelebrationPopup* Popup() const { return Screen<CelebrationPopup>(CelebrationPopup::kName); }
  const std::string& Head() const { return screens->GetCurrentPopupName(); }
  static CelebrationReward HighScore() {
    CelebrationReward reward;
    reward.CelebrationRewardOrigin = CelebrationRewardOrigin::NewHighScore;
    reward.rewardType = CelebrationRewardType::highscore;
    return reward;
  }
  static CelebrationReward CharacterUnlock(Type type, int outfit) {
    CelebrationReward reward;
    reward.CelebrationRewardOrigin = CelebrationRewardOrigin::CharacterUnlock;
    reward.rewardType = CelebrationRewardType::character;
    reward.characterType = type;
    reward.characterThemeIndex = outfit;
    return reward;
  }
  static CelebrationReward BoardUnlock(Helmets::HelmType type) {
    CelebrationReward reward;
    reward.CelebrationRewardOrigin = CelebrationRewardOrigin::HelmetUnlock;
    reward.rewardType = CelebrationRewardType::helmet;
    reward.helmType = type;
    return reward;
  }
  // The models standing under the celebration anchor (a destroyed one goes at the end of the frame).
  static std::size_t CelebrationModels() {
    const UIModelController* models = UIModelController::Instance();
    const engine::SceneObject* anchor = models ? models->CelebrationPopupAnchor() : nullptr;
    if (!anchor) return 0;
    return anchor->childCount();
  }
  // The prompts standing under the 2D overlay camera (a destroyed one goes at the end of the frame).
  std::size_t Prompts() const {
    const engine::SceneObject& overlay = screens->CameraOverlay2d->object();
    std::size_t count = 0;
    for (std::size_t i = 0; i < overlay.childCount(); ++i)
      if (overlay.child(i).name() == "TapToStart") ++count;
    return count;
  }
  std::string Caption() const {
    const CelebrationPopupLabelTemplate* caption = Popup()->currentCaption.get();
    return caption && caption->bigLabel ? caption->bigLabel->text() : std::string("(none)");
  }
  bool Release() { return engine::ui::Ui::System().Click(Popup()->continueButton->object()); }
  // Steps until the prompt waits for the release; the game seconds that took.
  double UntilPrompt() {
    const double start = rt().time.time;
    EXPECT_TRUE(StepUntil([&] { return Popup()->waitingForRelease(); }, 60 * 5));
    return rt().time.time - start;
  }
};

// Each kind: its model, caption or banner, the unlock jingle; the record off the list after 0.5 s;
// the prompt at 0.5 s for unlocks, 1.5 s for a new best; the release tears it all down and closes.
TEST_F(CelebrationPopupTest, EachKindOfRewardIsShownTakenOffTheListAndClosedByTheRelease) {
  const Type character = Type::pelsa;
  const Characters::Model* model = Characters::TryGetModel(character);
  ASSERT_NE(model, nullptr);
  const Helmets::Helm* board = Helmets::TryGetHelm(Helmets::HelmType::monster);
  ASSERT_NE(board, nullptr);
  struct Case {
    const char* what;
    CelebrationReward reward;
    std::string caption;  // empty: the caption is hidden
    bool banner;
    double prompt;
  };
  const Case cases[] = {
      {"character", CharacterUnlock(character, 0), "You unlocked\n" + model->name, false, 0.5},
      {"board", BoardUnlock(Helmets::HelmType::monster), "You unlocked\n" + board->name, false, 0.5},
      {"new best", HighScore(), "", true, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CelebrationReward reward = c.reward;
    RewardManager::AddRewardToUnlock(reward, true);
    screens->QueueChest();
    ASSERT_EQ(Head(), CelebrationPopup::kName);
    CelebrationPopup& popup = *Popup();
    EXPECT_EQ(popup.rewardsToUnlock.size(), 1u);
    EXPECT_EQ(CelebrationModels(), 1u);
    EXPECT_EQ(SoundManager::Find()->currentSound, SoundManager::Find()->unlock.get());
    if (c.caption.empty()) {
      ASSERT_NE(popup.currentCaption.get(), nullptr);
      EXPECT_FALSE(popup.currentCaption->object().activeSelf());
    } else {
      EXPECT_EQ(Caption(), c.caption);
    }
    EXPECT_EQ(popup._currentNewHighScoreHandler.get() != nullptr, c.banner);
    EXPECT_EQ(Prompts(), 1u);
    // Too early: a release before the prompt is not taken.
    Step(3);
    EXPECT_TRUE(Release());
    EXPECT_EQ(profile().pendingRewards().size(), 1u);
    EXPECT_NEAR(UntilPrompt() + 3.0 / 60, c.prompt, 2.0 / 60);
    EXPECT_TRUE(profile().pendingRewards().empty());
    EXPECT_TRUE(profile().dirty());
    EXPECT_EQ(popup.tapToStartLabel->text(), "Tap to continue");
    EXPECT_EQ(Head(), CelebrationPopup::kName);
    EXPECT_TRUE(Release());
    Step();
    EXPECT_TRUE(screens->IsPopupQueueEmpty());
    EXPECT_EQ(CelebrationModels(), 0u);
    EXPECT_EQ(Prompts(), 0u);
    EXPECT_EQ(popup._currentNewHighScoreHandler.get(), nullptr);
  }
  EXPECT_EQ(Errors(), 0);
}

// A character's outfit gives the caption its title (outfit 0 has none and keeps the character's
// name); a title from the table with broken placeholders is shown as it is written.
TEST_F(CelebrationPopupTest, AnOutfitsTitleNamesTheUnlockAsTheTableWritesIt) {
  const auto saved = CharacterThemes::characterCustomThemes;
  auto& outfits = CharacterThemes::characterCustomThemes[Type::dravo];
  // Outfit n of the profile is the table's record n - 1 (0 is the character's own look).
  outfits.resize(2);
  outfits[0].title = "Night {0} Rider {1";
  outfits[1].title = "Gold}";
  struct Case {
    int outfit;
    std::string caption;
  };
  for (const Case& c : {Case{1, "You unlocked\nNight {0} Rider {1"}, Case{2, "You unlocked\nGold}"}}) {
    SCOPED_TRACE(c.outfit);
    screens->ShowUnlockAnimationForCharacter(Type::dravo, c.outfit);
    ASSERT_EQ(Head(), CelebrationPopup::kName);
    EXPECT_EQ(Caption(), c.caption);
    UntilPrompt();
    Release();
    Step();
    EXPECT_TRUE(screens->IsPopupQueueEmpty());
  }
  CharacterThemes::characterCustomThemes = saved;
}

// Over the game over every pending reward is shown in list order, the new best last, 0.35 s apart;
// the run's coins are banked only once the popup has closed, and the flag that showed them all is
// cleared.
TEST_F(CelebrationPopupTest, TheGameOverShowsEveryPendingRewardTheNewBestLastThenBanksTheCoins) {
  CelebrationReward first = CharacterUnlock(Type::pelsa, 0);
  CelebrationReward second = BoardUnlock(Helmets::HelmType::monster);
  RewardManager::AddRewardToUnlock(first, true);
  RewardManager::AddRewardToUnlock(second, true);
  profile().ResetHighestScoreTo(0);
  const int coins = profile().amountOfCoins();
  GameStats::Instance().score = 500;
  GameStats::Instance().coins = 40;
  screens->_ActivateScreen("EndlessGameoverUI");
  ASSERT_EQ(Head(), CelebrationPopup::kName);
  CelebrationPopup& popup = *Popup();
  ASSERT_EQ(popup.rewardsToUnlock.size(), 3u);
  std::vector<CelebrationRewardOrigin> shown;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    shown.push_back(popup.rewardsToUnlock[static_cast<std::size_t>(popup._currentReward)].CelebrationRewardOrigin);
    UntilPrompt();
    EXPECT_EQ(profile().amountOfCoins(), coins);
    EXPECT_EQ(Prompts(), 1u);
    Release();
    if (i < 2) {
      // The next one starts 0.35 s after the release.
      Step();
      const double released = rt().time.time;
      EXPECT_FALSE(popup.waitingForRelease());
      EXPECT_EQ(popup._currentReward, i + 1);
      EXPECT_EQ(CelebrationModels(), 0u);
      ASSERT_TRUE(StepUntil([] { return CelebrationModels() == 1u; }, 60));
      EXPECT_NEAR(rt().time.time - released, 0.35, 2.0 / 60);
    }
  }
  EXPECT_EQ(shown, (std::vector<CelebrationRewardOrigin>{CelebrationRewardOrigin::CharacterUnlock,
                                                           CelebrationRewardOrigin::HelmetUnlock,
                                                           CelebrationRewardOrigin::NewHighScore}));
  Step();
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
  EXPECT_TRUE(profile().pendingRewards().empty());
  EXPECT_FALSE(RewardManager::canShowMultipleQueuedCelebrations());
  EXPECT_EQ(profile().amountOfCoins(), coins + 40);
}

// Away from the game over only the reward added last is shown; the older ones stay pending.
TEST_F(CelebrationPopupTest, AFreshUnlockIsShownAloneAndOlderRewardsStayPending) {
  CelebrationReward older = BoardUnlock(Helmets::HelmType::monster);
  RewardManager::AddRewardToUnlock(older, true);
  screens->ShowUnlockAnimationForCharacter(Type::pelsa, 0);
  ASSERT_EQ(Head(), CelebrationPopup::kName);
  ASSERT_EQ(Popup()->rewardsToUnlock.size(), 1u);
  EXPECT_EQ(Popup()->rewardsToUnlock[0].CelebrationRewardOrigin, CelebrationRewardOrigin::CharacterUnlock);
  UntilPrompt();
  Release();
  Step();
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
  ASSERT_EQ(profile().pendingRewards().size(), 1u);
  EXPECT_EQ(profile().pendingRewards()[0].Uid, older.Uid);
}

// A celebration set up while one runs (an unlock bought meanwhile, the popup pushed again, a direct
// call) leaves the running one with its list and its one prompt, also between two rewards; the
// newcomer waits in the pending list.
TEST_F(CelebrationPopupTest, ACelebrationSetUpWhileOneRunsChangesNothing) {
  CelebrationReward first = CharacterUnlock(Type::pelsa, 0);
  CelebrationReward second = BoardUnlock(Helmets::HelmType::monster);
  RewardManager::AddRewardToUnlock(first, true);
  RewardManager::AddRewardToUnlock(second, true);
  RewardManager::canShowMultipleQueuedCelebrations(true);
  screens->QueueChest();
  CelebrationPopup& popup = *Popup();
  ASSERT_EQ(popup.rewardsToUnlock.size(), 2u);
  const auto interrupt = [&](const char* when, Type bought) {
    SCOPED_TRACE(when);
    screens->ShowUnlockAnimationForCharacter(bought, 0);
    popup.SetupCelebrationScreen();
    screens->QueuePopup("HelmetPopup");
    screens->PushPopup(CelebrationPopup::kName);
    EXPECT_EQ(popup.rewardsToUnlock.size(), 2u);
    EXPECT_EQ(Prompts(), 1u);
    EXPECT_EQ(Head(), CelebrationPopup::kName);
    screens->ClosePopup(std::string("HelmetPopup"));
  };
  Step(5);
  interrupt("showing the first", Type::dravo);
  UntilPrompt();
  Release();
  Step(5);
  interrupt("between the two", Type::kemor);
  UntilPrompt();
  EXPECT_EQ(popup._currentReward, 1);
  Release();
  // The unlocks bought meanwhile come next, from a fresh list.
  Step();
  EXPECT_EQ(Head(), CelebrationPopup::kName);
  ASSERT_EQ(popup.rewardsToUnlock.size(), 2u);
  EXPECT_EQ(popup.rewardsToUnlock[0].characterType, Type::dravo);
  EXPECT_EQ(popup.rewardsToUnlock[1].characterType, Type::kemor);
  EXPECT_EQ(Prompts(), 1u);
  for (int i = 0; i < 2; ++i) {
    UntilPrompt();
    Release();
    Step();
  }
  Step();
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
  EXPECT_TRUE(profile().pendingRewards().empty());
}

// Shown while the game stands paused, the celebration runs at time scale 1 and its close gives the
// pause back; with nothing pending the popup closes by itself.
TEST_F(CelebrationPopupTest, ItRunsAtFullSpeedAndGivesThePauseBack) {
  engine::Time::setTimeScale(0);
  screens->ShowUnlockAnimationForCharacter(Type::pelsa, 0);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  UntilPrompt();
  Release();
  Step();
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  engine::Time::setTimeScale(1);

  screens->QueuePopup(CelebrationPopup::kName);
  EXPECT_EQ(Head(), CelebrationPopup::kName);
  Step(2);
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
  // The queue still works after that close.
  screens->ShowUnlockAnimationForCharacter(Type::dravo, 0);
  EXPECT_EQ(Head(), CelebrationPopup::kName);
  EXPECT_EQ(Popup()->rewardsToUnlock.size(), 1u);
}

// Closed from outside before the reward was seen: nothing stays on screen, the reward stays pending
// and is shown by the next celebration.
TEST_F(CelebrationPopupTest, AClosedCelebrationLeavesNothingBehindAndKeepsWhatItDidNotReach) {
  screens->ShowUnlockAnimationForCharacter(Type::pelsa, 0);
  Step(5);
  screens->ClosePopup(std::string(CelebrationPopup::kName));
  Step();
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
  EXPECT_EQ(Prompts(), 0u);
  EXPECT_EQ(CelebrationModels(), 0u);
  EXPECT_EQ(Popup()->currentCaption.get(), nullptr);
  EXPECT_EQ(profile().pendingRewards().size(), 1u);
  screens->QueueChest();
  EXPECT_EQ(Popup()->rewardsToUnlock.size(), 1u);
  UntilPrompt();
  EXPECT_TRUE(profile().pendingRewards().empty());
}

}  // namespace
}  // namespace testsupport
