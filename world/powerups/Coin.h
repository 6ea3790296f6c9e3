// Track, obstacles and power-ups: a coin of the "Coin" pool: worth 1, 2 with double coins and 2
// more with the permanent purchase; it shows its double look while double coins run.
#pragma once

#include <memory>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "world/powerups/IPickup.h"

class Character;
class PickupRotate;

class Coin : public IPickup {
 public:
  void OnActivate() override;
  void OnDeactivate() override;
  void NotifyPickup(PickupParticles* particles) override;
  // Each frame while handed out by the pool: the spin, until the runner is 50 past the coin.
  void OnUpdate();
  // Double coins switched on or off while the coin is out.
  void OnSpawnedObjectChange(bool active);
  // The moving part, which a magnet pulls; none before the coin is created.
  engine::SceneObject* PivotTransform() const { return pivot.get(); }
  // What one coin adds to the run's coins now.
  static int Value();
  // Goes up each time the coin leaves play (taken, hidden or given back to its pool), so a magnet
  // can tell that the coin it caught has gone, even once the pool has handed it out again.
  unsigned Departures() const { return departures; }

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // The mesh of the double-value look; may be unset.
  engine::Handle<engine::MeshRenderer> doubleRender;

 protected:
  void OnCreated() override;

 private:
  void ShowDoubleLook(bool doubled);

  engine::Handle<Character> character;
  engine::Vector3 initialGlowPosition;
  engine::Vector3 initialPivotPosition;
  engine::Handle<engine::SceneObject> pivot;
  engine::Handle<PickupRotate> rotate;
  unsigned departures = 0;
};
