// Menus: reading the character screen's swipe from the first touch.
#include "ui/menus/SlidingBlockHelp.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/Events.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Root.h"
#include "engine/ui/Widget.h"
#include "ui/framework/UIScreenController.h"
#include "ui/menus/CharacterScreen.h"

// Turns the first touch into at most one step of the character screen per stroke. Each frame
// OnFrame reads touch 0: a Began inside the swipe area opens currentSwipe, and later Moved, Ended
// or Canceled phases update its end and hand it to JudgeSwipe. JudgeSwipe checks the length in the
// UI camera's world and leaves the direction to Direction, which works on screen pixels. Once a
// direction is found the swipe closes, so a further step needs a new touch.
SwipeDir SlidingBlockHelp::Direction(engine::Vector2 movement) {
  const float right = movement.x, left = -movement.x, up = movement.y, down = -movement.y;
  // A horizontal direction has to beat both vertical ones strictly, so an exact diagonal falls
  // through: (5, 5) gives Up and (5, -5) gives Down.
  if (right > up && right > down && right > left && right > 0) return SwipeDir::Right;
  if (left > up && left > down && left > 0) return SwipeDir::Left;
  if (down > up && down > 0) return SwipeDir::Down;
  if (up > 0) return SwipeDir::Up;
  return SwipeDir::None;
}

engine::Camera* SlidingBlockHelp::UiCamera() const {
  UIScreenController* screens = UIScreenController::Instance();
  if (!screens) return nullptr;
  if (engine::ui::EventCamera* events = screens->uiCamera.get()) return events->GetComponent<engine::Camera>();
  return nullptr;
}

SwipeDir SlidingBlockHelp::JudgeSwipe(const Swipe& swipe) const {
  if (engine::Camera* camera = UiCamera()) {
    // Both ends get the same depth, so the distance comes from the movement across the screen
    // alone.
    const engine::Vector3 from = camera->ScreenToWorldPoint(engine::Vector3(swipe.start.x, swipe.start.y, 2));
    const engine::Vector3 to = camera->ScreenToWorldPoint(engine::Vector3(swipe.end.x, swipe.end.y, 2));
    if ((to - from).Magnitude() < distanceMin) return SwipeDir::None;
  }
  return Direction(engine::Vector2(swipe.end.x - swipe.start.x, swipe.end.y - swipe.start.y));
}

engine::Vector3 SlidingBlockHelp::UiPoint(engine::Vector2 screenPosition) const {
  UIScreenController* screens = UIScreenController::Instance();
  const engine::ui::Root* root = screens ? screens->root.get() : nullptr;
  const float scale = root ? root->pixelSizeAdjustment() : 1.0f;
  // With a width of 1000 and a scale of 0.5, a touch at x = 800 becomes (800 - 500) * 0.5 = 150.
  const float x = (screenPosition.x - engine::Screen::width() * 0.5f) * scale;
  const float y = (screenPosition.y - engine::Screen::height() * 0.5f) * scale;
  return engine::Vector3(engine::math::RoundHalfEven(x), engine::math::RoundHalfEven(y), 0);
}

bool SlidingBlockHelp::AreaContains(const engine::Vector3& uiPoint) const {
  const engine::ui::Widget* area = widget.get();
  UIScreenController* screens = UIScreenController::Instance();
  const engine::ui::Root* root = screens ? screens->root.get() : nullptr;
  // Without an area or a root no swipe can ever open.
  if (!area || !root) return false;
  const engine::Bounds bounds = engine::ui::WidgetBounds(root->object(), area->object());
  const engine::Vector3 low = bounds.Min(), high = bounds.Max();
  return uiPoint.x >= low.x && uiPoint.x <= high.x && uiPoint.y >= low.y && uiPoint.y <= high.y;
}

void SlidingBlockHelp::OnFrame() {
  CharacterScreen* screen = characterScreen.get();
  if (!screen || !screen->isActiveAndEnabled() || engine::Input::touchCount() <= 0) return;
  const engine::Touch& touch = engine::Input::GetTouch(0);
  const engine::Vector3 at(touch.position.x, touch.position.y, 0);
  const float now = static_cast<float>(engine::Time::time());
  if (touch.phase == engine::TouchPhase::Began) {
    pos = UiPoint(touch.position);
    // Dropped before the area test, so a touch that begins outside also ends a swipe left open by
    // an earlier one.
    currentSwipe.reset();
    if (AreaContains(pos)) {
      currentSwipe.emplace();
      currentSwipe->start = at;
      currentSwipe->startTime = now;
    }
    return;
  }
  const bool moving = touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Ended ||
                      touch.phase == engine::TouchPhase::Canceled;
  if (!moving || !currentSwipe) return;
  currentSwipe->end = at;
  currentSwipe->endTime = now;
  const SwipeDir direction = JudgeSwipe(*currentSwipe);
  // The swipe stays open with its start unchanged, so small moves add up over the frames until
  // they reach distanceMin.
  if (direction == SwipeDir::None) return;
  // Up and Down use the swipe up as well, so a stroke that first reads as vertical cannot step the
  // characters later.
  currentSwipe.reset();
  if (direction == SwipeDir::Right)
    screen->OnRightArrowClick();
  else if (direction == SwipeDir::Left)
    screen->OnLeftArrowClick();
}
