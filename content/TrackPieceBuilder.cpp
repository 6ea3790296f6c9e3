// The scene contract: the object kinds of the track pieces.
#include "content/TrackPieceBuilder.h"

#include <map>
#include <memory>
#include <string_view>

#include "content/GameLayers.h"
#include "content/LookColours.h"
#include "content/PickupContent.h"
#include "core/Tutorial.h"
#include "core/util/TriggerRelay.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/Colliders.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "world/AnimationActivator.h"
#include "world/Bridge.h"
#include "world/FlagObject.h"
#include "world/Mirror.h"
#include "world/MoveRecycle.h"
#include "world/MovingTrain.h"
#include "world/ObjectJumpCurve.h"
#include "world/ObjectLine.h"
#include "world/ObjectPlaceholder.h"
#include "world/RandomizerHold.h"
#include "world/RandomizerOne.h"
#include "world/RandomizerSelector.h"
#include "world/RenderersActivator.h"
#include "world/SelectorOffset.h"
#include "world/TrackObject.h"
#include "world/TrackPiece.h"
#include "world/TriggerOAnimation.h"
#include "world/Tunnel.h"

using engine::SceneObject;
using engine::Vector3;
namespace geo = trackgeometry;

namespace {

// ---- Small parts ----

float Or(float value, float fallback) { return value > 0 ? value : fallback; }

// Scenery is named by its theme and its kind ("ForestWest", "CityLamp"): lamps and arches look
// alike in every theme, the buildings take their theme's colour, and an unknown name a plain one.
engine::Color SceneryColour(std::string_view name) {
  using namespace lookcolours;
  // The endings are tested before the themes because a name can match both: "CityLamp" also starts
  // with "City", and would take the city colour if the theme loop came first.
  if (name.ends_with("Lamp")) return kLamp;
  if (name.ends_with("Arch")) return kArch;
  struct Theme {
    std::string_view prefix;
    engine::Color colour;
  };
  // No prefix here is the start of another, so the order of the rows doesn't matter. Adding one
  // that overlaps would make it matter, since the first match wins.
  static constexpr Theme kThemes[] = {{"City", kCityScenery},     {"Harbour", kHarbourScenery},
                                      {"Forest", kForestScenery}, {"Desert", kDesertScenery}};
  for (const Theme& theme : kThemes)
    if (name.starts_with(theme.prefix)) return theme.colour;
  // "Building", the name BuildScenery falls back to, matches no ending and no theme and so ends
  // here.
  return kBuilding;
}

// A track material's colour by its name.
engine::Color TrackColour(std::string_view name) {
  using namespace lookcolours;
  static constexpr Named kColours[] = {
      {"Ground", kGround},           {"Station", kStation},         {"Ramp", kRamp},
      {"Train", kTrain},             {"MovingTrain", kMovingTrain}, {"JumpBarrier", kJumpBarrier},
      {"RollBarrier", kRollBarrier}, {"HighBarrier", kHighBarrier}, {"Gate", kGate},
      {"Fence", kFence},             {"Signal", kSignal},           {"Water", kWater},
      {"Bridge", kBridge},           {"Ceiling", kCeiling},         {"OneWayWalls", kOneWayWalls},
      {"RaceMark", kRaceMark},       {"Stairs", kStairs},           {"Bush", kBush},
      {"PowerBox", kPowerBox},
  };
  // The whole name is tried first, and only a name outside the table is taken apart by
  // SceneryColour. A new track part needs its row above, or it is coloured as scenery.
  if (const engine::Color* colour = lookcolours::Find(kColours, name)) return *colour;
  return SceneryColour(name);
}

// Gives one shared material per name, so all objects of a kind draw with the same one. The colour
// is settled the first time a name is asked for. The map has no lock, so pieces must be built from
// one thread at a time.
std::shared_ptr<engine::Material> MaterialFor(std::string_view name) {
  // The transparent comparison lets find take the string_view directly; a std::string is made only
  // when a new entry is stored. The cache holds its own reference, so a material outlives the
  // pieces that used it.
  static std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> cache;
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  auto material = lookcolours::Coloured("Track", std::string(name), TrackColour(name));
  cache.emplace(std::string(name), material);
  return material;
}

// Creates a child that stays at its parent's origin unless the caller moves it; most callers shift
// the collider and the bounds instead. An empty tag leaves the new object's tag as it was created.
SceneObject& Part(SceneObject& parent, std::string name, int layer = gamelayers::Default, std::string tag = {}) {
  SceneObject& part = SceneObject::Create(std::move(name), &parent);
  part.setLayer(layer);
  if (!tag.empty()) part.setTag(std::move(tag));
  return part;
}

// Size and centre are local to the object. Builders with a length mostly pass length / 2 as the z
// centre, so the object's origin lies at the near end: a length of 100 covers z 0 to 100.
engine::BoxCollider& Box(SceneObject& o, const Vector3& size, const Vector3& center, bool trigger) {
  auto& box = o.AddComponent<engine::BoxCollider>(size, center);
  box.setIsTrigger(trigger);
  return box;
}

// Gives the object bounds and a material by name. Callers pass the same size and centre as for the
// collider where the two should coincide.
engine::MeshRenderer& Visual(SceneObject& o, const Vector3& size, const Vector3& center, std::string_view material) {
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  renderer.setLocalBounds(engine::Bounds(center, size));
  renderer.setSharedMaterial(MaterialFor(material));
  return renderer;
}

// Keeps an object to one TrackObject however many steps ask for it. A moving train that also
// swings asks twice: once in its builder, once in BuildTrackObject.
TrackObject& EnsureTrackObject(SceneObject& o) {
  if (TrackObject* t = o.GetComponent<TrackObject>()) return *t;
  return o.AddComponent<TrackObject>();
}

// Collects the direct children only, as they are at the moment of the call. It depends on
// BuildTrackObject creating the children before it runs the builder of the kind; anything added
// later is not in the list.
std::vector<engine::Handle<SceneObject>> ChildHandles(SceneObject& o) {
  std::vector<engine::Handle<SceneObject>> out;
  for (std::size_t i = 0; i < o.childCount(); ++i) out.emplace_back(&o.child(i));
  return out;
}

// An obstacle: a marked root with a solid body and the obstacle trigger that counts it as passed.
void Obstacle(SceneObject& o, const Vector3& size, const Vector3& center, int bodyLayer, const char* bodyTag,
              const char* passTag, std::string_view material) {
  o.AddComponent<FlagObject>();
  SceneObject& body = Part(o, "Body", bodyLayer, bodyTag);
  Box(body, size, center, false);
  Visual(body, size, center, material);
  // A null passTag leaves the obstacle without a pass trigger.
  if (passTag) {
    SceneObject& pass = Part(o, "Pass", gamelayers::Default, passTag);
    // The trigger reaches 2 units beyond the body at both ends and from y 0 to 30, whatever the
    // body's own height. A barrier body at z 0 to 4 gets a trigger at z -2 to 6, so a runner
    // jumping over it still crosses the volume.
    Box(pass, {size.x, 30, size.z + 4}, {center.x, 15, center.z}, true);
  }
}

// A trigger whose object carries a name the runner's contact rules test ("bush", "water" ...).
void NamedTrigger(SceneObject& o, const Vector3& size, const Vector3& center, int layer, const char* tag,
                  std::string_view material, bool flag = true) {
  // This replaces the layer that BuildTrackObject may have set for highPriority. A null tag, by
  // contrast, leaves the object's tag alone.
  o.setLayer(layer);
  if (tag) o.setTag(tag);
  if (flag) o.AddComponent<FlagObject>();
  Box(o, size, center, true);
  Visual(o, size, center, material);
}

// ---- Kinds ----

void BuildGround(SceneObject& o, const TrackObjectData& s, const char* tag) {
  const float length = Or(s.length, geo::kDefaultLength);
  const float width = Or(s.width, geo::kTrackWidth);
  o.setTag(tag);
  // The box hangs below the object: with a depth of 10 its centre is at -5, which puts the running
  // surface exactly at y 0, the level the other kinds measure their heights from.
  Box(o, {width, geo::kGroundDepth, length}, {0, -geo::kGroundDepth / 2, length / 2}, false);
  SceneObject& rails = Part(o, "Rails", gamelayers::TrackHighPriority);
  // The tag doubles as the material name, so "Ground" and "Station" must both have a row in
  // TrackColour.
  Visual(rails, {width, 1, length}, {0, 0.5f, length / 2}, tag);
}

// A slope that counts as ground, so it carries the same tag as the floor. Without a height it ends
// at 22, level with the roof of a standard train.
void BuildRamp(SceneObject& o, const TrackObjectData& s) {
  const float length = Or(s.length, 80);
  const float height = Or(s.height, geo::kTrainHeight);
  const float width = Or(s.width, geo::kLaneWidth);
  o.setTag("Ground");
  // The two numbers after the size are the surface heights at the near and far ends, counted from
  // the bottom of the collider. The centre at height / 2 puts that bottom at y 0.
  o.AddComponent<engine::RampCollider>(Vector3(width, height, length), 0.0f, height, Vector3(0, height / 2, length / 2));
  Visual(o, {width, height, length}, {0, height / 2, length / 2}, "Ramp");
}

void BuildTrain(SceneObject& o, const TrackObjectData& s) {
  // A car count of zero or less is built as one car, so the length is never zero. Three cars give
  // 180.
  const float length = geo::kCarLength * static_cast<float>(std::max(1, s.cars));
  const float height = Or(s.height, geo::kTrainHeight);
  Obstacle(o, {geo::kLaneWidth, height, length}, {0, height / 2, length / 2}, gamelayers::Obstacle, "HitTrain",
           "JumpTrain", "Train");
}

// Created on the first call and then shared, so every moving train refers to the same clip.
std::shared_ptr<engine::AudioClip> TrainPassClip() {
  static const auto clip = engine::AudioClip::Create("TrainPass", 6.0f);
  return clip;
}

// Splits the train in two: the object itself is a fixed anchor with the pass trigger, and the
// child "Train" holds the solid body and the visual. The tags follow the split, so touching the
// anchor and hitting the train are told apart.
void BuildMovingTrain(SceneObject& o, const TrackObjectData& s) {
  const int cars = std::max(1, s.cars);
  const float length = geo::kCarLength * static_cast<float>(cars);
  const float height = Or(s.height, geo::kTrainHeight);
  o.AddComponent<FlagObject>();
  // The anchor's trigger counts the train as passed; the train shapes it to where the two meet.
  o.setTag("JumpTrain");
  // The trigger is 10 units taller than the train, 32 for the standard height, so a runner above
  // the roof is still inside it.
  Box(o, {geo::kLaneWidth, height + 10, length}, {0, (height + 10) / 2, length / 2}, true);
  SceneObject& train = Part(o, "Train", gamelayers::Obstacle, "HitMovingTrain");
  // Objects from the data's children already exist at this point, so the train would otherwise
  // come after them. This makes it the first child.
  train.setSiblingIndex(0);
  train.AddComponent<engine::Body>();
  Box(train, {geo::kLaneWidth, height, length}, {0, height / 2, length / 2}, false);
  Visual(train, {geo::kLaneWidth, height, length}, {0, height / 2, length / 2}, "MovingTrain");
  EnsureTrackObject(o);
  auto& mover = o.AddComponent<MovingTrain>();
  mover.trainCount = cars;
  mover.speed = s.speed;
  mover.willStop = s.willStop;
  mover.distanceWhenStop = s.distanceWhenStop;
  // The field is an integer: 60 gives 30, while an odd car length would lose its half here.
  mover.halfLengthOfEachSection = static_cast<int>(geo::kCarLength / 2);
  mover.trianPassClip = TrainPassClip();
  // A crossing train sets its own rotation, which replaces any yaw BuildTrackObject applied from
  // the data. Any other direction, including an empty one, means a train along the track, and
  // there the yaw stays.
  if (s.direction == "fromLeft") {
    mover.type = MovingTrain::Type::AcrossFromLeft;
    o.transform().setLocalEulerAngles({0, -90, 0});
  } else if (s.direction == "fromRight") {
    mover.type = MovingTrain::Type::AcrossFromRight;
    o.transform().setLocalEulerAngles({0, 90, 0});
  } else {
    mover.type = MovingTrain::Type::Alongwith;
  }
}

void BuildFence(SceneObject& o, const TrackObjectData& s) {
  const float length = Or(s.length, geo::kDefaultLength);
  const float height = Or(s.height, 12);
  // A runner left of the fence meets it on its right side, and is pushed back left; and the reverse.
  SceneObject& left = Part(o, "LeftFace", gamelayers::Obstacle, "HitRightBoundSide");
  // The faces meet at x 0, the left one covering -1 to 0 and the right one 0 to 1. A runner
  // therefore touches the face on his own side first, and its tag tells which side that is. The
  // visual spans both.
  Box(left, {1, height, length}, {-0.5f, height / 2, length / 2}, false);
  SceneObject& right = Part(o, "RightFace", gamelayers::Obstacle, "HitLeftBoundSide");
  Box(right, {1, height, length}, {0.5f, height / 2, length / 2}, false);
  Visual(o, {2, height, length}, {0, height / 2, length / 2}, "Fence");
}

std::shared_ptr<engine::AnimationClip> LoopClip(const std::string& name, float length) {
  return engine::AnimationClip::Create(name, length, engine::WrapMode::Loop);
}

void BuildLightSignal(SceneObject& o, const TrackObjectData& s) {
  // The height is used twice, for the size and for half of it as the centre, so the trigger stands
  // on the track at any height. No tag is given: the object is recognised by its name.
  NamedTrigger(o, {4, Or(s.height, 20), 4}, {0, Or(s.height, 20) / 2, 0}, gamelayers::Obstacle, nullptr, "Signal");
  auto& anim = o.AddComponent<engine::Animation>();
  anim.AddClip(LoopClip("Blink", 1.0f));
  // The clip is looked up by name, so it has to be added first.
  anim.setClip(anim.GetClip("Blink"));
  EnsureTrackObject(o);
  o.AddComponent<AnimationActivator>();
}

void BuildWater(SceneObject& o, const TrackObjectData& s) {
  const float length = Or(s.length, 60);
  // An explicit width wins. Without one, water with a lane covers 16 units and water without a
  // lane the full 60 of the track.
  const float width = Or(s.width, s.lane ? geo::kLaneWidth : geo::kTrackWidth);
  // A height of 11 around -4.5 spans y -10 to 1: from the underside of the ground to just above
  // the running surface, so a runner at track level touches it.
  NamedTrigger(o, {width, 11, length}, {0, -4.5f, length / 2}, gamelayers::Obstacle, "FallIntoWater", "Water");
}

// Makes a tagged trigger standing on the track and nothing visible. It doesn't touch the layer, so
// the one BuildTrackObject gave the object stays.
void BuildSection(SceneObject& o, const TrackObjectData& s, const char* tag, float defaultWidth, float height) {
  const float length = Or(s.length, geo::kDefaultLength);
  const float width = Or(s.width, defaultWidth);
  const float h = Or(s.height, height);
  o.setTag(tag);
  Box(o, {width, h, length}, {0, h / 2, length / 2}, true);
}

// A section volume with its scenery part (a deck, a ceiling, walls) along it on layer 16.
void SectionWithScenery(SceneObject& o, const TrackObjectData& s, const char* tag, float width, float height,
                        const char* part, const Vector3& partSize, float partY, std::string_view material) {
  // Of partSize only x and y are read. The scenery takes its length from the data with the same
  // fallback as the volume, so the two stay equally long; callers pass 0 for z.
  BuildSection(o, s, tag, width, height);
  const float length = Or(s.length, geo::kDefaultLength);
  SceneObject& scenery = Part(o, part, gamelayers::TrackHighPriority);
  Visual(scenery, {partSize.x, partSize.y, length}, {0, partY, length / 2}, material);
}

void BuildUnderpass(SceneObject& o, const TrackObjectData& s) {
  // The deck is centred at 24 and 4 thick, so it covers y 22 to 26, above the default volume of
  // 20. Its place is fixed: a height in the data changes the volume only.
  SectionWithScenery(o, s, "Underpass", geo::kLaneWidth, 20, "Deck", {geo::kLaneWidth + 4, 4, 0}, 24, "Bridge");
}

// Here the ceiling follows the height: half its thickness of 6 is added, so its underside rests on
// top of the volume. The default 40 gives a ceiling from y 40 to 46.
void BuildOmbrel(SceneObject& o, const TrackObjectData& s) {
  SectionWithScenery(o, s, "Ombrel", geo::kTrackWidth, 40, "Ceiling", {geo::kTrackWidth + 20, 6, 0},
                     Or(s.height, 40) + 3, "Ceiling");
}

// The walls' visual is 4 units wider than the default volume and covers y 0 to 14, while the
// volume reaches 30. They have no collider.
void BuildOneWay(SceneObject& o, const TrackObjectData& s) {
  SectionWithScenery(o, s, "OneWay", geo::kLaneWidth, 30, "Walls", {geo::kLaneWidth + 4, 14, 0}, 7, "OneWayWalls");
}

// Serves speedup, speeddown and finishLine alike. Nothing built here differs between them, so the
// object's name is what tells them apart, and NamedByKind must keep listing all three. They get no
// FlagObject.
void BuildRaceTrigger(SceneObject& o, const TrackObjectData& s) {
  NamedTrigger(o, {geo::kTrackWidth, 30, Or(s.length, 10)}, {0, 15, Or(s.length, 10) / 2}, gamelayers::Obstacle,
               nullptr, "RaceMark", false);
}

// Sets up the line's measures only; no coins are created here. A length or spacing that isn't
// positive falls back to 100 and 15.
void BuildCoinLine(SceneObject& o, const TrackObjectData& s) {
  EnsureTrackObject(o);
  auto& line = o.AddComponent<ObjectLine>();
  line.length = Or(s.length, 100);
  line.spacing = Or(s.spacing, 15);
}

void BuildCoin(SceneObject& o, const TrackObjectData&) {
  EnsureTrackObject(o);
  o.AddComponent<ObjectPlaceholder>();
}

void BuildJumpArc(SceneObject& o, const TrackObjectData& s) {
  EnsureTrackObject(o);
  auto& arc = o.AddComponent<ObjectJumpCurve>();
  arc.coinSpacing = Or(s.spacing, 15);
  // The ratios and the offset are copied without a fallback, because Or would replace a zero or a
  // negative value that the data may well mean.
  arc.beginRatio = s.beginRatio;
  arc.endRatio = s.endRatio;
  arc.curveOffset = s.curveOffset;
}

void BuildTutorialZone(SceneObject& o, const TrackObjectData& s) {
  // The zone spans the full track width and 40 units of height by default, so a runner can't pass
  // it in another lane.
  BuildSection(o, s, "Untagged", geo::kTrackWidth, 40);
  Tutorial& zone = o.AddComponent<Tutorial>();
  zone.displayText = s.displayText;
  zone.text = s.text;
  zone.displayMesh = s.displayMesh;
  zone.meshDir = s.meshDir;
  zone.time = s.time;
  zone.allowHelmet = s.allowHelmet;
  zone.endTutorial = s.endTutorial;
}

// A plain tunnel sets only its type. The start, end and fade points are left unset; BuildStairs is
// the one that fills them.
void BuildTunnel(SceneObject& o, const TrackObjectData& s) {
  BuildSection(o, s, "Untagged", geo::kTrackWidth, 40);
  o.AddComponent<Tunnel>().type = Tunnel::TunnelType::Tunnel;
}

// Stairs join two levels of the track: a way down starts level with its object and ends `height`
// below it, a way up starts level and ends `height` above. The volume around the steps tells the
// running state; the sky fades over the first half of a way down and the second half of a way up.
void BuildStairs(SceneObject& o, const TrackObjectData& s, bool up) {
  const float length = Or(s.length, geo::kDefaultLength);
  const float height = Or(s.height, 20);
  // Both ways are reduced to a lower and an upper level. With a height of 20, a way up has low 0
  // and high 20, a way down low -20 and high 0.
  const float low = up ? 0 : -height;
  const float high = low + height;
  const float headroom = 30;
  const float below = 5;
  const float volumeHeight = height + headroom + below;
  // The volume runs from 5 below the lower level to 30 above the upper one. For a way down of 20
  // it is 55 tall, from y -25 to 30, with its centre at 2.5.
  Box(o, {geo::kTrackWidth, volumeHeight, length}, {0, low - below + volumeHeight / 2, length / 2}, true);
  SceneObject& start = Part(o, "Start");
  SceneObject& end = Part(o, "End");
  SceneObject& fade = Part(o, "FadeInOut");
  // Start is at the near end and end at the far end in the runner's direction, so which level each
  // takes depends on the way. The fade point is halfway in both length and height.
  start.transform().setLocalPosition({0, up ? low : high, 0});
  end.transform().setLocalPosition({0, up ? high : low, length});
  fade.transform().setLocalPosition({0, (low + high) / 2, length / 2});
  SceneObject& steps = Part(o, "Steps", gamelayers::Default, "Ground");
  const Vector3 stepsCentre{0, low + height / 2, length / 2};
  // The slope's end heights count from the bottom of the collider, not from the object, so they
  // are 0 and `height` for both ways. The centre, taken from low, moves the whole slope down for a
  // way down.
  steps.AddComponent<engine::RampCollider>(Vector3(geo::kTrackWidth, height, length), up ? 0.0f : height,
                                           up ? height : 0.0f, stepsCentre);
  Visual(steps, {geo::kTrackWidth, height, length}, stepsCentre, "Stairs");
  Tunnel& stairs = o.AddComponent<Tunnel>();
  stairs.type = up ? Tunnel::TunnelType::Upstair : Tunnel::TunnelType::Downstair;
  stairs.start.reset(&start);
  stairs.end.reset(&end);
  stairs.fadeInOut.reset(&fade);
}

void BuildScenery(SceneObject& o, const TrackObjectData& s) {
  const Vector3 size{Or(s.width, 30), Or(s.height, 60), Or(s.length, 80)};
  // Scenery and its model go on this layer whether or not the data asks for highPriority.
  o.setLayer(gamelayers::TrackHighPriority);
  SceneObject& model = Part(o, "Model", gamelayers::TrackHighPriority);
  // The name also picks the material: "ForestWest" takes the forest colour. An unnamed object uses
  // "Building" here, though the object itself is then called "scenery".
  Visual(model, size, {0, size.y / 2, size.z / 2}, s.name.empty() ? "Building" : s.name);
  EnsureTrackObject(o);
  o.AddComponent<RenderersActivator>();
}

void BuildTriggerAnimation(SceneObject& o, const TrackObjectData& s) {
  o.AddComponent<FlagObject>();
  SceneObject& body = Part(o, "Body", gamelayers::HitBounceOnly, "HitBarrier");
  Box(body, {geo::kLaneWidth, 8, 4}, {0, 4, 2}, false);
  Visual(body, {geo::kLaneWidth, 8, 4}, {0, 4, 2}, "Gate");
  SceneObject& trigger = Part(o, "Trigger");
  // The trigger crosses the whole track at z -2 to 2, while the gate's body fills one lane at z 0
  // to 4. A runner in a side lane therefore sets the gate off as well.
  Box(trigger, {geo::kTrackWidth, 30, 4}, {0, 15, 0}, true);
  auto& relay = trigger.AddComponent<TriggerRelay>();
  auto& anim = o.AddComponent<engine::Animation>();
  // Each name is settled once and used both to create the clip and to tell the gate what to play.
  // The two must match, or the gate would ask for a clip its animation doesn't have.
  const std::string idle = s.idleClip.empty() ? "Idle" : s.idleClip;
  const std::string closing = s.triggerClip.empty() ? "Close" : s.triggerClip;
  anim.AddClip(LoopClip(idle, 2.0f));
  anim.AddClip(engine::AnimationClip::Create(closing, 0.5f, engine::WrapMode::ClampForever));
  EnsureTrackObject(o);
  auto& gate = o.AddComponent<TriggerOAnimation>();
  gate.onTrigger = &relay;
  gate.anim = &anim;
  gate.idleClip = idle;
  gate.triggerClip = closing;
  gate.interval = s.interval;
  // One clip is shared by all gates.
  static const auto clang = engine::AudioClip::Create("GateClose", 0.6f);
  gate.triggerAudio.Clip = clang;
}

// The hold is complete only after BuildTrackPiece has set its tp, since no piece exists yet while
// its objects are being built. The same goes for BuildSelector.
void BuildHold(SceneObject& o, const TrackObjectData&) {
  auto& hold = o.AddComponent<RandomizerHold>();
  hold.children = ChildHandles(o);
}

void BuildSelector(SceneObject& o, const TrackObjectData&) {
  auto& selector = o.AddComponent<RandomizerSelector>();
  selector.selected = ChildHandles(o);
}

void BuildMirror(SceneObject& o, const TrackObjectData&) {
  EnsureTrackObject(o);
  o.AddComponent<Mirror>();
}

using Registry = std::map<std::string, TrackObjectBuilder, std::less<>>;

// The table is created on first use, so a kind can be registered from anywhere, even during
// another file's static initialisation. PickupKinds runs inside that first use and must not call
// back into the registry.
Registry& Kinds() {
  static Registry kinds = [] {
    Registry r;
    // Groups and bridge markers need nothing beyond their name, place and children. They still
    // need an entry, or BuildTrackObject would log them as unknown.
    r["group"] = [](SceneObject&, const TrackObjectData&) {};
    r["bridgeMarker"] = [](SceneObject&, const TrackObjectData&) {};
    r["randomOne"] = [](SceneObject& o, const TrackObjectData&) { o.AddComponent<RandomizerOne>(); };
    r["environment"] = BuildHold;
    r["themeSelect"] = BuildSelector;
    r["mirror"] = BuildMirror;
    r["ground"] = [](SceneObject& o, const TrackObjectData& s) { BuildGround(o, s, "Ground"); };
    r["station"] = [](SceneObject& o, const TrackObjectData& s) { BuildGround(o, s, "Station"); };
    r["ramp"] = BuildRamp;
    r["train"] = BuildTrain;
    r["movingTrain"] = BuildMovingTrain;
    r["jumpBarrier"] = [](SceneObject& o, const TrackObjectData&) {
      Obstacle(o, {geo::kLaneWidth, 8, 4}, {0, 4, 2}, gamelayers::HitBounceOnly, "HitBarrier", "JumpBarrier",
               "JumpBarrier");
    };
    // The body is 15 high around 16.5, so it covers y 9 to 24 and leaves a gap of 9 to roll
    // through. The jump barrier is the reverse, filling y 0 to 8.
    r["rollBarrier"] = [](SceneObject& o, const TrackObjectData&) {
      Obstacle(o, {geo::kLaneWidth, 15, 4}, {0, 16.5f, 2}, gamelayers::HitBounceOnly, "HitBarrier", "RollBarrier",
               "RollBarrier");
    };
    // Twice as high as the jump barrier, and its body is on the Obstacle layer instead of
    // HitBounceOnly.
    r["highBarrier"] = [](SceneObject& o, const TrackObjectData&) {
      Obstacle(o, {geo::kLaneWidth, 16, 4}, {0, 8, 2}, gamelayers::Obstacle, "HitBarrier", "JumpHighBarrier",
               "HighBarrier");
    };
    r["fence"] = BuildFence;
    r["bush"] = [](SceneObject& o, const TrackObjectData&) {
      NamedTrigger(o, {geo::kLaneWidth, 6, 6}, {0, 3, 0}, gamelayers::Obstacle, nullptr, "Bush");
    };
    r["powerbox"] = [](SceneObject& o, const TrackObjectData&) {
      NamedTrigger(o, {8, 8, 8}, {0, 4, 0}, gamelayers::Obstacle, nullptr, "PowerBox");
    };
    r["lightSignal"] = BuildLightSignal;
    r["water"] = BuildWater;
    r["underpass"] = BuildUnderpass;
    r["ombrel"] = BuildOmbrel;
    r["oneWay"] = BuildOneWay;
    r["speedup"] = BuildRaceTrigger;
    r["speeddown"] = BuildRaceTrigger;
    r["finishLine"] = BuildRaceTrigger;
    r["coinLine"] = BuildCoinLine;
    r["coin"] = BuildCoin;
    r["jumpArc"] = BuildJumpArc;
    r["tutorialZone"] = BuildTutorialZone;
    r["tunnel"] = BuildTunnel;
    r["upstair"] = [](SceneObject& o, const TrackObjectData& s) { BuildStairs(o, s, true); };
    r["downstair"] = [](SceneObject& o, const TrackObjectData& s) { BuildStairs(o, s, false); };
    r["scenery"] = BuildScenery;
    r["triggerAnimation"] = BuildTriggerAnimation;
    // The pickups come last, so one that shares a name with a kind above replaces it.
    for (auto& [kind, builder] : PickupKinds()) r[kind] = std::move(builder);
    return r;
  }();
  return kinds;
}

// Kinds whose object name is part of the contract: the runner's rules test it.
bool NamedByKind(std::string_view kind) {
  // A name in the data is ignored for these kinds: water named "River" is still created as
  // "water". A new kind that the rules recognise by its object's name has to be added here.
  return kind == "bush" || kind == "lightSignal" || kind == "powerbox" || kind == "water" || kind == "speedup" ||
         kind == "speeddown" || kind == "finishLine";
}

}  // namespace

// Takes effect for objects built afterwards; existing ones keep what they were given.
void RegisterTrackObjectKind(std::string kind, TrackObjectBuilder builder) { Kinds()[std::move(kind)] = std::move(builder); }

bool HasTrackObjectKind(std::string_view kind) { return Kinds().find(kind) != Kinds().end(); }

// The names come out sorted, since the registry is an ordered map.
std::vector<std::string> TrackObjectKinds() {
  std::vector<std::string> out;
  for (const auto& [name, builder] : Kinds()) out.push_back(name);
  return out;
}

// Works from the outside in and back: the object is created and placed, its children are built by
// recursion, and then its own kind is applied. Offsets and swing come last and work with any kind,
// even an unknown one.
SceneObject& BuildTrackObject(const TrackObjectData& data, SceneObject& parent) {
  std::string name = NamedByKind(data.kind) || data.name.empty() ? data.kind : data.name;
  SceneObject& o = SceneObject::Create(std::move(name), &parent);
  o.transform().setLocalPosition({data.X(), data.y, data.z});
  if (data.yaw != 0) o.transform().setLocalEulerAngles({0, data.yaw, 0});
  if (data.highPriority) o.setLayer(gamelayers::TrackHighPriority);
  // The children must exist before the builder runs, because the hold and the selector list them
  // there. Parts that a builder creates itself therefore come after the children unless it moves
  // them.
  for (const TrackObjectData& child : data.children) BuildTrackObject(child, o);
  // A kind registered with an empty function is known but does nothing: the object stays a plain
  // group and no error is logged.
  auto it = Kinds().find(data.kind);
  if (it == Kinds().end())
    engine::Log::Error(engine::Format("Unknown track object kind '{0}'; '{1}' is left as an empty group.", data.kind,
                                      o.name()),
                       &o);
  else if (it->second)
    it->second(o, data);
  if (data.offsets) {
    auto& offset = o.AddComponent<SelectorOffset>();
    offset.randomOffsets = {data.offsets->left, data.offsets->mid, data.offsets->right};
  }
  // The swing needs a TrackObject, which the kind may or may not have added already.
  if (data.swing) {
    EnsureTrackObject(o);
    auto& swing = o.AddComponent<MoveRecycle>();
    swing.begin = data.swing->begin;
    swing.end = data.swing->end;
    swing.duration = data.swing->duration;
  }
  return o;
}

TrackPiece& BuildTrackPiece(const TrackPieceData& data, SceneObject& parent, const Vector3& parkedAt) {
  SceneObject& root = SceneObject::Create(data.name, &parent);
  // This is a position in the world, not relative to the parent, unlike the objects below, which
  // are placed relative to the piece.
  root.transform().setPosition(parkedAt);
  if (data.ground) {
    TrackObjectData floor;
    floor.kind = "ground";
    floor.name = "Floor";
    // The floor is as long as the piece. A zSize that isn't positive falls back to 100 in
    // BuildGround, while the piece keeps the value as given.
    floor.length = data.zSize;
    BuildTrackObject(floor, root);
  }
  for (const TrackObjectData& object : data.objects) BuildTrackObject(object, root);
  // The piece comes after its objects, as in a loaded scene: every object is created while still
  // on, and only then does the piece switch the alternatives of its randomizers off. So no
  // variant sets itself up during a run, the first time it is chosen.
  TrackPiece& piece = root.AddComponent<TrackPiece>();
  // Holds and selectors can sit at any depth and were built before the piece existed, so they are
  // found and linked to it here.
  std::vector<RandomizerHold*> holds;
  root.GetComponentsInChildren(holds, true);
  for (RandomizerHold* hold : holds) hold->tp = &piece;
  std::vector<RandomizerSelector*> selectors;
  root.GetComponentsInChildren(selectors, true);
  for (RandomizerSelector* selector : selectors) selector->tp = &piece;
  // The values are filled in after the component is added, which works because the piece registers
  // only when the construction batch closes.
  piece.zSize = data.zSize;
  piece.probability = data.probability;
  piece.zMinimum = data.zMinimum;
  piece.zMaximumActive = data.zMaximumActive;
  piece.zMaximum = data.zMaximum;
  piece.isSpecial = data.isSpecial;
  piece.specialId = data.specialId;
  piece.isTrain = data.isTrain;
  piece.isTutorial = data.isTutorial;
  // Only the role "random" without the noRandom flag leaves this false. A missing or misspelt role
  // keeps the piece out of the random choice.
  piece.noRandom = data.noRandom || data.role != "random";
  for (const TrackCheckPointData& cp : data.checkPoints) piece.CheckPoints.push_back({cp.lane, cp.z});
  if (!data.bridgeMarkers.empty()) {
    auto& bridge = root.AddComponent<Bridge>();
    for (const std::string& marker : data.bridgeMarkers) {
      // The search goes by object name, so a marker must carry its own name in the data; an
      // unnamed one is called "bridgeMarker".
      SceneObject* found = root.FindDescendant(marker);
      if (!found)
        engine::Log::Error(engine::Format("Track piece '{0}' has no bridge marker '{1}'.", data.name, marker), &root);
      // A missing marker still adds an entry, built from a null pointer, so the list keeps the
      // length and order of the names in the data.
      bridge.bridges.emplace_back(found);
    }
  }
  return piece;
}
