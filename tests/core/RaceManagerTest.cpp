// Run core tests: the race mode: its intro behind the camera's move, the opponents' slots, a
// fatal hit that changes nothing, the finish line with its flash, the interstitial after every
// race and the result screen, and a race left for the menu during the flash.
#include <utility>

#include "content/GameLayers.h"
#include "core/GameStats.h"
#include "core/RaceTestBase.h"
#include "engine/Time.h"
#include "presentation/SoundManager.h"
#include "presentation/TopMenuAnimations.h"
#include "profile/GameDataInfo.h"
#include "services/QueltSdk.h"

namespace testsupport {
namespace {

// Plays whole races in the built run scene and reads the outcome from the game's state, the
// opponents' slots, the sound manager, the ad request counter and the top screen. A race usually
// begins with StartRace, which steps through the launch, registers opponents if wanted, selects
// the race mode and waits for the running state. From there a test ends the race by a finish line,
// by a direct call to the race manager or by a return to the menu. The interstitial count and the
// statistics sit in singletons, so tests compare with a value taken beforehand or plant one of
// their own.
class RaceManagerTest : public RaceTest {
 protected:
  static int Interstitials() { return QueltSdk::Instance().interstitialRequests; }
  bool ResultShown() const { return screens->GetTopScreenName() == "MatchGameoverUI"; }
  const engine::AudioClip* Music() const { return scene.sound->ingame->GetComponent<engine::AudioSource>()->clip().get(); }
  // The finish line across the track, `ahead` units in front of the runner.
  engine::SceneObject& FinishLine(float ahead) {
    // Lane 1 puts the box at x = 20 * (1 - 1) = 0, and its width of 60 covers x from -30 to 30, so
    // the runner meets it in whichever lane it runs. Its depth of 10 is centred on the given z, so
    // the near face lies 5 units closer than `ahead`.
    return Box("finishLine", 1, runner().z + ahead, {60, 30, 10}, gamelayers::Obstacle, true);
  }
};

// ---- Intro ------------------------------------------------------------------------------------

TEST_F(RaceManagerTest, TheIntroWaitsForTheCameraMoveThenRestartsTheOpponentsAndRuns) {
  // The top menu's first step forgets registered opponents, so it has to pass before they are
  // registered.
  Step();
  RegisterOpponents();
  GameStats::Instance().jumps = 7;
  // Set by hand, like the jump count above, so that the intro's clearing of it can be seen.
  UIScreenController::isGetBtnPressed = true;
  // False selects the race mode; this must come before the new run starts.
  game().SetGameManager(false);
  game().StartNewRun();
  EXPECT_EQ(scene.sound->currentSound, static_cast<SoundLoop*>(scene.sound->start.get()));
  EXPECT_EQ(scene.sound->start->GetComponent<engine::AudioSource>()->clip()->name(), "StartRace");

  Step();
  EXPECT_EQ(GameStats::Instance().jumps, 0);
  // The menu idle's rummages stop with the race.
  EXPECT_FALSE(scene.track->GetComponentInChildren<TopMenuAnimations>(true)->isPlay);
  EXPECT_EQ(Music()->name(), "MusicRace");
  EXPECT_TRUE(scene.sound->ingame->backgroundMusic->isPlaying());
  EXPECT_FALSE(game().IsInRunningMode());
  Step();
  const engine::AnimationState* move = scene.cameraRig->GetState("BeginRun");
  ASSERT_NE(move, nullptr);
  EXPECT_TRUE(move->enabled());
  EXPECT_FLOAT_EQ(move->speed(), 1);

  // Running begins when the clip's length has passed, not before.
  const float beganAt = engine::Time::time();
  ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, Frames(3)));
  // The clip's end is noticed on a whole frame, hence the tolerance of two frames.
  EXPECT_NEAR(engine::Time::time() - beganAt, move->length(), 2 * kFrame);
  EXPECT_TRUE(race().Character1()->IsActive());
  EXPECT_TRUE(race().Character2()->IsActive());
  EXPECT_FLOAT_EQ(race().Character2()->transform().position().x, 20);
  EXPECT_FALSE(UIScreenController::isGetBtnPressed);
  EXPECT_NEAR(race().GetFixedDuration(), 0, 2 * kFrame);
}

TEST_F(RaceManagerTest, WithNoOpponentsTheIntroRestartsNobodyAndTheRaceRunsAlone) {
  StartRace();
  Step(60);
  EXPECT_EQ(race().Character1(), nullptr);
  EXPECT_EQ(race().Character2(), nullptr);
  EXPECT_TRUE(game().IsInRunningMode());
  EXPECT_GT(runner().z, 100);
}

TEST_F(RaceManagerTest, ARaceAfterAnEndlessRunStartsOnTrackLaidAfreshFromTheStart) {
  LaunchIntoRun();
  Step(Frames(20));
  // Makes sure the run has left the start far behind; otherwise the second start would prove
  // nothing about the track.
  ASSERT_GT(runner().z, 2000);
  game().StartTopMenu();
  StartRace();
  Step(Frames(2));
  EXPECT_TRUE(game().IsInRunningMode());
  EXPECT_NEAR(RunnerPosition().y, 0, 0.5f);
  EXPECT_GT(runner().z, 200);
}

// ---- Opponents --------------------------------------------------------------------------------

TEST_F(RaceManagerTest, IdZeroFillsTheFirstSlotAndAnyOtherIdTheSecond) {
  Step();
  // The negative id and the 5 show that only zero is special: the choice rests neither on the sign
  // nor on a range of valid ids.
  const std::pair<int, bool> cases[] = {{0, true}, {1, false}, {5, false}, {-1, false}};
  for (const auto& [id, first] : cases) {
    RaceManager& fresh = race();
    // Both slots and both records are emptied for each case, or the opponent left by id 0 would
    // still fill the first slot when id 1 expects it empty.
    fresh.character1.reset();
    fresh.character2.reset();
    fresh.player1.reset();
    fresh.player2.reset();
    RacePlayer& opponent = MakeOpponent(1);
    PClient::SingleRaceHandleData data;
    // Gives each id its own pace (0.5, 1.5, 5.5 and -0.5), so a record kept from an earlier case
    // cannot pass for the new one.
    data.pace = 0.5f + static_cast<float>(id);
    fresh.SetOtherCharacter(&opponent, data, id);
    EXPECT_EQ(fresh.Character1(), first ? &opponent : nullptr) << "id " << id;
    EXPECT_EQ(fresh.Character2(), first ? nullptr : &opponent) << "id " << id;
    const auto& record = first ? fresh.player1 : fresh.player2;
    ASSERT_TRUE(record.has_value()) << "id " << id;
    EXPECT_EQ(record->pace, data.pace);
    EXPECT_FALSE((first ? fresh.player2 : fresh.player1).has_value()) << "id " << id;
  }
}

TEST_F(RaceManagerTest, TheTopMenuDestroysTheOpponentsAndForgetsTheirRecords) {
  StartRace(true);
  // A handle turns false once its object is destroyed, whereas a plain pointer could not be tested
  // after that.
  engine::Handle<RacePlayer> first(race().Character1());
  game().StartTopMenu();
  Step(2);
  EXPECT_FALSE(first);
  EXPECT_EQ(race().Character1(), nullptr);
  EXPECT_EQ(race().Character2(), nullptr);
  EXPECT_FALSE(race().player1.has_value());
  EXPECT_FALSE(race().player2.has_value());
  EXPECT_EQ(rt().world.FindFirst<RacePlayer>(true), nullptr);
  // With nobody left, clearing again is harmless.
  race().ClearOtherCharacter();
}

// ---- Hits and the finish ----------------------------------------------------------------------

TEST_F(RaceManagerTest, AFatalHitChangesNothingInTheRace) {
  StartRace();
  runner().NotifyOnCriticalHit(BasePlayer::CriticalHitType::HitObstacle);
  race().HandleCriticalHit();
  // Leaves half a hundred frames' worth less twenty, that is 30 frames, for a delayed reaction to
  // show itself.
  Step(30);
  EXPECT_TRUE(game().IsInRunningMode());
  EXPECT_FALSE(game().IsDead());
  EXPECT_TRUE(game().IsInGame.Value());
}

TEST_F(RaceManagerTest, TheFinishLineEndsTheRaceInTheTopMenuThenShowsTheResult) {
  StartRace(true);
  Step(10);
  const int interstitials = Interstitials();
  const engine::SceneObject& line = FinishLine(60);
  // The line stands 60 ahead with half its depth towards the runner, so this is about 55 units
  // from where the runner is now.
  const float lineFront = line.GetComponent<engine::Collider>()->bounds().Min().z;
  // The runner's capsule touches the line a little before its z reaches it.
  ASSERT_TRUE(StepUntil([&] { return runner().z + 2.5f >= lineFront; }, 120));
  const float crossedAt = engine::Time::time();
  ASSERT_TRUE(StepUntil([this] { return !game().IsInRunningMode(); }, 120));
  EXPECT_NEAR(engine::Time::time() - crossedAt, RaceManager::kFinishTime, 2 * kFrame);
  Step();
  EXPECT_TRUE(game().IsInTopMenu.Value());
  EXPECT_FALSE(game().IsInGame.Value());
  // Back in the menu the music goes on, muffled.
  EXPECT_TRUE(scene.sound->ingame->backgroundMusic->isPlaying());
  EXPECT_TRUE(scene.sound->ingame->filtered());
  EXPECT_EQ(Music()->name(), "MusicRace");
  EXPECT_EQ(race().Character1(), nullptr);
  EXPECT_EQ(Interstitials(), interstitials + 1);
  // The order matters: the menu state and the ad request come first, and the result screen follows
  // within the next few frames.
  EXPECT_FALSE(ResultShown());
  ASSERT_TRUE(StepUntil([this] { return ResultShown(); }, 5));
}

TEST_F(RaceManagerTest, EveryRaceAsksForAnInterstitialUnlessAdsAreRemoved) {
  for (const bool removed : {false, true}) {
    GameDataInfo::Instance().hasRemoveAds(removed);
    StartRace();
    const int interstitials = Interstitials();
    // However short the race.
    race().HandleFinishRace();
    ASSERT_TRUE(StepUntil([this] { return ResultShown(); }, Frames(1.5f))) << "ads removed " << removed;
    EXPECT_EQ(Interstitials(), interstitials + (removed ? 0 : 1)) << "ads removed " << removed;
    // Covers the result screen, so that the next round's wait cannot be satisfied by the one still
    // on top from this round.
    screens->PushScreen("FrontUI");
  }
}

TEST_F(RaceManagerTest, ARaceLeftForTheMenuDuringTheFlashShowsNoResult) {
  int menus = 0;
  const auto token = Game::OnMenuScreenShown().Add([&menus] { ++menus; });
  for (const bool cancel : {false, true}) {
    StartRace();
    const int interstitials = Interstitials();
    race().HandleFinishRace();
    Step(10);
    // Forgets menus counted while the race was being set up; only those shown after the race is
    // left matter.
    menus = 0;
    if (cancel)
      race().HandleCancelRace();
    else
      game().StartTopMenu();
    // Runs past the moment when the flash would have ended, so a result or an ad still pending
    // from it would appear here.
    Step(Frames(1.5f));
    EXPECT_TRUE(game().IsInTopMenu.Value()) << "cancel " << cancel;
    EXPECT_FALSE(ResultShown()) << "cancel " << cancel;
    EXPECT_EQ(Interstitials(), interstitials) << "cancel " << cancel;
    // One top menu, not a second one when the flash would have ended.
    EXPECT_EQ(menus, 1) << "cancel " << cancel;
  }
  // The callback holds a reference to the local counter and must not outlive this function.
  Game::OnMenuScreenShown().Remove(token);
}

}  // namespace
}  // namespace testsupport
