// The scene contract: the chasing guard's rig.
#include "content/GuardContent.h"

#include <memory>
#include <string>

#include "content/LookColours.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "world/FollowingGuard.h"

namespace {

using engine::AnimationClip;
using engine::SceneObject;
using engine::Vector3;
using engine::WrapMode;

// The clip plays once unless the caller passes a wrap mode; of the sets built below only the run
// does, so that it can repeat every 0.6 s.
FollowingGuard::Clips One(const char* name, float seconds, WrapMode wrap = WrapMode::Once) {
  return {AnimationClip::Create(name, seconds, wrap)};
}

// A pursuer's model root with its mesh on a child, so hiding the mesh leaves the root to move.
SceneObject& Pursuer(SceneObject& rig, const char* name, const Vector3& at, const Vector3& size,
                     const engine::Color& colour) {
  SceneObject& model = SceneObject::Create(name, &rig);
  model.transform().setLocalPosition(at);
  SceneObject& mesh = SceneObject::Create(std::string(name) + "Mesh", &model);
  // Raised by half its height because the bounds are centred on the mesh object's own origin: the
  // guard, 11 tall, sits at 5.5 and so spans 0 to 11 above the model root.
  mesh.transform().setLocalPosition({0, size.y / 2, 0});
  auto& renderer = mesh.AddComponent<engine::MeshRenderer>();
  renderer.setLocalBounds(engine::Bounds({}, size));
  renderer.setSharedMaterial(lookcolours::Coloured("Characters", name, colour));
  mesh.SetActive(false);
  return model;
}

}  // namespace

FollowingGuard& BuildGuard(SceneObject* runner) {
  SceneObject& rig = SceneObject::Create("FollowingGuard");
  // The children's positions are relative to this, so the dog's local z of -4 starts out at -54 in
  // the scene.
  rig.transform().setPosition({0, 0, -50});
  FollowingGuard& guard = rig.AddComponent<FollowingGuard>();
  // Switches off the component alone; the rig object and its children stay active.
  guard.setEnabled(false);

  engine::Animation& clips = rig.AddComponent<engine::Animation>();
  clips.AddClip(AnimationClip::Create(FollowingGuard::kDeathMovingClip, 1.2f));
  clips.AddClip(AnimationClip::Create(FollowingGuard::kFallIntoWaterClip, 1.5f));
  // Only the two clips above are added to this component here. Those in the sets below are handed
  // to the guard directly.
  guard.guardAnimation.reset(&clips);
  FollowingGuard::DefaultAnimations& sets = guard.defaultAnimations;
  sets.introGuard = One("Guard_Intro", 1.0f);
  sets.runGuard = One(FollowingGuard::kRunClip, 0.6f, WrapMode::Loop);
  sets.jumpGuard = One("Guard_Jump", 0.8f);
  sets.dodgeLeftGuard = One("Guard_DodgeLeft", 0.4f);
  sets.dodgeRigthGuard = One("Guard_DodgeRight", 0.4f);
  sets.rollGuard = One("Guard_Roll", 0.8f);
  sets.catchupGuard = One("Guard_CatchUp", 0.7f);
  // The runner grabbed from behind, and the one caught after stumbling twice.
  guard.caughtPair = {
      {AnimationClip::Create("caught1", 2.0f), AnimationClip::Create("Guard_Catch1", 2.0f), 10, 1.5f},
      {AnimationClip::Create("caught2", 2.4f), AnimationClip::Create("Guard_Catch2", 2.4f), 5, 2.0f},
  };
  // An index into caughtPair counted from 0, so 1 means the "caught2" pair; reordering that list
  // means changing this too.
  guard.doubleStumbleCatchAnimationToPlay = 1;

  guard.enemies.emplace_back(&Pursuer(rig, "Guard", {0, 0, 0}, {5, 11, 4}, lookcolours::kGuard));
  guard.enemies.emplace_back(&Pursuer(rig, "Dog", {5, 0, -4}, {3, 4, 7}, lookcolours::kDog));

  engine::AudioSource& loop = rig.AddComponent<engine::AudioSource>();
  loop.setClip(engine::AudioClip::Create("GuardProximityLoop", 4));
  loop.setLoop(true);
  // The source stays silent until something plays it, as the rig is built long before any chase.
  loop.setPlayOnCreation(false);
  loop.setSpatialBlend(1);

  // The spot on the ground under the runner that the pursuers run for.
  SceneObject& spot = SceneObject::Create("GuardLane", &rig);
  // The runner is only stored here, never read, so this function itself puts no demand on how far
  // his object has been built.
  spot.AddComponent<GuardSwitchLane>().character.reset(runner);
  return guard;
}
