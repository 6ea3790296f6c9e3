// Platform layer, UI toolkit: panel alpha and clipping.
#include "engine/ui/Panel.h"

#include <cmath>

#include "engine/Screen.h"
#include "engine/ui/Root.h"

namespace engine::ui {

// Works out a panel's alpha, clipping window and visibility on demand, with nothing cached. Find
// walks up from an object to the nearest panel, and parentPanel begins that walk one object
// higher, which links the panels into a chain. finalAlpha and IsVisible follow the chain to its
// top, while the clip region comes from the one panel alone.
Panel* Panel::Find(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->parent())
    if (Panel* p = o->GetComponent<Panel>()) return p;
  return nullptr;
}

Panel* Panel::parentPanel() const {
  // Begins above this object: Find on the object itself would give a panel on it again, and
  // finalAlpha would never end.
  const SceneObject* up = object().parent();
  return up ? Find(*up) : nullptr;
}

float Panel::finalAlpha() const {
  const Panel* up = parentPanel();
  return alpha_ * (up ? up->finalAlpha() : 1.0f);
}

Vector4 Panel::finalClipRegion() const {
  if (clips())
    return {baseClipRegion_.x + clipOffset_.x, baseClipRegion_.y + clipOffset_.y, baseClipRegion_.z,
            baseClipRegion_.w};
  const Root* root = Root::First();
  if (root) return {0, 0, root->activeWidth(), root->activeHeight()};
  return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Panel::worldClipBounds(Vector3& bottomLeft, Vector3& topRight) const {
  const Vector4 r = finalClipRegion();
  bottomLeft = transform().TransformPoint({r.x - r.z * 0.5f, r.y - r.w * 0.5f, 0});
  topRight = transform().TransformPoint({r.x + r.z * 0.5f, r.y + r.w * 0.5f, 0});
}

bool Panel::IsVisible(const Vector3& worldPoint) const {
  for (const Panel* p = this; p; p = p->parentPanel()) {
    if (!p->clips()) continue;
    const Vector3 scale = p->transform().lossyScale();
    // A scale this near zero cannot be inverted for the test below, and a window that flat shows
    // nothing.
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return false;
    const Vector3 local = p->transform().InverseTransformPoint(worldPoint);
    const Vector4 r = p->finalClipRegion();
    // The region holds a centre and full sizes, so a width of 300 around 0 accepts x from -150 to
    // 150, edges included.
    if (std::fabs(local.x - r.x) > r.z * 0.5f || std::fabs(local.y - r.y) > r.w * 0.5f) return false;
  }
  return true;
}

}  // namespace engine::ui
