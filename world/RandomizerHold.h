// Track, obstacles and power-ups: keeps the entry of the current environment theme (buildings,
// ground and decorations that differ per theme); asking it may lay an environment transition.
#pragma once

#include <memory>
#include <vector>

#include "world/Randomizer.h"

class TrackPiece;

class RandomizerHold : public Randomizer {
 public:
  void PerformRandomizer(std::vector<engine::SceneObject*>& objects) override;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // One entry per theme (0 to 3); an index beyond them shows entry 0.
  std::vector<engine::Handle<engine::SceneObject>> children;
  // The piece it belongs to; found among the ancestors when not set.
  engine::Handle<TrackPiece> tp;
};
