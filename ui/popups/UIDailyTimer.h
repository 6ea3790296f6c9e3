// Screens and popups: a label counting down the profile's daily-word expiry, as
// "<prefix> hh:mm:ss"; at the end, after a return from the background, it asks its parents to
// refresh the daily challenge.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Label.h"

class UIDailyTimer : public engine::Component {
 public:
  static constexpr const char* kFormat = "{0} {1:00}:{2:00}:{3:00}";
  static constexpr const char* kRefreshMessage = "RefreshDailyChallenge";

  void OnCreated() override;
  // Rewrites the label only when the whole seconds left change.
  void OnFrame() override;
  void OnPause(bool paused) override;

  engine::Handle<engine::ui::Label> _timerLabel;
  int _totalSeconds = -1;
  bool doARefresh = false;
  std::string prefix;
};
