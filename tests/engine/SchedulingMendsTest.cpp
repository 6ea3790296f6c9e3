// Scene model and routines: a live object switched off and on inside a construction batch comes
// back to life, waits end on the frame they name, and a walk over an object's components survives
// a handler that destroys one of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "support/RuntimeFixture.h"
#include "tests/engine/PhysicsScene.h"

using namespace engine;

namespace {

// Steps a test runtime frame by frame and compares what small components recorded with exact
// expected counts. Ticker counts its own callbacks, so a lost or doubled frame shows as a wrong
// number. Listener appends its name to a vector the test owns, so one comparison checks who was
// reached, in what order and how often. Tests that loop over cases destroy their objects at the
// end of each pass, because the runtime and its clock carry on into the next.
struct Ticker : Component {
  int frames = 0, enables = 0, disables = 0;
  void OnEnabled() override { ++enables; }
  void OnDisabled() override { ++disables; }
  void OnFrame() override { ++frames; }
};

class SchedulingMendsTest : public testsupport::RuntimeTest {};

TEST_F(SchedulingMendsTest, ALiveObjectSwitchedOffAndOnInABatchTicksAgainWhenItCloses) {
  SceneObject& existing = SceneObject::Create("existing");
  Ticker& ticker = existing.AddComponent<Ticker>();
  Step(2);
  ASSERT_EQ(ticker.frames, 2);

  rt().world.BeginBatch();
  // The object was live before the batch opened, so both switches act on a component that has
  // already been enabled and ticked.
  existing.SetActive(false);
  existing.SetActive(true);
  rt().world.EndBatch();
  Step(3);
  EXPECT_EQ(ticker.disables, 1);
  // The first enable came with AddComponent and the second from the switch back on. The 5 frames
  // below are 2 before the batch plus 3 after it.
  EXPECT_EQ(ticker.enables, 2);
  EXPECT_EQ(ticker.frames, 5);
}

TEST_F(SchedulingMendsTest, ATemplateThatAdoptsALiveObjectUnderAnInactivePartKeepsItAlive) {
  SceneObject& existing = SceneObject::Create("existing");
  Ticker& ticker = existing.AddComponent<Ticker>();
  Step();
  // The builder parks the object under a part that is switched on only once it is complete.
  rt().resources.RegisterTemplate("Prefabs/Holder", [&existing](SceneObject& root) {
    SceneObject& slot = SceneObject::Create("Slot", &root);
    slot.SetActive(false);
    // From here the object hangs under an inactive parent, so it can tick again only if switching
    // the slot on reaches adopted children too.
    existing.SetParent(&slot);
    slot.SetActive(true);
  });
  SceneObject* made = rt().resources.Instantiate("Prefabs/Holder");
  ASSERT_NE(made, nullptr);
  Step(2);
  EXPECT_TRUE(existing.activeInHierarchy());
  EXPECT_TRUE(ticker.isActiveAndEnabled());
  // One frame before the adoption plus two after it.
  EXPECT_EQ(ticker.frames, 3);
}

// A wait of exactly N frames' worth of time ends in frame N, wherever it starts.
struct WaitCase {
  double seconds;
  int frames;
};
// The pairs imply 60 frames a second: 0.1 * 60 = 6. Since 1/60 and 0.1 have no exact binary form,
// a summed clock can land just short of the target and end a wait one frame late.
constexpr WaitCase kWaits[] = {{1.0 / 60, 1}, {0.1, 6}, {0.5, 30}, {2.0, 120}, {10.0, 600}};

TEST_F(SchedulingMendsTest, GameAndRealSecondWaitsEndOnTheFrameTheyName) {
  // Later starts put larger clock values, and so coarser rounding, under the same waits. Frames
  // add up over the passes, as all share one runtime.
  for (int startAfter : {0, 7, 1000}) {
    for (const WaitCase& w : kWaits) {
      SCOPED_TRACE(std::to_string(w.seconds) + " s after " + std::to_string(startAfter) + " frames");
      Step(startAfter);
      Ticker& host = SceneObject::Create("host").AddComponent<Ticker>();
      bool game = false, real = false;
      // The lambda captures nothing and takes the flag as a reference parameter, which the
      // coroutine frame keeps across the suspension.
      auto wait = [](bool& done, Wait how) -> Routine {
        co_yield how;
        done = true;
      };
      host.StartRoutine(wait(game, Wait::Seconds(w.seconds)));
      host.StartRoutine(wait(real, Wait::RealSeconds(w.seconds)));
      // Stops one frame short. For the 1/60 case this is Step(0), so it checks that starting a
      // routine does not already finish its wait.
      Step(w.frames - 1);
      EXPECT_FALSE(game);
      EXPECT_FALSE(real);
      Step();
      EXPECT_TRUE(game);
      EXPECT_TRUE(real);
      DestroyImmediate(host.object());
    }
  }
}

TEST_F(SchedulingMendsTest, DelayedCallsRunOnTheFrameTheyName) {
  for (int startAfter : {0, 7, 1000}) {
    for (const WaitCase& w : kWaits) {
      SCOPED_TRACE(std::to_string(w.seconds) + " s after " + std::to_string(startAfter) + " frames");
      Step(startAfter);
      Ticker& host = SceneObject::Create("host").AddComponent<Ticker>();
      int once = 0, repeated = 0;
      host.Invoke("Once", w.seconds, [&] { ++once; });
      // First call after one interval, then one per interval: for 0.1 s, on frames 6 and 12.
      host.InvokeRepeating("Again", w.seconds, w.seconds, [&] { ++repeated; });
      Step(w.frames - 1);
      EXPECT_EQ(once, 0);
      EXPECT_EQ(repeated, 0);
      Step();
      EXPECT_EQ(once, 1);
      EXPECT_EQ(repeated, 1);
      Step(w.frames);
      EXPECT_EQ(repeated, 2);
      // The repeating call refers to counters local to this pass, so its host is destroyed before
      // they go out of scope.
      DestroyImmediate(host.object());
    }
  }
}

// Three listeners on one object; the first may destroy itself or another when it hears.
struct Listener : Component {
  std::vector<std::string>* heard = nullptr;
  std::string name;
  // Empty unless a test sets it; Hear checks before calling.
  std::function<void(Listener&)> onHear;
  Listener(std::vector<std::string>& h, std::string n) : heard(&h), name(std::move(n)) {
    OnMessage("Ping", [this](const std::any&) { Hear(); });
  }
  void Hear() {
    heard->push_back(name);
    // Comes last because the handler may destroy this very listener; no member is read after it
    // returns.
    if (onHear) onHear(*this);
  }
  void OnTriggerEnter(Collider&) override { Hear(); }
};

struct DestroyCase {
  const char* what;
  int destroyed;  // which listener the first one destroys: 0 itself, 1 the second
  std::vector<std::string> heard;
};

// Removing "a" from slot 0 moves "b" into it, so a plain index walk going on to slot 1 would skip
// "b". The expected lists rule out such a skip, a repeat, and a call to the destroyed listener.
TEST_F(SchedulingMendsTest, AMessageReachesEveryListenerStillAliveOnceThoughOneIsDestroyed) {
  const DestroyCase cases[] = {
      {"the first destroys itself", 0, {"a", "b", "c"}},
      {"the first destroys the second", 1, {"a", "c"}},
  };
  for (const DestroyCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> heard;
    SceneObject& o = SceneObject::Create("o");
    Listener& a = o.AddComponent<Listener>(heard, "a");
    Listener& b = o.AddComponent<Listener>(heard, "b");
    o.AddComponent<Listener>(heard, "c");
    Listener* doomed = c.destroyed == 0 ? &a : &b;
    a.onHear = [doomed](Listener&) { DestroyImmediate(*doomed); };
    o.SendMessage("Ping");
    EXPECT_EQ(heard, c.heard);
    DestroyImmediate(o);
  }
}

TEST_F(SchedulingMendsTest, ATriggerNoticeReachesEveryListenerStillAliveOnceThoughOneIsDestroyed) {
  const DestroyCase cases[] = {
      {"the first destroys itself", 0, {"a", "b", "c"}},
      {"the first destroys the second", 1, {"a", "c"}},
  };
  for (const DestroyCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> heard;
    BoxCollider& zone = physicstest::MakeBox("zone", {0, 0, 0}, {2, 2, 2}, true);
    // The boxes overlap from the start, so one Step is enough to bring the enter notice to the
    // listeners on the zone.
    BoxCollider& mover = physicstest::MakeMovingBox("mover", {0.5f, 0, 0}, {1, 1, 1});
    SceneObject& o = zone.object();
    Listener& a = o.AddComponent<Listener>(heard, "a");
    Listener& b = o.AddComponent<Listener>(heard, "b");
    o.AddComponent<Listener>(heard, "c");
    Listener* doomed = c.destroyed == 0 ? &a : &b;
    a.onHear = [doomed](Listener&) { DestroyImmediate(*doomed); };
    Step();
    EXPECT_EQ(heard, c.heard);
    DestroyImmediate(o);
    // The mover is a separate object; left behind, it would also touch the next case's zone.
    DestroyImmediate(mover.object());
  }
}

}  // namespace
