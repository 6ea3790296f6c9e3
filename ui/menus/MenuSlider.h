// Screens and popups: the main menu's fold-away group of buttons: its arrow toggles it between
// expanded and collapsed, and the profile remembers which the player left it in.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Events.h"
#include "engine/ui/Widget.h"
#include "presentation/AudioClipInfo.h"
#include "ui/framework/ScrollDirection.h"

class MenuSlider : public engine::Component {
 public:
  // One moving button: where it stands expanded and collapsed.
  struct MenuTween {
    engine::Handle<engine::SceneObject> tween;
    engine::Vector3 showLocalPos;
    engine::Vector3 hideLocalPos;
  };

  // Everything at fraction t of the way from expanded to collapsed.
  void TweenIn(float t);
  // Everything at fraction t of the way from collapsed to expanded.
  void TweenOut(float t);
  // The toggle, bound to the arrow's button.
  void Show();
  bool isMoving() const { return moving_.IsRunning(); }

  void OnCreated() override;
  void OnEnabled() override;

  // Which side of the background grows and shrinks: its height for Up and Down, its width for
  // Left and Right, none when Stationary.
  ScrollDirection direction = ScrollDirection::Down;
  engine::Handle<engine::ui::Sprite> menuBg;
  engine::Handle<engine::ui::Sprite> menuArrow;
  // Takes the touches meant for the group while it moves.
  engine::Handle<engine::ui::TouchArea> _menuMask;
  // Shown while collapsed.
  engine::Handle<engine::SceneObject> menuTip;
  AudioClipInfo wheelSound;
  std::vector<MenuTween> tweens;
  float menuBgHideValue = 2;
  float duration = 2;
  // The background's length when expanded, read when the slider is created.
  int menuBgInitialValue = 0;

 private:
  void Place(float showToHide);
  void SetMask(bool on);

  engine::RoutineHandle moving_;
};
