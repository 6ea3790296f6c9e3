// Moving obstacles: trains that meet the runner at their anchor, braking trains, the pass sound
// through pause, crash and revive, the lane swing, the mirror and the trigger ahead of an object.
#include <gtest/gtest.h>

#include <cmath>

#include "TrackScene.h"
#include "core/util/TriggerRelay.h"
#include "engine/Animation.h"
#include "world/Mirror.h"
#include "world/MoveRecycle.h"
#include "world/MovingTrain.h"
#include "world/TriggerOAnimation.h"

namespace {

// Drives each obstacle by hand: a test builds it between Begin and End, lays it with Activate
// through its TrackObject, then moves the runner or steps frames and reads back where the obstacle
// stands. SetUp makes the track and the runner and steps once; the train tests count on that
// runner starting at z 0. A train's expected place follows from anchor + speed * (anchor -
// runner), so moving the runner is what moves the train.
class MovingObjectsTest : public tracktest::TrackSceneTest {
 protected:
  void SetUp() override {
    TrackSceneTest::SetUp();
    Begin();
    track = &MakeTrack();
    runner = &MakeRunner();
    End();
    Step();
  }
  // The fields are set before End because the train's setup has read them by the time End returns:
  // a bad speed is already logged there. The anchor stays at anchorZ while its child "Train" does
  // the moving. The trigger box is 120 long with its centre at 60, so it starts at the anchor and
  // reaches away from the runner.
  MovingTrain& Train(float anchorZ, bool willStop = false, int distanceWhenStop = 0, float speed = 1) {
    Begin();
    engine::SceneObject& anchor = engine::SceneObject::Create("anchor");
    anchor.transform().setPosition({0, 0, anchorZ});
    anchor.AddComponent<engine::BoxCollider>(engine::Vector3(16, 32, 120), engine::Vector3(0, 16, 60)).setIsTrigger(true);
    engine::SceneObject& body = engine::SceneObject::Create("Train", &anchor);
    body.AddComponent<engine::Body>();
    anchor.AddComponent<TrackObject>();
    MovingTrain& t = anchor.AddComponent<MovingTrain>();
    t.willStop = willStop;
    t.distanceWhenStop = distanceWhenStop;
    t.trainCount = 2;
    t.speed = speed;
    t.trianPassClip = engine::AudioClip::Create("pass", 4);
    End();
    return t;
  }
  // The result of GetComponent is dereferenced unchecked, so the component passed in must share
  // its object with a TrackObject.
  static TrackObject& Notices(engine::Component& c) { return *c.GetComponent<TrackObject>(); }
  float TrainZ(MovingTrain& t) { return t.Train()->position().z; }

  Track* track = nullptr;
  Character* runner = nullptr;
};

TEST_F(MovingObjectsTest, ATrainLaidAheadMeetsTheRunnerAtItsAnchor) {
  MovingTrain& t = Train(700);
  EXPECT_FLOAT_EQ(t.Train()->localPosition().y, -200);  // parked until its piece is laid
  Notices(t).Activate();
  // No frame is stepped between Activate and this check, so laying the train must place it at
  // once: 700 + 1 * (700 - 0) = 1400.
  EXPECT_FLOAT_EQ(TrainZ(t), 1400);
  EXPECT_TRUE(t.PassSource()->isPlaying());
  // The gap to the anchor is the same on both sides at speed 1: runner at 100 gives 1300, at 400
  // gives 1000, and at 700 both stand on the anchor.
  for (float z : {100.0f, 400.0f, 700.0f}) {
    MoveRunner(*runner, z);
    Step();
    EXPECT_FLOAT_EQ(TrainZ(t), 700 + (700 - z)) << "runner at " << z;
  }
  Notices(t).Deactivate();
  // A cleared train parks at -100, not at the -200 it had before its first laying, so this value
  // shows that Deactivate itself moved it.
  EXPECT_FLOAT_EQ(t.Train()->localPosition().y, -100);
  EXPECT_FALSE(t.PassSource()->isPlaying());
  // The list is shared by the trains through a static call, so a train left on it would still be
  // reached by later calls such as ActivateAutoPilot.
  EXPECT_TRUE(MovingTrain::ActiveTrains().empty());
}

TEST_F(MovingObjectsTest, ABrakingTrainSlowsOverItsLast500AndStandsShortOfTheAnchor) {
  MovingTrain& t = Train(1000, true, 100);
  Notices(t).Activate();
  struct Case {
    float runnerZ, speed, trainZ;
  };
  // Braking ends when the runner is 100 before the anchor, at 900, and begins 500 earlier, at 400.
  // In between the speed falls evenly: at 650 half the stretch is gone, so it is 0.5 and the train
  // stands at 1000 + 0.5 * (1000 - 650) = 1175. At 900 the speed is 0, which leaves 1000.
  const Case cases[] = {{300, 1, 1700}, {400, 1, 1600}, {650, 0.5f, 1175}, {900, 0, 1000}};
  for (const Case& k : cases) {
    MoveRunner(*runner, k.runnerZ);
    Step();
    EXPECT_NEAR(t.CurSpeed(), k.speed, 1e-5) << "runner at " << k.runnerZ;
    EXPECT_NEAR(TrainZ(t), k.trainZ, 1e-3) << "runner at " << k.runnerZ;
  }
  EXPECT_TRUE(t.HasStopped());
  MoveRunner(*runner, 950);
  Step();
  EXPECT_NEAR(TrainZ(t), 1000, 1e-3);  // the stopped train stands
}

TEST_F(MovingObjectsTest, ThePassSoundFollowsPauseCrashAndRevive) {
  MovingTrain& a = Train(700);
  MovingTrain& b = Train(900);
  Notices(a).Activate();
  Notices(b).Activate();
  Game::Instance()->TriggerPause(true, false);
  EXPECT_TRUE(a.PassSource()->isPaused());
  Game::Instance()->TriggerPause(false, false);
  EXPECT_TRUE(a.PassSource()->isPlaying());
  // The call names no train, so it has to reach both that are laid; checking a and b shows that
  // neither is passed over.
  MovingTrain::ActivateAutoPilot();
  EXPECT_TRUE(a.PassSource()->isPaused());
  EXPECT_TRUE(b.PassSource()->isPaused());
  MovingTrain::DeactivateAutoPilot();
  EXPECT_TRUE(a.PassSource()->isPlaying());
  EXPECT_TRUE(b.PassSource()->isPlaying());
  Notices(a).Deactivate();
  Game::Instance()->TriggerPause(true, false);  // a cleared train no longer listens
  EXPECT_FALSE(a.PassSource()->isPaused());
  Game::Instance()->TriggerPause(false, false);
}

TEST_F(MovingObjectsTest, ATrainWithANegativeSpeedIsReportedAndStandsAtItsAnchor) {
  for (const float speed : {-1.0f, -3.0f}) {
    SCOPED_TRACE(speed);
    // Clearing the log makes each speed produce its own error; otherwise the second round would
    // pass on the message of the first.
    log->Clear();
    MovingTrain& t = Train(700, false, 0, speed);
    EXPECT_TRUE(log->Contains("speed", engine::LogLevel::Error));
    const engine::BoxCollider& box = *t.GetComponent<engine::BoxCollider>();
    // The closing speed 1 + speed is 0 for -1 and -2 for -3. A box length found by dividing by it
    // would be infinite or negative, hence the checks for a finite, positive size.
    EXPECT_TRUE(std::isfinite(box.size().z));
    EXPECT_GT(box.size().z, 0);
    EXPECT_TRUE(std::isfinite(box.center().z));
    Notices(t).Activate();
    MoveRunner(*runner, 300);
    Step();
    // Taken as given, -1 would put the train at 700 - 400 = 300 and -3 at -500. Staying at 700
    // shows that the negative speed moves nothing.
    EXPECT_FLOAT_EQ(TrainZ(t), 700);
    Notices(t).Deactivate();
  }
}

TEST_F(MovingObjectsTest, AnAnchorWithoutTrainIsReported) {
  Begin();
  engine::SceneObject& anchor = engine::SceneObject::Create("empty");
  anchor.AddComponent<TrackObject>();
  anchor.AddComponent<MovingTrain>();
  End();
  // The anchor is never activated here, so the error must come from its setup and not from the
  // first laying.
  EXPECT_TRUE(log->Contains("No train child", engine::LogLevel::Error));
}

TEST_F(MovingObjectsTest, ALaneSwingGoesFromLaneToLaneAndBack) {
  Begin();
  engine::SceneObject& o = engine::SceneObject::Create("swing");
  o.transform().setPosition({-20, 0, 300});
  o.AddComponent<TrackObject>();
  MoveRecycle& swing = o.AddComponent<MoveRecycle>();
  // Begin and end are lane numbers, not positions: lane 0 lies at x -20 and lane 2 at x 20. The
  // duration of 2 covers the way there and back, one second each.
  swing.begin = 0;
  swing.end = 2;
  swing.duration = 2;
  End();
  Notices(swing).Activate();
  EXPECT_FLOAT_EQ(swing.Curve().Evaluate(0), -20);
  EXPECT_FLOAT_EQ(swing.Curve().Evaluate(1), 20);
  EXPECT_FLOAT_EQ(swing.Curve().Evaluate(2), -20);
  Step(59);  // with the step at activation: one second
  EXPECT_NEAR(o.transform().position().x, 20, 0.05);
  EXPECT_FLOAT_EQ(o.transform().position().z, 300);
  Step(60);
  EXPECT_NEAR(o.transform().position().x, -20, 0.05);
  Notices(swing).Deactivate();
  const float stoppedAt = o.transform().position().x;
  // Twenty more frames would carry a running swing visibly away from its place, so an unchanged x
  // proves that Deactivate stopped it.
  Step(20);
  EXPECT_FLOAT_EQ(o.transform().position().x, stoppedAt);
}

TEST_F(MovingObjectsTest, AMirrorFlipsItsGroupInAboutHalfTheLayings) {
  Begin();
  engine::SceneObject& group = engine::SceneObject::Create("mirror");
  group.AddComponent<TrackObject>();
  engine::SceneObject& left = Child(group, "left");
  left.transform().setLocalPosition({-20, 0, 10});
  group.AddComponent<Mirror>();
  End();
  int flips = 0;
  float last = -20;
  for (int i = 0; i < 400; ++i) {
    Notices(*group.GetComponent<Mirror>()).Activate();
    const float x = left.transform().localPosition().x;
    // A flip may change only the sign of x. Checking the size on each laying catches drift that
    // would build up over 400 of them.
    EXPECT_FLOAT_EQ(std::abs(x), 20);
    flips += x != last ? 1 : 0;
    last = x;
  }
  // With an even chance each time, 400 layings give 200 flips on average with a standard deviation
  // of 10, so the margin of 40 is four deviations and a chance failure is rare.
  EXPECT_NEAR(flips, 200, 40);
}

TEST_F(MovingObjectsTest, ATriggerStandsItsIntervalOfRunningAheadAndPlaysOnTheRunner) {
  Begin();
  engine::SceneObject& gate = engine::SceneObject::Create("gate");
  gate.AddComponent<TrackObject>();
  auto& anim = gate.AddComponent<engine::Animation>();
  anim.AddClip(engine::AnimationClip::Create("Idle", 1, engine::WrapMode::Loop));
  anim.AddClip(engine::AnimationClip::Create("Close", 1));
  engine::SceneObject& zone = Child(gate, "Trigger");
  auto& relay = zone.AddComponent<TriggerRelay>();
  auto& trigger = gate.AddComponent<TriggerOAnimation>();
  trigger.onTrigger = &relay;
  trigger.anim = &anim;
  trigger.idleClip = "Idle";
  trigger.triggerClip = "Close";
  trigger.interval = 2;
  End();
  runner->speed->currentSpeed = 150;
  Notices(trigger).Activate();
  // The zone moves towards the runner by interval times speed: 2 * 150 = 300, negative because the
  // runner comes from lower z.
  EXPECT_FLOAT_EQ(zone.transform().localPosition().z, -300);
  EXPECT_TRUE(anim.IsPlaying("Idle"));
  runner->speed->currentSpeed = 0;  // standing still: the lowest normal speed counts
  // A second laying works the distance out afresh from the current speed, so the earlier -300 must
  // not remain.
  Notices(trigger).Activate();
  EXPECT_FLOAT_EQ(zone.transform().localPosition().z, -2 * SpeedManager::Instance()->normalSpeed.min);
  // Only the runner's layer closes the gate.
  Begin();
  engine::SceneObject& other = engine::SceneObject::Create("other");
  auto& otherBox = other.AddComponent<engine::BoxCollider>();
  engine::SceneObject& body = engine::SceneObject::Create("runnerBody");
  body.setLayer(gamelayers::Character);
  auto& runnerBox = body.AddComponent<engine::BoxCollider>();
  End();
  // The events are raised directly, so no physics contact is needed. The other box must come
  // first: once "Close" plays, a wrongly accepted box could not be told apart.
  relay.OnEnter.Raise(otherBox);
  EXPECT_FALSE(anim.IsPlaying("Close"));
  relay.OnEnter.Raise(runnerBox);
  EXPECT_TRUE(anim.IsPlaying("Close"));
  Notices(trigger).Deactivate();
  EXPECT_FALSE(anim.enabled());
}

// Uses the base fixture as it is, without the SetUp above that makes a runner, so the train is
// laid while there is none to measure from.
class MovingTrainWithoutRunnerTest : public tracktest::TrackSceneTest {};

TEST_F(MovingTrainWithoutRunnerTest, TheFirstTrainWaitsForARunnerInsteadOfReadingNone) {
  Begin();
  engine::SceneObject::Create("Game").AddComponent<Game>();
  engine::SceneObject& anchor = engine::SceneObject::Create("anchor");
  anchor.transform().setPosition({0, 0, 500});
  anchor.AddComponent<engine::BoxCollider>();
  engine::SceneObject::Create("Train", &anchor);
  TrackObject& notices = anchor.AddComponent<TrackObject>();
  MovingTrain& t = anchor.AddComponent<MovingTrain>();
  End();
  notices.Activate();
  Step(3);
  EXPECT_FLOAT_EQ(t.Train()->localPosition().y, -200);  // no runner yet: the train waits
  Begin();
  engine::SceneObject& late = engine::SceneObject::Create("LateRunner");
  late.transform().setPosition({0, 0, 100});
  late.AddComponent<engine::CharacterController>();
  End();
  Step();
  // The train was activated once, before the runner existed, and takes its place on the first step
  // after one appears: 500 + (500 - 100) = 900. Its speed is left at the default, which must
  // therefore act as 1.
  EXPECT_FLOAT_EQ(t.Train()->position().z, 900);
}

}  // namespace
