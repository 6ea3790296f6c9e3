// Track, obstacles and power-ups: the clouds.
#include "world/Clouds.h"

#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

namespace {
// The clouds stand on an arc this many degrees either side of straight above the track.
constexpr float kArcDegrees = 45;
}  // namespace

void Clouds::OnStarted() {
  if (cloudPrefab.empty() || numberOfClouds <= 0) return;
  const engine::Vector3 up = engine::Vector3::Up();
  const engine::Vector3 forward = engine::Vector3::Forward();
  for (int i = 0; i < numberOfClouds; ++i) {
    const engine::Quaternion turn = engine::Quaternion::AngleAxis(engine::Random::Range(-kArcDegrees, kArcDegrees), forward);
    // Even steps along the track: 1700 and 10 clouds put them 170 apart, from 0 to 1530.
    const float along = skyLength * static_cast<float>(i) / static_cast<float>(numberOfClouds);
    // The turn is about the forward axis, so it swings the cloud sideways at the same distance and
    // leaves its place along the track alone.
    const engine::Vector3 position = turn * (up * cloudDistance + forward * along);
    engine::SceneObject* cloud = engine::Resources::Instantiate(cloudPrefab, position, engine::Quaternion::Identity());
    if (!cloud) return;
    cloud->transform().setLocalScale(engine::Vector3::One() * cloudSize);
  }
}

void Cloud::OnCreated() {
  // Looked up only here: without a main camera at creation the cloud keeps its rotation.
  if (engine::Camera* camera = engine::Camera::main()) cameraTransform.reset(&camera->object());
}

// Copies the camera's rotation instead of aiming at it, which keeps the cloud parallel to the
// view.
void Cloud::OnFrame() {
  if (const engine::SceneObject* camera = cameraTransform.get())
    transform().setRotation(camera->transform().rotation());
}
