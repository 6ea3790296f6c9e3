// Screens and popups: the chest button of the main menu and the game-over screen: the silver
// chest's countdown, an open-now look, or the free copper chest with a badge for stored chests.
#pragma once

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "ui/menus/CountDownText.h"

class ChestButtonInFrontUI : public engine::Component {
 public:
  // Picks the look from the profile's chest timers; also run on every chest opening.
  void Show();

  void OnEnabled() override;
  void OnDisabled() override;
  // After the frame's other steps: the countdown label while the silver timer runs, and the
  // look again once it has ended.
  void OnLateFrame() override;

  engine::Handle<engine::SceneObject> normal;
  engine::Handle<engine::SceneObject> counting;
  engine::Handle<engine::SceneObject> opened;
  engine::Handle<engine::SceneObject> free;
  engine::Handle<engine::ui::Label> coutingLbl;
  engine::Handle<engine::ui::Sprite> notify;
  engine::TimeSpan ts;
  bool isCounting = false;

 private:
  // The label's text for `ts`, rebuilt only when the shown second changes.
  void ShowCountdown();
  CountDownText text_;
};
