// Track, obstacles and power-ups: what the coin placers of a piece share: finding their pool, and
// taking a coin from it to a place or giving coins back.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine
class SpawnObject;
class SpawnPool;

namespace coinplacer {

// The most coins one placer holds: the longest authored line has 20, an arc at top speed fewer.
inline constexpr std::size_t kCoinRoom = 24;

// The pool of that name; warns when there is none (the placer then stays inert). Called as the
// placer is made: its object gets the room its coins will take among its children, so no laying
// of its piece grows the object's child list.
SpawnPool* FindPool(const std::string& poolName, engine::Component& placer);
// A coin from `pool`, made a child of `parent`, put at `position` and told OnActivate.
SpawnObject* Place(SpawnPool& pool, engine::SceneObject& parent, const engine::Vector3& position);
// Tells each coin OnDeactivate, returns them all and empties the list.
void ReturnAll(SpawnPool* pool, std::vector<engine::Handle<SpawnObject>>& coins);

}  // namespace coinplacer
