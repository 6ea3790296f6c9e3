// The scene contract: the game scene's builders. The run core tests build the same scene with a
// bare track and no launch or UI root, so both meet one piece of code.
#include "content/GameScene.h"

#include <cstdint>

#include "content/FreeViewBoxContent.h"
#include "content/GameLayers.h"
#include "content/GuardContent.h"
#include "content/LookColours.h"
#include "content/MenuModelContent.h"
#include "content/PickupContent.h"
#include "content/RaceContent.h"
#include "content/RunnerEffectsContent.h"
#include "content/SceneryContent.h"
#include "content/ThemeContent.h"
#include "content/TrackContent.h"
#include "content/TrafficContent.h"
#include "core/Character.h"
#include "core/CharacterStats.h"
#include "core/CharacterCamera.h"
#include "core/DebugData.h"
#include "core/EndlessManager.h"
#include "core/Game.h"
#include "core/GlobalInit.h"
#include "core/LoadScene.h"
#include "core/RaceManager.h"
#include "core/Revive.h"
#include "core/Running.h"
#include "core/Speed.h"
#include "core/SpeedManager.h"
#include "core/TakeScreenshot.h"
#include "core/util/TriggerRelay.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/CharacterController.h"
#include "engine/Colliders.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Events.h"
#include "engine/ui/Root.h"
#include "presentation/AudioClipInfo.h"
#include "presentation/CharacterRendering.h"
#include "presentation/InitAssets.h"
#include "presentation/SoundManager.h"
#include "presentation/TopMenuAnimations.h"
#include "services/adsdemo.h"
#include "ui/framework/MessageCenter.h"
#include "ui/framework/UIPosScalesAndAtlas.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UISliderInController.h"
#include "world/CarSpawner.h"
#include "world/Track.h"
#include "world/powerups/CoinMagnet.h"
#include "world/powerups/DoubleCoins.h"
#include "world/powerups/DoubleScore.h"
#include "world/powerups/Flypack.h"
#include "world/powerups/Helmet.h"
#include "world/powerups/LongMagnet.h"
#include "world/powerups/SpringJump.h"
#include "services/OxaCloud.h"
#include "services/TopRunManager.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

template <class T>
T& Root(const char* name) {
  return SceneObject::Create(name).AddComponent<T>();
}

// The controller is as tall as the runner; the trigger capsule a little wider, for the contacts.
constexpr float kRunnerHeight = 10;
constexpr float kRunnerRadius = 2;
constexpr float kCapsuleRadius = 2.5f;
const Vector3 kRunnerCentre{0, 5, 0};

// The 2D UI's layers, which the 3D camera leaves to the UI camera.
constexpr std::uint32_t kUiLayers =
    (1u << gamelayers::GUI2D) | (1u << gamelayers::Overlay2D) | (1u << gamelayers::OverlayClip2D);
// The UI camera draws after the 3D camera, so the screens lie over the world.
constexpr float kUiCameraDepth = 1;
// The menu models' camera draws over the screens, the 2D overlays over the models.
constexpr float kMenuModelCameraDepth = 2;
constexpr float kOverlayCameraDepth = 3;
constexpr float kNormalCameraDepth = 4;
// The font of the labels, whose common glyphs are rendered ahead.
constexpr const char* kUiFont = "Default";
// The virtual screen the templates are laid out for; the height is fitted, the width follows.
constexpr int kUiWidth = 720;
constexpr int kUiHeight = 1280;
// The slide-in banners and the toast label.
constexpr const char* kSlideInsTemplate = "Prefabs/DynamicLoad/SlideIns";

}  // namespace

void BuildRunner(const RunnerClipLengths& clips, GameScene& scene) {
  SceneObject& runner = SceneObject::Create("Character");
  runner.setLayer(gamelayers::Character);
  engine::CharacterController& controller = runner.AddComponent<engine::CharacterController>();
  controller.setHeight(kRunnerHeight);
  controller.setRadius(kRunnerRadius);
  controller.setCenter(kRunnerCentre);
  scene.controller = &controller;
  Speed& speed = runner.AddComponent<Speed>();
  Character& character = runner.AddComponent<Character>();
  character.speed.reset(&speed);
  runner.AddComponent<CharacterStats>();
  CharacterRendering& rendering = runner.AddComponent<CharacterRendering>();
  rendering.characterModelPrefab = kRunnerModelTemplate;
  SetPlayerRunnerClips(rendering, clips);

  // The stars over a stumbling runner's head; the renderer moves them under the model's head.
  SceneObject& stars = SceneObject::Create("StumbleStars", &runner);
  engine::Animation& starsAnimation = stars.AddComponent<engine::Animation>();
  starsAnimation.AddClip(engine::AnimationClip::Create("xuanyun", 1.0f, engine::WrapMode::Loop));
  stars.SetActive(false);
  rendering.stumbleAnim.reset(&starsAnimation);

  SceneObject& capsuleObject = SceneObject::Create("CharacterCollider", &runner);
  capsuleObject.setLayer(gamelayers::Character);
  // The tag the tunnel and stair volumes know the runner by.
  capsuleObject.setTag("Player");
  engine::CapsuleCollider& capsule =
      capsuleObject.AddComponent<engine::CapsuleCollider>(kCapsuleRadius, kRunnerHeight, kRunnerCentre);
  capsule.setIsTrigger(true);
  capsuleObject.AddComponent<TriggerRelay>();
  character.characterCollider.reset(&capsule);
  scene.runner = &character;
}

void BuildCameraRig(const RunnerClipLengths& clips, GameScene& scene) {
  SceneObject& rig = SceneObject::Create("CameraRig");
  engine::Animation& animation = rig.AddComponent<engine::Animation>();
  animation.AddClip(MenuIdleClip(clips));
  animation.AddClip(StartPanClip(clips));
  animation.AddClip(StartPanClip(clips, "BeginRun"));
  scene.cameraRig = &animation;
  SceneObject& cameraObject = SceneObject::Create(kMainCameraName, &rig);
  cameraObject.setTag(std::string(engine::Camera::MainCameraTag));
  scene.camera = &cameraObject.AddComponent<engine::Camera>();
  scene.camera->setCullingMask(scene.camera->cullingMask() & ~kUiLayers);
  cameraObject.AddComponent<engine::AudioListener>();
  scene.chase = &cameraObject.AddComponent<CharacterCamera>();
  cameraObject.AddComponent<TakeScreenshot>();
  BuildSpeedStripes(cameraObject);
  // The tutorial's hint arrow waits, switched off, before the camera.
  SceneObject& arrow = SceneObject::Create("Arrow", &cameraObject);
  auto& arrowRenderer = arrow.AddComponent<engine::MeshRenderer>();
  arrowRenderer.setLocalBounds(engine::Bounds({0, 0, 0}, {4, 4, 0.5f}));
  arrowRenderer.setSharedMaterial(lookcolours::Coloured("UI", "TutorialArrow", lookcolours::kTutorialArrow));
  arrow.SetActive(false);
}

void BuildTrack(bool withTrackPieces, const RunnerClipLengths& clips, GameScene& scene) {
  SceneObject& track = SceneObject::Create("Track");
  scene.track = &track.AddComponent<Track>();
  TopMenuAnimations& idle = SceneObject::Create("TopMenuAnimations", &track).AddComponent<TopMenuAnimations>();
  idle.idelRummages = MenuRummageClips(clips);
  if (withTrackPieces) BuildTrackPieces(track);
}

void BuildRunnerStates(GameScene& scene) {
  scene.running = &Root<Running>("Running");
  Flypack& flypack = Root<Flypack>("Flypack");
  flypack.TurboHeadstartPickupTemplate = std::string(kHeadstartRowTemplate);
  SceneObject& ceiling = SceneObject::Create("CeilingBrickExplosion", &flypack.object());
  flypack.ceilingBrickExpolsion.reset(&ceiling.AddComponent<engine::ParticleSystem>());
  ceiling.SetActive(false);
  scene.flypack = &flypack;
  SpringJump& springJump = Root<SpringJump>("SpringJump");
  springJump.chestTemplate = std::string(kSpringJumpEndPickupTemplate);
  springJump.weightList = SpringJumpEndPickupWeights();
  // Coin rows in the slots 2 to 4 of 5, the middle of the arc.
  springJump.endRowPosition = springJump.rows;
  scene.springJump = &springJump;
}

void BuildGameManagers(bool withRevive, GameScene& scene) {
  scene.endless = &Root<EndlessManager>("EndlessManager");
  scene.race = &Root<RaceManager>("RaceManager");
  if (!withRevive) return;
  Revive& revive = Root<Revive>("Revive");
  SceneObject& effect = SceneObject::Create("ReviveEffect", &revive.object());
  revive.reviveParticle.reset(&effect.AddComponent<engine::ParticleSystem>());
}

void BuildPowerups(GameScene& scene) {
  if (scene.runner) BuildRunnerPowerupParts(*scene.runner);
  auto sound = [](const char* name, float seconds) {
    AudioClipInfo info;
    info.Clip = engine::AudioClip::Create(name, seconds);
    return info;
  };
  SceneObject& powerups = SceneObject::Create("Powerups");
  SceneObject& board = SceneObject::Create("Helmet", &powerups);
  Helmet& helmet = board.AddComponent<Helmet>();
  helmet.HelmetSelector = HelmetSelections();
  // The crash effect plays this long before the track ahead is cleared; the cool-down is 5 s more.
  helmet.WaitForParticlesDelay = 1;
  helmet.StartSound = sound("HelmetStart", 1);
  helmet.powerDownSound = sound("HelmetPowerDown", 1);
  helmet.CrashSound = sound("HelmetCrash", 1.5f);
  board.AddComponent<LongMagnet>();
  scene.helmet = &helmet;
  SceneObject::Create("CoinMagnet", &powerups).AddComponent<CoinMagnet>().powerDownSound = sound("MagnetPowerDown", 1);
  SceneObject::Create("DoubleScore", &powerups).AddComponent<DoubleScore>().powerDownSound = sound("ScorePowerDown", 1);
  SceneObject::Create("DoubleCoins", &powerups).AddComponent<DoubleCoins>().powerdown = sound("CoinsPowerDown", 1);
}

namespace {

// A further orthographic UI camera below the UI root, seeing one layer of its own.
engine::Camera& OverlayCamera(SceneObject& object, int layer, float depth) {
  object.setLayer(layer);
  engine::Camera& camera = object.AddComponent<engine::Camera>();
  camera.setOrthographic(true);
  camera.setCullingMask(1u << layer);
  camera.setDepth(depth);
  camera.setNearClipPlane(-10);
  camera.setFarClipPlane(10);
  return camera;
}

// The 3D menu layer: the runner and board models of the menus stand under it, seen by its own
// camera over the screens; the stack pauses their idle loops while popups cover them.
engine::Camera& BuildMenuModelLayer(UIScreenController& screens) {
  SceneObject& models = SceneObject::Create("MenuElements3D");
  models.setLayer(gamelayers::GUI3D);
  screens.MenuElements3D.reset(&models);
  SceneObject& cameraObject = SceneObject::Create("Camera3D", &models);
  cameraObject.setLayer(gamelayers::GUI3D);
  engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
  camera.setCullingMask(1u << gamelayers::GUI3D);
  camera.setDepth(kMenuModelCameraDepth);
  BuildMenuModelController(models);
  return camera;
}

}  // namespace

void BuildScreenRoot(GameScene& scene) {
  SceneObject& root = SceneObject::Create("UI Root");
  root.setLayer(gamelayers::GUI2D);
  engine::ui::Root& fit = root.AddComponent<engine::ui::Root>();
  fit.setScaling(engine::ui::Root::Scaling::Constrained);
  fit.setManualWidth(kUiWidth);
  fit.setManualHeight(kUiHeight);
  fit.setFitWidth(false);
  fit.setFitHeight(true);
  auto child = [&root](const char* name) -> SceneObject& {
    SceneObject& made = SceneObject::Create(name, &root);
    made.setLayer(gamelayers::GUI2D);
    return made;
  };
  SceneObject& cameraObject = child("Camera");
  engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
  camera.setOrthographic(true);
  camera.setCullingMask(1u << gamelayers::GUI2D);
  camera.setDepth(kUiCameraDepth);
  // The widgets lie in the root's plane, where the camera stands.
  camera.setNearClipPlane(-10);
  camera.setFarClipPlane(10);
  engine::ui::EventCamera& touches = cameraObject.AddComponent<engine::ui::EventCamera>();
  touches.setKind(engine::ui::EventCamera::Kind::UI);
  // The buttons' messages go into the root's tree, where the screen stack answers them.
  root.AddComponent<MessageCenter>();
  UIScreenController& screens = root.AddComponent<UIScreenController>();
  screens.root.reset(&fit);
  screens.uiCamera.reset(&touches);
  screens.mainCamera.reset(scene.camera);
  // The game controller's intro shows the main menu once loading has finished.
  screens.LoadMenuOnStart = false;
  screens.lilitaRegularFont = kUiFont;
  screens.Camera3D.reset(&BuildMenuModelLayer(screens));
  BuildFreeViewBox(*screens.MenuElements3D.get(), *screens.Camera3D.get(), scene.game);
  screens.CameraOverlay2d.reset(&OverlayCamera(child("CameraOverlay2d"), gamelayers::Overlay2D, kOverlayCameraDepth));
  screens.Camera2DNormal.reset(&OverlayCamera(child("Camera2DNormal"), gamelayers::OverlayClip2D, kNormalCameraDepth));
  screens.backgroundAnchor.reset(&child("Background"));
  screens.screenAnchor.reset(&child("Screens"));
  screens.popupAnchor.reset(&child("Popups"));
  // The banners and the toast label, which the stack hides when a popup or a menu covers the run.
  if (SceneObject* slideIns = engine::Resources::Instantiate(kSlideInsTemplate, &root))
    if (const UISliderInController* banners = slideIns->GetComponentInChildren<UISliderInController>())
      screens.messageHelper = banners->messageHelper;
  scene.screens = &screens;
}

GameScene BuildGameScene(const GameSceneOptions& options) {
  NameGameLayers();
  engine::Runtime& runtime = engine::Runtime::Current();
  RegisterRunnerModel(runtime.resources, options.clips);
  RegisterMenuRunnerModel(runtime.resources, options.clips);
  RegisterRunnerEffects(runtime.resources);
  RegisterRacePlayerTemplate(runtime.resources, options.clips);
  RegisterPickupContent(runtime.resources);
  RegisterTrafficContent(runtime.resources);
  GameScene scene;
  engine::World& world = runtime.world;
  world.BeginBatch();
  // The launch comes first: the tables and the profile stand before anything of the run hears of itself.
  if (options.withLaunch) {
    Root<GlobalInit>("GlobalInit");
    // Opened on its own the game scene brings the ad manager; after the start scene it is a
    // second one, which leaves the first in charge.
    Root<adsdemo>("AdsManager");
  }
  scene.game = &Root<Game>("Game");
  scene.speeds = &Root<SpeedManager>("SpeedManager");
  BuildRunner(options.clips, scene);
  BuildCameraRig(options.clips, scene);
  BuildTrack(options.withTrackPieces, options.clips, scene);
  BuildRunnerStates(scene);
  BuildGameManagers(options.withRevive, scene);
  BuildPowerups(scene);
  const MenuStreet street = BuildMenuStreet();
  scene.traffic = street.clock;
  scene.game->carSpawners.assign(street.roads.begin(), street.roads.end());
  scene.guard = &BuildGuard(&scene.runner->object());
  if (options.withSoundManager) BuildSoundManager(scene);
  if (options.withTheme) {
    InitAssets& theme = Root<InitAssets>("ThemeAssets");
    ApplyEnvironmentLook(theme);
    SetThemeMaterials(theme);
  }
  BuildBackgroundScenery(scene);
  BuildHelmetPreviews();
  // With a leaderboard service configured, the game registers and learns the player's name there
  // from the start; without one the board's first use makes the manager.
  if (!runtime.Setting(std::string(OxaCloud::UrlSetting)).empty()) Root<TopRunManager>("TopRunManager");
  if (options.withUiConstants) Root<UIPosScalesAndAtlas>("UIConstants");
  if (options.withScreens) {
    BuildScreenRoot(scene);
    // The developer panel waits, switched off, for the menu swipe sequence.
    Root<DebugData>("DebugData").setEnabled(false);
  }
  world.EndBatch();
  return scene;
}

void RegisterGameScene(engine::ResourceStore& resources, int buildIndex) {
  resources.RegisterScene(kGameSceneName, [](engine::Scene&) { BuildGameScene(); }, buildIndex);
}
