// Track, obstacles and power-ups: an arc of coins along the runner's own jump from the arc's
// place, re-spread over the whole jump when the run's speed is set.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "world/BaseO.h"

class Speed;
class SpawnObject;
class SpawnPool;

class ObjectJumpCurve : public BaseO {
 public:
  void OnActivate() override;
  void OnDeactivate() override;
  // The arc point at `ratio` of the jump (0 take-off, 0.5 top, 1 landing) at run speed `speed`.
  engine::Vector3 CalcJumpCurve(float ratio, float speed) const;
  engine::Vector3 CalcJumpCurve(float ratio) const;
  // Spreads the coins evenly from take-off to landing at `forSpeed`.
  void PositionCoins(float forSpeed);
  float JumpHeight() const;
  static float NormalizedJumpCurve(float z) { return 4 * z * (1 - z); }
  static float InvertedSpeed(float z);

  const std::vector<engine::Handle<SpawnObject>>& Coins() const { return objs; }
  int Activation() const { return activation; }
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  std::string poolName = "Coin";
  float curveOffset = 0;
  float coinSpacing = 15;
  float beginRatio = 0;
  float endRatio = 1;
  engine::Handle<SpawnPool> pool;
  int previewSteps = 10;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  float JumpLengthAt(float speed) const;
  void Unsubscribe();

  int activation = 0;
  std::vector<engine::Handle<SpawnObject>> objs;
  engine::Handle<Speed> subscribedSpeed;
  engine::Event<float>::Token speedToken = 0;
};
