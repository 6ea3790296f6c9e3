// Track, obstacles and power-ups: the power-up pickups' spin while seen.
#include "world/powerups/PickupRotatePower.h"

#include "core/util/VisibleObject.h"
#include "engine/SceneObject.h"

// Ties the spin to visibility: creation subscribes to every VisibleObject found beneath the
// pickup, their events switch the per-frame turn on or off, and destruction unsubscribes through
// handles, skipping objects that are already gone.
void PickupRotatePower::OnCreated() {
  BaseO::OnCreated();
  std::vector<VisibleObject*> found;
  object().GetComponentsInChildren(found, true);
  for (VisibleObject* v : found) {
    v->OnVisibleChange.Add(this, &PickupRotatePower::OnVisibleChange);
    watched.emplace_back(v);
  }
  setEnabled(false);
}

void PickupRotatePower::OnDestroyed() {
  for (const auto& v : watched)
    if (VisibleObject* seen = v.get()) seen->OnVisibleChange.Remove(this, &PickupRotatePower::OnVisibleChange);
}

void PickupRotatePower::OnActivate() {
  // The phase uses this z, so it is read again at every activation.
  z = transform().position().z;
  setEnabled(true);
}
