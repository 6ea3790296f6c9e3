// Track, obstacles and power-ups: the spin of the power-up pickups, which turn by themselves while
// a camera sees them and stand still while none does.
#pragma once

#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "world/powerups/PickupRotate.h"

class VisibleObject;

class PickupRotatePower : public PickupSpinner {
 public:
  void OnActivate() override;
  void OnVisibleChange(bool isVisible) { setEnabled(isVisible); }

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

 protected:
  void OnCreated() override;
  void OnFrame() override { PhasedRotate(); }
  void OnDestroyed() override;

 private:
  std::vector<engine::Handle<VisibleObject>> watched;
};
