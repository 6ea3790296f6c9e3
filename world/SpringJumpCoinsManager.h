// Track, obstacles and power-ups: the rows of coins hanging along a spring jump, one coin per lane.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class SpawnObject;
class SpawnPool;
class Track;

class SpringJumpCoinsManager : public engine::Component {
 public:
  void placeRow(float z, float height);
  void ReleaseCoins();
  void MoveCoin(const engine::Vector3& point);

  const std::vector<engine::Handle<SpawnObject>>& Coins() const { return objs; }
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

 protected:
  void OnCreated() override;

 private:
  engine::Handle<SpawnPool> pool;
  std::vector<engine::Handle<SpawnObject>> objs;
  engine::Handle<Track> track;
};
