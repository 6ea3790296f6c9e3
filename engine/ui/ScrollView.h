// Platform layer, UI toolkit: the scroll view, which lets a finger drag the content of a clipping
// panel through its window, with momentum after the finger lifts and a spring back inside the
// content's bounds; DragScroll on a touchable item hands its drags to the view above it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Events.h"

namespace engine::ui {

class Panel;
class ScrollBar;

class ScrollView : public Component {
 public:
  enum class Movement : std::uint8_t { Horizontal, Vertical, Unrestricted };
  enum class DragEffect : std::uint8_t { None, Momentum, MomentumAndSpring };

  ScrollView() = default;
  ScrollView(const ScrollView& o);
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  Movement movement = Movement::Horizontal;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool restrictWithinPanel = true;
  bool disableDragIfFits = false;
  // How much of a drag's movement builds momentum: at 35 a steady drag leaves one 60 Hz frame's
  // worth of its movement.
  float momentumAmount = 35;
  Handle<ScrollBar> horizontalScrollBar;
  Handle<ScrollBar> verticalScrollBar;

  Event<> onDragStarted;
  // The finger lifted after a drag (momentum may carry on).
  Event<> onDragFinished;
  Event<> onMomentumMove;
  Event<> onStoppedMoving;

  // The panel on this object.
  Panel* panel() const;
  bool canMoveHorizontally() const;
  bool canMoveVertically() const;
  // The bounds of the content's widgets in the panel's space (walked afresh on each call).
  Bounds bounds() const;
  // Drags and glides reuse the bounds taken when the finger went down; call this when the content
  // changes size meanwhile (rows added while the list is moving).
  void InvalidateBounds() { boundsValid_ = false; }
  // The motion carried on after a drag: panel units per 1/60 s, fading at a fixed rate on real
  // time once the finger lifts, so a glide covers about 6.7 times the momentum at any frame rate.
  const Vector3& currentMomentum() const { return momentum_; }
  void setCurrentMomentum(const Vector3& m) { momentum_ = m; }
  bool isDragging() const { return pressed_ && dragStarted_; }

  // Moves the content by `relative` (panel space): the panel moves and its clip offset the other
  // way, so the window stays where it is on screen (a scrolled panel is neither scaled nor turned
  // against its parent, so its own space and its parent's agree).
  void MoveRelative(const Vector3& relative);
  // The same by a world-space amount.
  void MoveAbsolute(const Vector3& absolute);
  // Back to the content's start: its top left at the window's (only the left edge for horizontal
  // lists, the top edge for vertical ones); stops any glide or spring.
  void ResetPosition();
  // Pulls the content back to cover the window (content shorter than the window goes to its start):
  // springs there with MomentumAndSpring unless `instant`, else jumps; true when it had to move.
  bool RestrictWithinBounds(bool instant);
  // Puts the scroll bars in step with where the content is: the bar size is the share of the
  // content the window shows; the value is the share of the scroll range passed from the left
  // (horizontal) or from the top (vertical).
  void UpdateScrollbars(bool recalculateBounds = true);
  // Moves the content to a share (0..1) of its scroll range on each axis it moves along: 0 puts
  // its left or top edge at the window's, 1 its right or bottom edge; stops any glide or spring.
  void SetDragAmount(float x, float y, bool updateScrollbars);

  // From the items' DragScroll (a DragScroll with a touch area on the panel's object works too): a
  // press, and a drag in screen pixels. A press stops a glide or spring back under way.
  void Press(bool pressed);
  void Drag(Vector2 screenDelta);

 protected:
  void OnEnabled() override;
  void OnFrame() override;

 private:
  const Bounds& ContentBounds();
  Vector3 KeepMovable(const Vector3& v) const;
  Vector3 ConstrainOffset(const Panel& p, const Bounds& b) const;
  bool ContentFits();
  void MoveContent(const Vector3& relative);
  bool Restrict(bool instant);
  void Glide(float dt);
  void StopSpring();
  bool SpringRunning() const;

  Vector3 momentum_;
  Bounds bounds_;
  bool boundsValid_ = false;
  bool hasContent_ = false;
  bool pressed_ = false;
  bool dragStarted_ = false;
  // From a drag's start until its glide and spring back have ended.
  bool moving_ = false;
};

// On a touchable item inside a scroll view: its presses and drags move the view.
class DragScroll : public Component, public EventHandler {
 public:
  DragScroll() = default;
  DragScroll(const DragScroll& o) : Component(o), scrollView(o.scrollView) {}
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  // The view it moves; found above the item when not set.
  Handle<ScrollView> scrollView;

  void OnPress(bool pressed) override;
  void OnDrag(Vector2 delta) override;

 private:
  ScrollView* View();
};

}  // namespace engine::ui
