// Track, obstacles and power-ups: a pooled instance (a coin): a piece object with two more
// notices, once a frame while handed out and when the pooled look changes (double coins).
#pragma once

#include <functional>
#include <memory>

#include "engine/Event.h"
#include "world/TrackObject.h"

class SpawnObject : public TrackObject {
 public:
  using OnUpdateDelegate = std::function<void()>;
  using OnSpawnedObjectChangeDelegate = std::function<void(bool active)>;

  void OnUpdate() {
    if (onUpdate) onUpdate.Raise();
  }
  void OnSpawnedObjectChange(bool active) {
    if (onSpawnedObjectChange) onSpawnedObjectChange.Raise(active);
  }

  engine::Event<> onUpdate;
  engine::Event<bool> onSpawnedObjectChange;

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};
