// Track, obstacles and power-ups: base of the behaviours that choose, at every laying of their
// piece, which of their alternatives stay (obstacle layouts, decorations per theme, pickups).
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class Randomizer : public engine::Component {
 public:
  // Switches off every direct child; each piece does it for its randomizers at creation.
  void InitializeRandomizer();
  // Appends the alternatives to keep to `objects` (the variant pass's visit queue) and switches
  // the others off; it switches nothing on, the variant pass does.
  virtual void PerformRandomizer(std::vector<engine::SceneObject*>& objects) = 0;
  // The pickup spawn points answer true: the variant pass sets them aside and lets them choose
  // last, in order of z, once the rest of the piece is on.
  virtual bool IsSpawnPoint() const { return false; }

 protected:
  // Keeps entry `keep` of `entries` (none when out of range) and switches the others off.
  static void KeepOne(const std::vector<engine::Handle<engine::SceneObject>>& entries, int keep,
                      std::vector<engine::SceneObject*>& objects);
};
