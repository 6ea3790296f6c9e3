// Track, obstacles and power-ups: a pickup spawn point of a track piece: one object of each of six
// pickup kinds, of which the spawn choice shows at most one each time the piece is laid.
#pragma once

#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "world/Randomizer.h"

class SpawnUpgrade : public Randomizer {
 public:
  void PerformRandomizer(std::vector<engine::SceneObject*>& objects) override;
  // The track sets spawn points aside and lets them choose last, nearest first.
  bool IsSpawnPoint() const override { return true; }

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  engine::Handle<engine::SceneObject> doubleScoreMultiplier;
  engine::Handle<engine::SceneObject> flypackPickup;
  engine::Handle<engine::SceneObject> doubleCoins;
  engine::Handle<engine::SceneObject> magnetBooster;
  // The silver chest.
  engine::Handle<engine::SceneObject> mysteryBox;
  // The key.
  engine::Handle<engine::SceneObject> gem;
};
