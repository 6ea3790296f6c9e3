// The scene contract: the coin template, the pickup kinds of the track pieces and the runner's
// pickup feedback.
#include "content/PickupContent.h"

#include <memory>
#include <string>
#include <string_view>

#include "content/BoardContent.h"
#include "content/GameLayers.h"
#include "content/LookColours.h"
#include "content/ThemeContent.h"
#include "content/TrackContent.h"
#include "content/TrackPieceBuilder.h"
#include "core/Character.h"
#include "core/util/TriggerRelay.h"
#include "core/util/VisibleObject.h"
#include "engine/Audio.h"
#include "engine/Colliders.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "presentation/Glow.h"
#include "presentation/InitAssets.h"
#include "world/SpawnObject.h"
#include "world/SpawnUpgrade.h"
#include "world/TrackObject.h"
#include "world/powerups/ChestPickup.h"
#include "world/powerups/Coin.h"
#include "world/powerups/CoinMagnetPickup.h"
#include "world/powerups/DoubleCoinPickup.h"
#include "world/powerups/DoubleScoreMultiplierPickup.h"
#include "world/powerups/FlypackPickup.h"
#include "world/powerups/GemPickup.h"
#include "world/powerups/PickupParticles.h"
#include "world/powerups/PickupRotate.h"
#include "world/powerups/PickupRotatePower.h"
#include "world/powerups/SpringJumpPickup.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

// A pickup stands this high over its spot, in the runner's ground band.
constexpr float kPickupLift = 6;
// With the lift of 6 the trigger box reaches from y 2 to y 10, one unit past the 6-unit model on
// each side.
const Vector3 kPickupSize{8, 8, 8};
const Vector3 kModelSize{6, 6, 6};
// Half as wide again as the model, so a rim of 1.5 units shows round it at the sides, top and
// bottom.
const Vector3 kGlowSize{9, 9, 2};

// A pickup look's colour by its material's name; the glow's comes from the theme instead.
const engine::Color* PickupColour(std::string_view material) {
  using namespace lookcolours;
  // The keys are the material names that the builders below hand to Mesh, so a renamed look must
  // be renamed here too. The table is static because the caller gets a pointer to a colour and
  // uses it after this function has returned.
  static constexpr Named kColours[] = {
      {"Coin", kCoin},
      {"DoubleCoin", kDoubleCoin},
      {"gem", kKey},
      {"mysteryBox", kMysteryBox},
      {"magnetBooster", kMagnet},
      {"doubleCoins", kDoubleCoins},
      {"doubleScoreMultiplier", kDoubleScore},
      {"flypackPickup", kFlypack},
      {"springJumpPickup", kSpringJump},
      {"Board", kBoard},
      {"CoinEFX", kCoinPop},
      {"PowerUpEFX", kPowerUpPop},
  };
  // Null when the name has no row. Mesh relies on that for "PickupGlow", which takes the plain
  // material until GlowOf puts the theme's in its place.
  return lookcolours::Find(kColours, material);
}

// The part's place is in its transform and its bounds lie round its own origin, so turning the
// part spins it about its middle. `shown` switches the renderer alone: the object stays active,
// and components added to it later are not held back by a hidden mesh.
engine::MeshRenderer& Mesh(SceneObject& parent, std::string name, const Vector3& centre, const Vector3& size,
                           std::string material, bool shown = true) {
  SceneObject& part = SceneObject::Create(std::move(name), &parent);
  part.transform().setLocalPosition(centre);
  auto& renderer = part.AddComponent<engine::MeshRenderer>();
  renderer.setLocalBounds(engine::Bounds({}, size));
  // Looked up before the name is moved into the material below; after the move the string could no
  // longer be relied on.
  const engine::Color* colour = PickupColour(material);
  renderer.setSharedMaterial(colour ? lookcolours::Coloured("Track", std::move(material), *colour)
                                    : engine::Material::Create("Track", std::move(material)));
  renderer.setEnabled(shown);
  return renderer;
}

// The glow behind a pickup; hidden until the pickup shows.
// The coin's glow is the theme's gold glow, a power-up's its can glow.
Glow& GlowOf(SceneObject& parent, const Vector3& centre, const Vector3& size,
             std::shared_ptr<engine::Material> look = ThemeGlowCan()) {
  engine::MeshRenderer& mesh = Mesh(parent, "Glow", centre, size, "PickupGlow", false);
  // The look is a default argument, so the theme is asked for its can glow anew at each call that
  // names no look of its own.
  mesh.setSharedMaterial(std::move(look));
  Glow& glow = mesh.object().AddComponent<Glow>();
  glow.meshRenderer.reset(&mesh);
  // Renderer and Glow component both start off, the renderer through Mesh's last argument.
  // Whatever shows the pickup works through this component, which knows its renderer from the line
  // above.
  glow.setEnabled(false);
  return glow;
}

// ---- The coin of the pool ----

void BuildCoin(SceneObject& root) {
  root.setLayer(gamelayers::Default);
  root.AddComponent<SpawnObject>();
  // A radius of 3 round y 4 spans y 1 to 7, a unit more than the 4-unit coin above and below, so a
  // near miss still collects.
  auto& trigger = root.AddComponent<engine::SphereCollider>(3.0f, Vector3(0, 4, 0));
  trigger.setIsTrigger(true);
  // The pivot comes first: the coin takes its first child as the part that spins and is pulled.
  SceneObject& pivot = SceneObject::Create("Pivot", &root);
  // The single and the doubled face share one place and size under the pivot. They spin together,
  // and swapping one for the other means only switching the renderers.
  engine::MeshRenderer& single = Mesh(pivot, "Gold", {0, 4, 0}, {4, 4, 1}, "Coin");
  engine::MeshRenderer& doubled = Mesh(pivot, "DoubleGold", {0, 4, 0}, {4, 4, 1}, "DoubleCoin", false);
  // Replaces the table's "Coin" colour with the theme's coin look. The doubled face keeps its
  // colour from PickupColour.
  single.setSharedMaterial(ThemeCoin());
  // Hung on the root and not on the pivot, so the glow keeps still while the coin turns in front
  // of it.
  Glow& glow = GlowOf(root, {0, 4, -1}, {7, 7, 1}, ThemeGlowGold());
  root.AddComponent<InitMaterials>();
  Coin& coin = root.AddComponent<Coin>();
  coin.pickupCollider.reset(&trigger);
  coin.meshRenderer.reset(&single);
  coin.doubleRender.reset(&doubled);
  coin.glow.reset(&glow);
  root.AddComponent<PickupRotate>().target.reset(&pivot);
}

// ---- Pickups of the pieces ----

// A pickup on `o`: its trigger, a model that spins while seen, its glow. All of it stays off
// until the piece's notice shows it.
template <class P>
P& BuildPickup(SceneObject& o, const std::string& look, float lift) {
  // The object may be a bare child made by SpawnPointPickup or Variant, or one that the piece
  // builder has already fitted out. That is why TrackObject and InitMaterials are added only where
  // they are not there yet.
  o.setLayer(gamelayers::Default);
  if (!o.GetComponent<TrackObject>()) o.AddComponent<TrackObject>();
  // `lift` raises the trigger, the model and the glow inside the object, not the object itself. A
  // caller that has already raised the object passes 0.
  auto& trigger = o.AddComponent<engine::BoxCollider>(kPickupSize, Vector3(0, lift, 0));
  trigger.setIsTrigger(true);
  trigger.setEnabled(false);
  engine::MeshRenderer& model = Mesh(o, "Model", {0, lift, 0}, kModelSize, look, false);
  // Sits on the model's object, next to the renderer whose visibility matters, and not on the
  // pickup's own object.
  model.object().AddComponent<VisibleObject>();
  Glow& glow = GlowOf(o, {0, lift, -1}, kGlowSize);
  if (!o.GetComponent<InitMaterials>()) o.AddComponent<InitMaterials>();
  P& pickup = o.AddComponent<P>();
  pickup.pickupCollider.reset(&trigger);
  pickup.meshRenderer.reset(&model);
  pickup.glow.reset(&glow);
  // Only the model child turns; the trigger box and the glow stay square to the track.
  o.AddComponent<PickupRotatePower>().target.reset(&model.object());
  return pickup;
}

// `name` is both the object's name and the look, so it must be one of PickupColour's names for the
// pickup to get its colour.
template <class P>
engine::Handle<SceneObject> SpawnPointPickup(SceneObject& point, const char* name) {
  SceneObject& o = SceneObject::Create(name, &point);
  // The object itself carries the lift here, so BuildPickup gets 0. Passing the lift in both
  // places would put the pickup at 12 instead of 6.
  o.transform().setLocalPosition({0, kPickupLift, 0});
  BuildPickup<P>(o, name, 0);
  return engine::Handle<SceneObject>(&o);
}

// The six objects in the order of the spawn point's fields.
void BuildSpawnPoint(SceneObject& o, const TrackObjectData&) {
  // The six children stand on the same spot with everything switched off, so at most one of them
  // should be shown at a time. The point keeps a handle to each, and each child gets its own
  // TrackObject from BuildPickup.
  SpawnUpgrade& point = o.AddComponent<SpawnUpgrade>();
  point.doubleScoreMultiplier = SpawnPointPickup<DoubleScoreMultiplierPickup>(o, "doubleScoreMultiplier");
  point.flypackPickup = SpawnPointPickup<FlypackPickup>(o, "flypackPickup");
  point.doubleCoins = SpawnPointPickup<DoubleCoinPickup>(o, "doubleCoins");
  point.magnetBooster = SpawnPointPickup<CoinMagnetPickup>(o, "magnetBooster");
  point.mysteryBox = SpawnPointPickup<ChestPickup>(o, "mysteryBox");
  point.gem = SpawnPointPickup<GemPickup>(o, "gem");
}

// The builder keeps `look` as a bare pointer, so it must outlive the builder, as the string
// literals in PickupKinds do. The lift goes inside the object because the piece has already placed
// the object itself.
template <class P>
std::pair<std::string, TrackObjectBuilder> PickupKind(const char* kind, const char* look) {
  return {kind, [look](SceneObject& o, const TrackObjectData&) { BuildPickup<P>(o, look, kPickupLift); }};
}

// ---- The power-ups' own pickups and boards ----

template <class P>
void Variant(SceneObject& root, const char* name) {
  // The name doubles as the look, as at a spawn point. The variant gets no position of its own, so
  // variants under one root overlap and are told apart only by name.
  BuildPickup<P>(SceneObject::Create(name, &root), name, kPickupLift);
}

// The timed power-ups; the flight shows each lane another of them.
void BuildHeadstartRow(SceneObject& row) {
  Variant<CoinMagnetPickup>(row, "magnetBooster");
  Variant<DoubleCoinPickup>(row, "doubleCoins");
  Variant<DoubleScoreMultiplierPickup>(row, "doubleScoreMultiplier");
}

// One object per kind of SpringJumpEndPickupWeights, named as it names them.
void BuildSpringJumpEndPickup(SceneObject& root) {
  Variant<CoinMagnetPickup>(root, "magnetBooster");
  Variant<DoubleCoinPickup>(root, "doubleCoins");
  Variant<DoubleScoreMultiplierPickup>(root, "doubleScoreMultiplier");
  Variant<GemPickup>(root, "gem");
  Variant<ChestPickup>(root, "mysteryBox");
}

// One row feeds both RegisterPowerupTemplates, which takes type and colour, and HelmetSelections,
// which takes type and ability. A board added to the table therefore gets its model and its place
// in the selection together.
struct Board {
  Helmets::HelmType type;
  Helmet::HelmAbility ability;
  engine::Color colour;
};
// Only the magnet has an effect; the others name the boards for the screens.
constexpr Board kBoards[] = {
    {Helmets::HelmType::normal, Helmet::HelmAbility::None, lookcolours::kBoard},
    {Helmets::HelmType::monster, Helmet::HelmAbility::Magent, lookcolours::kBoardMonster},
    {Helmets::HelmType::snowhelm, Helmet::HelmAbility::Glider, lookcolours::kBoardSnow},
    {Helmets::HelmType::miami, Helmet::HelmAbility::Speed, lookcolours::kBoardMiami},
    {Helmets::HelmType::bouncer, Helmet::HelmAbility::Jumper, lookcolours::kBoardBouncer},
    {Helmets::HelmType::rome, Helmet::HelmAbility::Vanity, lookcolours::kBoardRome},
};

// By the hover-board table's model names, "helm_" and the kind.
std::string BoardTemplate(Helmets::HelmType type) {
  // Registration and selection both take the path from here, so they cannot drift apart. A type
  // that the table names "rome" gives "Prefabs/Helmets/helm_rome".
  return std::string(kHelmetTemplateFolder) + "helm_" + std::string(Helmets::HelmTypeNames().NameOf(type));
}

void BuildBoard(SceneObject& root, Helmets::HelmType type, const engine::Color& colour) {
  // The underside lies at y 0 and the top at y 1. Moved 2 forward, the 14-unit board runs from z
  // -5 to z 9, with more of it ahead of the rider than behind. The board's own colour then
  // replaces the common one Mesh gave it.
  Mesh(root, "Board", {0, 0.5f, 2}, {8, 1, 14}, "Board").sharedMaterial()->setColor(colour);
  AddBoardAnimations(root, type);
}

void RegisterPowerupTemplates(engine::ResourceStore& resources) {
  resources.RegisterTemplate(kHeadstartRowTemplate, BuildHeadstartRow);
  resources.RegisterTemplate(kSpringJumpEndPickupTemplate, BuildSpringJumpEndPickup);
  // The builder is kept in the store beyond this loop, so it holds copies of the type and colour
  // and not the loop's reference.
  for (const Board& board : kBoards)
    resources.RegisterTemplate(BoardTemplate(board.type), [type = board.type, colour = board.colour](SceneObject& root) {
      BuildBoard(root, type, colour);
    });
}

// ---- The runner's parts ----

// A shut trigger volume on the runner, whose entries its relay passes on.
TriggerRelay& Volume(Character& runner, const char* name, const Vector3& size, const Vector3& centre) {
  SceneObject& volume = SceneObject::Create(name, &runner.object());
  // The layer is read once, here. The runner must have its final layer before its volumes are
  // built, since a later change does not reach them.
  volume.setLayer(runner.object().layer());
  auto& box = volume.AddComponent<engine::BoxCollider>(size, centre);
  box.setIsTrigger(true);
  box.setEnabled(false);
  return volume.AddComponent<TriggerRelay>();
}

// The magnet reaches over the three lanes, from a little behind the runner to well ahead of it,
// from below its feet to above the train roofs.
constexpr float kMagnetWidth = 60;
constexpr float kMagnetHeight = 40;
constexpr float kMagnetBehind = 10;
constexpr float kMagnetAhead = 60;
constexpr float kLongMagnetAhead = 180;

// Puts the box's middle so that its ends fall on the two reaches. For 60 ahead the centre is z 25
// and the length 70, so it spans -10 to 60; for 180 it is 85 and 190, so -10 to 180. A quarter of
// the height gives y 10, so the box spans -10 to 30.
Vector3 MagnetCentre(float ahead) { return {0, kMagnetHeight / 4, (ahead - kMagnetBehind) / 2}; }
// Fits MagnetCentre only when both are given the same `ahead`.
Vector3 MagnetSize(float ahead) { return {kMagnetWidth, kMagnetHeight, ahead + kMagnetBehind}; }

}  // namespace

void RegisterPickupContent(engine::ResourceStore& resources) {
  // A coin template registered earlier wins. The power-up templates below have no such check and
  // are registered at every call.
  if (!resources.HasTemplate(kCoinTemplatePath)) resources.RegisterTemplate(kCoinTemplatePath, BuildCoin);
  RegisterPowerupTemplates(resources);
}

// The first string is the kind a piece asks for, the second the look in PickupColour, and they
// often differ: "chestPickup" wears "mysteryBox". The spawn point chooses its looks itself and so
// goes in as a plain function.
std::vector<std::pair<std::string, TrackObjectBuilder>> PickupKinds() {
  return {{"spawnPoint", BuildSpawnPoint},
          PickupKind<GemPickup>("gemPickup", "gem"),
          PickupKind<ChestPickup>("chestPickup", "mysteryBox"),
          PickupKind<CoinMagnetPickup>("coinMagnetPickup", "magnetBooster"),
          PickupKind<DoubleCoinPickup>("doubleCoinPickup", "doubleCoins"),
          PickupKind<DoubleScoreMultiplierPickup>("doubleScorePickup", "doubleScoreMultiplier"),
          PickupKind<FlypackPickup>("flypackPickup", "flypackPickup"),
          PickupKind<SpringJumpPickup>("springJumpPickup", "springJumpPickup")};
}

PickupParticles& BuildPickupParticles(Character& runner) {
  SceneObject& holder = SceneObject::Create("PickupParticles", &runner.object());
  PickupParticles& particles = holder.AddComponent<PickupParticles>();
  // `name` serves as object name and as material name, so both effect names must have their rows
  // in PickupColour. The details get the mesh child as target, while the returned handle is its
  // parent, which holds the offset.
  auto effect = [&holder](const char* name, PickupParticles::EffectDetails& details, const Vector3& size) {
    SceneObject& effectObject = SceneObject::Create(name, &holder);
    effectObject.transform().setLocalPosition(PickupParticles::coinEfxOffset);
    engine::MeshRenderer& mesh = Mesh(effectObject, "Pop", {0, 5, 0}, size, name, false);
    details.target.reset(&mesh.object());
    return engine::Handle<SceneObject>(&effectObject);
  };
  particles.CoinEFX = effect("CoinEFX", particles.coinEffect, {3, 3, 0.5f});
  particles.PowerUpEFX = effect("PowerUpEFX", particles.powerupEffect, {8, 8, 0.5f});
  // Only the power-up's duration is set here; the coin effect keeps the one it has by default.
  particles.powerupEffect.duration = 0.3f;
  particles.CoinPickup.Clip = engine::AudioClip::Create("CoinPickup", 0.4f);
  particles.PowerUpPickup.Clip = engine::AudioClip::Create("PowerUpPickup", 0.8f);
  // This reference is also what BuildRunnerPowerupParts tests to see whether the feedback is there
  // already.
  runner.CharacterPickupParticleSystem.reset(&particles);
  return particles;
}

void BuildRunnerPowerupParts(Character& runner) {
  // Feedback built earlier is kept. The volumes and the crash effect have no such test, so this is
  // meant to run once for a runner: a second call would add a second set of children.
  if (!runner.CharacterPickupParticleSystem) BuildPickupParticles(runner);
  runner.coinMagnetCollider.reset(
      &Volume(runner, "CoinMagnetCollider", MagnetSize(kMagnetAhead), MagnetCentre(kMagnetAhead)));
  runner.coinMagnetLongCollider.reset(
      &Volume(runner, "CoinMagnetLongCollider", MagnetSize(kLongMagnetAhead), MagnetCentre(kLongMagnetAhead)));
  SceneObject& crash = SceneObject::Create("HelmetCrash", &runner.object());
  runner.helmetCrashParticleSystem.reset(&crash.AddComponent<engine::ParticleSystem>());
  // Switched off last, once the runner holds its reference; using the effect means activating this
  // object first.
  crash.SetActive(false);
}

std::vector<Helmet::HelmetSelection> HelmetSelections() {
  std::vector<Helmet::HelmetSelection> boards;
  // Keeps the order of kBoards, and the model path is the very one the template was registered
  // under.
  for (const Board& board : kBoards) boards.push_back({board.type, BoardTemplate(board.type), {board.ability, true}});
  return boards;
}

// Each name must match a Variant in BuildSpringJumpEndPickup, so a new kind needs a line in both.
// The name and its PropType need not look alike: "mysteryBox" is weighed as sliverChest.
std::vector<SpringJump::pickupWeight> SpringJumpEndPickupWeights() {
  return {{"magnetBooster", PropType::coinmagnet},
          {"doubleCoins", PropType::doubleCoins},
          {"doubleScoreMultiplier", PropType::doubleMultiplier},
          {"gem", PropType::gem},
          {"mysteryBox", PropType::sliverChest}};
}
