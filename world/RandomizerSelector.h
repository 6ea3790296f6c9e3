// Track, obstacles and power-ups: keeps the entry of the piece's theme, or of the coming theme
// while no per-theme variant of the piece has decided it yet.
#pragma once

#include <memory>
#include <vector>

#include "world/Randomizer.h"

class TrackPiece;

class RandomizerSelector : public Randomizer {
 public:
  void PerformRandomizer(std::vector<engine::SceneObject*>& objects) override;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // One entry per theme; a theme beyond them switches every entry off.
  std::vector<engine::Handle<engine::SceneObject>> selected;
  engine::Handle<TrackPiece> tp;
};
