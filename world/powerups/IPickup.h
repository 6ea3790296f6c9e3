// Track, obstacles and power-ups: the base of every collectable on the track. The runner's
// contact (or a magnet) calls NotifyPickup; each kind applies its effect once and hides itself.
#pragma once

#include "engine/Colliders.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"
#include "world/BaseO.h"

class PickupParticles;

class IPickup : public BaseO {
 public:
  void OnActivate() override {
    if (engine::Collider* c = pickupCollider.get()) c->setEnabled(true);
    SetVisible(true);
    canPickup = true;
  }
  void OnDeactivate() override {
    SetVisible(false);
    if (engine::Collider* c = pickupCollider.get()) c->setEnabled(false);
    canPickup = false;
  }
  // Collects the pickup; the argument is the runner's pickup feedback and may be none. The base
  // only takes the pickup out of play: a kind applies its effect first, then calls this.
  virtual void NotifyPickup(PickupParticles* /*particles*/) {
    if (engine::Collider* c = pickupCollider.get()) c->setEnabled(false);
    OnDeactivate();
  }
  void SetVisible(bool visible) {
    if (engine::MeshRenderer* mesh = meshRenderer.get()) mesh->setEnabled(visible);
  }

  // The trigger the runner touches; may be unset.
  engine::Handle<engine::Collider> pickupCollider;
  // The visible mesh; may be unset.
  engine::Handle<engine::MeshRenderer> meshRenderer;
  // From activation until taken or deactivated.
  bool canPickup = false;
};
