// The scene contract: the runner model's template and the runner's and camera rig's clips.
#include "content/RunnerContent.h"

#include <utility>

#include "content/LookColours.h"
#include "content/OutfitContent.h"
#include "engine/Animation.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "presentation/CharacterModel.h"
#include "presentation/CharacterRendering.h"
#include "presentation/RacePlayerRendering.h"
#include "presentation/TopMenuAnimations.h"

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimatedProperty;
using engine::SceneObject;
using engine::WrapMode;

// The clip has a name and a length but no curves; callers that need curves or events add them.
// Each call makes a clip of its own, so the model's player and the renderer's lists hold separate
// clips under the same names.
std::shared_ptr<AnimationClip> Clip(const char* name, float length, WrapMode wrap = WrapMode::Once) {
  return AnimationClip::Create(name, length, wrap);
}

// The death clips by the hit that ends the run, and the stumbles by where the runner was hit.
constexpr const char* kHitClips[] = {"hitMid", "hitUpper", "hitLower", "hitMoving"};
// SetRunnerClips picks from this list and from kHitClips by index, so the order is fixed: a
// swapped pair would play the wrong side's stumble.
constexpr const char* kStumbleClips[] = {"stumble", "stumbleLeftSide", "stumbleRightSide", "stumbleLeftCorner",
                                         "stumbleRightCorner"};
constexpr const char* kFallWaterClip = "intoWater";
// The death after a second stumble.
constexpr const char* kStumbleDeathClip = "Drusk_Die_02";
constexpr const char* kIntroTurnClip = "Drusk_IntroTurn_01";
constexpr const char* kMenuStartClip = "TopMenuIdlestart";
// These are not added to the model's player below; MenuRummageClips hands them out.
constexpr const char* kRummageClips[] = {"TopMenuIdle_rummage01", "TopMenuIdle_rummage02", "TopMenuIdle_rummage03"};

template <class T>
T& Part(SceneObject& parent, const char* name) {
  return SceneObject::Create(name, &parent).AddComponent<T>();
}

// A part of the runner's gear, in its own colour.
engine::MeshRenderer& Gear(SceneObject& parent, const char* name, const engine::Color& colour) {
  // The name goes to the object and to its material alike.
  engine::MeshRenderer& renderer = Part<engine::MeshRenderer>(parent, name);
  renderer.setSharedMaterial(lookcolours::Coloured("Characters", name, colour));
  return renderer;
}

}  // namespace

// Anything that looks a clip up by name on this player finds only those added here. The bones come
// before the gear that hangs on them, and the outfit sets come last, when the model's references
// are filled in.
void BuildRunnerModel(SceneObject& root, const RunnerClipLengths& clips) {
  engine::Animation& animation = root.AddComponent<engine::Animation>();
  animation.AddClip(Clip(kIntroTurnClip, clips.introTurn));
  // The menu idle's start clip hands over to the random rummages when it ends.
  auto menuStart = Clip(kMenuStartClip, clips.menuStart);
  // The event sits at the clip's own length, 1.5 s by default, so a changed length moves it along
  // and it still fires at the end.
  menuStart->AddEvent(engine::AnimationEvent(clips.menuStart, TopMenuAnimations::PlayEvent));
  animation.AddClip(menuStart);
  // The clips that end a run clamp, so the runner holds the last pose and does not spring back to
  // another. The stumbles below play once, because the run goes on after them.
  for (const char* name : kHitClips) animation.AddClip(Clip(name, clips.hit, WrapMode::ClampForever));
  animation.AddClip(Clip(kFallWaterClip, clips.fallWater, WrapMode::ClampForever));
  // Has no length of its own and shares that of the hits.
  animation.AddClip(Clip(kStumbleDeathClip, clips.hit, WrapMode::ClampForever));
  for (const char* name : kStumbleClips) animation.AddClip(Clip(name, clips.stumble));

  CharacterModel& model = root.AddComponent<CharacterModel>();
  model.characterAnimation.reset(&animation);

  SceneObject& bip = SceneObject::Create("Bip", &root);
  // Positions add up down the chain: the body at y 5, the head at 9, the stumble anchor at 11 and
  // the right hand at (2, 6, 0), all measured from the root.
  bip.transform().setLocalPosition({0, 5, 0});
  model.Bip.reset(&bip);
  SceneObject& head = SceneObject::Create("Head", &bip);
  head.transform().setLocalPosition({0, 4, 0});
  model.headJoint.reset(&head);
  SceneObject& hand = SceneObject::Create("RightHand", &bip);
  hand.transform().setLocalPosition({2, 1, 0});
  model.rightHand.reset(&hand);
  SceneObject& stumbleAnchor = SceneObject::Create("StumbleAnchor", &head);
  stumbleAnchor.transform().setLocalPosition({0, 2, 0});
  model.stumbleTrans.reset(&stumbleAnchor);
  // A child of the root and not of the body, so the board does not follow the body's own movement.
  SceneObject& board = SceneObject::Create("HelmetRoot", &root);
  model.helmetRoot.reset(&board);

  // The power-up meshes stay hidden until their power-up shows them.
  auto hidden = [](engine::Renderer& renderer) -> engine::Renderer& {
    // Hides the renderer but leaves the object active, so showing the gear means enabling the
    // renderer. The thruster has no renderer here and is switched off as a whole object instead.
    renderer.setEnabled(false);
    return renderer;
  };
  model.meshFlypack.reset(&hidden(Gear(bip, "Flypack", lookcolours::kFlypackGear)));
  model.meshFlypackPropeller.reset(&hidden(Gear(bip, "FlypackPropeller", lookcolours::kPropeller)));
  SceneObject& thruster = SceneObject::Create("FlypackThruster", &bip);
  thruster.SetActive(false);
  model.flypackThruster.reset(&thruster);
  model.meshCoinMagnet.reset(&hidden(Gear(hand, "CoinMagnet", lookcolours::kMagnet)));

  // Shadows are flat and see-through on the ground under him.
  auto flat = [](engine::Renderer& renderer) -> engine::Renderer& {
    // A slab of 5 by 5 from y 0 to y 0.1, resting on the ground at the root. Both shadows stay
    // enabled, unlike the gear.
    renderer.setLocalBounds(engine::Bounds({0, 0.05f, 0}, {5, 0.1f, 5}));
    return renderer;
  };
  model.meshBlobShadow.reset(&flat(Gear(root, "BlobShadow", lookcolours::kShadow)));
  model.shadow.reset(&flat(Gear(root, "Shadow", lookcolours::kShadow)));
  SceneObject& focus = SceneObject::Create("Focus", &root);
  // At the body's height but fixed to the root, so what follows it keeps steady while the body
  // moves.
  focus.transform().setLocalPosition({0, 5, 0});
  model.focus.reset(&focus);
  // The body in use comes from dressing.
  BuildOutfitSets(root, model);
}

namespace {

// A curve through the keys, with smooth tangents.
AnimationCurve Through(std::initializer_list<std::pair<float, float>> keys) {
  AnimationCurve curve;
  for (const auto& [time, value] : keys) curve.AddKey(time, value);
  return curve;
}

// The menu view: in front of the runner, low, looking back at it.
constexpr float kMenuX = 0, kMenuY = 12, kMenuZ = 28, kMenuPitch = 12, kMenuYaw = 180;
// Behind the runner where the chase camera takes over: the running state's offset and aim.
constexpr float kRunY = 33, kRunZ = -33, kRunPitch = 21.5f, kRunYaw = 360;

}  // namespace

void RegisterRunnerModel(engine::ResourceStore& resources, const RunnerClipLengths& clips) {
  // The lengths are captured by value, so the template does not depend on the caller's struct
  // living on.
  resources.RegisterTemplate(kRunnerModelTemplate, [clips](SceneObject& root) { BuildRunnerModel(root, clips); });
}

// Every list is assigned and not added to, so a second call with new lengths replaces the first.
// Give it the same lengths as the model, because hits, stumbles and the fall into water are in
// both places under the same names.
void SetRunnerClips(RacePlayerRendering& rendering, const RunnerClipLengths& clips) {
  RacePlayerRendering::AnimationClipLists& lists = rendering.defaultAnimations;
  lists.run = {Clip("run", clips.run, WrapMode::Loop)};
  lists.backRun = {Clip("run_Rotation", clips.run, WrapMode::Loop)};
  // The variants share one length, so whichever is played the jump takes the same time.
  lists.jump = {Clip("jump", clips.jump), Clip("jump2", clips.jump), Clip("jump_salto", clips.jump)};
  // Loops because time in the air can outlast the clip, 0.5 s by default.
  lists.hangtime = {Clip("hangtime", clips.hangtime, WrapMode::Loop)};
  lists.landing = {Clip("landing", clips.landing)};
  lists.roll = {Clip("roll", clips.roll)};
  lists.dodgeLeft = {Clip("dodgeLeft", clips.dodge)};
  lists.dodgeRight = {Clip("dodgeRight", clips.dodge)};
  lists.hitMid = {Clip(kHitClips[0], clips.hit, WrapMode::ClampForever)};
  lists.hitUpper = {Clip(kHitClips[1], clips.hit, WrapMode::ClampForever)};
  lists.hitLower = {Clip(kHitClips[2], clips.hit, WrapMode::ClampForever)};
  lists.hitMoving = {Clip(kHitClips[3], clips.hit, WrapMode::ClampForever)};
  lists.fallWater = {Clip(kFallWaterClip, clips.fallWater, WrapMode::ClampForever)};
  lists.stumble = {Clip(kStumbleClips[0], clips.stumble)};
  // A copy of the list just filled, so it must come after that line; before it, the mix would be
  // empty or hold the old clips.
  lists.stumbleMix = lists.stumble;
  lists.stumbleLeftSide = {Clip(kStumbleClips[1], clips.stumble)};
  lists.stumbleRightSide = {Clip(kStumbleClips[2], clips.stumble)};
  lists.stumbleLeftCorner = {Clip(kStumbleClips[3], clips.stumble)};
  lists.stumbleRightCorner = {Clip(kStumbleClips[4], clips.stumble)};
}

void SetPlayerRunnerClips(CharacterRendering& rendering, const RunnerClipLengths& clips) {
  // The common lists come first, then the sets that only the player has. These reuse the run,
  // hangtime and dodge lengths, so changing gear does not change the timing of a move.
  SetRunnerClips(rendering, clips);
  CharacterRendering::JetpackClips& jetpack = rendering.jetpackAnimations;
  jetpack.run = {Clip("flypack_run", clips.run, WrapMode::Loop)};
  jetpack.dodgeLeft = {Clip("flypack_dodgeLeft", clips.dodge)};
  jetpack.dodgeRight = {Clip("flypack_dodgeRight", clips.dodge)};
  CharacterRendering::PogostickClips& shoes = rendering.pogostickClips;
  shoes.run = {Clip("pogostick_run", clips.run, WrapMode::Loop)};
  shoes.hangtime = {Clip("pogostick_hangtime", clips.hangtime, WrapMode::Loop)};
  shoes.dodgeLeft = {Clip("pogostick_dodgeLeft", clips.dodge)};
  shoes.dodgeRight = {Clip("pogostick_dodgeRight", clips.dodge)};
  rendering.characterRenderingEffectsPrefab = kRunnerEffectsTemplate;
}

std::vector<std::shared_ptr<engine::AnimationClip>> MenuRummageClips(const RunnerClipLengths& clips) {
  std::vector<std::shared_ptr<engine::AnimationClip>> rummages;
  for (const char* name : kRummageClips) rummages.push_back(Clip(name, clips.rummage));
  return rummages;
}

// Each curve holds one value over the whole loop, so the camera stands still. They are the same
// constants StartPanClip starts from, which lets the pan take over without a jump.
std::shared_ptr<engine::AnimationClip> MenuIdleClip(const RunnerClipLengths& clips) {
  auto clip = Clip("menuIdle", clips.menuIdle, WrapMode::Loop);
  const float end = clips.menuIdle;
  // The curves find their object by this name, so the rig's camera child must be called exactly
  // that.
  clip->SetCurve(kMainCameraName, AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0, end, kMenuX));
  clip->SetCurve(kMainCameraName, AnimatedProperty::LocalPositionY, AnimationCurve::Constant(0, end, kMenuY));
  clip->SetCurve(kMainCameraName, AnimatedProperty::LocalPositionZ, AnimationCurve::Constant(0, end, kMenuZ));
  clip->SetCurve(kMainCameraName, AnimatedProperty::LocalEulerAnglesX, AnimationCurve::Constant(0, end, kMenuPitch));
  clip->SetCurve(kMainCameraName, AnimatedProperty::LocalEulerAnglesY, AnimationCurve::Constant(0, end, kMenuYaw));
  return clip;
}

// One path serves several clip names, so the ordinary start and the race's differ in name only.
std::shared_ptr<engine::AnimationClip> StartPanClip(const RunnerClipLengths& clips, const char* name) {
  auto clip = Clip(name, clips.startPan);
  // Round the runner's right side: out to the side half way, then in behind it.
  const float end = clips.startPan, mid = clips.startPan / 2;
  // At half time, 0.6 s by default, the camera is at (30, 22, 0), level with the runner; at the
  // end it is at (0, 33, -33). These must stay equal to the running camera's values, or the view
  // jumps at the handover.
  clip->SetCurve(kMainCameraName, AnimatedProperty::LocalPositionX, Through({{0, kMenuX}, {mid, 30}, {end, 0}}));
  clip->SetCurve(kMainCameraName, AnimatedProperty::LocalPositionY, Through({{0, kMenuY}, {mid, 22}, {end, kRunY}}));
  clip->SetCurve(kMainCameraName, AnimatedProperty::LocalPositionZ, Through({{0, kMenuZ}, {mid, 0}, {end, kRunZ}}));
  clip->SetCurve(kMainCameraName, AnimatedProperty::LocalEulerAnglesX,
                 Through({{0, kMenuPitch}, {mid, 25}, {end, kRunPitch}}));
  // Ends at 360 and not 0, so the yaw climbs 90 degrees in each half: 180, 270, 360. With 0 as the
  // last key the camera would swing back through 270 degrees in the second half. At 270 it looks
  // along negative x, straight at the runner from the side.
  clip->SetCurve(kMainCameraName, AnimatedProperty::LocalEulerAnglesY,
                 Through({{0, kMenuYaw}, {mid, 270}, {end, kRunYaw}}));
  return clip;
}
