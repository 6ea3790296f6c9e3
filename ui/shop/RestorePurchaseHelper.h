// Screens and popups: the coin tab's free-gems button: a rewarded video once per cool-down, and
// the label that counts the cool-down down.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Events.h"
#include "engine/ui/Label.h"

class RestorePurchaseHelper : public engine::Component, public engine::ui::EventHandler {
 public:
  // The cool-down slot of the timed free gems.
  static constexpr int kSlot = 1;

  // During the cool-down nothing; offline the no-network popup; else the video, or the
  // network-error banner when none is ready. The gems are paid when the reward is taken.
  void OnClick() override;
  // Shows the cool-down left ("CD 02:59"), empty once it is over.
  void RefreshLabel();

  engine::Handle<engine::ui::Label> FreeDelayTime;

 protected:
  void OnEnabled() override;
  void OnFrame() override;

 private:
  // The whole seconds left that the label shows; -1 for the empty label, -2 for nothing shown yet.
  std::int64_t _shownSeconds = -2;
};
