// Platform layer, UI toolkit: touch areas, event cameras and the listener component.
#include "engine/ui/Events.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/ui/Root.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {
// Gives null when there is no current runtime or it holds no UI system, so the callers that leave
// the system during teardown skip the removal.
UiSystem* ExistingSystem() {
  Runtime* rt = Runtime::TryCurrent();
  return rt ? rt->Find<UiSystem>() : nullptr;
}
}  // namespace

// A single copy of the widget's rectangle: later changes of the widget do not reach center_ and
// size_. The z parts are kept, and without a widget nothing changes.
void TouchArea::FitToWidget() {
  if (const Widget* w = GetComponent<Widget>()) {
    const Rect r = w->localRect();
    const Vector2 c = r.Center();
    center_ = {c.x, c.y, center_.z};
    size_ = {r.width, r.height, size_.z};
  }
}

// Tests in local space, so the object's rotation and scale are already undone. Edges count as
// inside: a width of 100 centred on 0 takes local x from -50 to 50. While fitsWidget_ is set, the
// widget's present rectangle replaces the stored one.
bool TouchArea::Contains(const Vector3& worldPoint) const {
  Vector3 c = center_, s = size_;
  if (fitsWidget_)
    if (const Widget* w = GetComponent<Widget>()) {
      const Rect r = w->localRect();
      const Vector2 rc = r.Center();
      c = {rc.x, rc.y, 0};
      s = {r.width, r.height, 0};
    }
  const Vector3 scale = transform().lossyScale();
  // An object squashed flat on x or y has no usable inverse transform, so it takes no touch.
  if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return false;
  const Vector3 local = transform().InverseTransformPoint(worldPoint);
  return std::fabs(local.x - c.x) <= std::fabs(s.x) * 0.5f && std::fabs(local.y - c.y) <= std::fabs(s.y) * 0.5f;
}

TouchArea::~TouchArea() {
  if (systemIndex_ != static_cast<std::size_t>(-1))
    if (UiSystem* s = ExistingSystem()) s->Remove(*this);
}

void TouchArea::OnEnabled() { Ui::System().Add(*this); }
void TouchArea::OnDisabled() {
  if (UiSystem* s = ExistingSystem()) s->Remove(*this);
}

void EventCamera::OnEnabled() {
  Ui::System().Add(*this);
  // A UI camera that joins a live root takes its size now, not at the next change of screen.
  if (kind_ == Kind::UI)
    if (Root* root = GetComponentInParent<Root>(); root && root->isActiveAndEnabled()) root->UpdateLayout();
}
void EventCamera::OnDisabled() {
  if (UiSystem* s = ExistingSystem()) s->Remove(*this);
}

EventListener& EventListener::Get(SceneObject& object) {
  if (EventListener* l = object.GetComponent<EventListener>()) return *l;
  return object.AddComponent<EventListener>();
}

}  // namespace engine::ui
