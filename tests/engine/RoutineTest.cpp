// Routines and delayed calls: the scheduling rules the game's waits lean on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Time.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

// Pins down when routines and delayed calls run. Each test makes a Host, starts routines that
// write to its log, moves time on with Step, and compares the log or a handle with what should
// have happened by that frame. Frame numbers are often put into the entries, so a resume one frame
// early or late shows up. The last test drops the log checks and counts allocations over many
// frames instead, with the same Host as owner of its routines.
struct Host : Component {
  std::vector<std::string> log;
};

// Logs tag0 to tag(n-1) with a wait after each, then "tagend". With n = 2 and NextFrame the
// entries come at the start, in the first frame and in the second. The tag is taken by value so
// that the routine owns it across waits; the Host is only referenced and must outlive the routine.
Routine Steps(Host& h, std::string tag, int n, Wait (*wait)()) {
  for (int i = 0; i < n; ++i) {
    h.log.push_back(tag + std::to_string(i));
    co_yield wait();
  }
  h.log.push_back(tag + "end");
}

Wait NextFrame() { return Wait::NextFrame(); }

class RoutineTest : public testsupport::RuntimeTest {
 protected:
  Host& MakeHost() { return SceneObject::Create("host").AddComponent<Host>(); }
};

TEST_F(RoutineTest, StartedRoutineRunsItsFirstStepAtOnce) {
  Host& h = MakeHost();
  h.StartRoutine(Steps(h, "a", 2, NextFrame));
  // No frame has passed yet: StartRoutine itself runs the body up to its first wait.
  EXPECT_EQ(h.log, (std::vector<std::string>{"a0"}));
  Step();
  EXPECT_EQ(h.log, (std::vector<std::string>{"a0", "a1"}));
  Step();
  EXPECT_EQ(h.log.back(), "aend");
}

TEST_F(RoutineTest, HandSteppedRoutineIgnoresItsWaits) {
  Host& h = MakeHost();
  auto slow = [](Host& host) -> Routine {
    host.log.push_back("1");
    co_yield Wait::Seconds(100);
    host.log.push_back("2");
    co_yield Wait::Frames(50);
    host.log.push_back("3");
  };
  Routine r = slow(h);
  EXPECT_TRUE(h.log.empty());  // nothing runs before the first step
  // MoveNext runs to the next co_yield whatever wait is yielded, and is true while the body
  // stopped at one. The third call runs off the end and gives false, and calling again after that
  // stays false.
  EXPECT_TRUE(r.MoveNext());
  EXPECT_TRUE(r.MoveNext());
  EXPECT_FALSE(r.MoveNext());
  EXPECT_EQ(h.log, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_FALSE(r.MoveNext());
}

TEST_F(RoutineTest, NestedRoutineResumesOuterInTheFrameItEnds) {
  Host& h = MakeHost();
  auto inner = [](Host& host) -> Routine {
    host.log.push_back("inner" + std::to_string(Time::frameCount()));
    co_yield Wait::NextFrame();
    host.log.push_back("inner" + std::to_string(Time::frameCount()));
  };
  // This lambda captures, and its coroutine reads the captures through the lambda object, so the
  // lambda is kept in a named local that outlives each resume.
  auto outer = [&](Host& host) -> Routine {
    co_yield inner(host);
    host.log.push_back("outer" + std::to_string(Time::frameCount()));
  };
  h.StartRoutine(outer(h));
  EXPECT_EQ(h.log, (std::vector<std::string>{"inner0"}));
  Step();
  // The inner routine ends in frame 1 and the outer one goes on in that same frame; nesting costs
  // no extra frame.
  EXPECT_EQ(h.log, (std::vector<std::string>{"inner0", "inner1", "outer1"}));
}

TEST_F(RoutineTest, NestedRoutineThatNeverWaitsContinuesAtOnce) {
  Host& h = MakeHost();
  auto inner = [](Host& host) -> Routine {
    host.log.push_back("inner");
    co_return;
  };
  auto outer = [&](Host& host) -> Routine {
    co_yield inner(host);
    host.log.push_back("outer");
  };
  h.StartRoutine(outer(h));
  // No Step is needed: the inner routine ends without a wait, so the outer one runs on inside
  // StartRoutine.
  EXPECT_EQ(h.log, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(RoutineTest, WaitingOnAStartedRoutineResumesWhenItEnds) {
  Host& h = MakeHost();
  RoutineHandle worker = h.StartRoutine(Steps(h, "w", 3, NextFrame));
  auto waiter = [&](Host& host) -> Routine {
    co_yield Wait::For(worker);
    host.log.push_back("done" + std::to_string(Time::frameCount()));
  };
  h.StartRoutine(waiter(h));
  Step(3);
  // The worker logs w0 at the start, w1 and w2 in frames 1 and 2, and ends in frame 3. The waiter
  // goes on in that same frame, after the worker's last entry.
  EXPECT_EQ(h.log.back(), "done3");
  EXPECT_FALSE(worker.IsRunning());
}

TEST_F(RoutineTest, StopAllFromInsideARoutineOfTheSameComponentIsSafe) {
  Host& h = MakeHost();
  h.StartRoutine(Steps(h, "other", 10, NextFrame));
  auto stopper = [](Host& host) -> Routine {
    co_yield Wait::NextFrame();
    host.log.push_back("stopping");
    // This also stops the routine making the call. It still runs on to its next co_yield, but is
    // not resumed from there.
    host.StopAllRoutines();
    co_yield Wait::NextFrame();
    host.log.push_back("never");
  };
  h.StartRoutine(stopper(h));
  Step(5);
  EXPECT_EQ(std::count(h.log.begin(), h.log.end(), "never"), 0);
  EXPECT_EQ(rt().scheduler.RunningCount(), 0u);
  // "other" ran its first step and at most the step of the frame the stop came in.
  EXPECT_LE(std::count_if(h.log.begin(), h.log.end(), [](auto& s) { return s.rfind("other", 0) == 0; }), 2);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
  Host& h = MakeHost();
  RoutineHandle r = h.StartRoutine(Steps(h, "a", 100, NextFrame));
  h.setEnabled(false);
  Step(2);
  EXPECT_TRUE(r.IsRunning());
  // a0 came at the start and a1 and a2 in the two frames, so disabling the component did not hold
  // the routine back.
  EXPECT_EQ(h.log.size(), 3u);
  h.object().SetActive(false);
  EXPECT_FALSE(r.IsRunning());
  h.object().SetActive(true);
  Step(2);
  // Switching the object on again does not revive the routine; whoever needs it has to start it
  // anew.
  EXPECT_EQ(h.log.size(), 3u);
}

TEST_F(RoutineTest, ParentDeactivationStopsChildRoutines) {
  SceneObject& parent = SceneObject::Create("parent");
  SceneObject& child = SceneObject::Create("child", &parent);
  Host& h = child.AddComponent<Host>();
  RoutineHandle r = h.StartRoutine(Steps(h, "a", 100, NextFrame));
  parent.SetActive(false);
  EXPECT_FALSE(r.IsRunning());
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
  Host& h = MakeHost();
  h.object().SetActive(false);
  RoutineHandle r = h.StartRoutine(Steps(h, "a", 1, NextFrame));
  EXPECT_FALSE(r.IsRunning());
  // The body was not entered at all, not even for the first step that a start normally runs.
  EXPECT_TRUE(h.log.empty());
}

TEST_F(RoutineTest, GameSecondsStandStillAtTimeScaleZeroRealSecondsDoNot) {
  Host& h = MakeHost();
  auto game = [](Host& host) -> Routine {
    co_yield Wait::Seconds(0.5);
    host.log.push_back("game");
  };
  auto real = [](Host& host) -> Routine {
    co_yield Wait::RealSeconds(0.5);
    host.log.push_back("real");
  };
  h.StartRoutine(game(h));
  h.StartRoutine(real(h));
  // Set after both routines began to wait, so it shows that a running game wait follows the time
  // scale as it changes.
  Time::setTimeScale(0);
  Step(60);
  EXPECT_EQ(h.log, (std::vector<std::string>{"real"}));
  Time::setTimeScale(1);
  // The counts fit a step of about 1/60 second: 0.5 seconds is then 30 frames, and the checks
  // stand on either side of it, at 29 and 31, to leave room for rounding.
  Step(29);
  EXPECT_EQ(h.log.size(), 1u);
  Step(2);
  EXPECT_EQ(h.log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, FramesAndConditionWaits) {
  Host& h = MakeHost();
  bool go = false;
  auto r = [&](Host& host) -> Routine {
    co_yield Wait::Frames(3);
    host.log.push_back("f" + std::to_string(Time::frameCount()));
    // The condition is asked again as frames pass. It holds the routine through frame 8 and lets
    // it go in frame 9, the first after go is set.
    co_yield Wait::Until([&] { return go; });
    host.log.push_back("c" + std::to_string(Time::frameCount()));
  };
  h.StartRoutine(r(h));
  Step(3);
  EXPECT_EQ(h.log, (std::vector<std::string>{"f3"}));
  Step(5);
  EXPECT_EQ(h.log.size(), 1u);
  go = true;
  Step();
  EXPECT_EQ(h.log.back(), "c9");
}

TEST_F(RoutineTest, StopByHandleAndByName) {
  Host& h = MakeHost();
  RoutineHandle a = h.StartRoutine(Steps(h, "a", 100, NextFrame));
  // The second argument names the routine, which is what StopRoutine looks for when given a
  // string.
  RoutineHandle b = h.StartRoutine(Steps(h, "b", 100, NextFrame), "CountUp");
  h.StopRoutine(a);
  EXPECT_FALSE(a.IsRunning());
  EXPECT_TRUE(b.IsRunning());
  h.StopRoutine("CountUp");
  EXPECT_FALSE(b.IsRunning());
}

TEST_F(RoutineTest, DestroyedOwnerEndsItsRoutinesAndHandlesReadNone) {
  Host& h = MakeHost();
  Handle<Host> hh(&h);
  Handle<SceneObject> ho(&h.object());
  RoutineHandle r = h.StartRoutine(Steps(h, "a", 100, NextFrame));
  Destroy(h.object());
  EXPECT_TRUE(hh);  // destruction waits for the end of the frame
  Step();
  // The handles turn empty once the object is gone, whereas the reference h must not be used after
  // this Step.
  EXPECT_FALSE(hh);
  EXPECT_FALSE(ho);
  EXPECT_FALSE(r.IsRunning());
}

TEST_F(RoutineTest, DelayedCallRunsOnceOnGameTimeAndCancelledOneNever) {
  Host& h = MakeHost();
  int fired = 0, cancelled = 0;
  h.Invoke("DelayInvoke", 0.1, [&] { ++fired; });
  h.Invoke("HidePowerups", 0.1, [&] { ++cancelled; });
  EXPECT_TRUE(h.IsInvoking("HidePowerups"));
  h.CancelInvoke("HidePowerups");
  EXPECT_FALSE(h.IsInvoking("HidePowerups"));
  // At about 1/60 second a frame, 0.1 seconds is 6 frames: nothing yet after 5, fired by 7.
  Step(5);
  EXPECT_EQ(fired, 0);
  Step(2);
  EXPECT_EQ(fired, 1);
  Step(60);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(cancelled, 0);
}

TEST_F(RoutineTest, RepeatingCallRepeatsUntilCancelled) {
  Host& h = MakeHost();
  int n = 0;
  h.InvokeRepeating("UpdateTimeLabel", 0, 1.0, [&] { ++n; });
  Step(1);
  EXPECT_EQ(n, 1);
  Step(60 * 3);
  // One call in the first frame, as the delay is 0, then one for each of the three seconds that
  // 180 frames make up.
  EXPECT_EQ(n, 4);
  h.CancelInvoke("UpdateTimeLabel");
  Step(120);
  EXPECT_EQ(n, 4);
}

TEST_F(RoutineTest, EndOfFrameWaitResumesInTheSameFrame) {
  Host& h = MakeHost();
  auto r = [](Host& host) -> Routine {
    co_yield Wait::EndOfFrame();
    host.log.push_back("eof" + std::to_string(Time::frameCount()));
  };
  Step();
  h.StartRoutine(r(h));
  Step();
  // Started after frame 1, the routine reaches its wait at once and resumes at the end of frame 2,
  // the next one to run.
  EXPECT_EQ(h.log, (std::vector<std::string>{"eof2"}));
}

}  // namespace

#include "engine/Event.h"
#include "support/AllocationCounter.h"

namespace {

struct Ticker : Component {
  int n = 0;
  void OnFrame() override { ++n; }
};

// Alternates two kinds of wait so that both paths through the scheduler are used while allocations
// are counted. The counter belongs to the test and must outlive the routine.
Routine Forever(Host& h, int& steps) {
  for (;;) {
    ++steps;
    co_yield Wait::NextFrame();
    co_yield Wait::Seconds(0.01);
  }
}

class SteadyFrameTest : public testsupport::RuntimeTest {};

TEST_F(SteadyFrameTest, FramesRoutinesAndEventsAllocateNothingOnceWarm) {
  int steps = 0;
  for (int i = 0; i < 50; ++i) {
    SceneObject& o = SceneObject::Create("o");
    o.AddComponent<Ticker>();
    Host& h = o.AddComponent<Host>();
    h.StartRoutine(Forever(h, steps));
  }
  Event<int> ev;
  int sum = 0;
  ev.Add([&](int v) { sum += v; });
  // Lets first-time work, such as containers growing to their working size, happen before the
  // counting starts.
  Step(10);
  testsupport::AllocationScope scope;
  for (int i = 0; i < 100; ++i) {
    Step();
    ev.Raise(i);
  }
  EXPECT_EQ(scope.Count(), 0u);
  // 50 routines must average more than 20 laps each, so the zero above cannot come from routines
  // that stood still.
  EXPECT_GT(steps, 1000);
}

}  // namespace
