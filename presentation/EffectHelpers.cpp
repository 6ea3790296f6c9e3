// Presentation: the small effect helpers.
#include "presentation/EffectHelpers.h"

#include "core/Game.h"
#include "engine/Camera.h"
#include "engine/Colliders.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "presentation/CharacterModel.h"

// The objects are copied once here, so changing fromObject or toObject later has no effect on the
// sync.
void SyncPositionHelper::OnStarted() {
  if (!fromObject || !toObject) {
    engine::Log::Error("SyncPositionHelper: Both from and to must be set. Disabling self", &object());
    setEnabled(false);
    return;
  }
  fromTransform = fromObject;
  toTransform = toObject;
}

// Copies x alone: from (3, 1, 50) to (0, 2, 90) gives (3, 2, 90).
void SyncPositionHelper::OnLateFrame() {
  engine::SceneObject* from = fromTransform.get();
  engine::SceneObject* to = toTransform.get();
  if (!from || !to) return;
  engine::Vector3 p = to->transform().position();
  p.x = from->transform().position().x;
  to->transform().setPosition(p);
}

std::set<const engine::Mesh*>& GrowMeshBounds::grownMeshes() {
  // For the whole process: a mesh shared by many objects and scene loads grows once.
  static std::set<const engine::Mesh*> meshes;
  return meshes;
}

void GrowMeshBounds::OnCreated() {
  const engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
  engine::Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
  if (!mesh) return;
  // The first object to reach a shared mesh decides its growth; a later one with another
  // growFactor changes nothing.
  if (grownMeshes().contains(mesh)) {
    engine::Log::Info(mesh->name() + " allready grown.", &object());
    return;
  }
  // Recalculating first makes the factor apply to the mesh's real bounds and not to a value set
  // earlier.
  mesh->RecalculateBounds();
  engine::Bounds grown = mesh->bounds();
  // Only the extents are scaled, so the centre stays: with factor 2, (1, 2, 3) becomes (2, 4, 6).
  grown.extents = grown.extents * growFactor;
  mesh->setBounds(grown);
  grownMeshes().insert(mesh);
}

// Fills three lists that share one index, so entry i of each belongs to the same system; the
// SetEmission calls rely on that.
void PaticlesHelper::OnCreated() {
  std::vector<engine::ParticleSystem*> found;
  object().GetComponentsInChildren(found, true);
  particles.clear();
  rates.clear();
  constants.clear();
  for (engine::ParticleSystem* p : found) {
    particles.emplace_back(p);
    rates.push_back(p->emissionRate());
    constants.push_back(p->emissionRate().constant);
  }
}

void PaticlesHelper::Play() {
  for (const auto& handle : particles)
    if (engine::ParticleSystem* p = handle.get()) p->Play();
}

void PaticlesHelper::Stop() {
  for (const auto& handle : particles)
    if (engine::ParticleSystem* p = handle.get()) p->Stop();
}

// Each system keeps its own multiplier with the shared curve. It comes from the rates saved at
// creation, so repeated calls do not build on each other.
void PaticlesHelper::SetEmission(const engine::AnimationCurve& curve) {
  for (std::size_t i = 0; i < particles.size(); ++i)
    if (engine::ParticleSystem* p = particles[i].get()) p->setEmissionRate(engine::MinMaxCurve(rates[i].curveMultiplier, curve));
}

// Goes back from a curve to the constant rate saved at creation.
void PaticlesHelper::SetEmission() {
  for (std::size_t i = 0; i < particles.size(); ++i)
    if (engine::ParticleSystem* p = particles[i].get()) p->setEmissionRate(engine::MinMaxCurve(constants[i]));
}

void SetParticleZVelo::OnCreated() {
  _particleSystem.reset(GetComponent<engine::ParticleSystem>());
  _game.reset(Game::Instance());
}

void SetParticleZVelo::OnFrame() {
  // Set every frame, so a turning parent does not turn the emission with it.
  transform().setRotation(engine::Quaternion::Identity());
  engine::ParticleSystem* system = _particleSystem.get();
  const Game* game = _game.get();
  // At a game speed of 100 and a multiplier of 0.5, new particles start at 50.
  if (system && game) system->setStartSpeed(game->CurrentSpeed() * _speedMultiplier);
}

void RightHandCollider::OnCreated() { object().SetActive(false); }

// Without a model or a hand the object is still activated, but stays under its old parent.
void RightHandCollider::Enable() {
  object().SetActive(true);
  const CharacterModel* model = _characterModel.get();
  engine::SceneObject* hand = model ? model->BoneRightHand() : nullptr;
  if (!hand) return;
  object().SetParent(hand);
  // Local values are relative to the parent, so they are set after SetParent.
  transform().setLocalPosition({0.8f, 0, 0});
  transform().setLocalRotation(engine::Quaternion::Identity());
  transform().setLocalScale(engine::Vector3::One());
}

// The touch counts only when the ray's reported hit is this very object, so another collider in
// front blocks it. Triggers are included in the cast.
bool RightHandCollider::TouchHitsMe(const engine::Vector2& screen) const {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit, engine::math::Infinity, engine::kAllLayers,
                                engine::QueryTriggers::Collide))
    return false;
  return hit.collider && &hit.collider->object() == &object();
}

// pressed_ pairs the events: after one OnHi5Pressed, no second is raised before OnHi5Released.
void RightHandCollider::OnFrame() {
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    const engine::Touch& touch = engine::Input::GetTouch(i);
    // The hit test comes last, so a ray is cast only for a new touch while nothing is pressed.
    if (touch.phase == engine::TouchPhase::Began && !pressed_ && TouchHitsMe(touch.position)) {
      pressed_ = true;
      OnHi5Pressed.Raise();
    } else if (pressed_ && (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled)) {
      pressed_ = false;
      OnHi5Released.Raise();
    }
  }
}
