// Screens tests: the game-over screen made from the game's template over a screen stack: the total
// and the best score with its celebration, the coins banked once after the celebrations, the
// count-up and its skip, the rating prompt, the doubling of the coins and the replay button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ScreenTemplates.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/ProfileLink.h"
#include "engine/Ads.h"
#include "engine/DateTime.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"
#include "presentation/ScoreCounterSoundPlayer.h"
#include "profile/CharacterThemes.h"
#include "profile/FreeRewardManager.h"
#include "profile/GameDataInfo.h"
#include "profile/MenuLink.h"
#include "profile/RewardManager.h"
#include "services/QueltSdk.h"
#include "services/QueltSdkListener.h"
#include "services/RewardAdId.h"
#include "tests/support/RuntimeFixture.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/DigitalToSprites.h"
#include "ui/screens/GameOverScreen.h"
#include "ui/screens/NewHighScoreHandler.h"
#include "ui/screens/UIGameOverScreenButton.h"

namespace testsupport {
namespace {

using Names = std::vector<std::string>;
using Reports = std::vector<std::pair<TaskTarget, int>>;

// The number the digit sprites show: the enabled ones from the units digit up, by sprite name.
int Drawn(const DigitalToSprites& digits) {
  int value = 0, place = 1;
  for (const auto& sprite : digits.digitalSprites) {
    if (!sprite || !sprite->enabled()) break;
    value += (sprite->spriteName().back() - '0') * place;
    place *= 10;
  }
  return value;
}

// The outfit table, process-wide, with a character given outfits for one test.
class OutfitsGiven {
 public:
  OutfitsGiven(Characters::CharacterType character, int count) : saved_(CharacterThemes::characterCustomThemes) {
    CharacterThemes::characterCustomThemes[character] = std::vector<CharacterTheme>(static_cast<std::size_t>(count));
  }
  ~OutfitsGiven() { CharacterThemes::characterCustomThemes = saved_; }

 private:
  decltype(CharacterThemes::characterCustomThemes) saved_;
};

class GameOverScreenTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    RegisterScreenTemplates(rt().resources);
    // The popups a game over may open whose own screens belong to other parts of the game.
    for (const char* popup : {"Prefabs/popups/RatingPopup", "Prefabs/popups/NoNetworkPopup"})
      rt().resources.RegisterTemplate(popup, [](engine::SceneObject& root) { root.AddComponent<UIBaseScreen>(); });
    screens = &engine::SceneObject::Create("UI Root").AddComponent<UIScreenController>();
    ProfileLink::hooks().PlayerDidThis = [this](TaskTarget target, int magnitude, int) {
      if (target == TaskTarget::BeatOwnHighscore || target == TaskTarget::GetExactlyAmountOfCoins)
        reports.emplace_back(target, magnitude);
    };
  }
  // The run's end as the game-over hand-off shows it.
  GameOverScreen& ShowAfterRun(int score, int coins) {
    GameStats& stats = GameStats::Instance();
    stats.score = score;
    stats.coins = coins;
    return *dynamic_cast<GameOverScreen*>(screens->_ActivateScreen("EndlessGameoverUI"));
  }
  // A game over that is no new best: nothing to celebrate, the coins counted up at once.
  GameOverScreen& ShowWithoutBest(int score, int coins) {
    profile().highestScore(1000000);
    return ShowAfterRun(score, coins);
  }
  // Steps until the count-up is over (the double-coins offer stands); the game seconds it took.
  double RunCountUp(GameOverScreen& screen) {
    const double start = rt().time.time;
    EXPECT_TRUE(StepUntil([&] { return screen.countingUpCoins; }, 2));
    EXPECT_TRUE(StepUntil([&] { return !screen.countingUpCoins; }, 60 * 10));
    return rt().time.time - start;
  }
  bool DoubleOffered(const GameOverScreen& screen) const {
    return screen.doubleBtnBox->enabled() &&
           screen.doubleBtnBox->GetComponentInChildren<engine::ui::TweenScale>(true)->enabled();
  }
  std::string CoinText(const GameOverScreen& screen) const { return screen.collectedCoinLabel->text(); }
  static GameDataInfo& profile() { return GameDataInfo::Instance(); }

  UIScreenController* screens = nullptr;
  Reports reports;
};

TEST_F(GameOverScreenTest, TheTotalAddsTwiceTheCoinsAtTheTaskSetsMultiplier) {
  struct Case {
    int taskSet;
    int total;
  };
  // Score 1000 and 50 coins: 50 x (set + 1, from 1 to 30) x 2; -1 stands for no set yet.
  for (const Case& c : {Case{-1, 1100}, Case{0, 1100}, Case{1, 1200}, Case{29, 4000}, Case{40, 4000}}) {
    SCOPED_TRACE(::testing::Message() << "task set " << c.taskSet);
    if (c.taskSet >= 0) profile().InitCurrentTaskSet(c.taskSet, 3, true);
    GameOverScreen& screen = ShowWithoutBest(1000, 50);
    EXPECT_EQ(screen.total, c.total);
    EXPECT_EQ(screen.scoreFrom, 1000);
    EXPECT_EQ(screen.scoreTo, c.total);
    EXPECT_EQ(Drawn(*screen.score), 1000);
  }
}

// A new best is stored and celebrated over the screen; the run's coins are banked only when the
// celebration closes, and once. A total at or below the best banks them at once.
TEST_F(GameOverScreenTest, ANewBestIsCelebratedBeforeTheCoinsAreBanked) {
  struct Case {
    int best;  // before the run
    bool newBest;
  };
  // A character with two outfits, the second one chosen.
  const OutfitsGiven outfits(Characters::CharacterType::kemor, 2);
  profile().amountOfCoins(200);
  profile().currentCharacter(static_cast<int>(Characters::CharacterType::kemor));
  profile().SetLastSelectedTheme(Characters::CharacterType::kemor, 2);
  int coinsBefore = 200;
  int collectedBefore = profile().coinsCollectByRun();
  for (const Case& c : {Case{1100, false}, Case{5000, false}, Case{0, true}}) {
    SCOPED_TRACE(::testing::Message() << "best " << c.best);
    reports.clear();
    profile().ResetHighestScoreTo(c.best);
    GameOverScreen& screen = ShowAfterRun(1000, 50);
    EXPECT_EQ(screen.newHighScore, c.newBest);
    EXPECT_EQ(profile().highestScore(), c.newBest ? 1100 : c.best);
    if (c.newBest) {
      EXPECT_EQ(screens->GetCurrentPopupName(), "CelebrationPopup");
      ASSERT_EQ(profile().pendingRewards().size(), 1u);
      const CelebrationReward& reward = profile().pendingRewards()[0];
      EXPECT_EQ(reward.CelebrationRewardOrigin, CelebrationRewardOrigin::NewHighScore);
      EXPECT_EQ(reward.rewardType, CelebrationRewardType::highscore);
      EXPECT_EQ(reward.characterType, Characters::CharacterType::kemor);
      EXPECT_EQ(reward.characterThemeIndex, 2);
      EXPECT_EQ(profile().amountOfCoins(), coinsBefore);
      EXPECT_EQ(reports, (Reports{{TaskTarget::BeatOwnHighscore, 1}}));
      EXPECT_EQ(CoinText(screen), "0");
      screens->ClosePopup(nullptr);
    } else {
      EXPECT_TRUE(screens->IsPopupQueueEmpty());
    }
    EXPECT_EQ(profile().amountOfCoins(), coinsBefore + 50);
    EXPECT_EQ(profile().coinsCollectByRun(), collectedBefore + 50);
    Reports expected;
    if (c.newBest) expected.emplace_back(TaskTarget::BeatOwnHighscore, 1);
    expected.emplace_back(TaskTarget::GetExactlyAmountOfCoins, 50);
    EXPECT_EQ(reports, expected);
    // Another celebration closing over the same game over banks nothing more.
    screens->QueuePopup("CelebrationPopup");
    screens->ClosePopup(nullptr);
    EXPECT_EQ(profile().amountOfCoins(), coinsBefore + 50);
    coinsBefore += 50;
    collectedBefore += 50;
  }
}

TEST_F(GameOverScreenTest, TheBankedCoinsAndTheBestAreSaved) {
  const int coins = profile().amountOfCoins();
  ShowAfterRun(3000, 120);
  EXPECT_FALSE(profile().dirty());
  screens->ClosePopup(nullptr);
  EXPECT_FALSE(profile().dirty());
  // What the file holds is what the screen left.
  profile().amountOfCoins(0);
  profile().ResetHighestScoreTo(1);
  profile().Load();
  EXPECT_EQ(profile().amountOfCoins(), coins + 120);
  EXPECT_EQ(profile().highestScore(), 3000 + 120 * 2);
  EXPECT_EQ(profile().pendingRewards().size(), 1u);
}

TEST_F(GameOverScreenTest, ARunOfAThousandCoinsIsCounted) {
  const int before = profile().coinAbove1000Count();
  ShowWithoutBest(10, 999);
  EXPECT_EQ(profile().coinAbove1000Count(), before);
  ShowWithoutBest(10, 1000);
  EXPECT_EQ(profile().coinAbove1000Count(), before + 1);
}

TEST_F(GameOverScreenTest, TheSecondHalfOfTheSetUpBanksOncePerGameOver) {
  GameOverScreen& screen = ShowWithoutBest(10, 30);
  const int coins = profile().amountOfCoins();
  screen.SetupAfterChest();
  EXPECT_EQ(profile().amountOfCoins(), coins);
  screen.SetupBeforeChest();
  EXPECT_EQ(screen.scoreFrom, 10);
  EXPECT_EQ(screen.scoreTo, 70);
  EXPECT_EQ(screen.collectedCoinsTo, 30);
  screen.SetupAfterChest();
  EXPECT_EQ(profile().amountOfCoins(), coins + 30);
}

TEST_F(GameOverScreenTest, EveryShowIsAnnounced) {
  int shown = 0;
  GameOverScreen::OnGameOverScreenShown().Add([&shown] { ++shown; });
  ShowWithoutBest(10, 1);
  screens->_ActivateScreen("FrontUI");
  ShowWithoutBest(10, 1);
  EXPECT_EQ(shown, 2);
}

TEST_F(GameOverScreenTest, TheCountUpTakesLongerForMoreCoins) {
  struct Case {
    int coins;
    float seconds;
  };
  for (const Case& c : {Case{0, 0.3f}, Case{100, 1.65f}, Case{200, 3}, Case{250, 3}, Case{-5, 0.3f}})
    EXPECT_FLOAT_EQ(GameOverScreen::CountTime(c.coins), c.seconds) << c.coins << " coins";
  // Played: the 1.2 s wait, the count, then the footer's 0.6 s rise.
  for (const Case& c : {Case{0, 0.3f}, Case{100, 1.65f}, Case{250, 3}}) {
    SCOPED_TRACE(::testing::Message() << c.coins << " coins");
    GameOverScreen& screen = ShowWithoutBest(500, c.coins);
    EXPECT_NEAR(RunCountUp(screen), 1.2 + c.seconds + 0.6, 2.5 * kFrame);
    screens->_ActivateScreen("FrontUI");
  }
}

TEST_F(GameOverScreenTest, TheNumbersCountUpTheFooterRisesAndTheDoublingIsOffered) {
  GameOverScreen& screen = ShowWithoutBest(900, 100);
  ScoreCounterSoundPlayer& tick = *screen.scoreCounterSoundPlayer;
  engine::SceneObject& foot = *screen.foot;
  EXPECT_FLOAT_EQ(foot.transform().localPosition().y, -120);
  EXPECT_TRUE(screen.countingUpCoins);
  EXPECT_TRUE(screen.ClickCatcherBox->enabled());
  EXPECT_FALSE(DoubleOffered(screen));
  // The wait: the run score and no coins.
  Step(60);
  EXPECT_EQ(Drawn(*screen.score), 900);
  EXPECT_EQ(CoinText(screen), "0");
  EXPECT_FALSE(tick.playScore);
  // Half-way through 1.65 s, eased: half of each range.
  StepUntil([&] { return rt().time.time >= 1.2 + 1.65 / 2; });
  EXPECT_NEAR(Drawn(*screen.score), 1000, 10);
  EXPECT_NEAR(std::stoi(CoinText(screen)), 50, 2);
  EXPECT_TRUE(tick.playScore);
  EXPECT_NEAR(tick.count, 0.5f, 0.02f);
  ASSERT_TRUE(StepUntil([&] { return !screen.countingUpCoins; }, 60 * 3));
  EXPECT_EQ(Drawn(*screen.score), 1100);
  EXPECT_EQ(CoinText(screen), "100");
  EXPECT_FLOAT_EQ(foot.transform().localPosition().y, 0);
  EXPECT_FALSE(tick.playScore);
  EXPECT_TRUE(DoubleOffered(screen));
  // The catcher goes 0.1 s later.
  EXPECT_TRUE(screen.ClickCatcherBox->enabled());
  Step(7);
  EXPECT_FALSE(screen.ClickCatcherBox->enabled());
}

// A tap during the count-up jumps to its end: the numbers, the footer in place, the doubling
// offered, and the catcher out of the way.
TEST_F(GameOverScreenTest, ATapSkipsToTheEndOfTheCountUp) {
  for (int afterFrames : {10, 100}) {
    SCOPED_TRACE(::testing::Message() << "tapped after " << afterFrames << " frames");
    GameOverScreen& screen = ShowWithoutBest(900, 100);
    Step(afterFrames);
    ASSERT_TRUE(engine::ui::Ui::System().Click(screen.ClickCatcherBox->object()));
    EXPECT_FALSE(screen.countingUpCoins);
    EXPECT_EQ(Drawn(*screen.score), 1100);
    EXPECT_EQ(CoinText(screen), "100");
    EXPECT_FLOAT_EQ(screen.foot->transform().localPosition().y, 0);
    EXPECT_FALSE(screen.scoreCounterSoundPlayer->playScore);
    EXPECT_TRUE(DoubleOffered(screen));
    EXPECT_FALSE(screen.ClickCatcherBox->enabled());
    // The count-up is gone for good.
    Step(60 * 4);
    EXPECT_FLOAT_EQ(screen.foot->transform().localPosition().y, 0);
    EXPECT_EQ(CoinText(screen), "100");
    screens->_ActivateScreen("FrontUI");
  }
}

TEST_F(GameOverScreenTest, LeavingDuringTheCountUpLeavesNothingRunning) {
  GameOverScreen& screen = ShowWithoutBest(900, 100);
  Step(80);
  screens->_ActivateScreen("FrontUI");
  EXPECT_FALSE(screen.countingUpCoins);
  EXPECT_FALSE(screen.ClickCatcherBox->enabled());
  EXPECT_FALSE(screen.scoreCounterSoundPlayer->playScore);
  // The next game over counts its own run from the start.
  ShowWithoutBest(40, 10);
  EXPECT_EQ(Drawn(*screen.score), 40);
  EXPECT_EQ(CoinText(screen), "0");
  RunCountUp(screen);
  EXPECT_EQ(Drawn(*screen.score), 60);
}

TEST_F(GameOverScreenTest, TheRatingPromptComesOnTheSecondRunAndLaterOnlyForPlayersWhoHaveNotRated) {
  using Prompt = GameOverScreen::RatingPrompt;
  struct Case {
    int runs;
    int days;
    bool rated;
    int runsSinceRating;
    Prompt prompt;
  };
  const Case cases[] = {
      {1, 0, false, 1, {}},
      {2, 0, false, 2, {true, false}},
      {2, 0, true, 2, {true, false}},
      {2, 3, true, 2, {true, true}},
      {2, 9, false, 2, {true, true}},
      {3, 2, false, 3, {}},
      {5, 3, false, 5, {true, true}},
      {5, 3, true, 5, {}},
      {60, 4, false, 49, {}},
      {60, 4, false, 50, {true, true}},
      {60, 30, false, 80, {true, true}},
      {60, 30, true, 80, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameOverScreen::DecideRatingPrompt(c.runs, c.days, c.rated, c.runsSinceRating), c.prompt)
        << c.runs << " runs, day " << c.days << (c.rated ? ", rated, " : ", ") << c.runsSinceRating << " since";

  // Played: the second run of a player installed 3 days ago, after the coins are banked.
  profile().firstInstallDate(engine::WallClock::UtcNow().AddDays(-3.5));
  profile().numberOfRuns(2);
  profile().numberOfRunsSinceLastRate(2);
  ShowAfterRun(10, 5);
  EXPECT_EQ(screens->popupQueue(), (Names{"CelebrationPopup"}));
  screens->ClosePopup(nullptr);
  EXPECT_EQ(screens->popupQueue(), (Names{"RatingPopup"}));
  EXPECT_EQ(profile().numberOfRunsSinceLastRate(), 0);
}

class GameOverDoublingTest : public GameOverScreenTest {
 protected:
  void Online() { rt().SetSetting(engine::device_settings::Reachability, "wifi"); }
  void Offline() { rt().SetSetting(engine::device_settings::Reachability, "none"); }
  // A plugin whose videos the test plays by raising their events.
  static void VideoLoaded(bool loaded) { engine::AdsPlugin::Instance().UseFake({.plays = false, .videoReady = loaded}); }
  static void Finished() { QueltSdkListener::ExeOnEvent(QueltSdk::AdEventType::RewardAdShowFinished); }
  GameOverScreen& Offered(int coins) {
    GameOverScreen& screen = ShowWithoutBest(300, coins);
    RunCountUp(screen);
    EXPECT_TRUE(DoubleOffered(screen));
    return screen;
  }
  void PressDouble(GameOverScreen& screen) {
    ASSERT_TRUE(engine::ui::Ui::System().Click(screen.doubleBtnBox->object()));
  }
};

TEST_F(GameOverDoublingTest, WithoutNetworkOrVideoTheScreenStaysAsItWas) {
  Offline();
  GameOverScreen& screen = Offered(40);
  PressDouble(screen);
  EXPECT_EQ(screens->GetCurrentPopupName(), "NoNetworkPopup");
  screens->ClosePopup(nullptr);
  Online();
  QueltSdk::Instance().RewardCurID = 0;
  PressDouble(screen);
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
  EXPECT_EQ(QueltSdk::Instance().RewardCurID, 0);
  EXPECT_TRUE(DoubleOffered(screen));
}

TEST_F(GameOverDoublingTest, AFinishedVideoPaysTheCoinsOnceMore) {
  Online();
  VideoLoaded(true);
  GameOverScreen& screen = Offered(40);
  const int coins = profile().amountOfCoins();
  PressDouble(screen);
  EXPECT_EQ(QueltSdk::Instance().RewardCurID, static_cast<int>(RewardAdId::DoubleCoins));
  Finished();
  // Paid 0.1 s of game time later.
  Step(3);
  EXPECT_EQ(profile().amountOfCoins(), coins);
  Step(4);
  EXPECT_EQ(profile().amountOfCoins(), coins + 40);
  EXPECT_FALSE(profile().dirty());
  EXPECT_EQ(CoinText(screen), "80");
  EXPECT_EQ(screen.collectedCoinLabel->color(), screen.doubleCoinLabelColor);
  // The free-reward popup shows the doubling; collecting it pays nothing more and ends the offer.
  EXPECT_EQ(screens->GetCurrentPopupName(), "GetFreeRewardPopup");
  const FreeRewardPopupData& request = FreeRewardManager::Instance().GetRewardPopupData();
  EXPECT_EQ(request.rewardType, FreeRewardType::doublecoins);
  EXPECT_EQ(request.num, 40);
  EXPECT_FALSE(request.showAd);
  EXPECT_FALSE(request.useCloseBtn);
  EXPECT_TRUE(DoubleOffered(screen));
  ASSERT_TRUE(FreeRewardManager::Instance().Collect());
  EXPECT_EQ(profile().amountOfCoins(), coins + 40);
  EXPECT_FALSE(DoubleOffered(screen));
}

TEST_F(GameOverDoublingTest, OnlyItsOwnFinishedVideoPaysAndOnlyWhileTheScreenShows) {
  Online();
  VideoLoaded(true);
  GameOverScreen& screen = Offered(40);
  const int coins = profile().amountOfCoins();
  QueltSdk::Instance().ShowRewardAd(static_cast<int>(RewardAdId::SaveMe));
  Finished();
  PressDouble(screen);
  QueltSdkListener::ExeOnEvent(QueltSdk::AdEventType::RewardAdClosed);
  Step(10);
  EXPECT_EQ(profile().amountOfCoins(), coins);
  screens->_ActivateScreen("FrontUI");
  Finished();
  Step(10);
  EXPECT_EQ(profile().amountOfCoins(), coins);
}

TEST_F(GameOverDoublingTest, DoublingNoCoinsOpensNoPopupAndKeepsTheOffer) {
  Online();
  VideoLoaded(true);
  GameOverScreen& screen = Offered(0);
  PressDouble(screen);
  Finished();
  Step(10);
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
  EXPECT_EQ(CoinText(screen), "0");
  EXPECT_TRUE(DoubleOffered(screen));
}

// A trial character ends with the game over: the player's own comes back, on the character screen too.
TEST_F(GameOverScreenTest, TheTrialCharacterGivesWayToThePlayersOwn) {
  std::vector<std::pair<int, int>> selected;
  MenuLink::hooks().SelectCharacter = [&selected](Characters::CharacterType character, int themeIndex) {
    selected.emplace_back(static_cast<int>(character), themeIndex);
  };
  Game::IsTestChar = true;
  Game::preCharacter = 3;
  Game::preCharacterSkin = 1;
  profile().currentCharacter(1);
  ShowWithoutBest(10, 1);
  screens->_ActivateScreen("FrontUI");
  ShowWithoutBest(10, 1);
  EXPECT_FALSE(Game::IsTestChar);
  EXPECT_EQ(profile().currentCharacter(), 3);
  EXPECT_EQ(selected, (std::vector<std::pair<int, int>>{{3, 1}}));
}

TEST_F(GameOverScreenTest, TheReplayButtonWithoutAGameShowsTheResultAgain) {
  ShowWithoutBest(10, 1);
  screens->_ActivateScreen("FrontUI");
  engine::SceneObject& replay = *screens->GetScreenFromCache("EndlessGameoverUI")->object().FindChild("Foot/Replay");
  UIGameOverScreenButton& button = *replay.GetComponent<UIGameOverScreenButton>();
  EXPECT_TRUE(button.endless);
  EXPECT_EQ(button.messageType, UIButtonGame::GameMessage::StartNewRun);
  button.Send();
  EXPECT_EQ(screens->GetTopScreenName(), "EndlessGameoverUI");
}

TEST_F(GameOverScreenTest, TheNewBestBannerShowsTheBestScore) {
  profile().highestScore(4321);
  engine::SceneObject* banner = engine::Resources::Instantiate("Prefabs/DynamicLoad/NewHighScoreBanner");
  ASSERT_NE(banner, nullptr);
  const NewHighScoreHandler& handler = *banner->GetComponent<NewHighScoreHandler>();
  EXPECT_EQ(handler._Title->text(), "New High Score!");
  EXPECT_EQ(handler._highScoreLbl->text(), "4321");
  EXPECT_FLOAT_EQ(handler._Title->alpha(), 1);
  EXPECT_FLOAT_EQ(handler._highScoreLbl->alpha(), 1);
}

}  // namespace
}  // namespace testsupport
