// Test support: the run scene builder.
#include "tests/support/RunFixture.h"

#include <memory>

#include "content/GameLayers.h"
#include "core/Character.h"
#include "core/CharacterCamera.h"
#include "core/EndlessManager.h"
#include "core/Game.h"
#include "core/RaceManager.h"
#include "core/Running.h"
#include "core/Speed.h"
#include "core/SpeedManager.h"
#include "core/util/TriggerRelay.h"
#include "engine/Audio.h"
#include "engine/CharacterController.h"
#include "engine/Colliders.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "presentation/CharacterModel.h"
#include "presentation/CharacterRendering.h"
#include "presentation/InitAssets.h"
#include "presentation/SoundManager.h"
#include "presentation/TopMenuAnimations.h"
#include "ui/framework/UIPosScalesAndAtlas.h"
#include "world/Track.h"
#include "world/powerups/CoinMagnet.h"
#include "world/powerups/DoubleCoins.h"
#include "world/powerups/DoubleScore.h"
#include "world/powerups/Flypack.h"
#include "world/powerups/Helmet.h"
#include "world/powerups/SpringJump.h"

namespace testsupport {

namespace {

using engine::AnimationClip;
using engine::SceneObject;
using engine::Vector3;
using engine::WrapMode;

std::shared_ptr<AnimationClip> Clip(const char* name, float length, WrapMode wrap = WrapMode::Once) {
  return AnimationClip::Create(name, length, wrap);
}

// The runner model: its animation player holds the clips the run core asks for by name.
void RegisterRunnerModel(const RunFixtureOptions& options) {
  engine::Runtime::Current().resources.RegisterTemplate(kRunnerModelTemplate, [options](SceneObject& root) {
    engine::Animation& animation = root.AddComponent<engine::Animation>();
    animation.AddClip(Clip("Drusk_IntroTurn_01", options.introTurnLength));
    animation.AddClip(Clip("TopMenuIdlestart", 1.5f));
    CharacterModel& model = root.AddComponent<CharacterModel>();
    model.characterAnimation.reset(&animation);
    SceneObject& blob = SceneObject::Create("BlobShadow", &root);
    model.meshBlobShadow.reset(&blob.AddComponent<engine::MeshRenderer>());
    SceneObject& shadow = SceneObject::Create("Shadow", &root);
    model.shadow.reset(&shadow.AddComponent<engine::MeshRenderer>());
    SceneObject& focus = SceneObject::Create("Focus", &root);
    focus.transform().setLocalPosition({0, 5, 0});
    model.focus.reset(&focus);
  });
}

void BuildRunner(const RunFixtureOptions& options, RunScene& scene) {
  SceneObject& runner = SceneObject::Create("Character");
  runner.setLayer(gamelayers::Character);
  engine::CharacterController& controller = runner.AddComponent<engine::CharacterController>();
  controller.setHeight(10);
  controller.setRadius(2);
  controller.setCenter({0, 5, 0});
  scene.controller = &controller;
  Speed& speed = runner.AddComponent<Speed>();
  Character& character = runner.AddComponent<Character>();
  character.speed.reset(&speed);
  CharacterRendering& rendering = runner.AddComponent<CharacterRendering>();
  rendering.characterModelPrefab = kRunnerModelTemplate;
  RacePlayerRendering::AnimationClipLists& clips = rendering.defaultAnimations;
  clips.run = {Clip("run", options.runLength, WrapMode::Loop)};
  clips.jump = {Clip("jump", options.jumpLength)};
  clips.hangtime = {Clip("hangtime", options.hangtimeLength, WrapMode::Loop)};
  clips.landing = {Clip("landing", options.landingLength)};
  clips.roll = {Clip("roll", options.rollLength)};
  clips.dodgeLeft = {Clip("dodgeLeft", options.dodgeLength)};
  clips.dodgeRight = {Clip("dodgeRight", options.dodgeLength)};
  clips.backRun = {Clip("run_Rotation", options.runLength)};

  SceneObject& capsuleObject = SceneObject::Create("CharacterCollider", &runner);
  capsuleObject.setLayer(gamelayers::Character);
  engine::CapsuleCollider& capsule = capsuleObject.AddComponent<engine::CapsuleCollider>(2.5f, 10.0f, Vector3(0, 5, 0));
  capsule.setIsTrigger(true);
  capsuleObject.AddComponent<TriggerRelay>();
  character.characterCollider.reset(&capsule);
  scene.runner = &character;
}

void BuildCameraRig(const RunFixtureOptions& options, RunScene& scene) {
  SceneObject& rig = SceneObject::Create("CameraRig");
  engine::Animation& animation = rig.AddComponent<engine::Animation>();
  animation.AddClip(Clip("menuIdle", options.menuIdleLength, WrapMode::Loop));
  animation.AddClip(Clip("startPan", options.startPanLength));
  scene.cameraRig = &animation;
  SceneObject& cameraObject = SceneObject::Create("Main Camera", &rig);
  cameraObject.setTag("MainCamera");
  scene.camera = &cameraObject.AddComponent<engine::Camera>();
  cameraObject.AddComponent<engine::AudioListener>();
  scene.chase = &cameraObject.AddComponent<CharacterCamera>();
}

void BuildSoundManager(RunScene& scene) {
  SceneObject& holder = SceneObject::Create("SoundManager");
  scene.sound = &holder.AddComponent<SoundManager>();
  auto player = [&holder]<class Loop>(const char* name, bool loop) -> Loop& {
    SceneObject& child = SceneObject::Create(name, &holder);
    engine::AudioSource& source = child.AddComponent<engine::AudioSource>();
    source.setPlayOnCreation(false);
    source.setLoop(loop);
    source.setClip(engine::AudioClip::Create(name, 30));
    return child.AddComponent<Loop>();
  };
  player.operator()<FlybackLoop>("FlybackLoop", true);
  player.operator()<MagnetLoop>("MagnetLoop", true);
  player.operator()<ReviveLoop>("ReviveLoop", false);
  player.operator()<UnlockSound>("UnlockSound", false);
  player.operator()<ChestOpenSound>("ChestOpenSound", false);
  player.operator()<ChestShowSound>("ChestShowSound", false);
  StartSound& start = player.operator()<StartSound>("StartSound", false);
  start.endlessClip = engine::AudioClip::Create("StartEndless", 2);
  start.raceClip = engine::AudioClip::Create("StartRace", 2);
  IngameLoop& music = player.operator()<IngameLoop>("IngameLoop", true);
  music.endlessClip = engine::AudioClip::Create("MusicEndless", 60);
  music.raceClip = engine::AudioClip::Create("MusicRace", 60);
}

}  // namespace

RunScene BuildRunScene(const RunFixtureOptions& options) {
  NameGameLayers();
  RegisterRunnerModel(options);
  RunScene scene;
  engine::World& world = engine::Runtime::Current().world;
  world.BeginBatch();

  scene.game = &SceneObject::Create("Game").AddComponent<Game>();
  scene.speeds = &SceneObject::Create("SpeedManager").AddComponent<SpeedManager>();
  BuildRunner(options, scene);
  BuildCameraRig(options, scene);

  SceneObject& track = SceneObject::Create("Track");
  scene.track = &track.AddComponent<Track>();
  SceneObject::Create("TopMenuAnimations", &track).AddComponent<TopMenuAnimations>();

  scene.running = &SceneObject::Create("Running").AddComponent<Running>();
  scene.flypack = &SceneObject::Create("Flypack").AddComponent<Flypack>();
  scene.springJump = &SceneObject::Create("SpringJump").AddComponent<SpringJump>();
  scene.endless = &SceneObject::Create("EndlessManager").AddComponent<EndlessManager>();
  scene.race = &SceneObject::Create("RaceManager").AddComponent<RaceManager>();

  SceneObject& powerups = SceneObject::Create("Powerups");
  scene.helmet = &SceneObject::Create("Helmet", &powerups).AddComponent<Helmet>();
  SceneObject::Create("CoinMagnet", &powerups).AddComponent<CoinMagnet>();
  SceneObject::Create("DoubleScore", &powerups).AddComponent<DoubleScore>();
  SceneObject::Create("DoubleCoins", &powerups).AddComponent<DoubleCoins>();

  if (options.withSoundManager) BuildSoundManager(scene);
  if (options.withTheme) SceneObject::Create("ThemeAssets").AddComponent<InitAssets>();
  if (options.withUiConstants) SceneObject::Create("UIConstants").AddComponent<UIPosScalesAndAtlas>();

  world.EndBatch();
  return scene;
}

}  // namespace testsupport
