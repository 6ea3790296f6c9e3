// Physics: the trigger rules the crash decision depends on (which pairs are reported, enter, stay
// and exit, who hears them, and handlers that change colliders during a notice).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "support/RuntimeFixture.h"
#include "tests/engine/PhysicsScene.h"

using namespace engine;
using namespace physicstest;

namespace {

// Fixture for the trigger rules: listeners attached to scene objects write lines such as "R enter
// wall" into one shared log, and a test steps frames and compares that log. With one log for the
// whole scene, the order in which different objects hear is part of what gets checked.
class TriggerTest : public testsupport::RuntimeTest {
 protected:
  std::vector<std::string> log;

  TriggerLog& Listen(Collider& c, const std::string& who) { return c.object().AddComponent<TriggerLog>(log, who); }
  TriggerLog& Listen(SceneObject& o, const std::string& who) { return o.AddComponent<TriggerLog>(log, who); }
  // Hands over the entries gathered since the last call and leaves the log empty, so a check never
  // sees notices that an earlier check has already covered. Leaving one out would carry old lines
  // into the next comparison.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }
  int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
};

using Lines = std::vector<std::string>;

// For checks where the order of the two sides of a pair is not the point.
Lines Sorted(Lines l) {
  // Works on the copy taken by value. Lines sort by listener name first, so "A enter b" comes
  // before "B enter a" whichever side heard first.
  std::sort(l.begin(), l.end());
  return l;
}

// --- Which pairs are reported ----------------------------------------------------------------

struct PairCase {
  const char* name;
  // A moving side is one that gets a Body on its object; a side without one stays static for the
  // whole case.
  bool aTrigger, aMoving, bTrigger, bMoving;
  bool reported;
};

// Two conditions must hold together: at least one side is a trigger and at least one side moves.
// The last four rows each lack one of them, so they must stay silent although the boxes overlap
// just as in the other rows.
TEST_F(TriggerTest, PairIsReportedOnlyWithATriggerAndAMovingBody) {
  const PairCase cases[] = {
      {"moving trigger vs static solid", true, true, false, false, true},
      {"static trigger vs moving solid", true, false, false, true, true},
      {"moving trigger vs static trigger", true, true, true, false, true},
      {"moving trigger vs moving solid", true, true, false, true, true},
      {"moving trigger vs moving trigger", true, true, true, true, true},
      {"static trigger vs static solid", true, false, false, false, false},
      {"static trigger vs static trigger", true, false, true, false, false},
      {"moving solid vs static solid", false, true, false, false, false},
      {"moving solid vs moving solid", false, true, false, true, false},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Sizes are full extents around the centre, so a covers x from -1 to 1 and b from 0 to 2. The
    // boxes overlap by one unit in every case, which leaves the flags as the sole difference
    // between rows.
    BoxCollider& a = MakeBox("a", {0, 0, 0}, {2, 2, 2}, c.aTrigger);
    BoxCollider& b = MakeBox("b", {1, 0, 0}, {2, 2, 2}, c.bTrigger);
    if (c.aMoving) a.object().AddComponent<Body>();
    if (c.bMoving) b.object().AddComponent<Body>();
    Listen(a, "A");
    Listen(b, "B");
    Step();
    if (c.reported)
      EXPECT_EQ(Sorted(Take()), (Lines{"A enter b", "B enter a"}));
    else
      EXPECT_EQ(Take(), Lines{});
    // The next case puts its boxes in the same place, so leftovers from this one would form extra
    // pairs and add entries.
    DestroyImmediate(a.object());
    DestroyImmediate(b.object());
  }
}

// The runner's own box and the magnet on its child are both triggers, both move and overlap fully.
// Sharing one Body is the one thing that keeps them from being a pair.
TEST_F(TriggerTest, CollidersOfOneBodyNeverPairWithEachOther) {
  SceneObject& runner = SceneObject::Create("runner");
  runner.AddComponent<Body>();
  runner.AddComponent<BoxCollider>(Vector3(2, 2, 2)).setIsTrigger(true);
  MakeBox("magnet", {0, 0, 0}, {4, 4, 4}, true, &runner);
  Listen(runner, "R");
  // Three steps rather than one, so a pair that started late or showed up as a stay would be
  // caught too.
  Step(3);
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(TriggerTest, LayersThatIgnoreEachOtherGiveNoNotices) {
  LayerTable& layers = Layer::Table();
  layers.SetName(8, "Character");
  layers.SetName(9, "Pickups");
  layers.IgnoreCollision(8, 9);
  BoxCollider& runner = MakeMovingBox("runner", {0, 0, 0}, {2, 2, 2}, true);
  runner.object().setLayer(8);
  BoxCollider& coin = MakeBox("coin", {0, 0, 0}, {1, 1, 1}, true);
  coin.object().setLayer(9);
  // The wall keeps its default layer and overlaps the runner just as the coin does, so its entry
  // shows that the runner is heard at all and that only the 8 and 9 combination is masked.
  BoxCollider& wall = MakeBox("wall", {0, 0, 0}, {1, 1, 1});
  Listen(runner, "R");
  Step();
  EXPECT_EQ(Take(), (Lines{"R enter wall"}));
  // Turning the matrix back on starts the pair.
  Physics::IgnoreLayerCollision(8, 9, false);
  Step();
  // The ignored pair was not remembered as touching, so the coin starts with an enter, while the
  // wall, reported the step before, has moved on to stay.
  EXPECT_EQ(Take(), (Lines{"R enter coin", "R stay wall"}));
  (void)wall;
}

// Overlap is strict: a ends at x 1 where b begins, and a shared face does not count. Moving a by
// 0.01 gives an overlap of 0.01, which is enough for an enter.
TEST_F(TriggerTest, TouchingBoxesDoNotOverlap) {
  BoxCollider& a = MakeMovingBox("a", {0, 0, 0}, {2, 2, 2}, true);
  MakeBox("b", {2, 0, 0}, {2, 2, 2});
  Listen(a, "A");
  Step();
  EXPECT_EQ(Take(), Lines{});
  a.transform().setPosition({0.01f, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Lines{"A enter b"}));
}

// --- Enter, stay, exit -----------------------------------------------------------------------

TEST_F(TriggerTest, EnterThenStayEveryFrameThenExitByMovement) {
  // The runner covers z -11 to -9 and the barrier -2 to 2, so the first step has nothing to
  // report.
  BoxCollider& runner = MakeMovingBox("runner", {0, 0, -10}, {2, 2, 2}, true);
  MakeBox("barrier", {0, 0, 0}, {4, 4, 4});
  Listen(runner, "R");
  Step();
  EXPECT_EQ(Take(), Lines{});

  runner.transform().setPosition({0, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Lines{"R enter barrier"}));
  Step(5);
  // Five equal lines, one stay for each of the five steps, with no second enter among them.
  EXPECT_EQ(Take(), Lines(5, "R stay barrier"));

  runner.transform().setPosition({0, 0, 10});
  Step();
  EXPECT_EQ(Take(), (Lines{"R exit barrier"}));
  // The exit is told once; after it the pair is forgotten and further steps stay silent.
  Step(3);
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(TriggerTest, NoticesComeBeforeTheFrameFromWhereThePreviousFrameLeftThings) {
  // Writes into the same log as the listener, so the place of "frame" between the notices shows
  // which of the two ran first within a step.
  struct Mover : Component {
    std::vector<std::string>* out;
    explicit Mover(std::vector<std::string>& o) : out(&o) {}
    void OnFrame() override {
      out->push_back("frame");
      transform().Translate({0, 0, 5});  // a frame's motion shows in the next frame's notices
    }
  };
  BoxCollider& runner = MakeMovingBox("runner", {0, 0, -5}, {2, 2, 2}, true);
  runner.object().AddComponent<Mover>(log);
  MakeBox("gate", {0, 0, 0}, {2, 2, 2});
  Listen(runner, "R");
  Step();  // seen at z -5: nothing; moves to 0
  Step();  // seen at 0: enter; moves to 5
  Step();  // seen at 5: exit
  // Step by step: only "frame", then enter and "frame", then exit and "frame". If notices ran
  // after OnFrame, the enter would follow the first "frame" instead of coming in the second step.
  EXPECT_EQ(Take(), (Lines{"frame", "R enter gate", "frame", "R exit gate", "frame"}));
}

TEST_F(TriggerTest, BothSidesHearWithTheOtherCollider) {
  BoxCollider& magnet = MakeMovingBox("magnet", {0, 0, 0}, {4, 4, 4}, true);
  BoxCollider& coin = MakeBox("coin", {1, 0, 0}, {1, 1, 1}, true);
  Listen(magnet, "M");
  Listen(coin, "C");
  Step();
  // Compared without sorting, so this also fixes the order of the two sides: the moving magnet
  // hears before the coin.
  EXPECT_EQ(Take(), (Lines{"M enter coin", "C enter magnet"}));
}

TEST_F(TriggerTest, ExitsComeBeforeEntersAndStays) {
  BoxCollider& runner = MakeMovingBox("runner", {0, 0, 0}, {2, 2, 2}, true);
  MakeBox("first", {0, 0, 0}, {2, 2, 2});
  // Reaches from z -2 to 12, so it overlaps the runner both at 0 and at 10 and gives the stay,
  // while the other two boxes give the exit and the enter.
  MakeBox("long", {0, 0, 5}, {2, 2, 14});
  MakeBox("second", {0, 0, 10}, {2, 2, 2});
  Listen(runner, "R");
  Step();
  EXPECT_EQ(Take(), (Lines{"R enter first", "R enter long"}));
  runner.transform().setPosition({0, 0, 10});
  Step();
  // The long box was made before the second one, yet its stay comes last. The order follows the
  // kind of notice, not the order in which the boxes were made.
  EXPECT_EQ(Take(), (Lines{"R exit first", "R enter second", "R stay long"}));
}

// The barrier has no Body; the pair counts because the controller is a moving side. Moving a
// static collider's transform from code still ends and restarts the pair as ordinary movement
// would.
TEST_F(TriggerTest, StaticColliderMovedAwayByCodeExits) {
  CharacterController& cc = MakeRunner("runner", {0, 0, 0});
  BoxCollider& barrier = MakeBox("barrier", {0, 5, 0}, {20, 4, 4}, true);
  Listen(cc.object(), "R");
  Step();
  EXPECT_EQ(Take(), (Lines{"R enter barrier"}));
  barrier.transform().setPosition({0, -1000, 0});  // hidden below the track, still enabled
  Step();
  EXPECT_EQ(Take(), (Lines{"R exit barrier"}));
  barrier.transform().setPosition({0, 5, 0});
  Step();
  // An enter, not a stay: the exit ended the old pair, and coming back to the same place starts a
  // new one.
  EXPECT_EQ(Take(), (Lines{"R enter barrier"}));
}

// Both positions of the box lie within the ramp's outer bounds, y 0 to 15 and z 50 to 110. A plain
// bounds test would therefore report the first one as well; the silence there proves that the
// slope itself is tested.
TEST_F(TriggerTest, RampOverlapFollowsItsSlope) {
  SceneObject& r = SceneObject::Create("ramp");
  r.transform().setPosition({0, 7.5f, 80});
  // The top rises 15 over a length of 60, which is 0.25 per unit of z. At z 61 that gives 11 *
  // 0.25 = 2.75.
  r.AddComponent<RampCollider>(Vector3(10, 15, 60), 0.0f, 15.0f);  // z 50..110, top 0 -> 15
  BoxCollider& capsule = MakeMovingBox("capsule", {0, 5, 60}, {2, 2, 2}, true);
  Listen(capsule, "C");
  Step();  // top at z 61 is 2.75: the box from 4 to 6 is above it
  EXPECT_EQ(Take(), Lines{});
  capsule.transform().setPosition({0, 5, 75});  // top 6.25 at its far side
  Step();
  EXPECT_EQ(Take(), (Lines{"C enter ramp"}));
}

// --- A collider that goes away ---------------------------------------------------------------

struct LeaveCase {
  const char* name;
  // Plain function pointers, so the lambdas in the table can capture nothing; they reach the
  // holder through the obstacle they are given.
  void (*leave)(BoxCollider&);
  void (*comeBack)(BoxCollider&);
};

// A collider that stops taking part drops its pairs silently on both sides, unlike one that moves
// out of reach. Code that counts enters against exits must not rely on an exit here. Coming back
// gives a new enter, not a stay.
TEST_F(TriggerTest, ColliderThatGoesAwayLeavesWithoutExitAndEntersAgainWhenBack) {
  const LeaveCase cases[] = {
      {"disabled", [](BoxCollider& c) { c.setEnabled(false); }, [](BoxCollider& c) { c.setEnabled(true); }},
      {"object deactivated", [](BoxCollider& c) { c.object().SetActive(false); },
       [](BoxCollider& c) { c.object().SetActive(true); }},
      {"parent deactivated", [](BoxCollider& c) { c.object().parent()->SetActive(false); },
       [](BoxCollider& c) { c.object().parent()->SetActive(true); }},
      {"disabled and moved away", [](BoxCollider& c) {
         // Disabled before it moves, and both happen between two steps, so the move must not turn
         // the silent leave into an exit.
         c.setEnabled(false);
         c.transform().setPosition({0, 0, 100});
       },
       [](BoxCollider& c) {
         // Put back in place before it is enabled, so it is not live at z 100 at any point.
         c.transform().setPosition({0, 0, 0});
         c.setEnabled(true);
       }},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& holder = SceneObject::Create("holder");
    // Placed under a holder so that the "parent deactivated" case has a parent to switch off.
    BoxCollider& obstacle = MakeBox("obstacle", {0, 0, 0}, {4, 4, 4}, false, &holder);
    BoxCollider& runner = MakeMovingBox("runner", {0, 0, 0}, {2, 2, 2}, true);
    Listen(runner, "R");
    Listen(obstacle, "O");
    Step(2);
    EXPECT_EQ(Sorted(Take()), (Lines{"O enter runner", "O stay runner", "R enter obstacle", "R stay obstacle"}));
    c.leave(obstacle);
    Step(3);
    EXPECT_EQ(Take(), Lines{});
    c.comeBack(obstacle);
    Step();
    EXPECT_EQ(Sorted(Take()), (Lines{"O enter runner", "R enter obstacle"}));
    // Takes the obstacle, its child, with it. The runner stands on its own and is destroyed
    // separately.
    DestroyImmediate(holder);
    DestroyImmediate(runner.object());
    // One more step shows that destroying both sides gives no exit either, and the log is empty
    // for the next case.
    Step();
    EXPECT_EQ(Take(), Lines{});
  }
}

TEST_F(TriggerTest, DestroyedColliderLeavesWithoutExitAndANewOneEnters) {
  BoxCollider& runner = MakeMovingBox("runner", {0, 0, 0}, {2, 2, 2}, true);
  BoxCollider& coin = MakeBox("coin", {0, 0, 0}, {1, 1, 1}, true);
  Listen(runner, "R");
  Step();
  EXPECT_EQ(Take(), (Lines{"R enter coin"}));
  Destroy(coin.object());  // gone at the end of this frame
  Step();
  // Notices run before the end of the frame, where Destroy takes effect, so the coin is still
  // heard as a stay in the step after the call.
  EXPECT_EQ(Take(), (Lines{"R stay coin"}));
  Step();
  EXPECT_EQ(Take(), Lines{});
  // Same name and same place, but a new collider: pairs belong to the collider itself, so this one
  // starts with an enter.
  MakeBox("coin", {0, 0, 0}, {1, 1, 1}, true);
  Step();
  EXPECT_EQ(Take(), (Lines{"R enter coin"}));
}

// The same silent leave seen from the other side: here the side with the Body is switched off and
// the static wall listens.
TEST_F(TriggerTest, MovingSideThatIsDisabledLeavesWithoutExit) {
  BoxCollider& runner = MakeMovingBox("runner", {0, 0, 0}, {2, 2, 2}, true);
  BoxCollider& wall = MakeBox("wall", {0, 0, 0}, {4, 4, 4});
  Listen(wall, "W");
  Step();
  EXPECT_EQ(Take(), (Lines{"W enter runner"}));
  runner.setEnabled(false);
  // By the time it is enabled again the runner is 50 away. The wall must not get a belated exit,
  // because the pair was dropped while the runner was disabled.
  runner.transform().setPosition({0, 0, 50});
  Step();
  runner.setEnabled(true);
  Step();
  EXPECT_EQ(Take(), Lines{});
}

// --- Who hears -------------------------------------------------------------------------------

TEST_F(TriggerTest, DisabledComponentsHearToo) {
  BoxCollider& runner = MakeMovingBox("runner", {0, 0, 0}, {2, 2, 2}, true);
  MakeBox("wall", {0, 0, 0}, {4, 4, 4});
  TriggerLog& listener = Listen(runner, "R");
  // Disabling a component does not stop its trigger notices; only the state of its object does, as
  // the test with a deactivated object shows.
  listener.setEnabled(false);
  Step();
  EXPECT_EQ(Take(), (Lines{"R enter wall"}));
}

// The order of hearing is the order in which the components were added to the object.
TEST_F(TriggerTest, EveryComponentOfTheObjectHearsInOrder) {
  BoxCollider& runner = MakeMovingBox("runner", {0, 0, 0}, {2, 2, 2}, true);
  MakeBox("wall", {0, 0, 0}, {4, 4, 4});
  Listen(runner, "first");
  Listen(runner, "second");
  Step();
  EXPECT_EQ(Take(), (Lines{"first enter wall", "second enter wall"}));
}

// A collider on a child is told about twice on its own side: first to the child's components, then
// to those of the object that holds the Body. The obstacle hears once and is given the child's
// collider, not the body's object.
TEST_F(TriggerTest, ChildColliderOfABodyReachesTheChildAndTheBody) {
  SceneObject& runner = SceneObject::Create("runner");
  runner.AddComponent<Body>();
  BoxCollider& capsule = MakeBox("capsule", {0, 0, 0}, {2, 2, 2}, true, &runner);
  BoxCollider& obstacle = MakeBox("obstacle", {0, 0, 0}, {4, 4, 4});
  Listen(runner, "body");
  Listen(capsule, "child");
  Listen(obstacle, "O");
  Step();
  EXPECT_EQ(Take(), (Lines{"child enter obstacle", "body enter obstacle", "O enter capsule"}));
  // The body moves its child along.
  runner.transform().setPosition({0, 0, 20});
  Step();
  // The capsule is carried to z 19 to 21, clear of the obstacle's -2 to 2, and the exits go out in
  // the same order as the enters.
  EXPECT_EQ(Take(), (Lines{"child exit obstacle", "body exit obstacle", "O exit capsule"}));
}

TEST_F(TriggerTest, ChildOfAControllerCountsAsMoving) {
  CharacterController& cc = MakeRunner("runner", {0, 100, 0});
  MakeBox("magnet", {0, 105, 20}, {2, 8, 2}, true, &cc.object());  // ahead of the controller
  BoxCollider& coin = MakeBox("coin", {0, 105, 20}, {1, 1, 1}, true);
  Listen(coin, "C");
  Step();
  // Neither box has a Body. Without the controller above the magnet this would be two static
  // triggers, which are not reported.
  EXPECT_EQ(Take(), (Lines{"C enter magnet"}));
}

TEST_F(TriggerTest, ComponentsOfAnObjectDeactivatedDuringTheNoticeHearNoMore) {
  BoxCollider& runner = MakeMovingBox("runner", {0, 0, 0}, {2, 2, 2}, true);
  MakeBox("wall", {0, 0, 0}, {4, 4, 4});
  TriggerLog& first = Listen(runner, "first");
  Listen(runner, "second");
  // Switches the object off while its own notice is going round, after "first" has heard and
  // before "second" would.
  first.action = [&](const char*, Collider&) { runner.object().SetActive(false); };
  Step();
  EXPECT_EQ(Take(), (Lines{"first enter wall"}));
  Step(2);
  EXPECT_EQ(Take(), Lines{});
  // Cleared before the object comes back; otherwise the new enter would switch it off again and
  // "second" would still hear nothing.
  first.action = nullptr;
  runner.object().SetActive(true);
  Step();
  EXPECT_EQ(Take(), (Lines{"first enter wall", "second enter wall"}));
}

TEST_F(TriggerTest, ControllerThatDoesNotDetectCollisionsTakesNoPartButItsChildrenDo) {
  CharacterController& cc = MakeRunner("runner", {0, 100, 0});
  MakeBox("capsule", {0, 105, 0}, {2, 8, 2}, true, &cc.object());
  BoxCollider& zone = MakeBox("zone", {0, 105, 0}, {10, 20, 10}, true);
  Listen(zone, "Z");
  Step();
  EXPECT_EQ(Take(), (Lines{"Z enter runner", "Z enter capsule"}));
  // Turning detection off ends the controller's own pairs; its children go on.
  cc.setDetectCollisions(false);
  Step();
  EXPECT_EQ(Take(), (Lines{"Z exit runner", "Z stay capsule"}));
  Step();
  EXPECT_EQ(Take(), (Lines{"Z stay capsule"}));
}

// --- Handlers that change things during the notice -------------------------------------------

TEST_F(TriggerTest, HandlerThatDestroysTheOtherColliderNow) {
  BoxCollider& runner = MakeMovingBox("runner", {0, 0, 0}, {2, 2, 2}, true);
  BoxCollider& coin = MakeBox("coin", {0, 0, 0}, {1, 1, 1}, true);
  MakeBox("coin2", {0, 0, 0}, {1, 1, 1}, true);
  TriggerLog& r = Listen(runner, "R");
  Listen(coin, "C");
  Listen(runner, "after");
  r.action = [](const char* kind, Collider& other) {
    // Runs while the notice is still being handed out, so the remaining receivers must be checked
    // again before each call: "after" on the runner and "C" on the coin both come later.
    if (std::string(kind) == "enter") DestroyImmediate(other.object());
  };
  Step();
  // The coin is gone before it or anyone else hears of that pair; the other pair goes on.
  EXPECT_EQ(Take(), (Lines{"R enter coin", "R enter coin2"}));
  // The pairs of the destroyed coins are dropped, so no stay or exit follows.
  Step();
  EXPECT_EQ(Take(), Lines{});
  (void)coin;
}

TEST_F(TriggerTest, HandlerThatDisablesAndMovesCollidersDoesNotBreakTheStep) {
  BoxCollider& runner = MakeMovingBox("runner", {0, 0, 0}, {2, 2, 2}, true);
  std::vector<BoxCollider*> coins;
  // All five overlap the runner at once, so their enters belong to the same step and a handler can
  // change pairs that are still waiting.
  for (int i = 0; i < 5; ++i) coins.push_back(&MakeBox("coin" + std::to_string(i), {0, 0, 0}, {1, 1, 1}, true));
  TriggerLog& r = Listen(runner, "R");
  r.action = [&](const char*, Collider& other) {
    // Taking a coin disables the next one, moves the one taken away and lays a new collider.
    for (std::size_t i = 0; i + 1 < coins.size(); ++i)
      if (coins[i] == &other) coins[i + 1]->setEnabled(false);
    // Moved but still enabled, so its pair ends with an exit in the next step. The coins disabled
    // by the handler, 1 and 3, never entered and get no exit.
    other.transform().setPosition({0, 0, 500});
    MakeBox("late", {0, 0, 0}, {1, 1, 1}, true);
  };
  Step();
  // Coin 0 disables 1, coin 2 disables 3, and coin 4 has no next one. A pair whose collider is
  // disabled before its turn is skipped.
  EXPECT_EQ(Take(), (Lines{"R enter coin0", "R enter coin2", "R enter coin4"}));
  // Without this the exits of the second step would run the handler again and lay more colliders.
  r.action = nullptr;
  Step();
  // The moved coins leave by movement; the colliders laid during the step enter now.
  EXPECT_EQ(Take(), (Lines{"R exit coin0", "R exit coin2", "R exit coin4", "R enter late", "R enter late",
                           "R enter late"}));
}

}  // namespace
