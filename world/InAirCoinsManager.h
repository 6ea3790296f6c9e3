// Track, obstacles and power-ups: the coin trail of a jet-pack flight: a lane path that holds a
// lane for a while and eases to a neighbour, with one coin laid per frame along it.
#pragma once

#include <memory>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class Flypack;
class SpawnObject;
class SpawnPool;
class Track;

class InAirCoinsManager : public engine::Component {
 public:
  void Spawn(float startZ, float length, float height);
  // Takes every coin of the trail back, and stops a trail still being laid.
  void ReleaseCoins();
  engine::Routine MoveCoins(float StartZ, float length, float height);

  const engine::AnimationCurve& Curve() const { return curve; }
  const std::vector<engine::Handle<SpawnObject>>& Coins() const { return objs; }
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  float stayInTrackDistance = 60;
  float distance = 30;

 protected:
  void OnCreated() override;

 private:
  float LaneChangeLength() const;

  engine::Handle<SpawnPool> pool;
  std::vector<engine::Handle<SpawnObject>> objs;
  engine::AnimationCurve curve;
  engine::Handle<Flypack> flypack;
  engine::Handle<Track> track;
};
