// Run core: the chase camera's placement, shake and field-of-view pulse.
#include "core/CharacterCamera.h"

#include <cmath>

#include "core/SceneInstance.h"
#include "core/util/myTween.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace {
// Each late frame puts the camera at the position and target set from outside, adding the same
// shake offset to both so the view shifts without turning. Shakes and field-of-view pulses run as
// routines beside it, and the shake ones only write the offset that the next late frame applies.
SceneInstance<CharacterCamera> instance;
}  // namespace

CharacterCamera* CharacterCamera::Instance() { return instance.Get(); }

void CharacterCamera::OnCreated() {
  lastZ = transform().position().z;
  _camera.reset(GetComponent<engine::Camera>());
  if (engine::SceneObject* rig = object().parent()) anim.reset(rig->GetComponent<engine::Animation>());
}

void CharacterCamera::OnLateFrame() {
  transform().setPosition(position + shake);
  transform().LookAt(target + shake);
  const float dt = engine::Time::deltaTime();
  speed = (position.z - lastZ) / dt;
  // A frame of no time has no speed.
  if (!std::isfinite(speed)) speed = 0;
  lastZ = position.z;
}

void CharacterCamera::Shake() {
  diff = {};
  StartRoutine(ShakeTween());
}

engine::Routine CharacterCamera::ShakeTween() {
  return myTween::To(0.3f, [this](float t) {
    // Random steps add up in diff, so the offset wanders, while the factor 1 - t fades it to
    // nothing by the end.
    diff += engine::Random::insideUnitSphere();
    shake = diff * (1 - t) * 100 * engine::Time::deltaTime();
  });
}

void CharacterCamera::Shake(float intensity) {
  shake = engine::Random::insideUnitSphere() * intensity * engine::Time::deltaTime();
}

void CharacterCamera::FOVGip(float time, float multiplier) {
  // A second pulse would take a half-widened view as its start and return to that.
  if (fovGipping) return;
  fovGipping = true;
  StartRoutine(FovTween(time, multiplier));
}

engine::Routine CharacterCamera::FovTween(float time, float multiplier) {
  const float start = _camera ? _camera->fieldOfView() : 60.0f;
  return myTween::To(time, [this, start, multiplier](float t) {
    if (engine::Camera* camera = _camera.get()) {
      // From 60 with multiplier 1.2, t = 0.25 gives 66, 0.5 gives 72 and 0.75 gives 66 again.
      if (t < 0.5f)
        camera->setFieldOfView(engine::math::Lerp(start, start * multiplier, 2 * t));
      else
        camera->setFieldOfView(engine::math::Lerp(start * multiplier, start, 2 * t - 1));
    }
    if (t >= 1) fovGipping = false;
  });
}
