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
  // The video button: a rewarded video with the save-me reward id; the game controller revives
  // when it has been watched to its end.
  void WatchVideoOnClick();
  // The keys were paid or the video finished: the runner is revived and the price doubles.
  static void ReviveGameSuc();
  // Writes the keys the next save-me costs into the price label.
  void ShowPrice();

  void OnEnabled() override { ShowPrice(); }

  engine::Handle<engine::ui::Label> saveMePrice;
  engine::Handle<SaveMePopup> saveMePopup;
};
