// The content's palette: the "_Color" each kind of authored object is drawn in, so the runner,
// the trains, the obstacles and the pickups tell apart at a glance on the flat-shaded view.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Material.h"
#include "engine/Math.h"

namespace lookcolours {

using engine::Color;

// A material of its own over `shader`, drawn in `colour`.
inline std::shared_ptr<engine::Material> Coloured(std::string shader, std::string name, const Color& colour) {
  auto material = engine::Material::Create(std::move(shader), std::move(name));
  material->setColor(colour);
  return material;
}

// A palette entry for a material's name.
struct Named {
  std::string_view name;
  Color colour;
};
// The colour listed for `name`; none when it is not listed.
inline const Color* Find(std::span<const Named> table, std::string_view name) {
  for (const Named& e : table)
    if (e.name == name) return &e.colour;
  return nullptr;
}

// ---- What the player must read first: vivid, saturated, each far in hue from the others, from
// the pale blue sky and fog and from the dull ground. ----

// The runner in hot magenta: no scenery, sky or obstacle comes near that hue.
inline constexpr Color kRunner{0.93f, 0.08f, 0.78f};
// Trains in signal red; the moving ones a deeper crimson, still read as a train, told apart.
inline constexpr Color kTrain{0.88f, 0.09f, 0.07f};
inline constexpr Color kMovingTrain{0.72f, 0.02f, 0.24f};
// One hue per barrier, since each asks for another move: jump over (amber), roll under
// (spring green), and the high one that only a jump from a ramp or the board clears (lime).
inline constexpr Color kJumpBarrier{1.00f, 0.62f, 0.00f};
inline constexpr Color kRollBarrier{0.00f, 0.85f, 0.45f};
inline constexpr Color kHighBarrier{0.50f, 1.00f, 0.00f};
// The closing gate: white, the warning paint of a level crossing.
inline constexpr Color kGate{0.94f, 0.94f, 0.90f};

// ---- The track: dull and dark, so everything on it stands out. ----

// The track bed with its lanes and rails: gravel brown-grey.
inline constexpr Color kGround{0.40f, 0.36f, 0.32f};
// A station's platform floor: pale concrete.
inline constexpr Color kStation{0.64f, 0.62f, 0.58f};
// Ramps up onto the trains: weathered planks, lighter than the bed so the way up shows.
inline constexpr Color kRamp{0.62f, 0.54f, 0.42f};
inline constexpr Color kStairs{0.58f, 0.56f, 0.53f};
inline constexpr Color kFence{0.50f, 0.51f, 0.54f};
inline constexpr Color kSignal{0.20f, 0.20f, 0.23f};
// Water is deeper and darker than the sky, so the two never merge.
inline constexpr Color kWater{0.06f, 0.34f, 0.66f};
inline constexpr Color kBridge{0.46f, 0.43f, 0.40f};
inline constexpr Color kCeiling{0.34f, 0.32f, 0.35f};
inline constexpr Color kOneWayWalls{0.56f, 0.34f, 0.28f};
inline constexpr Color kRaceMark{1.00f, 1.00f, 1.00f};
inline constexpr Color kBush{0.18f, 0.48f, 0.14f};
inline constexpr Color kPowerBox{0.32f, 0.38f, 0.33f};

// ---- Scenery beside the track, by the theme it belongs to: muted, so it frames the run. ----

inline constexpr Color kBuilding{0.58f, 0.55f, 0.52f};
inline constexpr Color kCityScenery{0.62f, 0.58f, 0.56f};
inline constexpr Color kHarbourScenery{0.52f, 0.44f, 0.40f};
inline constexpr Color kForestScenery{0.26f, 0.42f, 0.24f};
inline constexpr Color kDesertScenery{0.78f, 0.67f, 0.50f};
inline constexpr Color kLamp{0.28f, 0.28f, 0.31f};
inline constexpr Color kArch{0.54f, 0.51f, 0.49f};
inline constexpr Color kCloud{0.97f, 0.97f, 1.00f};
inline constexpr Color kThemeScenery{0.55f, 0.53f, 0.50f};

// ---- Coins, keys and power-ups: bright, each its own. ----

inline constexpr Color kCoin{1.00f, 0.80f, 0.12f};
inline constexpr Color kDoubleCoin{1.00f, 0.60f, 0.05f};
// The key (the gem) glints ice-cyan.
inline constexpr Color kKey{0.35f, 0.92f, 1.00f};
inline constexpr Color kMysteryBox{0.78f, 0.36f, 1.00f};
inline constexpr Color kMagnet{0.15f, 0.30f, 1.00f};
inline constexpr Color kDoubleCoins{1.00f, 0.68f, 0.00f};
inline constexpr Color kDoubleScore{0.56f, 0.14f, 0.95f};
inline constexpr Color kFlypack{0.30f, 0.95f, 0.30f};
inline constexpr Color kSpringJump{0.70f, 1.00f, 0.10f};
// The short pops when the runner takes a coin or a power-up.
inline constexpr Color kCoinPop{1.00f, 0.95f, 0.60f};
inline constexpr Color kPowerUpPop{0.85f, 0.95f, 1.00f};

// ---- The runner's gear: his boards by kind, and the parts he wears. ----

inline constexpr Color kBoard{1.00f, 0.84f, 0.10f};
inline constexpr Color kBoardMonster{0.40f, 0.82f, 0.10f};
inline constexpr Color kBoardSnow{0.85f, 0.95f, 1.00f};
inline constexpr Color kBoardMiami{1.00f, 0.45f, 0.62f};
inline constexpr Color kBoardBouncer{0.20f, 0.55f, 1.00f};
inline constexpr Color kBoardRome{0.80f, 0.62f, 0.20f};
inline constexpr Color kFlypackGear{0.62f, 0.64f, 0.68f};
inline constexpr Color kPropeller{0.25f, 0.25f, 0.28f};
// See-through: the ground shows under it.
inline constexpr Color kShadow{0.06f, 0.06f, 0.08f, 0.45f};

// ---- Those who chase him, and the menu's street. ----

// The guard's navy uniform is dark enough to stay apart from the sky; his dog is brown.
inline constexpr Color kGuard{0.12f, 0.17f, 0.42f};
inline constexpr Color kDog{0.50f, 0.32f, 0.18f};
inline constexpr Color kCarSedan{0.16f, 0.42f, 0.80f};
inline constexpr Color kCarVan{0.90f, 0.90f, 0.88f};
inline constexpr Color kCarTaxi{1.00f, 0.80f, 0.00f};
inline constexpr Color kLightPole{0.24f, 0.24f, 0.27f};
inline constexpr Color kLampRed{1.00f, 0.10f, 0.08f};
inline constexpr Color kLampGreen{0.10f, 1.00f, 0.35f};

// ---- Chests, their prizes and the menu's models. ----

inline constexpr Color kChestCopper{0.74f, 0.43f, 0.20f};
inline constexpr Color kChestSilver{0.76f, 0.78f, 0.82f};
inline constexpr Color kChestGold{1.00f, 0.80f, 0.20f};
inline constexpr Color kPrizeScoreBooster{1.00f, 0.30f, 0.30f};
inline constexpr Color kPrizeHeadStart{0.30f, 0.95f, 0.30f};
inline constexpr Color kPrizeFragment{0.85f, 0.55f, 1.00f};
inline constexpr Color kFreeViewBox{0.95f, 0.25f, 0.40f};
// Half see-through: it hangs before the camera, between the player and the runner.
inline constexpr Color kTutorialArrow{0.20f, 1.00f, 0.30f, 0.5f};

}  // namespace lookcolours
