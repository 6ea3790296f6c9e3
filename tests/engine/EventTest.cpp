// The multicast event: subscription identity, changes during a raise, destroyed subscribers.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

// Raises events and looks at which handlers ran. Listener records the values it receives, Sub is a
// component whose lifetime the event must follow, and lambdas stand for subscribers without an
// object. Handlers run in the order they were added, and several tests change the list from inside
// a handler.
struct Listener {
  std::vector<int> got;
  void OnValue(int v) { got.push_back(v); }
};

TEST(EventTest, RemoveThenAddLeavesExactlyOneHandler) {
  Event<int> ev;
  Listener l;
  for (int i = 0; i < 3; ++i) {
    // The first pass finds nothing to remove; later ones take out the earlier entry, so the count
    // stays at one.
    ev.Remove(&l, &Listener::OnValue);
    ev.Add(&l, &Listener::OnValue);
  }
  ev.Raise(7);
  EXPECT_EQ(l.got, (std::vector<int>{7}));
}

TEST(EventTest, RaisingWithNoSubscribersDoesNothing) {
  Event<int> ev;
  EXPECT_TRUE(ev.empty());
  ev.Raise(1);
  Listener l;
  ev.Remove(&l, &Listener::OnValue);  // removing what was never added is harmless
}

TEST(EventTest, HandlerRemovedDuringARaiseIsNotCalledAfterwards) {
  Event<int> ev;
  Listener second;
  std::vector<int> order;
  ev.Add([&](int) {
    order.push_back(1);
    // The second handler is still waiting in this same raise, so a raise over an unchecked copy of
    // the list would call it.
    ev.Remove(&second, &Listener::OnValue);
  });
  ev.Add(&second, &Listener::OnValue);
  ev.Raise(5);
  EXPECT_TRUE(second.got.empty());
  ev.Raise(6);
  EXPECT_TRUE(second.got.empty());
  EXPECT_EQ(order.size(), 2u);
}

TEST(EventTest, HandlerAddedDuringARaiseWaitsForTheNextRaise) {
  Event<> ev;
  int late = 0;
  bool added = false;
  ev.Add([&] {
    if (!added) { added = true; ev.Add([&] { ++late; }); }
  });
  ev.Raise();
  EXPECT_EQ(late, 0);
  ev.Raise();
  EXPECT_EQ(late, 1);
}

TEST(EventTest, TokensRemoveLambdas) {
  Event<int> ev;
  int a = 0, b = 0;
  // Lambdas cannot be compared, so the token from Add is the handle for removal.
  auto ta = ev.Add([&](int v) { a += v; });
  ev.Add([&](int v) { b += v; });
  ev.Remove(ta);
  ev.Raise(2);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 2);
}

struct Sub : Component {
  int hits = 0;
  void OnPing() { ++hits; }
};

class EventSceneTest : public testsupport::RuntimeTest {};

TEST_F(EventSceneTest, DestroyedComponentSubscriberIsSkipped) {
  Event<> ev;
  SceneObject& o = SceneObject::Create("sub");
  Sub& s = o.AddComponent<Sub>();
  ev.Add(&s, &Sub::OnPing);
  ev.Raise();
  EXPECT_EQ(s.hits, 1);
  // The component is freed at once, so s dangles from here on and the check must go through the
  // event.
  DestroyImmediate(o);
  ev.Raise();  // must not touch freed memory
  EXPECT_TRUE(ev.empty());
}

}  // namespace
