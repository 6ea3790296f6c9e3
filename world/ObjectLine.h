// Track, obstacles and power-ups: a straight line of coins along a piece, taken from the pool
// while the piece is laid; a line above y 70 is listed as a high line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "world/BaseO.h"

class LineManager;
class SpawnObject;
class SpawnPool;

class ObjectLine : public BaseO {
 public:
  void OnActivate() override;
  void OnDeactivate() override;
  // Tells the coins OnActivate (true) or OnDeactivate (false); they stay handed out.
  void ToggleCoinVisibility(bool active);
  void RemoveCoins();
  bool IsHighLine() const;

  const std::vector<engine::Handle<SpawnObject>>& ActiveObjects() const { return activeobjs; }
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  std::string poolName = "Coin";
  float length = 100;
  float spacing = 15;
  float topLevelHight = 70;

 protected:
  void OnCreated() override;

 private:
  std::vector<engine::Handle<SpawnObject>> activeobjs;
  engine::Handle<LineManager> lineManager;
  engine::Handle<SpawnPool> pool;
  // Listed as a high line by this laying. Remembered rather than read from the height again: a
  // restart parks the pieces far below before it clears them.
  bool listed = false;
};
