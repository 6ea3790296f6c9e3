// The scene contract: turns authored piece data into scene objects: each object kind gets the tags,
// layers, colliders and components the runner and the track look up.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/TrackData.h"
#include "engine/Math.h"

namespace engine {
class SceneObject;
}
class TrackPiece;

// Fills `object` for its kind. The object is already named, placed (local to its parent), on its
// layer, and holds the objects of its `children`.
using TrackObjectBuilder = std::function<void(engine::SceneObject& object, const TrackObjectData& data)>;

// Adds or replaces the builder of a kind (the pickups and the stairs register theirs this way).
void RegisterTrackObjectKind(std::string kind, TrackObjectBuilder builder);
bool HasTrackObjectKind(std::string_view kind);
std::vector<std::string> TrackObjectKinds();

// Builds one object (and its children) under `parent`; an unknown kind is logged and stays an
// empty group.
engine::SceneObject& BuildTrackObject(const TrackObjectData& data, engine::SceneObject& parent);
// Builds one piece under `parent` at `parkedAt`. Call it inside a construction batch: the piece
// sorts its objects and registers when the batch closes.
TrackPiece& BuildTrackPiece(const TrackPieceData& data, engine::SceneObject& parent,
                            const engine::Vector3& parkedAt);

// Geometry shared by the kinds and the tests (world units).
namespace trackgeometry {
inline constexpr float kLaneWidth = 16;
inline constexpr float kTrackWidth = 60;
inline constexpr float kTrainHeight = 22;
inline constexpr float kCarLength = 60;
inline constexpr float kGroundDepth = 10;
inline constexpr float kDefaultLength = 100;
}  // namespace trackgeometry
