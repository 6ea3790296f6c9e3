// The chasing guard: set-up, following the runner, copying its jumps, rolls and lane changes,
// closing in and falling back, the proximity loop through pauses, the catch and the endings.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/EndlessManager.h"
#include "core/RunTestBase.h"
#include "core/TaskReportLog.h"
#include "engine/Time.h"
#include "presentation/CharacterRendering.h"
#include "world/FollowingGuard.h"

namespace testsupport {
namespace {

// Puts the pursuers into a run or into the still menu and offers short ways to their parts. Set-up
// is left to the tests, because some check what happens before it or when it is done twice. The
// task log catches what the guard reports.
class FollowingGuardTest : public RunTest {
 protected:
  // The log is installed before the scene is built, so that it is in place when the scene's
  // objects start.
  void BeforeScene() override { tasks.Install(); }

  // The accessors look the guard up at each call. Tests that rebuild the scene with TearDown and
  // SetUp rely on this; a reference kept from before would point to a destroyed object.
  FollowingGuard& guard() { return *scene.guard; }
  engine::Animation& clips() { return *guard().guardAnimation; }
  engine::AudioSource& loop() { return *guard().AudioSource(); }
  void SetUpGuard() {
    // Initialize must come first: a guard enabled before it only warns and stands still.
    guard().Initialize();
    guard().setEnabled(true);
  }
  // Into the running state, with the pursuers set up and following.
  void RunWithGuard() {
    LaunchIntoRun();
    SetUpGuard();
    Step();
  }
  // In the top menu, where the runner stands still, with the pursuers set up.
  void MenuWithGuard() {
    Step();
    SetUpGuard();
    Step();
  }
  // The pursuers called from far back, and arrived.
  void ClosedInFromFar() {
    // CatchUp does nothing while the pursuers count as close, so they are sent far back first. One
    // second is longer than the closing in takes.
    guard().Restart(false);
    guard().CatchUp();
    Step(FramesFor(1));
  }
  // The pursuers at `distance` behind the runner, still counting as close.
  void CloseAt(float distance) {
    const float min = guard().distanceToCharacterMin;
    // Restart(true) takes its distance from this field. The field is changed just for that call
    // and put back, so that later calls find the usual value.
    guard().distanceToCharacterMin = distance;
    guard().Restart(true);
    guard().distanceToCharacterMin = min;
  }
  int GuardJumps() {
    const auto reports = tasks.TakeReports();
    // Only reports equal to a guard jump are counted, so other tasks reported by the run do not
    // disturb the number.
    return static_cast<int>(std::count(reports.begin(), reports.end(), Did(TaskTarget::GuardJump)));
  }
  bool Shown() const {
    // Looks at the first child of every pursuer, not at the pursuer itself. A false result means
    // that at least one is hidden, not that all are.
    for (const auto& enemy : scene.guard->enemies)
      if (!enemy->child(0).activeSelf()) return false;
    return true;
  }
  void ExpectPursuersOnTheRunner() {
    for (const auto& enemy : guard().enemies)
      EXPECT_NEAR(engine::Vector3::Distance(enemy->transform().position(), RunnerPosition()), 0, 1e-3)
          << enemy->name();
  }
  // Adding 0.5 rounds to the nearest frame: a quotient of 20.9999 gives 21, where plain truncation
  // would give 20.
  static int FramesFor(float seconds) { return static_cast<int>(seconds / kFrame + 0.5); }

  TaskReportLog tasks;
};

// ---- Set-up -------------------------------------------------------------------------------

TEST_F(FollowingGuardTest, SetUpAddsTheCatchClipsToTheRunnerAndEveryDefaultClipOnce) {
  Step();
  SetUpGuard();
  engine::Animation& runnerClips = *CharacterRendering::Instance()->characterAnimation;
  for (const char* name : {"caught1", "caught2"}) {
    const engine::AnimationState* state = runnerClips.GetState(name);
    ASSERT_NE(state, nullptr) << name;
    // The catch clips wait on the runner switched off, on a layer of their own, until a catch
    // plays them.
    EXPECT_FALSE(state->enabled()) << name;
    EXPECT_EQ(state->layer(), FollowingGuard::kCatchClipLayer) << name;
  }
  // The clips the player held, the catch scenes', then the sets in the order jump, run, intro,
  // dodge right, dodge left, roll, catch-up.
  const std::vector<std::string> expected = {"Guard_death_moving", "FallIntoWater", "Guard_Catch1", "Guard_Catch2",
                                             "Guard_Jump", "Guard_Run", "Guard_Intro", "Guard_DodgeRight",
                                             "Guard_DodgeLeft", "Guard_Roll", "Guard_CatchUp"};
  // Reads the states anew at each call and keeps their order, so one comparison finds missing,
  // doubled and misplaced clips.
  auto names = [this] {
    std::vector<std::string> out;
    for (const engine::AnimationState& s : clips().states()) out.push_back(s.name());
    return out;
  };
  EXPECT_EQ(names(), expected);
  // A second set-up must neither add a clip again nor change the runner's catch layer.
  guard().Initialize();
  EXPECT_EQ(names(), expected);
  EXPECT_EQ(runnerClips.GetState("caught1")->layer(), FollowingGuard::kCatchClipLayer);
}

TEST_F(FollowingGuardTest, SettingUpTwiceStillAnswersEachPauseOnce) {
  Step();
  SetUpGuard();
  guard().Initialize();
  // Counted after both set-ups, so that only the pause and resume matter. A doubled subscription
  // would play the loop twice and give plays + 2.
  const int plays = loop().playCount();
  game().TriggerPause(true, false);
  game().TriggerPause(false, false);
  EXPECT_EQ(loop().playCount(), plays + 1);
  EXPECT_TRUE(loop().isPlaying());
}

TEST_F(FollowingGuardTest, EnabledBeforeItsSetUpItWarnsAndStandsStill) {
  Step();
  const engine::Vector3 at = guard().transform().position();
  // Enabling comes here without Initialize, which SetUpGuard never does. The guard may not move in
  // the frames that follow.
  guard().setEnabled(true);
  Step(10);
  EXPECT_TRUE(logs.Contains("before it was initialised", engine::LogLevel::Warning));
  EXPECT_EQ(guard().transform().position(), at);
}

// ---- Following ----------------------------------------------------------------------------

TEST_F(FollowingGuardTest, ThePursuersRunCloseBehindTheRunnerAndFollowItsLaneSmoothly) {
  RunWithGuard();
  EXPECT_TRUE(guard().CloseToCharacter());
  EXPECT_FLOAT_EQ(guard().DistanceToCharacter(), guard().distanceToCharacterMin);
  Step(5);
  const engine::Vector3 at = guard().transform().position();
  // The depth is exact, 10 behind the runner, while x is only near: the guard is tied to the
  // runner along the track but eases across it.
  EXPECT_FLOAT_EQ(at.z, RunnerPosition().z - 10);
  // The height comes from where the runner last stood on the ground, not from its present height.
  EXPECT_NEAR(at.y, runner().lastGroundedY, 1e-4);
  EXPECT_NEAR(at.x, RunnerPosition().x, 1e-3);

  Swipe(SwipeDir::Right);
  Step(3);
  // Right is towards larger x, so a smaller x means that the guard is still on its way.
  EXPECT_LT(guard().transform().position().x, RunnerPosition().x) << "it lags behind the lane change";
  Step(60);
  // The right lane lies at x 20. The tolerance is wider than for the depth because the guard nears
  // the lane gradually.
  EXPECT_NEAR(guard().transform().position().x, 20, 0.05);
  EXPECT_FLOAT_EQ(guard().transform().position().z, RunnerPosition().z - 10);
}

TEST_F(FollowingGuardTest, TheLaneMarkerKeepsToTheRunnersLaneAtItsOwnDepth) {
  RunWithGuard();
  GuardSwitchLane& marker = *guard().object().GetComponentInChildren<GuardSwitchLane>();
  Swipe(SwipeDir::Left);
  // The marker takes x and y from the runner but not its depth, so it must not simply be placed at
  // the runner's position.
  Step(60);
  const engine::Vector3 at = marker.transform().position();
  EXPECT_NEAR(at.x, -20, 1e-3);
  EXPECT_NEAR(at.y, RunnerPosition().y, 1e-3);
  EXPECT_NE(at.z, RunnerPosition().z);
}

// ---- Jumps, rolls and lane changes ----------------------------------------------------------

TEST_F(FollowingGuardTest, ARunnerJumpCountsAsAGuardJumpOnlyWithThePursuersWithinTenAndTheyJumpWhenTheyGetThere) {
  // Ten is the last distance that counts as a guard jump, and 10.5 is just past it. The pursuers
  // jump in both cases; only the report differs.
  struct Case {
    float distance;
    int reports;
  };
  for (const Case& c : {Case{10, 1}, Case{10.5f, 0}}) {
    SCOPED_TRACE(c.distance);
    // Each case gets a new scene, so that no jump, speed or report from the case before carries
    // over.
    TearDown();
    SetUp();
    RunWithGuard();
    CloseAt(c.distance);
    // Empties the log of whatever the launch reported, before the jump is counted.
    tasks.Take();
    float jumpedAt = -1, speed = 0;
    // Time and speed are taken inside the event, at the very jump, because both may have moved on
    // by the time Swipe returns.
    auto token = runner().OnJump.Add([&] {
      jumpedAt = engine::Time::time();
      speed = game().CurrentSpeed();
    });
    Swipe(SwipeDir::Up);
    // The handler writes to locals of this pass, so it must not outlive them.
    runner().OnJump.Remove(token);
    // Still -1 if the runner never jumped; the delay worked out below would then mean nothing.
    ASSERT_GE(jumpedAt, 0);
    EXPECT_EQ(GuardJumps(), c.reports);
    ASSERT_TRUE(StepUntil([this] { return guard().VerticalSpeed() > 0; }, 60));
    // The pursuers jump where the runner did, so the delay is distance over speed: 10 behind at a
    // speed of 100 would give 0.1 seconds. The jump is seen only at the end of a frame, hence the
    // tolerance of one and a half frames.
    EXPECT_NEAR(engine::Time::time() - jumpedAt, c.distance / speed, 1.5 * kFrame);
    // StepUntil stops at the first frame with an upward speed, so the full starting value can
    // still be read: 0.7 of the runner's own.
    EXPECT_FLOAT_EQ(guard().VerticalSpeed(), 0.7f * runner().CalculateJumpVerticalSpeed());
    EXPECT_TRUE(clips().IsPlaying("Guard_Jump"));
    Step(10);
    EXPECT_GT(guard().transform().position().y, runner().lastGroundedY + 1);
  }
}

TEST_F(FollowingGuardTest, ARunnerRollDropsThePursuersToTheGroundWhenTheyGetThere) {
  RunWithGuard();
  Swipe(SwipeDir::Down);
  ASSERT_TRUE(StepUntil([this] { return guard().VerticalSpeed() != 0; }, 60));
  // The drop uses the runner's whole jump speed, turned downwards, not the 0.7 of a jump.
  EXPECT_FLOAT_EQ(guard().VerticalSpeed(), -runner().CalculateJumpVerticalSpeed());
  // The pursuers were on the ground already, and the downward speed must not push them below it.
  EXPECT_FLOAT_EQ(guard().transform().position().y, runner().lastGroundedY);
}

TEST_F(FollowingGuardTest, AfterItsSubscriptionsEndARunnerJumpReachesThePursuersNoMore) {
  RunWithGuard();
  // Disabling ends the subscriptions, so the jump gives neither a report nor a vertical speed.
  guard().setEnabled(false);
  tasks.Take();
  Swipe(SwipeDir::Up);
  Step(30);
  EXPECT_EQ(GuardJumps(), 0);
  EXPECT_FLOAT_EQ(guard().VerticalSpeed(), 0);
  // The runner has to land first, or the second swipe might not start a jump.
  ASSERT_TRUE(StepUntil([this] { return runner().IsGrounded.Value(); }, 120));
  // Enabling subscribes again without another Initialize. Exactly one report shows that no
  // subscription was doubled.
  guard().setEnabled(true);
  Step(5);
  Swipe(SwipeDir::Up);
  EXPECT_EQ(GuardJumps(), 1);
}

TEST_F(FollowingGuardTest, LeavingARollBarrierRollsThePursuersThenTheyRunOn) {
  RunWithGuard();
  // The event is raised directly, so no barrier has to be laid on the track.
  runner().OnRollGuard.Raise();
  Step();
  EXPECT_TRUE(clips().IsPlaying("Guard_Roll"));
  // The roll hands over to the run clip after about 0.8 seconds; two frames are added as a margin.
  Step(FramesFor(0.8f) + 2);
  EXPECT_TRUE(clips().IsPlaying("Guard_Run"));
  EXPECT_FALSE(clips().IsPlaying("Guard_Roll"));
}

TEST_F(FollowingGuardTest, ALaneChangeOnTheGroundPlaysTheDodgeAtTheGamesPaceButNotDuringACatch) {
  struct Case {
    SwipeDir swipe;
    const char* dodge;
  };
  for (const Case& c : {Case{SwipeDir::Right, "Guard_DodgeRight"}, Case{SwipeDir::Left, "Guard_DodgeLeft"}}) {
    SCOPED_TRACE(c.dodge);
    TearDown();
    SetUp();
    RunWithGuard();
    float pace = 0;
    // The pace is read as the lane changes, since the game's speed may have changed again once
    // Swipe returns.
    auto token =
        runner().OnChangeTrack.Add([&](BasePlayer::OnChangeTrackDirection) { pace = game().NormalizedGameSpeed(); });
    Swipe(c.swipe);
    runner().OnChangeTrack.Remove(token);
    EXPECT_TRUE(clips().IsPlaying(c.dodge));
    EXPECT_FLOAT_EQ(clips().GetState(c.dodge)->speed(), pace);
    // A pace above 1 makes the check above tell: a clip left at the usual speed of 1 would fail
    // it.
    EXPECT_GT(pace, 1);
    // The first dodge has to be over before the catch, or its clip could still be playing at the
    // last checks.
    Step(60);
    guard().CatchPlayer(false);
    Step();
    // The runner is now in an outer lane, so the swipe goes back towards the middle, where there
    // is a lane to change to.
    Swipe(c.swipe == SwipeDir::Right ? SwipeDir::Left : SwipeDir::Right);
    EXPECT_FALSE(clips().IsPlaying("Guard_DodgeRight"));
    EXPECT_FALSE(clips().IsPlaying("Guard_DodgeLeft"));
  }
}

// ---- Closing in and falling back ----------------------------------------------------------

TEST_F(FollowingGuardTest, ClosingInFromFarShowsThePursuersAndBlendsDistanceAndLoopInOverItsTime) {
  RunWithGuard();
  // The pursuers start at 50 and hidden, so that every later check shows something that CatchUp
  // changed.
  guard().Restart(false);
  EXPECT_FLOAT_EQ(guard().DistanceToCharacter(), 50);
  EXPECT_FALSE(Shown());
  guard().CatchUp();
  EXPECT_TRUE(guard().CloseToCharacter());
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(guard().isShowing);
  EXPECT_TRUE(clips().IsPlaying("Guard_CatchUp"));
  EXPECT_TRUE(loop().isPlaying());
  // Only the range of the pitch is checked, as its exact value may vary from one closing in to the
  // next.
  EXPECT_GE(loop().pitch(), 0.9f);
  EXPECT_LE(loop().pitch(), 1.05f);
  // Midway, both values must lie strictly between their ends, which rules out a jump straight to
  // the goal as well as a blend that never starts.
  Step(FramesFor(0.35f));
  EXPECT_GT(guard().DistanceToCharacter(), 10);
  EXPECT_LT(guard().DistanceToCharacter(), 50);
  EXPECT_GT(loop().volume(), 0);
  EXPECT_LT(loop().volume(), 0.9f);
  // After 0.75 seconds in all the blend is done, and distance and volume sit exactly on 10 and
  // 0.9.
  Step(FramesFor(0.4f));
  EXPECT_FLOAT_EQ(guard().DistanceToCharacter(), 10);
  EXPECT_FLOAT_EQ(loop().volume(), 0.9f);
  Step(FramesFor(0.7f));
  EXPECT_TRUE(clips().IsPlaying("Guard_Run"));
}

TEST_F(FollowingGuardTest, ClosingInWhileCloseDoesNothing) {
  RunWithGuard();
  // RunWithGuard leaves the pursuers close, so this call has to be ignored: no new play, no clip.
  const int plays = loop().playCount();
  guard().CatchUp();
  Step();
  EXPECT_EQ(loop().playCount(), plays);
  EXPECT_FALSE(clips().IsPlaying("Guard_CatchUp"));
  // The flag tells of a closing in, not of being near: it is false here although the pursuers are
  // close.
  EXPECT_FALSE(guard().isShowing);
}

TEST_F(FollowingGuardTest, FallingBackWhileFarChangesNothing) {
  RunWithGuard();
  guard().Restart(false);
  // Shows the pursuers and starts the loop by hand, which does not fit the far state, so that any
  // work done by the fall back would be noticed.
  guard().ShowEnemies(true);
  loop().setVolume(0.5f);
  loop().Play();
  guard().ResetCatchUp();
  // The wait is longer than a whole fall back, so a late fade or hiding would be caught too.
  Step(FramesFor(3.5f));
  EXPECT_FLOAT_EQ(guard().DistanceToCharacter(), 50);
  EXPECT_FLOAT_EQ(loop().volume(), 0.5f);
  EXPECT_TRUE(loop().isPlaying());
  EXPECT_TRUE(Shown());
}

TEST_F(FollowingGuardTest, FallingBackMovesThePursuersFarFadesTheLoopOverTwiceTheTimeThenHidesThem) {
  RunWithGuard();
  ClosedInFromFar();
  ASSERT_FLOAT_EQ(guard().DistanceToCharacter(), 10);
  // The handle tells when the whole sequence is over, which is later than the end of the movement.
  engine::RoutineHandle back = guard().ResetCatchUp();
  // The state changes at once, while the distance still has its way to go.
  EXPECT_FALSE(guard().CloseToCharacter());
  Step(FramesFor(0.75f));
  EXPECT_GT(guard().DistanceToCharacter(), 10);
  EXPECT_LT(guard().DistanceToCharacter(), 50);
  Step(FramesFor(0.8f));
  // By 1.55 seconds the distance has arrived, but the loop fades over twice the time and still
  // sounds. The pursuers are hidden only when it ends.
  EXPECT_FLOAT_EQ(guard().DistanceToCharacter(), 50);
  EXPECT_GT(loop().volume(), 0);
  EXPECT_TRUE(back.IsRunning());
  EXPECT_TRUE(Shown());
  ASSERT_TRUE(StepUntil([&] { return !back.IsRunning(); }, FramesFor(2)));
  EXPECT_FLOAT_EQ(loop().volume(), 0);
  EXPECT_FALSE(loop().isPlaying());
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(guard().isShowing);
}

TEST_F(FollowingGuardTest, WhenTheRunIsLostThePursuersStayInSightAfterFallingBack) {
  RunWithGuard();
  ClosedInFromFar();
  // A critical hit ends the run. The fall back still stops the loop, but must leave the pursuers
  // visible.
  runner().NotifyOnCriticalHit(BasePlayer::CriticalHitType::HitObstacle);
  ASSERT_TRUE(game().IsDead());
  // Half a second for the distance makes one second for the loop, well within the two allowed
  // below.
  engine::RoutineHandle back = guard().ResetCatchUp(0.5f);
  ASSERT_TRUE(StepUntil([&] { return !back.IsRunning(); }, FramesFor(2)));
  EXPECT_FALSE(loop().isPlaying());
  EXPECT_TRUE(Shown());
}

TEST_F(FollowingGuardTest, ARestartStopsTheTweensAndPutsThePursuersCloseOrFar) {
  RunWithGuard();
  guard().Restart(false);
  guard().CatchUp();
  // Five frames leave the closing in under way, so the restart has a tween to stop.
  Step(5);
  guard().Restart(false);
  // Waits past the end of that tween; had it lived on, the distance would be 10 by now.
  Step(FramesFor(1));
  EXPECT_FLOAT_EQ(guard().DistanceToCharacter(), 50) << "the closing-in tween was stopped";
  guard().Restart(true);
  EXPECT_TRUE(guard().CloseToCharacter());
  EXPECT_FLOAT_EQ(guard().DistanceToCharacter(), 10);
}

// ---- The proximity loop and pauses ----------------------------------------------------------

TEST_F(FollowingGuardTest, APauseHoldsThePlayingLoopAndTheResumePlaysItEvenWhenItWasSilentBefore) {
  RunWithGuard();
  struct Case {
    bool playingBefore;
  };
  for (const Case& c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.playingBefore);
    if (c.playingBefore)
      loop().Play();
    else
      loop().Stop();
    // A loop that was silent is not marked as paused by its source, yet the guard still notes the
    // pause for itself.
    game().TriggerPause(true, false);
    EXPECT_TRUE(guard().IsPausedLoop());
    EXPECT_FALSE(loop().isPlaying());
    EXPECT_EQ(loop().isPaused(), c.playingBefore);
    game().TriggerPause(false, false);
    EXPECT_FALSE(guard().IsPausedLoop());
    // The guard's own note decides, so the loop plays after the resume in both cases.
    EXPECT_TRUE(loop().isPlaying());
  }
  // A resume without a pause before it leaves the loop alone.
  loop().Stop();
  // Here no pause was noted, so the resume has nothing to answer.
  game().TriggerPause(false, false);
  EXPECT_FALSE(loop().isPlaying());
}

// ---- The catch ------------------------------------------------------------------------------

TEST_F(FollowingGuardTest, TheCatchSceneIsTheDebugOneThenTheDoubleStumbleOneUnlessRandomIsAsked) {
  RunWithGuard();
  // Both numbers pick a catch scene, 0 for caught1 and 1 for caught2. One that fits no scene, such
  // as -1, 2 or 7, counts as not set: {7, 1, false} passes over the 7 and gives caught2. Asking
  // for random skips the double stumble choice but not the debug one.
  struct Case {
    int debug, doubleStumble;
    bool random;
    std::set<std::string> scenes;  // the runner's catch clips that may come
  };
  const Case cases[] = {
      {-1, -1, false, {"caught1", "caught2"}},
      {-1, 1, false, {"caught2"}},
      {-1, 1, true, {"caught1", "caught2"}},
      {0, 1, false, {"caught1"}},
      {0, 1, true, {"caught1"}},
      {7, 1, false, {"caught2"}},
      {-1, 2, false, {"caught1", "caught2"}},
  };
  std::set<std::string> seen;
  auto token = guard().OnCatchPlayer.Add([&](const std::string& clip, float, float) { seen.insert(clip); });
  for (const Case& c : cases) {
    guard().debugCatchAnimationToPlay = c.debug;
    guard().doubleStumbleCatchAnimationToPlay = c.doubleStumble;
    seen.clear();
    // A free choice must bring both clips, so one catch would not do. Forty make it very unlikely
    // that either is left out by chance.
    for (int i = 0; i < 40; ++i) guard().CatchPlayer(c.random);
    EXPECT_EQ(seen, c.scenes) << c.debug << " " << c.doubleStumble << " " << c.random;
  }
  // The handler refers to the local set, so it is taken off before the set goes.
  guard().OnCatchPlayer.Remove(token);
}

TEST_F(FollowingGuardTest, TheCatchTellsItsClipAndTimesStopsTheLoopAndBringsThePursuersOntoTheRunner) {
  // In the menu the runner stands still, so the place where the pursuers arrive can be compared
  // with it frames later.
  MenuWithGuard();
  loop().Play();
  // Fixes the scene, so that the runner's caught1 and the guard's Guard_Catch1 can be expected as
  // a pair.
  guard().debugCatchAnimationToPlay = 0;
  std::string clip;
  float catchUp = -1, wait = -1;
  guard().OnCatchPlayer.Add([&](const std::string& c, float t, float w) {
    clip = c;
    catchUp = t;
    wait = w;
  });
  guard().CatchPlayer(false);
  EXPECT_EQ(clip, "caught1");
  // This comes to 0.4 seconds, which is also how long the test waits below for the pursuers to
  // arrive.
  EXPECT_FLOAT_EQ(catchUp, 10.0f / 25);
  EXPECT_FLOAT_EQ(wait, 1.5f);
  // The state and the silence come within the call itself; the guard's clip is checked a frame
  // later.
  EXPECT_TRUE(guard().Caught());
  EXPECT_FALSE(loop().isPlaying());
  Step();
  EXPECT_TRUE(clips().IsPlaying("Guard_Catch1"));
  Step(FramesFor(catchUp) + 1);
  ExpectPursuersOnTheRunner();
  // Showing the pursuers again also clears the caught state.
  guard().ShowEnemies(true);
  EXPECT_FALSE(guard().Caught());
}

TEST_F(FollowingGuardTest, NoCatchDuringASpringJumpAndNoneWithoutCatchScenes) {
  RunWithGuard();
  int catches = 0;
  guard().OnCatchPlayer.Add([&](const std::string&, float, float) { ++catches; });
  loop().Play();
  game().StartSpringJump(false);
  ASSERT_TRUE(game().IsInSpringJumpMode());
  // The catch is refused as a whole: no event, no state, and the loop plays on.
  guard().CatchPlayer(true);
  EXPECT_EQ(catches, 0);
  EXPECT_FALSE(guard().Caught());
  EXPECT_TRUE(loop().isPlaying());

  TearDown();
  SetUp();
  RunWithGuard();
  // The new scene has a new guard, so the counter has to subscribe again. It still stands at
  // nought from the first half.
  guard().OnCatchPlayer.Add([&](const std::string&, float, float) { ++catches; });
  // Without scenes there is nothing to choose from, and the catch must end in an error message
  // before it changes any state.
  guard().caughtPair.clear();
  guard().CatchPlayer(false);
  EXPECT_EQ(catches, 0);
  EXPECT_FALSE(guard().Caught());
  EXPECT_TRUE(logs.Contains("no catch scene", engine::LogLevel::Error));
}

// ---- The endings, the intro and the model roots ---------------------------------------------

TEST_F(FollowingGuardTest, AtATrainHitThePursuersReachTheRunnerFallAndTheRunnerSinks) {
  MenuWithGuard();
  loop().Play();
  // With the guard disabled its following no longer moves the pursuers, yet the sequence has to
  // run to its end.
  guard().setEnabled(false);
  guard().HitByTrainSequence();
  EXPECT_FALSE(loop().isPlaying());
  Step(FramesFor(0.2f) + 1);
  ExpectPursuersOnTheRunner();
  // The pursuers are already on the runner, but their fall starts about a tenth of a second later.
  EXPECT_FALSE(clips().IsPlaying(FollowingGuard::kDeathMovingClip));
  Step(FramesFor(0.1f) + 1);
  EXPECT_TRUE(clips().IsPlaying(FollowingGuard::kDeathMovingClip));
  const engine::Vector3 before = RunnerPosition();
  // Another short wait comes before the sinking, which takes a second and ends at height -5 with x
  // unchanged.
  Step(FramesFor(0.1f) + 1);
  Step(FramesFor(1) + 2);
  EXPECT_FLOAT_EQ(RunnerPosition().y, -5);
  EXPECT_FLOAT_EQ(RunnerPosition().x, before.x);
}

TEST_F(FollowingGuardTest, AFallIntoWaterBringsThePursuersToTheRunnerThenPlaysTheirWaterClip) {
  MenuWithGuard();
  loop().Play();
  guard().setEnabled(false);
  guard().FallIntoWater();
  EXPECT_FALSE(loop().isPlaying());
  // The water clip starts on arrival, with no further wait like the one at the train hit.
  Step(FramesFor(0.2f) + 2);
  EXPECT_TRUE(clips().IsPlaying(FollowingGuard::kFallIntoWaterClip));
  ExpectPursuersOnTheRunner();
}

TEST_F(FollowingGuardTest, TheIntroPosesThePursuersAtTheStartAndTheModelRootsGoBackToTheirPlaces) {
  Step();
  // The guard is set up but not enabled, so following cannot pull it away from the intro's place.
  guard().Initialize();
  guard().PlayIntro();
  EXPECT_EQ(guard().transform().position(), engine::Vector3(0, 0, -6));
  // For the intro all pursuers stand on the guard's own origin, which is why their places have to
  // be given back afterwards.
  for (const auto& enemy : guard().enemies) EXPECT_EQ(enemy->transform().localPosition(), engine::Vector3());
  Step();
  EXPECT_TRUE(clips().IsPlaying("Guard_Intro"));
  Step(FramesFor(1.2f));
  EXPECT_TRUE(clips().IsPlaying("Guard_Run"));
  guard().ResetModelRootPosition();
  // The second pursuer returns to its own offset from the guard.
  EXPECT_EQ(guard().enemies[1]->transform().localPosition(), engine::Vector3(5, 0, -4));
}

TEST_F(FollowingGuardTest, ARandomClipNameComesFromItsSetAndAnEmptyOrMissingSetGivesNone) {
  const FollowingGuard::Clips empty;
  // A set of one makes the random choice certain, so the name can be checked.
  const FollowingGuard::Clips one = {engine::AnimationClip::Create("only", 1)};
  // A missing set is a null pointer and gives the same result as an empty one, so callers need not
  // tell them apart.
  EXPECT_EQ(FollowingGuard::ReturnRandomAnimations(nullptr), "");
  EXPECT_EQ(FollowingGuard::ReturnRandomAnimations(&empty), "");
  EXPECT_EQ(FollowingGuard::ReturnRandomAnimations(&one), "only");
}

}  // namespace
}  // namespace testsupport
