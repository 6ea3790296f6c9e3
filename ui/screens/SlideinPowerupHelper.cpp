// Screens and popups: the heads-up display's consumable offers.
#include "ui/screens/SlideinPowerupHelper.h"

#include "core/SceneInstance.h"

namespace {
SceneInstance<SlideinPowerupHelper> instance;
constexpr const char* kAutomaticHide = "HidePowerups";
}  // namespace

SlideinPowerupHelper* SlideinPowerupHelper::Instance() { return instance.Get(); }

void SlideinPowerupHelper::HidePowerups() {
  CancelInvoke(kAutomaticHide);
  showingPowerups = false;
}
