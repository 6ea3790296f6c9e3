// Track, obstacles and power-ups: taking a coin, its double look and its spin.
#include "world/powerups/Coin.h"

// Character.h needs the piece type complete.
#include "world/TrackPiece.h"
#include "core/Character.h"
#include "core/GameStats.h"
#include "profile/GameDataInfo.h"
#include "profile/Saturating.h"
#include "world/SpawnObject.h"
#include "world/powerups/Flypack.h"
#include "world/powerups/PickupParticles.h"
#include "world/powerups/PickupRotate.h"
#include "world/powerups/SpringJump.h"

// Carries a pooled coin through its rounds: OnCreated records where pivot and glow rest and
// subscribes to the spawn notices, OnActivate restores both and picks the look, and OnDeactivate
// marks the departure. NotifyPickup adds the coin's value to the run and counts it by situation
// and lane before the base class takes over.
void Coin::OnCreated() {
  // A coin is out from the pool's Get to its Put.
  SpawnObject& spawned = HearPoolNotices();
  character.reset(Character::Instance());
  if (object().childCount() > 0) {
    pivot.reset(&object().child(0));
    initialPivotPosition = pivot->transform().localPosition();
  }
  spawned.onUpdate.Add(this, &Coin::OnUpdate);
  spawned.onSpawnedObjectChange.Add(this, &Coin::OnSpawnedObjectChange);
  if (const Glow* g = glow.get()) initialGlowPosition = g->transform().localPosition();
  rotate.reset(GetComponent<PickupRotate>());
}

int Coin::Value() {
  const GameDataInfo& profile = GameDataInfo::Instance();
  int value = 1;
  // The two doublings multiply: neither gives 1, either one gives 2, both give 4.
  if (profile.DoubleCoins()) value *= 2;
  if (profile.doubleCoinForever()) value *= 2;
  return value;
}

void Coin::OnActivate() {
  IPickup::OnActivate();
  // A magnet's pull moved them.
  if (engine::SceneObject* p = pivot.get()) p->transform().setLocalPosition(initialPivotPosition);
  if (Glow* g = glow.get()) g->transform().setLocalPosition(initialGlowPosition);
  // Double coins may already be running when the coin comes out, so the look is read afresh
  // instead of waiting for a change notice.
  ShowDoubleLook(GameDataInfo::Instance().DoubleCoins());
}

void Coin::OnDeactivate() {
  // A magnet pull compares this count with the one it saw at the catch, so each departure must
  // change it.
  ++departures;
  IPickup::OnDeactivate();
  if (engine::MeshRenderer* doubled = doubleRender.get()) doubled->setEnabled(false);
}

void Coin::OnSpawnedObjectChange(bool active) {
  // A coin already taken stays hidden.
  if (!canPickup) return;
  ShowDoubleLook(active);
}

void Coin::ShowDoubleLook(bool doubled) {
  if (engine::MeshRenderer* single = meshRenderer.get()) single->setEnabled(!doubled);
  if (engine::MeshRenderer* twice = doubleRender.get()) twice->setEnabled(doubled);
}

void Coin::OnUpdate() {
  if (PickupRotate* spin = rotate.get()) spin->SpinAheadOf(character.get());
}

void Coin::NotifyPickup(PickupParticles* particles) {
  if (!canPickup) return;
  GameStats& stats = GameStats::Instance();
  // The value is read at the moment of taking, so double coins that began after the coin came out
  // still apply.
  stats.coins = SaturatingAdd(stats.coins, Value());
  const Character* runner = character.get();
  // These counters go up by one coin whatever its value; a coin worth 4 still counts once.
  if (runner && runner->IsAboveGround()) CountOne(stats.coinsInAir);
  if (const Flypack* jetpack = Flypack::Instance(); jetpack && jetpack->isActive) CountOne(stats.coinsWithFlypack);
  if (const SpringJump* shoes = SpringJump::Instance(); shoes && shoes->isActive) CountOne(stats.coinsWithSpringJump);
  if (runner) {
    switch (runner->trackIndex) {
      case 0: CountOne(stats.coinsCollectedOnLeftTrack); break;
      case 1: CountOne(stats.coinsCollectedOnCenterTrack); break;
      case 2: CountOne(stats.coinsCollectedOnRightTrack); break;
      // A track index outside 0 to 2 adds to no lane's count, but the coin is still paid.
      default: break;
    }
  }
  if (particles) particles->PickedupCoin(*this);
  IPickup::NotifyPickup(particles);
}
