// Menus: the character screen's horizontal swipe: a touch that starts on the swipe area and moves
// far enough left or right steps the characters as the arrows do.
#pragma once

#include <optional>

#include "core/Swipe.h"
#include "core/SwipeDir.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class Widget;
}
class CharacterScreen;

class SlidingBlockHelp : public engine::Component {
 public:
  // The direction of a movement on the screen: the largest of the four unit directions' dot
  // products, right before left before down before up; None when none is positive.
  static SwipeDir Direction(engine::Vector2 movement);
  // None while start and end lie less than distanceMin apart in the UI camera's world.
  SwipeDir JudgeSwipe(const Swipe& swipe) const;
  bool isSwipeOpen() const { return currentSwipe.has_value(); }

  void OnFrame() override;

  // ---- Template settings ----
  engine::Handle<CharacterScreen> characterScreen;
  float distanceMin = 0.1f;
  engine::Handle<engine::ui::Widget> widget;

  // ---- Run-time state ----
  std::optional<Swipe> currentSwipe;
  engine::Vector3 pos;

 private:
  engine::Camera* UiCamera() const;
  // The touch's place relative to the screen centre, in whole UI units.
  engine::Vector3 UiPoint(engine::Vector2 screenPosition) const;
  bool AreaContains(const engine::Vector3& uiPoint) const;
};
