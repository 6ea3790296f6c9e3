// Presentation: the thruster flame's sideways trailing.
#include "presentation/ParticleFollow.h"

#include <cmath>
#include <limits>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

void ParticleFollow::OnCreated() { object().SetActive(false); }

void ParticleFollow::OnEnabled() { tweenVelocity = 0; }

void ParticleFollow::OnDisabled() { tweenVelocity = 0; }

void ParticleFollow::OnLateFrame() {
  const engine::SceneObject* target = Target.get();
  if (!target) return;
  const engine::Vector3 aim = target->transform().position();
  const engine::Vector3 at = transform().position();
  float x = engine::math::SmoothDamp(at.x, aim.x, tweenVelocity, TweenTime, std::numeric_limits<float>::infinity(),
                                     engine::Time::deltaTime());
  // A degenerate step (no time, no smoothing) must not throw the flame off the screen.
  if (std::isnan(x)) {
    tweenVelocity = 0;
    x = at.x;
  }
  transform().setPosition({x, aim.y, aim.z});
}
