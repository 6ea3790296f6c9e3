// Screens and popups: the daily login popup's cells and receive button.
#include "ui/popups/DailyLandingPopup.h"

#include <any>

#include "engine/ui/Bind.h"
#include "engine/ui/Button.h"
#include "profile/GameDataInfo.h"

// Numbers the cells, redraws them whenever the popup is shown, and leads both the receive button
// and the cells' taps into one payout request. The payout's callback refreshes the cells again, so
// they follow the profile's new state.
void DailyLandingPopup::Init() {
  UIBaseScreen::Init();
  for (std::size_t i = 0; i < helps.size(); ++i)
    if (DailyLandingHelp* cell = helps[i].get()) cell->Init(static_cast<int>(i) + 1);
  engine::ui::Binder parts(object());
  if (engine::ui::Button* receive = parts.Get<engine::ui::Button>("Panel/Receive"))
    receive->onClick.Add(this, &DailyLandingPopup::OnReceiceClick);
  // Today's cell, the only one whose collider is on, collects as the receive button does.
  OnMessage("OnReceiceClick", [this](const std::any& argument) {
    // The pointer form of any_cast yields null instead of throwing on another type; such a
    // message, like a null sender, goes on to collect.
    const auto* sender = std::any_cast<engine::SceneObject*>(&argument);
    if (sender && *sender && !TapsToday(**sender)) return;
    OnReceiceClick();
  });
}

bool DailyLandingPopup::TapsToday(const engine::SceneObject& sender) const {
  for (const engine::Handle<DailyLandingHelp>& help : helps) {
    const DailyLandingHelp* cell = help.get();
    const engine::ui::TouchArea* area = cell ? cell->getCollider.get() : nullptr;
    // Matched by object address, so a sender that is no cell's collider falls through to true.
    if (area && &area->object() == &sender) return area->enabled();
  }
  return true;
}

void DailyLandingPopup::Show() {
  UIBaseScreen::Show();
  Refresh();
}

void DailyLandingPopup::Hide() { UIBaseScreen::Hide(); }

void DailyLandingPopup::Refresh() {
  for (const engine::Handle<DailyLandingHelp>& help : helps)
    if (DailyLandingHelp* cell = help.get()) cell->Refresh();
}

void DailyLandingPopup::OnReceiceClick() {
  // Captures a handle rather than a bare this, and tests it before the refresh in case the popup
  // is gone by then.
  GameDataInfo::Instance().ReceiveDailyLandingPayout([self = engine::Handle<DailyLandingPopup>(this)] {
    if (DailyLandingPopup* popup = self.get()) popup->Refresh();
  });
}
