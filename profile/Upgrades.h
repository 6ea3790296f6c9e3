// Profile, tables and progression: every power-up and consumable kind's texts, tiers, durations,
// pickup weights and prices, loaded once at launch from "Text/Upgrades".
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "profile/PropType.h"

// One kind's row.
struct Upgrade {
  std::string name;
  std::string nameTwoLines;
  std::string description;
  std::string chestDescription;
  // A character's tier of the matching attribute runs from 0 to this.
  std::int32_t numberOfTiers = 0;
  // Seconds by tier; single-tier kinds use entry 0.
  std::optional<std::vector<float>> durations;
  float speed = 0;      // the headstart flight's speed
  float landSpeed = 0;  // the speed factor when a headstart flight lands
  std::int32_t spawnProbability = 0;
  std::int32_t minMeters = 0;
  // Upgradable kinds: entry t costs the tokens from tier t to t + 1. Single-use kinds: entry 0 is
  // the coin price of one.
  std::optional<std::vector<std::int32_t>> pricesLadder;
  std::string iconName;

  // -1 with a warning when the ladder is unset or has no entry for the tier.
  int getPrice(int tier) const;
  // Tiers beyond the table last as long as its last entry; a row without durations lasts 0.
  float GetDuration(int tier) const;
  // nameTwoLines, unless it is empty.
  const std::string& GetName() const;

  // Applies the text onto this row; throws engine::RecordError on a malformed text.
  Upgrade& Parse(std::string_view text);
  std::string ToJson() const;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("nameTwoLines", nameTwoLines);
    v("description", description);
    v("chestDescription", chestDescription);
    v("numberOfTiers", numberOfTiers);
    v("durations", durations);
    v("speed", speed);
    v("landSpeed", landSpeed);
    v("spawnProbability", spawnProbability);
    v("minMeters", minMeters);
    v("pricesLadder", pricesLadder);
    v("iconName", iconName);
  }
};

class Upgrades {
 public:
  static inline std::map<PropType, Upgrade> upgrades;

  static constexpr std::string_view path = "Text/Upgrades";

  static bool LoadFile();
  // The kind's row, or none.
  static const Upgrade* TryGet(PropType kind);
  // Readers for kinds that may have no row: a missing row reads as 0.
  static float GetDuration(PropType kind, int tier);
  static float GetSpeed(PropType kind);
  static float GetLandSpeed(PropType kind);
  static int GetSpawnProbability(PropType kind);

  // Authoring tools only: a skeleton of the kinds flypack to letters, and the writer of the table.
  static void Init();
  static bool Save();
};
