// Run core tests: the player's runner beside its contacts: the lane task report, stumble timers,
// the one-way block, checkpoints and revive placement, the jump out of water, sprint and the
// glance back.
#include <cmath>
#include <string>
#include <vector>

#include "content/GameLayers.h"
#include "core/ProfileLink.h"
#include "core/RunTestBase.h"
#include "engine/Colliders.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "world/Track.h"
#include "world/TrackPiece.h"
#include "world/powerups/Helmet.h"

namespace testsupport {
namespace {

using engine::Vector3;
using Side = BasePlayer::StumbleHorizontalHit;

class CharacterTest : public RunTest {
 protected:
  // The handlers are added only after the launch and a few steps, so both lists hold just what the
  // test itself causes.
  void SetUp() override {
    RunTest::SetUp();
    LaunchIntoRun();
    Step(5);
    runner().OnStumble.Add([this](BasePlayer::StumbleType type, Side side, BasePlayer::StumbleVerticalHit,
                                  const std::string& name) { stumbles.push_back({type, side, name}); });
    runner().OnEndStumble.Add([this] { endStumbleTimes.push_back(engine::Time::time()); });
  }

  static float LaneTime() { return 30.0f / 110.0f; }
  static float Now() { return engine::Time::time(); }
  // Rounding to the nearest step keeps float error from losing a frame: a quotient of 29.9999
  // gives 30 steps, not 29.
  void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }
  // Moves one lane per pass and lets each change finish before asking for the next, because a
  // change asked for during another is buffered. The loop ends only when the lane is reached, so
  // it must not be called where lane changes are refused, as inside a one-way passage.
  void MoveToLane(int lane) {
    while (runner().TrackIndex() != lane) {
      runner().ChangeTrack(lane > runner().TrackIndex() ? 1 : -1, LaneTime());
      Step(25);
    }
  }
  void Stumble() {
    // This goes through the runner's own handling, which can refuse the stumble, unlike a bare
    // notification to the listeners.
    runner().HandleStumble(BasePlayer::StumbleType::Normal, Side::Center, BasePlayer::StumbleVerticalHit::Lower,
                           "bush");
  }

  struct StumbleSeen {
    BasePlayer::StumbleType type;
    Side side;
    std::string name;
  };
  std::vector<StumbleSeen> stumbles;
  std::vector<float> endStumbleTimes;
};

TEST_F(CharacterTest, ALaneChangeReportsTheWholeSecondsSpentInOneLane) {
  std::vector<std::pair<TaskTarget, int>> reports;
  std::vector<TaskTarget> dropped;
  ProfileLink::hooks().PlayerDidThis = [&](TaskTarget target, int magnitude, int ignore) {
    EXPECT_EQ(ignore, -1);
    reports.emplace_back(target, magnitude);
  };
  ProfileLink::hooks().RemoveProgressForThis = [&](TaskTarget target) { dropped.push_back(target); };
  // The stay is cut down to whole seconds, not rounded: 7.9 seconds reports 7. The second change
  // follows without a step between, so it reports 0, which also shows that the first one restarted
  // the stamp.
  runner().sameLaneTimeStamp = Now() - 7.9f;
  runner().ChangeTrack(+1, LaneTime());
  runner().ChangeTrack(-1, LaneTime());
  const std::vector<std::pair<TaskTarget, int>> expected{{TaskTarget::StayInOneLane, 7},
                                                         {TaskTarget::StayInOneLane, 0}};
  EXPECT_EQ(reports, expected);
  // Each change also clears the target's progress, so separate stays do not add up.
  EXPECT_EQ(dropped, (std::vector{TaskTarget::StayInOneLane, TaskTarget::StayInOneLane}));
  EXPECT_FLOAT_EQ(runner().sameLaneTimeStamp, Now());
}

// ---- Stumbles -----------------------------------------------------------------------------------

TEST_F(CharacterTest, TheFirstStumbleTimerToRunOutEndsTheStumbling) {
  // With the first stumble at 0 seconds, the stop comes at 1 and the second stumble at 2. The
  // first timer, due at 5, ends the second stumble after only 3 seconds.
  const float first = Now();
  Stumble();
  EXPECT_TRUE(runner().IsStumbling());
  // The board stops the stumble; its timer runs on.
  StepSeconds(1);
  runner().StopStumble();
  StepSeconds(1);
  Stumble();
  ASSERT_TRUE(StepUntil([&] { return !runner().IsStumbling(); }, 600));
  EXPECT_NEAR(Now() - first, 5, 2 * kFrame);
  // One end comes from StopStumble at 1 second, the other from the first timer at 5.
  ASSERT_EQ(endStumbleTimes.size(), 2u);
  // The second timer still runs out and says so.
  StepSeconds(2.1f);
  // The second timer is due at 7 seconds, and the wait above reaches about 7.1. Its end is
  // announced although the runner is no longer stumbling, so listeners must cope with an end that
  // has no stumble left.
  EXPECT_EQ(endStumbleTimes.size(), 3u);
  EXPECT_FALSE(runner().IsStumbling());
}

TEST_F(CharacterTest, AStumbleTimerOfThePreviousRunCannotEndAStumbleOfTheNext) {
  const float oldStumble = Now();
  Stumble();
  StepSeconds(2);
  game().StartNewRun();
  ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, 600));
  EXPECT_FALSE(runner().IsStumbling());
  // The new run must be under way before the old timer's due time of 5 seconds, or the test would
  // not show that the timer was dropped.
  ASSERT_LT(Now(), oldStumble + 4.5f);
  const float newStumble = Now();
  Stumble();
  // Steps to half a second past the old timer's due time. The new stumble began at least 2 seconds
  // after the old one, so its own timer is not due before 7 and the runner must still be
  // stumbling.
  StepSeconds(oldStumble + 5.5f - Now());
  EXPECT_TRUE(runner().IsStumbling());
  // The restart drops the old stumble silently: neither it nor the old timer announces an end.
  EXPECT_TRUE(endStumbleTimes.empty());
  ASSERT_TRUE(StepUntil([&] { return !runner().IsStumbling(); }, 600));
  EXPECT_NEAR(Now() - newStumble, 5, 2 * kFrame);
}

TEST_F(CharacterTest, StopStumbleEndsAtOnceAndStumblesAreIgnoredInTheRaceAndInFlight) {
  Stumble();
  runner().StopStumble();
  EXPECT_FALSE(runner().IsStumbling());
  EXPECT_EQ(endStumbleTimes.size(), 1u);
  stumbles.clear();

  game().StartFlypack();
  // Tried once straight after the start call, before any step, and again below when the flight
  // mode is confirmed; the stumble is refused both times.
  Stumble();
  EXPECT_FALSE(runner().IsStumbling());
  Step(3);
  ASSERT_TRUE(game().IsInFlypackMode());
  Stumble();
  EXPECT_FALSE(runner().IsStumbling());
  // The flight lands by itself.
  ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, 600));
  // The game is back in running mode, so this setting alone is what makes the next stumble be
  // ignored.
  game().SetGameManager(false);
  Stumble();
  EXPECT_FALSE(runner().IsStumbling());
  // A refused stumble must not reach the listeners either, beyond leaving the state unchanged.
  EXPECT_TRUE(stumbles.empty());
}

// ---- Lane rules -----------------------------------------------------------------------------------

TEST_F(CharacterTest, InsideAOneWayPassageLaneChangesAreRefusedWithASideStumble) {
  struct Case {
    int lane;
    int swipe;
    bool stumbles;
    Side side;
  };
  // From a side lane, a swipe towards the centre is refused with a stumble whose side is that of
  // the runner's lane, not of the swipe: lane 2 swiping left gives Right. A swipe out of the
  // centre lane is refused without one.
  const Case cases[] = {{2, -1, true, Side::Right}, {0, +1, true, Side::Left}, {1, +1, false, Side::Center}};
  for (const Case& c : cases) {
    MoveToLane(c.lane);
    stumbles.clear();
    const engine::Bounds r = runner().characterCollider->bounds();
    // The passage in the centre lane, reaching over the whole road.
    engine::SceneObject& passage = engine::SceneObject::Create("OneWay");
    passage.setTag("OneWay");
    // Height and depth follow the runner's collider so the two overlap at once. The box is 70 wide
    // and spans x from -35 to 35, which covers the lane centres at -20, 0 and 20.
    passage.transform().setPosition({0, r.center.y, r.center.z});
    passage.AddComponent<engine::BoxCollider>(Vector3(70, 30, 40)).setIsTrigger(true);
    Step();
    ASSERT_EQ(runner().onewayId, 1);
    runner().ChangeTrack(c.swipe, LaneTime());
    // Long enough for an allowed change to finish, so an unchanged lane means it was refused and
    // not merely still under way.
    Step(25);
    EXPECT_EQ(runner().TrackIndex(), c.lane) << c.lane;
    ASSERT_EQ(stumbles.size(), c.stumbles ? 1u : 0u) << c.lane;
    if (c.stumbles) {
      EXPECT_EQ(stumbles[0].type, BasePlayer::StumbleType::Side);
      EXPECT_EQ(stumbles[0].side, c.side);
      EXPECT_EQ(stumbles[0].name, "side");
    }
    passage.transform().setPosition({0, -500, 0});
    Step();
    // The passage must really be left before the next case, since MoveToLane would otherwise keep
    // asking for a change that is refused.
    ASSERT_FALSE(runner().isInOneway);
    runner().StopStumble();
  }
}

TEST_F(CharacterTest, NoJumpOnStairs) {
  // Only the stair flag differs between the two calls, with no step in between, so the first
  // refusal can have no other cause.
  scene.running->inStair = true;
  runner().Jump();
  EXPECT_FALSE(runner().IsJumping());
  scene.running->inStair = false;
  runner().Jump();
  EXPECT_TRUE(runner().IsJumping());
}

// ---- Revive placement and checkpoints -----------------------------------------------------------

TEST_F(CharacterTest, ARevivePlacesTheRunnerInTheLaneOfTheLastCheckpointPassed) {
  TrackPiece* piece = runner().OnTrackPiece();
  ASSERT_NE(piece, nullptr);
  // Checkpoint distances count from the start of the piece. With the runner 10 into it, the list
  // below holds points at 0, 5 and 60: the one at 5 is the last passed, so its lane 2 wins over
  // the lane 0 points on either side.
  const float along = runner().z - piece->WorldZ();
  ASSERT_GT(along, 2);
  // Passed: lane 0 then lane 2; still ahead: lane 0.
  piece->CheckPoints = {{0, 0}, {2, along / 2}, {0, along + 50}};
  // Cut a change to the left lane short.
  runner().ChangeTrack(-1, LaneTime());
  // Three steps leave the lane change unfinished, so the placement has to cancel it as well as set
  // the lane.
  Step(3);
  runner().MoveCharacterToRevivePosition();
  EXPECT_EQ(runner().TrackIndex(), 2);
  EXPECT_EQ(runner().TrackIndexTarget(), 2);
  EXPECT_FLOAT_EQ(runner().TrackIndexPosition(), 2);
  EXPECT_EQ(runner().TrackMovement(), 0);
  // The runner's own x counts from the left lane, 20 per lane, so lane 2 is 40. The world position
  // is centred on the road, which makes the same place 20.
  EXPECT_FLOAT_EQ(runner().x, 40);
  EXPECT_NEAR(RunnerPosition().x, 20, 1e-3f);
  EXPECT_NEAR(RunnerPosition().y, 15, 1);
  // A leftover of the interrupted change would pull the runner away during these steps.
  Step(30);
  EXPECT_EQ(runner().TrackIndex(), 2);
  EXPECT_NEAR(RunnerPosition().x, 20, 1e-3f);
}

TEST_F(CharacterTest, WithoutACheckpointTheRevivePositionChangesNothing) {
  ASSERT_NE(runner().OnTrackPiece(), nullptr);
  runner().OnTrackPiece()->CheckPoints.clear();
  const Vector3 before = RunnerPosition();
  runner().MoveCharacterToRevivePosition();
  EXPECT_EQ(RunnerPosition(), before);
  // The second way to have no checkpoint: no piece under the runner at all. Both must leave the
  // position exactly as it was.
  runner().OnTrackPiece(nullptr);
  runner().MoveCharacterToRevivePosition();
  EXPECT_EQ(RunnerPosition(), before);
  EXPECT_EQ(runner().TrackIndex(), 1);
}

TEST_F(CharacterTest, AReviveDuringALaneChangeSettlesInTheTargetLane) {
  int changes = 0;
  runner().OnChangeTrack.Add([&](BasePlayer::OnChangeTrackDirection) { ++changes; });
  runner().ChangeTrack(+1, LaneTime());
  Step(3);
  runner().ChangeTrack(+1, LaneTime());  // a buffered second lane, dropped by the revive
  Stumble();
  const float now = Now();
  // The revive finishes the change already begun, from lane 1 to lane 2, instead of returning to
  // the old lane. It also ends the stumble with one announcement and puts the glance back off by 5
  // seconds.
  runner().HandleRevive();
  EXPECT_EQ(runner().TrackIndex(), 2);
  EXPECT_EQ(runner().TrackIndexTarget(), 2);
  EXPECT_FLOAT_EQ(runner().TrackIndexPosition(), 2);
  EXPECT_EQ(runner().TrackMovement(), 0);
  EXPECT_FLOAT_EQ(runner().x, 40);
  EXPECT_FALSE(runner().IsStumbling());
  EXPECT_EQ(endStumbleTimes.size(), 1u);
  EXPECT_FLOAT_EQ(runner().nextTimeCanBackRun, now + 5);
  Step(30);
  EXPECT_EQ(runner().TrackIndex(), 2);
  EXPECT_NEAR(RunnerPosition().x, 20, 1e-3f);
  // Only the first change was announced; neither the settling nor the dropped second request
  // raises the event again.
  EXPECT_EQ(changes, 1);
  // The next swipe starts from the settled lane.
  runner().ChangeTrack(-1, LaneTime());
  Step(25);
  EXPECT_EQ(runner().TrackIndex(), 1);
  EXPECT_NEAR(RunnerPosition().x, 0, 1e-3f);
}

TEST_F(CharacterTest, TheCheckpointMoveSlidesTheRunnerBackAndRunsOn) {
  MoveToLane(2);
  float announced = 0;
  int resumed = 0;
  runner().OnTutorialMoveBackToCheckPoint.Add([&](float duration) { announced = duration; });
  runner().OnTutorialStartFromCheckPoint.Add([&] { ++resumed; });
  const float startZ = runner().z;
  // The start must be far enough along for the later limits to mean something. From 100, the
  // runner has to be below 75 after half a second and below 10 at the end.
  ASSERT_GT(startZ, 50);
  runner().SetBackToCheckPoint(1.0f);
  EXPECT_FLOAT_EQ(announced, 1.0f);
  EXPECT_TRUE(runner().stopColliding);
  EXPECT_FALSE(scene.controller->enabled());
  EXPECT_FALSE(game().IsInRunningMode());
  // The lane index is already the centre one when the move begins, while the runner still has to
  // slide there.
  EXPECT_EQ(runner().TrackIndex(), 1);
  // Contacts are ignored on the way.
  const engine::Bounds r = runner().characterCollider->bounds();
  engine::SceneObject& o = engine::SceneObject::Create("Obstacle");
  o.setTag("HitTrain");
  o.setLayer(gamelayers::Obstacle);
  // The box is 20 deep and centred 8 past the runner's front, so it reaches 2 back into the
  // runner. Contact exists from the start, and only the ignored collisions keep it from counting.
  o.transform().setPosition({r.center.x, r.center.y, r.Max().z + 8});
  o.AddComponent<engine::BoxCollider>(Vector3(16, 4, 20));
  StepSeconds(0.5f);
  EXPECT_LT(runner().z, startZ * 0.75f);
  EXPECT_EQ(resumed, 0);
  // Colliding, the controller and the running mode come back together with the resume event, so
  // they are checked as soon as it has been raised.
  ASSERT_TRUE(StepUntil([&] { return resumed == 1; }, 90));
  EXPECT_FALSE(runner().stopColliding);
  EXPECT_TRUE(scene.controller->enabled());
  EXPECT_TRUE(game().IsInRunningMode());
  EXPECT_LT(runner().z, 10);
  Step(5);
  EXPECT_NEAR(RunnerPosition().x, 0, 1e-3f);
  EXPECT_TRUE(stumbles.empty());
}

TEST_F(CharacterTest, TheDyingFallNeverRisesAndTheBoardJumpsOutOfWater) {
  // An upward speed is cut to 0 at once, while a downward one keeps growing under the gravity of
  // 200 per second squared.
  runner().verticalSpeed = 50;
  runner().MoveWithGravity();
  EXPECT_FLOAT_EQ(runner().verticalSpeed, 0);
  runner().verticalSpeed = -10;
  runner().MoveWithGravity();
  EXPECT_NEAR(runner().verticalSpeed, -10 - 200 * kFrame, 1e-3f);

  scene.helmet->OnJumpFromWater.Raise();
  EXPECT_TRUE(runner().IsJumping());
  EXPECT_FALSE(runner().IsFalling());
  // This is the take-off speed that reaches a height of 60 under gravity 200: the root of 24000,
  // about 154.9.
  EXPECT_NEAR(runner().verticalSpeed, std::sqrt(2.0f * 60 * 200), 1e-3f);
}

// ---- Sprint, restart, glance back -----------------------------------------------------------------

TEST_F(CharacterTest, ARaceSprintStartsAndEndsWhenTheSpeedHasWoundDown) {
  game().SetGameManager(false);
  int starts = 0, ends = 0, speedUps = 0;
  runner().OnSprintStart.Add([&] { ++starts; });
  runner().OnSprintEnd.Add([&] { ++ends; });
  runner().OnSpeedUpStart.Add([&] { ++speedUps; });
  runner().HandleSprintStart();
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(runner().isInSprint);
  // A speed-up zone is ignored while sprinting.
  const engine::Bounds r = runner().characterCollider->bounds();
  engine::SceneObject& zone = engine::SceneObject::Create("speedup");
  // Only the object's name and layer mark it as a speed-up zone here; it carries no tag.
  zone.setLayer(gamelayers::Obstacle);
  zone.transform().setPosition(r.center);
  zone.AddComponent<engine::BoxCollider>(Vector3(10, 20, 40)).setIsTrigger(true);
  Step();
  EXPECT_EQ(speedUps, 0);
  // This call only begins the wind-down. The end event comes later, once the speed has dropped,
  // hence the long wait.
  runner().HandleSprintEnd();
  ASSERT_TRUE(StepUntil([&] { return ends == 1; }, 1200));
  EXPECT_FALSE(runner().isInSprint);
}

TEST_F(CharacterTest, ARestartClearsTheSectionsAndTheRunFlags) {
  // The flags are set by hand, without their start events, so what is tested is the clearing by
  // Restart alone.
  runner().isInSprint = true;
  runner().ishaloing = true;
  runner().isInOneway = runner().isInsideOmbrel = runner().isInsideUnderpass = true;
  runner().onewayId = 2;
  int sprintEnds = 0, speedUpEnds = 0, haloEnds = 0;
  runner().OnSprintEnd.Add([&] { ++sprintEnds; });
  runner().OnSpeedUpEnd.Add([&] { ++speedUpEnds; });
  runner().OnHaloEnd.Add([&] { ++haloEnds; });
  runner().Restart();
  EXPECT_FALSE(runner().isInSprint || runner().ishaloing || runner().isInOneway || runner().IsInsideOmbrel() ||
               runner().IsInsideUnderpass());
  EXPECT_EQ(runner().onewayId, -1);
  EXPECT_EQ(runner().OnTrackPiece(), nullptr);
  EXPECT_EQ(sprintEnds, 1);
  // The speed-up end is announced although no speed-up was started here, so its listeners must
  // accept an end without a start.
  EXPECT_EQ(speedUpEnds, 1);
  EXPECT_EQ(haloEnds, 1);
  EXPECT_FLOAT_EQ(runner().sameLaneTimeStamp, Now());
  // A restart holds the glance back off for 10 seconds, twice as long as a revive or a lane change
  // does.
  EXPECT_FLOAT_EQ(runner().nextTimeCanBackRun, Now() + 10);
}

class GlanceBackTest : public CharacterTest {
 protected:
  std::vector<float> Glances(float seconds) {
    std::vector<float> at;
    runner().OnBackRun.Add([&at] { at.push_back(engine::Time::time()); });
    StepSeconds(seconds);
    return at;
  }
};

TEST_F(GlanceBackTest, AnIdleRunnerGlancesBackAfterTheAllowedTimeAndThenEveryFifteenSeconds) {
  ASSERT_FALSE(scene.track->IsRunningOnTutorialTrack());
  // Some time has passed since the restart, so its moment is worked back from the allowed time,
  // which the restart set 10 seconds ahead.
  const float restart = runner().nextTimeCanBackRun - 10;
  // Glances are expected 10 and 25 seconds after the restart and the next would be at 40, so
  // stopping at 26 must give exactly two.
  const std::vector<float> at = Glances(restart + 26 - Now());
  ASSERT_EQ(at.size(), 2u);
  EXPECT_NEAR(at[0] - restart, 10, 2 * kFrame);
  EXPECT_NEAR(at[1] - at[0], 15, 2 * kFrame);
}

TEST_F(GlanceBackTest, NoGlanceWhileTheBoardRuns) {
  scene.helmet->isActive = true;
  // Thirty seconds is long enough for an idle runner to glance at least once, so an empty list is
  // down to the board.
  EXPECT_TRUE(Glances(30).empty());
}

TEST_F(GlanceBackTest, ALaneChangePutsTheGlanceOffForFiveSeconds) {
  const float restart = runner().nextTimeCanBackRun - 10;
  // One second before the glance is allowed. The change at 9 seconds moves it from 10 to 14, and
  // the 8 seconds watched end at 17, well before another would follow.
  StepSeconds(restart + 9 - Now());
  runner().ChangeTrack(+1, LaneTime());
  const float changed = Now();
  const std::vector<float> at = Glances(8);
  ASSERT_EQ(at.size(), 1u);
  EXPECT_NEAR(at[0] - changed, 5, 2 * kFrame);
}

// ---- The train-jump sampling -----------------------------------------------------------------------

TEST_F(CharacterTest, ASampledJumpOverATrainIsReportedOnLandingOnTheGround) {
  int overTrain = 0;
  runner().OnJumpOverTrain.Add([&] { ++overTrain; });
  auto jumpOver = [&](bool train) {
    const Vector3 at = RunnerPosition();
    if (train) {
      // Low enough for the jump to clear it.
      engine::SceneObject& o = engine::SceneObject::Create("Train");
      o.setTag("HitTrain");
      o.setLayer(gamelayers::Obstacle);
      // The box stands on the ground and is 5 high, covering 15 to 45 ahead of the take-off point,
      // so the sampling has a train to find below the jump.
      o.transform().setPosition({at.x, 2.5f, at.z + 30});
      o.AddComponent<engine::BoxCollider>(Vector3(16, 5, 30));
    }
    runner().Jump();
    ASSERT_TRUE(runner().IsJumping());
    // Armed by hand at the take-off: nothing in the run arms it.
    runner().startedJumpFromGround = true;
    // The result stays set after a landing, as the check below shows, so it has to be cleared here
    // or the second jump would inherit the first one's train.
    runner().trainJump = false;
    runner().trainJumpSampleZ = at.z;
    // This flag drops when the jump has landed, so it marks the moment when the result is final
    // and the event has been raised.
    ASSERT_TRUE(StepUntil([&] { return !runner().startedJumpFromGround; }, 300));
    EXPECT_EQ(runner().trainJump, train);
  };
  jumpOver(true);
  EXPECT_EQ(overTrain, 1);
  Step(5);
  // A jump over open ground must leave the count at 1, which shows that landing alone does not
  // raise the event.
  jumpOver(false);
  EXPECT_EQ(overTrain, 1);
}

}  // namespace
}  // namespace testsupport
