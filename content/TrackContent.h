// The scene contract: the track's content in the game scene: the coin pool and the coin managers,
// and every authored track piece, wired into the scene's Track.
#pragma once

#include <string_view>
#include <vector>

#include "content/TrackData.h"

namespace engine {
class ResourceStore;
class SceneObject;
}  // namespace engine
class TrackPiece;

inline constexpr std::string_view kCoinTemplatePath = "Track/Coin";

struct BuiltTrack {
  std::vector<TrackPiece*> pieces;
};

// The coin template of the "Coin" pool (kept when one is registered already) and the pickup
// kinds of the pieces.
void RegisterTrackTemplates(engine::ResourceStore& resources);

// Builds, under `trackRoot`, whatever of the pool manager, the "Coin" pool and the coin managers
// the scene lacks, then every piece of the sets in `indexPath`, parked below the track. The Track
// on `trackRoot` (or the scene's) gets the tutorial, landing and transition pieces. Runs as one
// construction batch, so the pieces register when it closes.
BuiltTrack BuildTrackPieces(engine::SceneObject& trackRoot, std::string_view indexPath = kTrackPieceIndexPath);
