// The scene contract: the track's pieces and pools in the game scene.
#include "content/TrackContent.h"

#include "content/GameLayers.h"
#include "content/PickupContent.h"
#include "content/TrackPieceBuilder.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "world/InAirCoinsManager.h"
#include "world/LineManager.h"
#include "world/PoolManager.h"
#include "world/SpawnPool.h"
#include "world/SpringJumpCoinsManager.h"
#include "world/Track.h"
#include "world/TrackPiece.h"

namespace {

// Parked pieces wait far behind the start, so the first metres of a run meet none of them.
constexpr float kParkedY = -1000;
constexpr float kParkedZ = -100000;
constexpr float kParkedSpacing = 1000;
constexpr int kCoinStock = 320;

template <class T>
T& Ensure(engine::SceneObject& root, const char* name) {
  if (T* found = engine::Runtime::Current().world.FindFirst<T>(true)) return *found;
  return engine::SceneObject::Create(name, &root).AddComponent<T>();
}

void EnsurePools(engine::SceneObject& trackRoot) {
  PoolManager& manager = Ensure<PoolManager>(trackRoot, "PoolManager");
  std::vector<SpawnPool*> pools;
  engine::Runtime::Current().world.FindAll(pools, true);
  for (SpawnPool* p : pools)
    if (p->poolName == "Coin") return;
  auto& coins = engine::SceneObject::Create("Coin", &manager.object()).AddComponent<SpawnPool>();
  coins.poolName = "Coin";
  coins.objectTemplate = std::string(kCoinTemplatePath);
  // The track asks for about as many coins all run long (a stretch of laid pieces and a jet-pack
  // trail hold up to some 260), so the pool starts with that stock and keeps it: a clean-up pass
  // destroys one more idle coin than numDeletedPerCleanup, so -1 destroys none. Trimmed coins
  // would only be made again a moment later, a frame's worth of allocations each time.
  coins.preloadCount = kCoinStock;
  coins.numDeletedPerCleanup = -1;
}

void Wire(Track& track, TrackPiece& piece, const TrackPieceData& data) {
  auto pairAt = [](std::vector<Track::EnvironmentPair>& list, int theme) -> Track::EnvironmentPair* {
    if (theme < 0) return nullptr;
    if (static_cast<int>(list.size()) <= theme) list.resize(static_cast<std::size_t>(theme) + 1);
    Track::EnvironmentPair& pair = list[static_cast<std::size_t>(theme)];
    pair.index = theme;
    return &pair;
  };
  if (data.role == "tutorial") {
    track.tutorialTrackPiece = &piece;
  } else if (data.role == "landing") {
    track.jetpackLandingPiece = &piece;
  } else if (data.role == "trainLanding") {
    track.trainJetpackLandingPiece = &piece;
  } else if (data.role == "start" || data.role == "end") {
    if (Track::EnvironmentPair* pair = pairAt(data.train ? track.trainpairs : track.pairs, data.theme)) {
      if (data.role == "start")
        pair->startPiece = &piece;
      else
        pair->endPiece = &piece;
    }
  } else if (data.role == "race") {
    if (data.theme < 0) return;
    if (static_cast<int>(track.raceTrackPieces.size()) <= data.theme)
      track.raceTrackPieces.resize(static_cast<std::size_t>(data.theme) + 1);
    track.raceTrackPieces[static_cast<std::size_t>(data.theme)].pieces.emplace_back(&piece);
  } else if (data.role != "random") {
    engine::Log::Error(engine::Format("Track piece '{0}' has an unknown role '{1}'.", data.name, data.role));
  }
}

}  // namespace

void RegisterTrackTemplates(engine::ResourceStore& resources) { RegisterPickupContent(resources); }

BuiltTrack BuildTrackPieces(engine::SceneObject& trackRoot, std::string_view indexPath) {
  BuiltTrack built;
  NameGameLayers();
  RegisterTrackTemplates(engine::Resources::Store());
  engine::World& world = engine::Runtime::Current().world;
  world.BeginBatch();
  EnsurePools(trackRoot);
  Ensure<LineManager>(trackRoot, "LineManager");
  Ensure<InAirCoinsManager>(trackRoot, "InAirCoinsManager");
  Ensure<SpringJumpCoinsManager>(trackRoot, "SpringJumpCoinsManager");
  Track* track = trackRoot.GetComponent<Track>();
  if (!track) track = world.FindFirst<Track>(true);
  engine::SceneObject& holder = engine::SceneObject::Create("TrackPieces", &trackRoot);
  for (const std::string& path : LoadTrackPieceIndex(indexPath)) {
    const std::optional<TrackPieceSet> set = LoadTrackPieceSet(path);
    if (!set) continue;
    for (const TrackPieceData& data : set->pieces) {
      const float z = kParkedZ - kParkedSpacing * static_cast<float>(built.pieces.size());
      TrackPiece& piece = BuildTrackPiece(data, holder, {0, kParkedY, z});
      built.pieces.push_back(&piece);
      if (track) Wire(*track, piece, data);
    }
  }
  world.EndBatch();
  return built;
}
