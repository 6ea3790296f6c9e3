// The scene contract: the pickups as the game scene carries them: the coin template of the "Coin"
// pool, the pickup kinds of the authored pieces with their spawn points, the power-ups' own
// pickups and boards, and the runner's feedback and magnet volumes.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/TrackPieceBuilder.h"
#include "profile/Helmets.h"
#include "world/powerups/Helmet.h"
#include "world/powerups/SpringJump.h"

namespace engine {
class ResourceStore;
}
class Character;
class PickupParticles;

// One row of the headstart's pickups: three variants, of which each lane shows another.
inline constexpr std::string_view kHeadstartRowTemplate = "Prefabs/Powerups/HeadstartPickups";
// The pickup that may wait beyond a spring jump's landing: one object per kind, named after it.
inline constexpr std::string_view kSpringJumpEndPickupTemplate = "Prefabs/Powerups/SpringJumpPickups";
// The board models, by the hover-board table's model names.
inline constexpr std::string_view kHelmetTemplateFolder = "Prefabs/Helmets/";

// The coin template of the "Coin" pool (kept when one is registered already), the headstart row,
// the spring jump's end pickup and the board models.
void RegisterPickupContent(engine::ResourceStore& resources);

// The track object kinds of the pickups, which the piece builder knows from the start:
// "spawnPoint" (six hidden pickups, one of which the spawn choice may show) and one kind per
// pickup that a piece places by itself: "gemPickup", "chestPickup", "coinMagnetPickup",
// "doubleCoinPickup", "doubleScorePickup", "flypackPickup", "springJumpPickup".
std::vector<std::pair<std::string, TrackObjectBuilder>> PickupKinds();

// The runner's pickup feedback on a child "PickupParticles" with its two effect objects and
// sounds, handed to the runner as the one every pickup it takes is given.
PickupParticles& BuildPickupParticles(Character& runner);

// What the power-ups need of the runner: the pickup feedback, the coin magnet's volume (three
// lanes, ahead of the runner), the long magnet's longer one, both shut, and the board's crash
// effect, switched off.
void BuildRunnerPowerupParts(Character& runner);

// The boards the game scene offers, one per kind of the hover-board table, with their abilities.
std::vector<Helmet::HelmetSelection> HelmetSelections();
// The spring jump's end pickups by the kinds whose spawn weights choose them.
std::vector<SpringJump::pickupWeight> SpringJumpEndPickupWeights();
