// Track, obstacles and power-ups: the tunnel and stair volumes and their sky fade.
#include "world/Tunnel.h"

#include "core/Character.h"
#include "core/Game.h"
#include "core/Running.h"
#include "engine/Colliders.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "presentation/InitAssets.h"

namespace {

constexpr std::string_view kPlayerTag = "Player";
// The sky on the lower stretch, between a way down and a way up.
constexpr float kDimRate = 0.5f;
constexpr float kFullRate = 1;
// The fade follows the runner every fifth frame: often enough for a sky.
constexpr int kFadeStepFrames = 5;

float WorldY(const engine::SceneObject* marker) { return marker ? marker->transform().position().y : 0.0f; }

}  // namespace

void Tunnel::OnCreated() {
  game.reset(Game::Instance());
  MeasureVolume();
}

void Tunnel::MeasureVolume() {
  const engine::SceneObject* bottom = start.get();
  const engine::SceneObject* top = end.get();
  if (bottom && top) {
    const engine::Vector3 from = bottom->transform().position();
    const engine::Vector3 to = top->transform().position();
    const float length = to.z - from.z;
    if (length > 0) {
      tunnelLength = length;
      slope = (to.y - from.y) / length;
      return;
    }
    // Markers out of order would bend the camera backwards and divide by nothing.
    engine::Log::Warning(
        engine::Format("Tunnel '{0}': its end marker does not stand beyond its start; the volume's length is used.",
                       object().name()),
        &object());
  }
  slope = 0;
  const engine::Collider* volume = GetComponent<engine::Collider>();
  tunnelLength = volume ? volume->bounds().Size().z : 0.0f;
}

float Tunnel::GetYFromZ(float z) const {
  // A missing marker reads as the level of the track.
  if (z < tunnelLength) return WorldY(start.get()) + slope * z;
  return WorldY(end.get());
}

float Tunnel::GetEndY() const { return WorldY(end.get()); }

void Tunnel::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().CompareTag(kPlayerTag)) return;
  inTunnel = true;
  Running* running = Running::Instance();
  switch (type) {
    case TunnelType::Tunnel:
      if (running) running->StartTunnel(tunnelLength);
      break;
    case TunnelType::Upstair:
      if (running) running->StartUpstair(tunnelLength, *this);
      StartFade(fadeInOut.get(), end.get(), kDimRate, kFullRate);
      break;
    case TunnelType::Downstair:
      if (running) running->StartDownstair(tunnelLength, *this);
      StartFade(start.get(), fadeInOut.get(), kFullRate, kDimRate);
      break;
    case TunnelType::None:
      break;
  }
}

void Tunnel::OnTriggerExit(engine::Collider& other) {
  if (!other.object().CompareTag(kPlayerTag)) return;
  if (Running* running = Running::Instance()) {
    switch (type) {
      case TunnelType::Downstair: running->EndDownstair(); break;
      case TunnelType::Upstair: running->EndUpstair(); break;
      case TunnelType::Tunnel: running->EndTunnel(); break;
      case TunnelType::None: break;
    }
  }
  inTunnel = false;
}

void Tunnel::StartFade(const engine::SceneObject* from, const engine::SceneObject* to, float startRate, float endRate) {
  if (!from || !to) {
    engine::Log::Warning(engine::Format("Stairs '{0}' lack a fade marker; the sky is left as it is.", object().name()),
                         &object());
    return;
  }
  startZ = from->transform().position().z;
  fadeDistance = to->transform().position().z - startZ;
  // A second entry takes over from a fade still running, so two fades never pull the sky apart.
  StopRoutine(fade);
  fade = StartRoutine(FadeInOut(startRate, endRate, fadeDistance));
}

engine::Routine Tunnel::FadeInOut(float startRate, float endRate, float distance) {
  const engine::Handle<Character> runner(Character::Instance());
  auto runnerZ = [&runner] { return runner ? runner->z : 0.0f; };
  // A runner that leaves the volume before the stretch (a revive, a flight) ends the fade at once
  // with its end rate, instead of leaving the fade waiting for a z that a later run may reach.
  while (inTunnel && runnerZ() < startZ) co_yield nullptr;
  for (;;) {
    float t = 1;
    if (inTunnel && distance > 0) t = engine::math::Clamp01((runnerZ() - startZ) / distance);
    if (InitAssets* theme = InitAssets::Instance()) theme->ApplySkyColours(engine::math::SmoothStep(startRate, endRate, t));
    if (t >= 1) co_return;
    co_yield engine::Wait::Frames(kFadeStepFrames);
  }
}
