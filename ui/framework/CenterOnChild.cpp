// UI framework: centring a scrolled list on one of its items, after drags, on request and on
// taps, by the panel's spring.
#include "ui/framework/CenterOnChild.h"

#include <cmath>
#include <limits>
#include <typeinfo>

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Spring.h"
#include "ui/framework/UIScreenController.h"

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using engine::ui::ScrollView;
using engine::ui::SpringPanel;

// Picks a child of this object and moves the scroll view's panel until that child sits in the
// middle of the window. Each way in first calls FindScrollView, which the other helpers rely on
// because they use mDrag and its panel unchecked. SpringTo then aims the panel's spring, and
// OnStringFinished records the arrival. mSelectedObject is the child aimed for, while
// mCenteredObject is the one a spring has reached, so the two differ while a list is moving to a
// new child.
void CenterOnChild::OnEnabled() { Recenter(); }

void CenterOnChild::OnDragFinished() {
  if (isActiveAndEnabled()) Recenter();
}

bool CenterOnChild::FindScrollView() {
  // The view is looked up and subscribed to once; later calls reuse the handle, so a drag's end is
  // not handled twice.
  if (!mDrag) {
    ScrollView* view = GetComponentInParent<ScrollView>();
    if (!view) {
      engine::Log::Warning(engine::ui::TypeName(typeid(CenterOnChild)) + " requires " +
                               engine::ui::TypeName(typeid(ScrollView)) + " on a parent object in order to work",
                           &object());
      setEnabled(false);
      return false;
    }
    mDrag.reset(view);
    view->onDragFinished.Add(this, &CenterOnChild::OnDragFinished);
  }
  // Checked on every call, since callers dereference the panel as soon as this returns true.
  return mDrag->panel() != nullptr;
}

Vector3 CenterOnChild::ViewCenter() const {
  const engine::ui::Panel& panel = *mDrag->panel();
  const engine::Vector4 clip = panel.finalClipRegion();
  const Transform& t = panel.transform();
  const Vector3& p = t.localPosition();
  // Adding the panel's position turns the clip centre into its parent's space. A panel scrolled to
  // x -150 with its clip centre at 150 gives 0, so the window stays put while the list moves.
  const Vector3 local{clip.x + p.x, clip.y + p.y, p.z};
  const Transform* parent = t.parent();
  return parent ? parent->TransformPoint(local) : local;
}

Vector3 CenterOnChild::OffsetTo(const SceneObject& child, const Vector3& center) const {
  const Transform& panel = mDrag->transform();
  Vector3 offset = panel.InverseTransformPoint(child.transform().position()) - panel.InverseTransformPoint(center);
  if (!mDrag->canMoveHorizontally()) offset.x = 0;
  if (!mDrag->canMoveVertically()) offset.y = 0;
  offset.z = 0;
  return offset;
}

void CenterOnChild::SpringTo(const SceneObject& child, const Vector3& center) {
  // The list moves against the offset: a child 300 right of the middle, with the list at -100,
  // gives a target of -400.
  springTarget_ = mDrag->transform().localPosition() - OffsetTo(child, center);
  SpringPanel& spring = SpringPanel::Begin(mDrag->object(), springTarget_, kSpringStrength);
  // Once per spring, however often it is restarted.
  spring.onFinished.Remove(this, &CenterOnChild::OnStringFinished);
  spring.onFinished.Add(this, &CenterOnChild::OnStringFinished);
}

void CenterOnChild::OnStringFinished() {
  if (SpringPanel* spring = SpringPanel::current()) {
    spring->onFinished.Remove(this, &CenterOnChild::OnStringFinished);
    // The spring is shared with the scroll view, so an arrival at some other target must not count
    // as centring the selected child.
    if (spring->target != springTarget_) return;
  }
  mCenteredObject = mSelectedObject;
}

void CenterOnChild::Recenter() {
  if (!FindScrollView()) return;
  const Vector3 center = ViewCenter();
  // A fling picks the item it would have carried to the middle.
  const Vector3 pick = center - mDrag->currentMomentum() * (mDrag->momentumAmount * 0.1f);
  // Cleared only after the pick has used it; left in place, it would push the list while the
  // spring pulls.
  mDrag->setCurrentMomentum({});
  SceneObject* closest = nullptr;
  float best = std::numeric_limits<float>::max();
  const std::size_t count = object().childCount();
  // With three children only the middle one is considered; with two or fewer all are, so padding
  // never leaves a filled list without a candidate.
  const bool padded = withoutHeadAndTail && count > 2;
  for (std::size_t i = padded ? 1 : 0; i < (padded ? count - 1 : count); ++i) {
    SceneObject& child = object().child(i);
    const float d = (child.transform().position() - pick).SqrMagnitude();
    if (d < best) {
      best = d;
      closest = &child;
    }
  }
  // An empty list clears the selection and raises no event.
  mSelectedObject.reset(closest);
  if (closest) {
    SpringTo(*closest, center);
    onCenter.Raise(closest);
  }
}

void CenterOnChild::CenterOnTransform(Transform* target, bool instant) {
  if (!FindScrollView()) return;
  if (!target || target->parent() != &transform()) return;
  const Vector3 center = ViewCenter();
  mDrag->setCurrentMomentum({});
  mSelectedObject.reset(&target->object());
  onCenter.Raise(&target->object());
  if (!instant) {
    SpringTo(target->object(), center);
    return;
  }
  const Vector3 offset = OffsetTo(target->object(), center);
  // A spring still under way would carry the list back to where it was going.
  if (SpringPanel* spring = mDrag->GetComponent<SpringPanel>()) spring->setEnabled(false);
  engine::ui::Panel& panel = *mDrag->panel();
  Transform& t = panel.transform();
  // Panel and clip offset move by opposite amounts, so the content shifts while the window stays
  // where it is on screen.
  t.setLocalPosition(t.localPosition() - offset);
  const engine::Vector2 clipOffset = panel.clipOffset();
  panel.setClipOffset({clipOffset.x + offset.x, clipOffset.y + offset.y});
  mDrag->UpdateScrollbars(true);
}

bool CenterOnChild::CenterOnClosestChildAtPosition(engine::Vector2 screenPosition) {
  if (!FindScrollView()) return false;
  // The tap's x in the list's space: the window spans the UI's width.
  const UIScreenController* screens = UIScreenController::Instance();
  const float uiWidth = screens ? screens->UIWidth() : 0;
  if (uiWidth <= 0) return false;
  const engine::Vector4 clip = mDrag->panel()->finalClipRegion();
  // Scales pixels to UI units: a tap at 540 on a 1080 pixel wide screen with a UI width of 720
  // gives 360.
  const float x = screenPosition.x * uiWidth / static_cast<float>(engine::Screen::width());
  // clip.x is the window's centre and clip.z its width, so the tap is counted from the left edge:
  // 500 - 360 + 360 = 500.
  const float aim = clip.x - clip.z * 0.5f + x;
  SceneObject* closest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < object().childCount(); ++i) {
    SceneObject& child = object().child(i);
    const float d = std::abs(child.transform().localPosition().x - aim);
    if (d < best) {
      best = d;
      closest = &child;
    }
  }
  if (!closest) return false;
  // The list already rests on this child, so no spring is started.
  if (mSelectedObject == closest && mCenteredObject == closest) return true;
  mCenteredObject.reset();
  characterWasClicked = true;
  SpringTo(*closest, ViewCenter());
  // The child was chosen but not yet reached: its spring is restarted, and the tap still counts as
  // one on the chosen item.
  if (mSelectedObject == closest) return true;
  mSelectedObject.reset(closest);
  return false;
}
