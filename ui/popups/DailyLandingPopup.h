// Screens and popups: the daily login popup ("DailyRewardsPopup"): the week's awards, one cell a
// day, and the receive button that collects today's award through the free-reward popup.
#pragma once

#include <vector>

#include "engine/Handle.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/popups/DailyLandingHelp.h"

class DailyLandingPopup : public UIBaseScreen {
 public:
  static constexpr const char* kPopupName = "DailyRewardsPopup";

  // Numbers the cells from day 1 and binds the receive button "Panel/Receive"; today's cell sends
  // "OnReceiceClick" to the popup.
  void Init() override;
  void Show() override;
  void Hide() override;
  void Refresh();
  void OnReceiceClick();

  // A cell's tap counts only while its collider is on (today's); other senders always count.
  bool TapsToday(const engine::SceneObject& sender) const;

  // Template setting: the cells in day order.
  std::vector<engine::Handle<DailyLandingHelp>> helps;
};
