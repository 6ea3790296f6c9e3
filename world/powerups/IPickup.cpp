// Track, obstacles and power-ups: showing, hiding and taking a collectable.
#include "world/powerups/IPickup.h"

#include "core/Game.h"
#include "world/SpawnObject.h"
#include "world/powerups/PickupParticles.h"

void IPickup::OnActivate() {
  if (engine::Collider* c = pickupCollider.get()) c->setEnabled(true);
  SetVisible(true);
  canPickup = true;
}

void IPickup::OnDeactivate() {
  SetVisible(false);
  // The collider is closed along with the visuals, so a hidden pickup cannot be touched while it
  // waits to be activated again.
  if (engine::Collider* c = pickupCollider.get()) c->setEnabled(false);
  canPickup = false;
}

void IPickup::NotifyPickup(PickupParticles*) {
  if (engine::Collider* c = pickupCollider.get()) c->setEnabled(false);
  // This call is virtual, so a kind's own OnDeactivate also runs when the pickup is taken.
  OnDeactivate();
}

void IPickup::SetVisible(bool visible) {
  if (engine::MeshRenderer* mesh = meshRenderer.get()) mesh->setEnabled(visible);
  if (Glow* g = glow.get()) g->SetVisible(visible);
}

// Call it once per pickup: the listeners are added without removing earlier ones.
SpawnObject& IPickup::HearPoolNotices() {
  SpawnObject* spawned = GetComponent<SpawnObject>();
  if (!spawned) spawned = &object().AddComponent<SpawnObject>();
  trackObject = spawned;
  spawned->OnActivate.Add(this, &IPickup::OnActivate);
  spawned->OnDeactivate.Add(this, &IPickup::OnDeactivate);
  return *spawned;
}

void IPickup::CollectWithPowerUpPop(PickupParticles* particles) {
  if (particles) particles->PickedupPowerUp();
  // The qualified name bypasses the virtual call. A kind's NotifyPickup override can therefore end
  // with this helper without being entered again.
  IPickup::NotifyPickup(particles);
}

CharacterAttachmentCollection* IPickup::RunAttachments() {
  const Game* game = Game::Instance();
  return game ? game->Attachment() : nullptr;
}
