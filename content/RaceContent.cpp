// The scene contract: the race opponent's template: the body, speed and state of a runner on the
// opponents' own layer, with the player's model and clips.
#include "content/RaceContent.h"

#include "content/GameLayers.h"
#include "core/RacePlayer.h"
#include "core/RacePlayerRunning.h"
#include "core/Speed.h"
#include "core/util/TriggerRelay.h"
#include "engine/CharacterController.h"
#include "engine/Colliders.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "presentation/RacePlayerRendering.h"

namespace {

using engine::SceneObject;

// As big as the player's runner, with the same wider trigger capsule for the contacts.
constexpr float kHeight = 10;
constexpr float kRadius = 2;
constexpr float kCapsuleRadius = 2.5f;
const engine::Vector3 kCentre{0, 5, 0};

void BuildRacePlayer(SceneObject& root, const RunnerClipLengths& clips) {
  root.setLayer(gamelayers::RacePlayer);
  engine::CharacterController& controller = root.AddComponent<engine::CharacterController>();
  controller.setHeight(kHeight);
  controller.setRadius(kRadius);
  controller.setCenter(kCentre);
  // Nothing else meets the opponent's body: the player's rays and runners pass through it.
  controller.setDetectCollisions(false);
  Speed& speed = root.AddComponent<Speed>();
  RacePlayer& opponent = root.AddComponent<RacePlayer>();
  opponent.speed.reset(&speed);
  root.AddComponent<RacePlayerRunning>().characterController.reset(&controller);
  RacePlayerRendering& rendering = root.AddComponent<RacePlayerRendering>();
  rendering.characterModelPrefab = kRunnerModelTemplate;
  SetRunnerClips(rendering, clips);

  SceneObject& capsuleObject = SceneObject::Create("CharacterCollider", &root);
  capsuleObject.setLayer(gamelayers::RacePlayer);
  engine::CapsuleCollider& capsule = capsuleObject.AddComponent<engine::CapsuleCollider>(kCapsuleRadius, kHeight, kCentre);
  capsule.setIsTrigger(true);
  capsuleObject.AddComponent<TriggerRelay>();
  opponent.characterCollider.reset(&capsule);
}

}  // namespace

void RegisterRacePlayerTemplate(engine::ResourceStore& resources, const RunnerClipLengths& clips) {
  resources.RegisterTemplate(kRacePlayerTemplate, [clips](SceneObject& root) { BuildRacePlayer(root, clips); });
}
