// Screens and popups: the save-me popup's key and video buttons, and the paid save-me they lead to.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Label.h"

class SaveMePopup;

class SaveMeButton : public engine::Component {
 public:
  // The key button: pays the price when the profile holds it, then revives.
  void OnClick();
  // The video button: offline it opens "NoNetworkPopup"; with a video loaded it asks for the
  // save-me video, whose finish the game controller pays with the revive; without one the
  // net-error banner comes.
  void WatchVideoOnClick();
  // The keys were paid or the video finished: the runner is revived, the price doubles and the
  // save-me popup closes.
  static void ReviveGameSuc();
  // Writes the keys the next save-me costs into the price label.
  void ShowPrice();

  void OnEnabled() override { ShowPrice(); }

  engine::Handle<engine::ui::Label> saveMePrice;
  engine::Handle<SaveMePopup> saveMePopup;
};
