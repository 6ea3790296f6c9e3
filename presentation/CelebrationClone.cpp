// Presentation: the ring cloner of celebration decorations.
#include "presentation/CelebrationClone.h"

#include <cmath>
#include <numbers>

#include "engine/Resources.h"

// Spreads copies of a target evenly on a circle about the cloner. OnCreated takes the count,
// radius and axis into calc once, then adds each index's offset to the cloner's world position, so
// changing those settings later moves nothing.
engine::Vector3 CalcCircularPoint::CalcCenterOffset(int index) const {
  // An empty ring has no spacing; its only point is the centre.
  if (_copyCount <= 0) return {};
  // Equal shares of a full turn: with 4 copies, radius 1 and axis Z, index 1 is a quarter turn, an
  // offset of about (0, 1, 0).
  const float a = static_cast<float>(index) * 2 * std::numbers::pi_v<float> / static_cast<float>(_copyCount);
  const float c = _radius * std::cos(a);
  const float s = _radius * std::sin(a);
  switch (_axis) {
    case Axis::X: return {0, c, s};
    case Axis::Y: return {c, 0, s};
    case Axis::Z: break;
  }
  return {c, s, 0};
}

void CelebrationClone::OnCreated() {
  calc = CalcCircularPoint(_copyCount, _radius, _axis);
  engine::SceneObject* target = _targetObject.get();
  if (!target) return;
  const engine::Vector3 centre = transform().position();
  const engine::Quaternion targetRotation = target->transform().rotation();
  const engine::Vector3 scale = target->transform().localScale();
  for (int i = 0; i < _copyCount; ++i) {
    const engine::Vector3 p = centre + calc.CalcCenterOffset(i);
    const engine::Quaternion rotation =
        _alignToCloner ? engine::Quaternion::LookRotation(transform().up(), centre - p) : targetRotation;
    engine::SceneObject& copy = engine::Resources::Copy(*target, &object());
    copy.transform().setPosition(p);
    copy.transform().setRotation(rotation);
    copy.transform().setLocalScale(scale);
  }
  if (_destroyOriginal) {
    // Must follow the loop, since every copy is made from the target. It also runs when the count
    // is 0 and no copy was made.
    engine::Destroy(*target);
    _targetObject.reset();
  }
}
