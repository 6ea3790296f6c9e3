// Scene model: world placement kept from one change to the next; every change of an object or of
// any ancestor, and every new parent, shows in what it and its descendants read.
#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

class TransformTest : public testsupport::RuntimeTest {};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Counts the stale notices of one transform.
struct CountingWatch final : TransformWatch {
  int heard = 0;
  void OnTransformStale() override { ++heard; }
};

// A chain root > mid > leaf, each offset, turned and scaled.
struct Chain {
  SceneObject& root = SceneObject::Create("root");
  SceneObject& mid = SceneObject::Create("mid", &root);
  SceneObject& leaf = SceneObject::Create("leaf", &mid);
  Chain() {
    root.transform().setLocalPosition({10, 0, 0});
    root.transform().setLocalEulerAngles({0, 90, 0});
    mid.transform().setLocalPosition({0, 5, 0});
    mid.transform().setLocalScale({2, 2, 2});
    leaf.transform().setLocalPosition({1, 0, 3});
  }
  Vector3 LeafByHand() const {
    return root.transform().TransformPoint(mid.transform().localPosition() +
                                           mid.transform().localRotation() *
                                               Vector3::Scale(mid.transform().localScale(), leaf.transform().localPosition()));
  }
};

TEST_F(TransformTest, AChangeAnywhereUpTheChainShowsInTheLeafsWorldValues) {
  Chain c;
  ExpectNear(c.leaf.transform().position(), c.LeafByHand());
  const Matrix4x4 before = c.leaf.transform().localToWorldMatrix();

  struct Case {
    const char* name;
    void (*change)(Chain&);
  };
  const Case cases[] = {
      {"root moved", [](Chain& ch) { ch.root.transform().setLocalPosition({-4, 1, 7}); }},
      {"root turned", [](Chain& ch) { ch.root.transform().Rotate(Vector3::Up(), 30); }},
      {"mid scaled", [](Chain& ch) { ch.mid.transform().setLocalScale({1, 3, 1}); }},
      {"mid placed in world space", [](Chain& ch) { ch.mid.transform().setPosition({0, 0, 50}); }},
      {"leaf moved", [](Chain& ch) { ch.leaf.transform().Translate({0, 1, 0}); }},
      {"root reset", [](Chain& ch) { ch.root.transform().ResetLocal(); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const Vector3 was = c.leaf.transform().position();
    k.change(c);
    ExpectNear(c.leaf.transform().position(), c.LeafByHand());
    EXPECT_NE(c.leaf.transform().position(), was);
    ExpectNear(c.leaf.transform().localToWorldMatrix().MultiplyPoint(Vector3()), c.leaf.transform().position());
  }
  EXPECT_NE(c.leaf.transform().localToWorldMatrix().MultiplyPoint(Vector3()), before.MultiplyPoint(Vector3()));
  EXPECT_EQ(c.leaf.transform().lossyScale(), Vector3(1, 3, 1));
}

TEST_F(TransformTest, ANewParentGivesNewWorldValuesToTheObjectAndItsChildren) {
  Chain c;
  SceneObject& other = SceneObject::Create("other");
  other.transform().setLocalPosition({0, 100, 0});
  // The local values kept: the leaf is placed from the new parent.
  c.mid.SetParent(&other, false);
  ExpectNear(c.leaf.transform().position(), Vector3(2, 105, 6));
  // Kept in world space: the same world values under the old parent again...
  c.mid.SetParent(&c.root, true);
  ExpectNear(c.leaf.transform().position(), Vector3(2, 105, 6));
  // ...which moves them from now on.
  c.root.transform().setLocalPosition({0, 0, 0});
  ExpectNear(c.leaf.transform().position(), Vector3(-8, 105, 6));
}

TEST_F(TransformTest, TheWorldVersionMovesOnlyWithAChangeThatReachesTheObject) {
  Chain c;
  SceneObject& elsewhere = SceneObject::Create("elsewhere");
  const std::uint32_t v = c.leaf.transform().worldVersion();
  elsewhere.transform().setLocalPosition({1, 2, 3});
  c.leaf.transform().setLocalPosition(c.leaf.transform().localPosition());  // the same value
  EXPECT_EQ(c.leaf.transform().worldVersion(), v);
  c.root.transform().setLocalPosition({0, 0, 1});
  EXPECT_NE(c.leaf.transform().worldVersion(), v);
}

// A watch hears once per change of a placement it has read, however many changes follow before
// it reads again, and a watch that went hears nothing.
TEST_F(TransformTest, AWatchHearsOnceUntilThePlacementIsReadAgain) {
  Chain c;
  CountingWatch watch;
  watch.Watch(c.leaf.transform());
  c.leaf.transform().position();
  c.root.transform().setLocalPosition({0, 0, 1});
  c.mid.transform().setLocalPosition({0, 0, 2});
  EXPECT_EQ(watch.heard, 1);
  c.leaf.transform().position();
  c.mid.transform().setLocalPosition({0, 0, 3});
  EXPECT_EQ(watch.heard, 2);
  c.leaf.transform().position();
  watch.Unwatch();
  c.root.transform().setLocalPosition({0, 0, 9});
  EXPECT_EQ(watch.heard, 2);
  EXPECT_EQ(watch.watched(), nullptr);
}

}  // namespace
