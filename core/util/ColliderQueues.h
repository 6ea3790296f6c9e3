// Run core: switches many colliders on or off a few per frame instead of all in one frame.
// A collider's enabled flag is its component's, so the queues hold components.
#pragma once

#include <cstdint>
#include <deque>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class ColliderQueues : public engine::Component {
 public:
  // Queues the collider to be enabled; when no batch is under way one starts, and takes its first
  // colliders at once.
  void Activate(engine::Component& collider);
  // The same for disabling.
  void Deactivate(engine::Component& collider);
  // Enables every queued collider in order, then disables every queued one in order.
  void Flush();

  std::int32_t activated = 0;
  std::int32_t activatedQueued = 0;
  std::int32_t deactivated = 0;
  std::int32_t deactivatedQueued = 0;
  std::int32_t dequeueBatchSize = 5;  // colliders per frame and queue (at least one is taken)

 private:
  using Queue = std::deque<engine::Handle<engine::Component>>;
  void Enqueue(Queue& queue, engine::RoutineHandle& batch, bool enable, engine::Component& collider);
  engine::Routine Batch(Queue& queue, bool enable);
  // A collider destroyed while queued is passed over and not counted.
  void Apply(engine::Component* collider, bool enable);

  Queue activationQueue;
  Queue deactivationQueue;
  engine::RoutineHandle activationBatch;
  engine::RoutineHandle deactivationBatch;
};
