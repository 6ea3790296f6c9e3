// Run core tests: the game controller's phase driver, pauses, mode queries and the payout of
// finished rewarded videos.
#include <string>
#include <vector>

#include "core/EndlessManager.h"
#include "core/RaceManager.h"
#include "core/ProfileLink.h"
#include "core/RunTestBase.h"
#include "engine/Audio.h"
#include "engine/Time.h"
#include "presentation/Settings.h"
#include "profile/Characters.h"
#include "profile/GameDataInfo.h"
#include "profile/Helmets.h"
#include "services/QueltSdk.h"
#include "services/QueltSdkListener.h"
#include "services/RewardAdId.h"
#include "tests/world/powerups/CountingAttachment.h"
#include "core/CharacterCamera.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/CoinMagnet.h"
#include "world/powerups/Flypack.h"

namespace testsupport {
namespace {

// A runner state that counts the steps of its iterator and the frame time each saw.
class CountingState : public CharacterState {
 public:
  // Runs for as long as it is resumed. Each resume counts one step, notes the frame time and
  // suspends at the yield, so steps equals the number of times the iterator was driven.
  engine::Routine Begin() override {
    for (;;) {
      ++steps;
      times.push_back(engine::Time::deltaTime());
      co_yield nullptr;
    }
  }
  int steps = 0;
  std::vector<float> times;
};

class GameTest : public RunTest {
 protected:
  // Each call places the state on a scene object of its own, apart from the runner's real states,
  // so a test can hand it to ChangeState and nothing else moves the runner.
  CountingState& AddCountingState() {
    return engine::SceneObject::Create("Counting").AddComponent<CountingState>();
  }
};

TEST_F(GameTest, ThePhaseStepsOnceAFrameEvenWhilePaused) {
  LaunchIntoRun();
  CountingState& state = AddCountingState();
  game().ChangeState(&state);
  Step();
  game().TriggerPause(true, false);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  Step(5);
  // One step before the pause and five during it. The driver does not look at the time scale, so a
  // state has to scale its movement by the frame time, which is 0 while paused, to stand still.
  EXPECT_EQ(state.steps, 6);
  ASSERT_EQ(state.times.size(), 6u);
  // Starts at 1 because the first entry comes from the frame before the pause.
  for (std::size_t i = 1; i < state.times.size(); ++i) EXPECT_EQ(state.times[i], 0) << i;
  game().TriggerPause(false, false);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(GameTest, ChangeStateWithoutAStateKeepsThePhaseButStopsTheAttachments) {
  LaunchIntoRun();
  CountingState& state = AddCountingState();
  CountingAttachment& attachment = engine::SceneObject::Create("Counter").AddComponent<CountingAttachment>();
  game().ChangeState(&state);
  game().Attachment()->Add(attachment);
  Step(3);
  EXPECT_EQ(state.steps, 3);
  EXPECT_EQ(attachment.steps, 3);

  // Clearing the state does not end the iterator already running, which goes from 3 to 6 steps.
  // The attachments need a current state to be stepped and stay at 3. Code that wants the phase to
  // end must start another one.
  game().ChangeState(nullptr);
  Step(3);
  EXPECT_EQ(game().CharacterState(), nullptr);
  EXPECT_EQ(state.steps, 6);
  EXPECT_EQ(attachment.steps, 3);
}

TEST_F(GameTest, TheIntroIsFirstSteppedTheFrameAfterStartNewRun) {
  // Lets the menu settle first; these three frames are part of the time checked at the end.
  Step(3);
  int intros = 0;
  int started = 0;
  game().OnIntroRun.Add([&intros] { ++intros; });
  Game::OnGameStarted().Add([&started] { ++started; });
  game().StartNewRun();
  // The mode flags and OnGameStarted change inside the call itself, while the intro waits for the
  // next frame. A listener to OnGameStarted therefore runs before any intro step.
  EXPECT_TRUE(game().IsInGame.Value());
  EXPECT_FALSE(game().IsInTopMenu.Value());
  EXPECT_EQ(started, 1);
  EXPECT_EQ(intros, 0);
  Step();
  EXPECT_EQ(intros, 1);
  EXPECT_FALSE(game().IsInRunningMode());
  // The pan lasts the runner's intro-turn clip; then the endless intro enters the running state.
  ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, 120));
  // Three frames in the menu and one for the first intro step, then one second of clip, with two
  // frames of tolerance either way.
  EXPECT_NEAR(rt().time.time, 4 * kFrame + 1.0, 2 * kFrame);
  // The field of view is 60 divided by the aspect, so a narrower screen gets a larger angle: an
  // aspect of 0.5 would give 120.
  EXPECT_NEAR(scene.camera->fieldOfView(), 60 / scene.camera->aspect(), 1e-3f);
}

// A component placed before the game controller, whose frame notice therefore runs first.
class EarlyStarter : public engine::Component {
 public:
  void OnFrame() override {
    if (startAt == engine::Time::frameCount()) Game::Instance()->StartNewRun();
  }
  // The frame in which to start the run. The default of -1 matches no frame, so the component does
  // nothing until a test sets it.
  std::int64_t startAt = -1;
};

class EarlyStarterTest : public GameTest {
 protected:
  // BeforeScene runs ahead of the scene's making, which is what puts this component before the
  // game controller.
  void BeforeScene() override { starter = &engine::SceneObject::Create("Early").AddComponent<EarlyStarter>(); }
  EarlyStarter* starter = nullptr;
};

TEST_F(EarlyStarterTest, AStartEarlierInTheFrameStillWaitsForTheNextStep) {
  Step(3);
  int intros = 0;
  game().OnIntroRun.Add([&intros] { ++intros; });
  // Names the frame that the coming Step will run. The start then happens in that frame before the
  // controller's own notice, so a driver that stepped the new phase at once would already raise
  // the intro there. The check for 0 rules that out.
  starter->startAt = rt().time.frameCount + 1;
  Step();
  EXPECT_TRUE(game().IsInGame.Value());
  EXPECT_EQ(intros, 0);
  Step();
  EXPECT_EQ(intros, 1);
}

// The first frame belongs to the mode menu, and the announcement follows in the second. The five
// further frames show that it is made once on entry and not on every frame.
TEST_F(GameTest, TheTopMenuPhaseAnnouncesTheMenuWhenTheModeMenuEnds) {
  int shown = 0;
  Game::OnMenuScreenShown().Add([&shown] { ++shown; });
  Step();
  EXPECT_EQ(shown, 0);
  Step();
  EXPECT_EQ(shown, 1);
  Step(5);
  EXPECT_EQ(shown, 1);
}

TEST_F(GameTest, LeavingARunForTheTopMenuRestagesTheMenu) {
  LaunchIntoRun();
  // Moves the runner out of the middle lane and well down the track, so that the lane and position
  // checked below must come from restaging. Lane 1 is the middle one, at x = 0.
  Swipe(SwipeDir::Left);
  Step(60);
  game().StartTopMenu();
  Step();
  EXPECT_FALSE(game().IsInGame.Value());
  EXPECT_TRUE(game().IsInTopMenu.Value());
  EXPECT_EQ(game().CharacterState(), nullptr);
  EXPECT_EQ(runner().TrackIndex(), 1);
  EXPECT_NEAR(RunnerPosition().x, 0, 1e-4f);
  EXPECT_NEAR(RunnerPosition().z, 0, 1e-4f);
  EXPECT_FALSE(scene.chase->enabled());
}

TEST_F(GameTest, ModeQueriesFollowTheSelectedManagerAndState) {
  LaunchIntoRun();
  EXPECT_TRUE(game().IsInEndlessGame());
  EXPECT_FALSE(game().IsInRaceGame());
  EXPECT_TRUE(game().IsInRunningMode());
  EXPECT_FALSE(game().IsInFlypackMode());
  EXPECT_FALSE(game().IsDead());
  EXPECT_EQ(game().HitType(), BasePlayer::CriticalHitType::None);
  // The normalized speed is the current speed over 110, so 55 gives 0.5.
  EXPECT_FLOAT_EQ(game().NormalizedGameSpeed(), game().CurrentSpeed() / 110);
  game().setIsReadyForSlideinPowerups(false);
  EXPECT_FALSE(game().isReadyForSlideinPowerups());
  game().setIsReadyForSlideinPowerups(true);
  // The setter on the controller writes through to the endless manager.
  EXPECT_TRUE(scene.endless->isReadyForSlideinPowerups);

  game().SetGameManager(false);
  EXPECT_TRUE(game().IsInRaceGame());
  // With the race manager selected the query answers false, although the endless manager's flag is
  // still true. The setter likewise no longer reaches that flag, so the false written next leaves
  // it as it was.
  EXPECT_FALSE(game().isReadyForSlideinPowerups());
  game().setIsReadyForSlideinPowerups(false);
  EXPECT_TRUE(scene.endless->isReadyForSlideinPowerups);
  EXPECT_EQ(game().HitType(), BasePlayer::CriticalHitType::None);
}

TEST_F(GameTest, TheJetPackPickupChangesIntoTheFlightState) {
  LaunchIntoRun();
  // Set beforehand to show that the pickup clears it; a flag left over from a head start would
  // otherwise carry into this flight.
  scene.flypack->headStart = true;
  game().StartFlypack();
  EXPECT_TRUE(game().IsInFlypackMode());
  EXPECT_FALSE(scene.flypack->headStart);
  EXPECT_EQ(scene.flypack->powerType, PropType::flypack);
  Step();
  EXPECT_TRUE(game().IsInFlypackMode());
  EXPECT_TRUE(scene.flypack->isActive);
  // The flight lands by itself and hands back to running.
  ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, 600));
  EXPECT_FALSE(scene.flypack->isActive);
}

// ---- Adverts --------------------------------------------------------------------------------

struct Payout {
  FreeRewardType type;
  int amount;
  bool showAd;
  bool useCloseBtn;
  // Set when collecting the reward has to restart a cool-down, empty otherwise. The hook's second
  // callback is not recorded.
  ProfileLink::Callback collect;
};

class PayoutTest : public GameTest {
 protected:
  // Replaces the hooks through which payouts reach the profile with ones that write down their
  // arguments, so a test sees what was asked for without any change to the profile. The short
  // board and character orders fix what "second" means: the monster board and pelsa. The run
  // starts last, when all of this is in place.
  void SetUp() override {
    GameTest::SetUp();
    ProfileLink::Hooks& hooks = ProfileLink::hooks();
    hooks.SetFreeRewardType = [this](FreeRewardType type, int amount, bool showAd, bool useCloseBtn,
                                     ProfileLink::Callback collect, ProfileLink::Callback) {
      payouts.push_back({type, amount, showAd, useCloseBtn, std::move(collect)});
    };
    hooks.SetFreeTime = [this](int slot) { freeTimes.push_back(slot); };
    hooks.UnlockHelmet = [this](Helmets::HelmType type) { boards.push_back(type); };
    hooks.CollectCharacterPrice = [this](Characters::CharacterType type, int amount) {
      prices.emplace_back(type, amount);
    };
    hooks.PlayerDidThis = [this](TaskTarget target, int magnitude, int) {
      // Other targets may be reported during the run, so just the one for owning characters is
      // summed.
      if (target == TaskTarget::HaveCharacters) haveCharacters += magnitude;
    };
    savedHelmOrder = Helmets::helmOrder;
    savedCharacterOrder = Characters::characterOrder;
    Helmets::helmOrder = {Helmets::HelmType::normal, Helmets::HelmType::monster};
    Characters::characterOrder = {Characters::CharacterType::vunto, Characters::CharacterType::pelsa};
    Game::OnFreeViewShowForCharacter().Add([this] { ++characterViews; });
    LaunchIntoRun();
  }
  void TearDown() override {
    Helmets::helmOrder = savedHelmOrder;
    Characters::characterOrder = savedCharacterOrder;
    GameTest::TearDown();
  }

  // The finish event carries no id, so the advert has to be shown first to tell the controller
  // which reward is due. The payout itself comes 0.1 s of game time later, which is why the tests
  // call WaitForPayout next.
  void Finish(RewardAdId id) {
    QueltSdk::Instance().ShowRewardAd(static_cast<int>(id));
    QueltSdkListener::ExeOnEvent(QueltSdk::AdEventType::RewardAdShowFinished);
  }
  // 0.1 s of game time and a frame more.
  void WaitForPayout() { Step(8); }

  std::vector<Payout> payouts;
  std::vector<int> freeTimes;
  std::vector<Helmets::HelmType> boards;
  std::vector<std::pair<Characters::CharacterType, int>> prices;
  int haveCharacters = 0;
  int characterViews = 0;
  std::vector<Helmets::HelmType> savedHelmOrder;
  std::vector<Characters::CharacterType> savedCharacterOrder;
};

TEST_F(PayoutTest, FreeVideosOpenTheFreeRewardPopup) {
  struct Case {
    RewardAdId id;
    std::vector<FreeRewardType> kinds;  // any of these
    int coolDownSlot;                   // restarted on collection; -1 for none
  };
  const Case cases[] = {
      {RewardAdId::FreeReward, {FreeRewardType::viewcoins, FreeRewardType::viewkeys}, -1},
      {RewardAdId::FreeGemsTimed, {FreeRewardType::viewkeys}, 1},
      {RewardAdId::FreeCoinsTimed, {FreeRewardType::viewcoins}, 2},
  };
  for (const Case& c : cases) {
    payouts.clear();
    freeTimes.clear();
    Finish(c.id);
    // Five frames fall short of the 0.1 s; the eight of WaitForPayout then go past it.
    Step(5);
    EXPECT_TRUE(payouts.empty()) << "paid before 0.1 s, id " << static_cast<int>(c.id);
    WaitForPayout();
    ASSERT_EQ(payouts.size(), 1u) << static_cast<int>(c.id);
    const Payout& paid = payouts.front();
    EXPECT_NE(std::find(c.kinds.begin(), c.kinds.end(), paid.type), c.kinds.end());
    EXPECT_EQ(paid.amount, paid.type == FreeRewardType::viewcoins ? 500 : 2);
    EXPECT_FALSE(paid.showAd);
    EXPECT_FALSE(paid.useCloseBtn);
    EXPECT_EQ(static_cast<bool>(paid.collect), c.coolDownSlot >= 0);
    // Stands in for the player collecting the reward. The cool-down slot is restarted here and not
    // when the popup opens.
    if (paid.collect) paid.collect();
    EXPECT_EQ(freeTimes, c.coolDownSlot >= 0 ? std::vector<int>{c.coolDownSlot} : std::vector<int>{});
    // The controller goes back to -1 once the payout is done, which means that no reward is
    // pending.
    EXPECT_EQ(game().id, -1);
  }
}

TEST_F(PayoutTest, TheFreeRewardDrawGivesCoinsAndGemsAtEvenOdds) {
  int coins = 0;
  for (int i = 0; i < 200; ++i) {
    Finish(RewardAdId::FreeReward);
    WaitForPayout();
  }
  for (const Payout& p : payouts) coins += p.type == FreeRewardType::viewcoins;
  ASSERT_EQ(payouts.size(), 200u);
  // With even odds 200 draws give 100 on average with a standard deviation of about 7, so these
  // limits lie more than four deviations away and a fair draw hardly ever misses them.
  EXPECT_GT(coins, 70);
  EXPECT_LT(coins, 130);
}

TEST_F(PayoutTest, TheBoardVideoUnlocksTheSecondBoard) {
  Finish(RewardAdId::FreeHelmet);
  WaitForPayout();
  EXPECT_EQ(boards, std::vector<Helmets::HelmType>{Helmets::HelmType::monster});
  EXPECT_TRUE(payouts.empty());
}

TEST_F(PayoutTest, CharacterVideosPayTowardsTheSecondCharacterPastFiveViews) {
  for (int view = 1; view <= 7; ++view) {
    Finish(RewardAdId::CharacterVideo);
    WaitForPayout();
    EXPECT_EQ(GameDataInfo::Instance().WatchvideoForCharacter(), view);
  }
  // Views one to five just show the offer. The sixth and seventh pay, and the seventh pays again
  // because nothing here reports the character as unlocked.
  EXPECT_EQ(characterViews, 5);
  ASSERT_EQ(prices.size(), 2u);
  // The amount handed over with the sixth view is 6, the whole count so far and not a single view.
  EXPECT_EQ(prices[0], std::make_pair(Characters::CharacterType::pelsa, 6));
  EXPECT_EQ(haveCharacters, 2);
}

// The sixth video unlocks the character; the ones after it find nothing left to pay or celebrate.
TEST_F(PayoutTest, CharacterVideosStopPayingOnceTheirCharacterIsUnlocked) {
  const auto savedCharacters = Characters::characterData;
  // A reference into the shared table, so the changes below are seen by the game and the unlock
  // hook reads the same price.
  Characters::Model& hero = Characters::characterData[Characters::CharacterType::pelsa];
  hero.unlockType = Characters::UnlockType::ad;
  hero.Price = 6;
  // The payments add up as the profile's would, and unlock the character at its price.
  int collected = 0;
  ProfileLink::hooks().CollectCharacterPrice = [this, &collected](Characters::CharacterType type, int amount) {
    prices.emplace_back(type, amount);
    collected += amount;
  };
  // Reports the character as unlocked once 6 has been collected. View six is paid while this is
  // still false; views seven and eight find it true, pay nothing and log the warning.
  ProfileLink::hooks().IsCharacterTypeUnlock = [&collected, &hero](Characters::CharacterType type) {
    return type == Characters::CharacterType::pelsa && collected >= hero.Price;
  };
  for (int view = 1; view <= 8; ++view) {
    Finish(RewardAdId::CharacterVideo);
    WaitForPayout();
  }
  EXPECT_EQ(prices, (std::vector<std::pair<Characters::CharacterType, int>>{{Characters::CharacterType::pelsa, 6}}));
  EXPECT_EQ(haveCharacters, 1);
  EXPECT_EQ(collected, 6);
  EXPECT_TRUE(logs.Contains("already unlocked", engine::LogLevel::Warning));
  EXPECT_EQ(game().id, -1);
  // TearDown puts back the orders but not this table, so the test does it. The checks above are
  // all EXPECTs, which carry on after a failure and so still reach this line; an ASSERT would
  // return before it.
  Characters::characterData = savedCharacters;
}

TEST_F(PayoutTest, VideosForTheSecondBoardOrCharacterPayNothingAndAreReportedWhenTheOrderHasNone) {
  // With one entry in each order there is no index 1 to pay for. The payout has to notice this,
  // log an error and still clear its id.
  Helmets::helmOrder = {Helmets::HelmType::normal};
  Characters::characterOrder = {Characters::CharacterType::vunto};
  Finish(RewardAdId::FreeHelmet);
  WaitForPayout();
  EXPECT_TRUE(boards.empty());
  EXPECT_TRUE(logs.Contains("no second board", engine::LogLevel::Error));
  // The views before the sixth still only show the offer.
  for (int view = 1; view <= 6; ++view) {
    Finish(RewardAdId::CharacterVideo);
    WaitForPayout();
  }
  EXPECT_EQ(characterViews, 5);
  EXPECT_TRUE(prices.empty());
  EXPECT_EQ(haveCharacters, 0);
  EXPECT_TRUE(logs.Contains("no second character", engine::LogLevel::Error));
  EXPECT_EQ(game().id, -1);
}

TEST_F(PayoutTest, IdsTheScreensPayAreLeftToThem) {
  for (RewardAdId id : {RewardAdId::CopperChest, RewardAdId::RaceDoubleCoins, RewardAdId::DoubleCoins,
                        RewardAdId::ShortageTopUp, RewardAdId::FreeAttribute}) {
    Finish(id);
    WaitForPayout();
  }
  // The save-me reward belongs to its own screen too. The controller pays nothing for it but still
  // lets go of the id.
  Finish(RewardAdId::SaveMe);
  WaitForPayout();
  EXPECT_TRUE(payouts.empty());
  EXPECT_TRUE(boards.empty());
  EXPECT_TRUE(prices.empty());
  EXPECT_EQ(game().id, -1);
}

TEST_F(PayoutTest, TwoFinishesCloseTogetherEachPayTheirOwnIdOnce) {
  Finish(RewardAdId::FreeHelmet);
  Step(2);
  // The second advert replaces the SDK's current id while the first payout is still waiting, so
  // each payout has to keep the id it was finished with. Otherwise the board would be lost and the
  // gems paid twice.
  Finish(RewardAdId::FreeGemsTimed);
  WaitForPayout();
  // Gives a stray second payout time to show up before the counts are taken.
  Step(30);
  EXPECT_EQ(boards.size(), 1u);
  ASSERT_EQ(payouts.size(), 1u);
  EXPECT_EQ(payouts.front().type, FreeRewardType::viewkeys);
}

TEST_F(PayoutTest, AdvertsPauseAndMuteUnlessThePlayerHasPaused) {
  // The advert's pause is its own flag, beside the player's.
  QueltSdkListener::ExeOnEvent(QueltSdk::AdEventType::AdShown);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(engine::AudioListener::volume(), 0);
  // This flag marks the advert's pause, while isPaused speaks for the player alone. Code that asks
  // whether the player has paused must not take one for the other.
  EXPECT_TRUE(game().ingameTouchDetection);
  EXPECT_FALSE(game().isPaused());

  QueltSdkListener::ExeOnEvent(QueltSdk::AdEventType::AdClosed);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(game().ingameTouchDetection);
  EXPECT_EQ(engine::AudioListener::volume(), Settings::ListenerVolume());

  // With the advert flag already cleared a finished video leaves the time scale alone.
  engine::Time::setTimeScale(0);
  Finish(RewardAdId::FreeHelmet);
  EXPECT_EQ(engine::Time::timeScale(), 0);

  // So it does while the player's pause stands; the volume is still set from the option.
  QueltSdkListener::ExeOnEvent(QueltSdk::AdEventType::AdShown);
  game().TriggerPause(true, false);
  // Silenced by hand so that the check below can tell that the finished video set the volume
  // again.
  engine::AudioListener::setVolume(0);
  Finish(RewardAdId::FreeHelmet);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(game().ingameTouchDetection);
  EXPECT_EQ(engine::AudioListener::volume(), Settings::ListenerVolume());

  // Other events change nothing.
  game().TriggerPause(false, false);
  QueltSdkListener::ExeOnEvent(QueltSdk::AdEventType::RewardAdClosed);
  // The scale of 1 comes from lifting the player's pause. The advert flag is still up from the
  // AdShown before, which shows that RewardAdClosed did not touch it.
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(game().ingameTouchDetection);

  // Without the player's pause a finished video resumes the game.
  QueltSdkListener::ExeOnEvent(QueltSdk::AdEventType::AdShown);
  Finish(RewardAdId::FreeHelmet);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(game().ingameTouchDetection);
}

TEST_F(PayoutTest, ADisabledControllerHearsNoAdverts) {
  game().setEnabled(false);
  QueltSdkListener::ExeOnEvent(QueltSdk::AdEventType::AdShown);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  game().setEnabled(true);
  // Enabling twice must not subscribe twice. With two subscriptions the finished video below would
  // unlock the board two times, and the count of 1 guards against that.
  game().setEnabled(true);
  QueltSdkListener::ExeOnEvent(QueltSdk::AdEventType::AdShown);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  Finish(RewardAdId::FreeHelmet);
  WaitForPayout();
  EXPECT_EQ(boards.size(), 1u);
}

}  // namespace
}  // namespace testsupport
