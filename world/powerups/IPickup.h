// Track, obstacles and power-ups: the base of every collectable on the track. The runner's
// contact (or a magnet) calls NotifyPickup; each kind applies its effect once and hides itself.
#pragma once

#include "engine/Colliders.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"
#include "presentation/Glow.h"
#include "world/BaseO.h"
#include "world/powerups/CharacterAttachmentCollection.h"

class PickupParticles;
class SpawnObject;

class IPickup : public BaseO {
 public:
  // Shown and collectable from here until taken or deactivated.
  void OnActivate() override;
  void OnDeactivate() override;
  // Collects the pickup; the argument is the runner's pickup feedback and may be none. The base
  // only takes the pickup out of play: a kind returns at once unless `canPickup`, applies its
  // effect, then calls this.
  virtual void NotifyPickup(PickupParticles* particles);
  // The mesh and the glow.
  void SetVisible(bool visible);

  // The trigger the runner touches; may be unset.
  engine::Handle<engine::Collider> pickupCollider;
  // The visible mesh; may be unset.
  engine::Handle<engine::MeshRenderer> meshRenderer;
  engine::Handle<Glow> glow;
  // From activation until taken or deactivated.
  bool canPickup = false;

 protected:
  // For pooled pickups, in place of the creation step: the pool's notices (its SpawnObject, got
  // or added) are heard instead of a piece's.
  SpawnObject& HearPoolNotices();
  // The end of a power-up pickup's collection: the power-up pop and sound, then the base.
  void CollectWithPowerUpPop(PickupParticles* particles);
  // A timed power-up's pickup: starts its attachment (`Accessor` of the game's collection; a
  // running one starts afresh), counts the pickup, then the pop and the base.
  template <auto Accessor, class Counter>
  void CollectStartingAttachment(Counter& counter, PickupParticles* particles) {
    if (!canPickup) return;
    if (CharacterAttachmentCollection* attachments = RunAttachments())
      if (auto* attachment = (attachments->*Accessor)()) attachments->Add(*attachment);
    CountOne(counter);
    CollectWithPowerUpPop(particles);
  }
  // The game's running attachments; none without a game controller.
  static CharacterAttachmentCollection* RunAttachments();
  // A counter of the run statistics one up, stopping at the top of its range.
  template <class Counter>
  static void CountOne(Counter& counter) {
    if (counter < kCountLimit) counter = counter + 1;
  }

 private:
  static constexpr int kCountLimit = 0x7fffffff;
};
