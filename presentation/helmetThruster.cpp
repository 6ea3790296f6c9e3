// Presentation: the double-jump flame's set-up and play.
#include "presentation/helmetThruster.h"

#include "core/Character.h"
#include "core/util/myTween.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "world/powerups/Helmet.h"

namespace {
// Units per second the particles fall back along the track while they play.
constexpr float kParticleTrailSpeed = 20;
}  // namespace

// Prepares the flame to be scrubbed by hand: the clip is enabled at full weight but speed 0 on
// each mesh's player, so its time moves only when SetFlameTime sets it. _renderes, _clip and
// _particles are read here, so they have to be filled in before the call.
void helmetThruster::Initialize() {
  _helmet.reset(Helmet::Instance());
  _character.reset(Character::Instance());
  _states.clear();
  for (const auto& handle : _renderes) {
    engine::Renderer* mesh = handle.get();
    engine::Animation* player = mesh ? mesh->GetComponent<engine::Animation>() : nullptr;
    if (player && _clip) {
      if (!player->HasClip(_clip->name())) player->AddClip(_clip);
      if (engine::AnimationState* state = player->GetState(_clip->name())) {
        state->setWeight(1);
        state->setEnabled(true);
        state->setSpeed(0);
      }
    }
    // A mesh without a player still adds an entry, an empty handle, so the indices here keep
    // matching those of _renderes; SetFlameTime skips the empty ones.
    _states.emplace_back(player);
  }
  ShowMeshes(false);
  if (engine::ParticleSystem* particles = _particles.get()) {
    // Without a parent the burst no longer moves with the board, and from here on OnDestroyed has
    // to remove it.
    particles->object().SetParent(nullptr, true);
    particlesDetached_ = true;
  }
}

void helmetThruster::ShowMeshes(bool shown) {
  for (const auto& handle : _renderes)
    if (engine::Renderer* mesh = handle.get()) mesh->setEnabled(shown);
}

void helmetThruster::SetFlameTime(float normalizedTime) {
  if (!_clip) return;
  for (const auto& handle : _states)
    if (engine::Animation* player = handle.get())
      if (engine::AnimationState* state = player->GetState(_clip->name())) state->setNormalizedTime(normalizedTime);
}

// Relies on Initialize having stored the helmet; with no helmet or an inactive one nothing starts.
// The two routines run side by side, and neither waits for the other.
void helmetThruster::PlayDoubleJumpThruster() {
  const Helmet* board = _helmet.get();
  if (!board || !board->isActive) return;
  StartRoutine(Flame());
  if (_particles) StartRoutine(TrailParticles());
}

engine::Routine helmetThruster::Flame() {
  ShowMeshes(true);
  // The tween is stepped once a frame by the loop below. Its progress serves directly as the
  // clip's normalized time, and reaching 1 hides the meshes again.
  engine::Routine tween = myTween::To(thrusterPlayTime, [this](float t) {
    SetFlameTime(t);
    if (t >= 1) ShowMeshes(false);
  });
  while (tween.MoveNext()) co_yield nullptr;
}

engine::Routine helmetThruster::TrailParticles() {
  engine::ParticleSystem* particles = _particles.get();
  if (!particles) co_return;
  particles->transform().setPosition(transform().position());
  particles->transform().setEulerAngles({270, 0, 0});
  particles->Play();
  const float end = engine::Time::time() + thrusterPlayTime;
  while (engine::Time::time() < end) {
    // The handle is read again after each yield, because the particle system may have been
    // destroyed between frames.
    if (!(particles = _particles.get()) || !particles->isPlaying()) co_return;
    const engine::Vector3 at = particles->transform().position();
    // Scaling by the frame time keeps the speed independent of the frame rate: a frame of 0.02 s
    // moves the burst back by 20 * 0.02 = 0.4 units.
    particles->transform().setPosition({at.x, at.y, at.z - kParticleTrailSpeed * engine::Time::deltaTime()});
    co_yield nullptr;
  }
}

void helmetThruster::OnDestroyed() {
  // Detached from the board, the particles would outlive it.
  if (!particlesDetached_) return;
  if (engine::ParticleSystem* particles = _particles.get()) engine::DestroyImmediate(particles->object());
}
