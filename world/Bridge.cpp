// Track, obstacles and power-ups: checkpoint lanes from bridge markers.
#include "world/Bridge.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace {
// Reset turns the markers' world x into the TrackNumber of the piece's checkpoints. With isSingle
// off, bridge i sets checkpoint i; with it on, an active bridge brings its own checkpoint list and
// markers.
constexpr int kLanes = 3;
}

int Bridge::LaneOf(float worldX) {
  // Lane 1 starts at x 0: x -5 gives floor(-0.25) + 1 = 0, x 25 gives 2.
  const float lane = std::floor(worldX / 20.0f) + 1;
  // A marker authored off the road still sends a revived runner to a lane of the road.
  if (lane >= 0 && lane < kLanes) return static_cast<int>(lane);
  engine::Log::Warning("A bridge marker stands outside the lanes, at x " + std::to_string(worldX) +
                       "; its checkpoint takes the nearest lane.");
  return lane < 0 ? 0 : kLanes - 1;
}

void Bridge::OnCreated() { tp = GetComponent<TrackPiece>(); }

void Bridge::Reset() {
  if (!tp) tp = GetComponent<TrackPiece>();
  if (!tp) return;
  std::vector<TrackPiece::TrackCheckPoint>& cps = tp->CheckPoints;
  if (!isSingle) {
    for (std::size_t i = 0; i < bridges.size() && i < cps.size(); ++i)
      if (bridges[i]) cps[i].TrackNumber = LaneOf(bridges[i]->transform().position().x);
    return;
  }
  for (std::size_t i = 0; i < bridges.size() && i < checkPoints.size(); ++i) {
    if (!bridges[i] || !bridges[i]->activeInHierarchy()) continue;
    // cps refers to the piece's own list, so this overwrites it with a copy; with several active
    // bridges the last one wins.
    cps = checkPoints[i].checkPoints;
    const auto& markers = checkPoints[i].muiqaos;
    for (std::size_t j = 0; j < markers.size() && j < cps.size(); ++j)
      if (markers[j]) cps[j].TrackNumber = LaneOf(markers[j]->transform().position().x);
  }
}
