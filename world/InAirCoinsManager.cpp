// Track, obstacles and power-ups: the jet-pack coin trail.
#include "world/InAirCoinsManager.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "world/CoinPlacer.h"
#include "world/PoolManager.h"
#include "world/SpawnObject.h"
#include "world/SpawnPool.h"
#include "world/Track.h"
#include "world/powerups/Flypack.h"

namespace {
// Builds a lane path as curve keys over track z, then has a named routine walk it and place pooled
// coins. Spawn writes the curve first and starts the routine afterwards, because MoveCoins samples
// that same member curve frame after frame. Coins gather in objs as they are laid. Spawn does not
// empty that list, so coins of an earlier trail stay in it until ReleaseCoins hands them back.
constexpr const char* kTrailRoutine = "MoveCoins";
// The flight's own lane-change length, when the scene has no jet pack.
constexpr float kDefaultChangeTrackLength = 60;
}  // namespace

void InAirCoinsManager::OnCreated() {
  if (PoolManager* manager = PoolManager::Instance()) pool = manager->GetSpawnPool("Coin");
  flypack = Flypack::Instance();
  track = Track::Instance();
  objs.reserve(128);
  // A trail takes three keys per lane of its flight; the longest flights stay well within this.
  curve.Reserve(512);
}

float InAirCoinsManager::LaneChangeLength() const {
  const Flypack* jetpack = flypack.get();
  return jetpack ? jetpack->characterChangeTrackLength : kDefaultChangeTrackLength;
}

void InAirCoinsManager::Spawn(float startZ, float length, float height) {
  if (!track) track = Track::Instance();
  if (!flypack) flypack = Flypack::Instance();
  curve.ClearKeys();
  const float changeLength = LaneChangeLength();
  const int lanes = track ? track->numberOfTracks : 3;
  auto laneX = [this](int lane) { return track ? track->GetTrackX(lane) : 20.0f * static_cast<float>(lane); };
  int lane = 1;
  float t = startZ;
  if (length > 0) {
    // With 60 to hold, 60 to change, startZ 0 and length 300, the passes begin at 0, 120 and 240,
    // and the last key lands at 360. The path therefore covers the whole flight. The second half
    // of the loop condition ends it when a pass would not advance t.
    do {
      curve.AddKey(engine::Keyframe{t, laneX(lane), 0, 0});
      curve.AddKey(engine::Keyframe{t + stayInTrackDistance, laneX(lane), 0, 0});
      // The clamp turns a step off the edge into staying put: lane 0 minus 1 is lane 0 again, so a
      // change stretch can also run straight.
      lane = std::clamp(lane + engine::Random::Range(-1, 2), 0, lanes - 1);
      curve.AddKey(engine::Keyframe{t + stayInTrackDistance + changeLength, laneX(lane), 0, 0});
      t += changeLength + stayInTrackDistance;
    } while (t < startZ + length && changeLength + stayInTrackDistance > 0);
  }
  // A routine still laying the previous trail would go on along the new curve, so it ends before
  // the next one starts.
  StopRoutine(kTrailRoutine);
  StartRoutine(MoveCoins(startZ, length, height), kTrailRoutine);
}

engine::Routine InAirCoinsManager::MoveCoins(float StartZ, float length, float height) {
  // A step of 0 would never bring z to the end.
  if (distance <= 0) co_return;
  for (float z = StartZ; z < StartZ + length; z += distance) {
    // The routine sleeps between coins, so both handles are tested again on each pass.
    if (!pool || !track) co_return;
    SpawnObject* coin = pool->Get();
    if (!coin) co_return;
    coin->transform().setPosition(track->GetPosition(curve.Evaluate(z), z) + engine::Vector3::Up() * height);
    coin->Activate();
    objs.emplace_back(coin);
    co_yield engine::Wait::NextFrame();
  }
}

void InAirCoinsManager::ReleaseCoins() {
  // Stopping comes first, or the routine could add another coin after the list was returned.
  StopRoutine(kTrailRoutine);
  coinplacer::ReturnAll(pool.get(), objs);
}
