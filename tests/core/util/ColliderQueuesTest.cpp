// Collider queues: a few colliders switched per frame, the first of a batch at once, a flush
// that empties both queues in order, and colliders destroyed while queued passed over.
#include <gtest/gtest.h>

#include <vector>

#include "core/util/ColliderQueues.h"
#include "engine/Component.h"
#include "support/RuntimeFixture.h"

namespace {

// Stands in for a collider: what the queues touch is the component's enabled flag.
struct FakeCollider : engine::Component {};

class ColliderQueuesTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    queues = &engine::SceneObject::Create("queues").AddComponent<ColliderQueues>();
    queues->dequeueBatchSize = 2;
    for (int i = 0; i < 5; ++i) {
      auto& c = engine::SceneObject::Create("collider").AddComponent<FakeCollider>();
      c.setEnabled(false);
      colliders.push_back(&c);
    }
  }
  int EnabledCount() const {
    int n = 0;
    for (auto* c : colliders) n += c->enabled() ? 1 : 0;
    return n;
  }
  ColliderQueues* queues = nullptr;
  std::vector<FakeCollider*> colliders;
};

TEST_F(ColliderQueuesTest, ActivationRunsInBatchesPerFrame) {
  for (auto* c : colliders) queues->Activate(*c);
  EXPECT_EQ(queues->activatedQueued, 5);
  EXPECT_EQ(queues->activated, 1);  // the batch's first step ran at once, over the one queued then
  EXPECT_TRUE(colliders[0]->enabled());
  Step();
  EXPECT_EQ(queues->activated, 3);
  Step();
  EXPECT_EQ(queues->activated, 5);
  EXPECT_EQ(EnabledCount(), 5);
  Step(3);
  EXPECT_EQ(queues->activated, 5);
}

TEST_F(ColliderQueuesTest, FlushEnablesThenDisablesEverythingQueued) {
  for (auto* c : colliders) c->setEnabled(true);
  queues->Deactivate(*colliders[0]);
  queues->Deactivate(*colliders[1]);
  queues->Deactivate(*colliders[2]);
  queues->Activate(*colliders[3]);
  queues->Activate(*colliders[4]);
  queues->Activate(*colliders[2]);  // enabled by the flush, then disabled by it
  queues->Flush();
  EXPECT_EQ(queues->activated, 3);
  EXPECT_EQ(queues->deactivated, 3);
  EXPECT_FALSE(colliders[0]->enabled());
  EXPECT_FALSE(colliders[2]->enabled());
  EXPECT_TRUE(colliders[3]->enabled());
  EXPECT_TRUE(colliders[4]->enabled());
  Step(3);  // the batches find their queues empty and end
  EXPECT_EQ(queues->activated, 3);
  EXPECT_EQ(queues->deactivated, 3);
}

TEST_F(ColliderQueuesTest, AColliderDestroyedWhileQueuedIsPassedOver) {
  for (auto* c : colliders) queues->Activate(*c);
  engine::DestroyImmediate(*colliders[2]);
  colliders.erase(colliders.begin() + 2);
  Step(3);
  EXPECT_EQ(queues->activated, 4);
  EXPECT_EQ(EnabledCount(), 4);
}

TEST_F(ColliderQueuesTest, QueuedCollidersAreNotStrandedWhenTheQueuesObjectWasSwitchedOff) {
  queues->Activate(*colliders[0]);
  queues->Activate(*colliders[1]);  // waits for the next frame
  queues->object().SetActive(false);  // stops the batch
  queues->object().SetActive(true);
  queues->Activate(*colliders[2]);
  Step(2);
  EXPECT_EQ(EnabledCount(), 3);
}

}  // namespace
