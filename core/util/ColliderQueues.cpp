// Run core: the collider queues' batches.
#include "core/util/ColliderQueues.h"

#include <algorithm>

void ColliderQueues::Activate(engine::Component& collider) {
  ++activatedQueued;
  Enqueue(activationQueue, activationBatch, true, collider);
}

void ColliderQueues::Deactivate(engine::Component& collider) {
  ++deactivatedQueued;
  Enqueue(deactivationQueue, deactivationBatch, false, collider);
}

// One batch routine per queue: a new one starts only when none runs (none made yet, the last one
// ended, or the object was switched off meanwhile). Starting one per call would run its first
// step at once each time and switch every collider in the same frame.
void ColliderQueues::Enqueue(Queue& queue, engine::RoutineHandle& batch, bool enable, engine::Component& collider) {
  queue.emplace_back(&collider);
  if (!batch.IsRunning()) batch = StartRoutine(Batch(queue, enable));
}

engine::Routine ColliderQueues::Batch(Queue& queue, bool enable) {
  while (!queue.empty()) {
    const int batchSize = std::max(1, dequeueBatchSize);
    for (int i = 0; i < batchSize && !queue.empty(); ++i) {
      engine::Component* collider = queue.front().get();
      queue.pop_front();
      Apply(collider, enable);
    }
    co_yield nullptr;
  }
}

void ColliderQueues::Apply(engine::Component* collider, bool enable) {
  if (!collider) return;
  collider->setEnabled(enable);
  ++(enable ? activated : deactivated);
}

void ColliderQueues::Flush() {
  while (!activationQueue.empty()) {
    engine::Component* collider = activationQueue.front().get();
    activationQueue.pop_front();
    Apply(collider, true);
  }
  while (!deactivationQueue.empty()) {
    engine::Component* collider = deactivationQueue.front().get();
    deactivationQueue.pop_front();
    Apply(collider, false);
  }
}
