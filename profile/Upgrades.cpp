// Profile, tables and progression: loading and authoring the upgrades table, and the
// readers of its rows.
#include "profile/Upgrades.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "profile/DesignTable.h"
#include "profile/EnumText.h"

// Fills the static upgrades map from the table's text, answers lookups in it and writes it back
// for authoring. LoadFile turns each key into a PropType and each value into an Upgrade; the
// static readers then go through TryGet and give 0 for a kind with no row. The row's own lookups
// treat a bad tier differently: getPrice warns and returns -1, while GetDuration clamps. LoadFile
// and Init both clear the shared map, so a pointer from TryGet must not be kept across either of
// them.
int Upgrade::getPrice(int tier) const {
  if (!pricesLadder) {
    engine::Log::Warning("Prices is not initialized");
    return -1;
  }
  if (tier < 0 || tier >= static_cast<int>(pricesLadder->size())) {
    engine::Log::Warning("No price for tier " + std::to_string(tier) + " of " + name);
    return -1;
  }
  return (*pricesLadder)[static_cast<std::size_t>(tier)];
}

float Upgrade::GetDuration(int tier) const {
  // The empty test keeps last from becoming -1, which would hand std::clamp an upper bound below
  // its lower one. With three entries, tier 5 reads entry 2 and tier -1 reads entry 0.
  if (!durations || durations->empty()) return 0;
  const int last = static_cast<int>(durations->size()) - 1;
  return (*durations)[static_cast<std::size_t>(std::clamp(tier, 0, last))];
}

const std::string& Upgrade::GetName() const { return nameTwoLines.empty() ? name : nameTwoLines; }

Upgrade& Upgrade::Parse(std::string_view text) {
  engine::ApplyRecord(text, *this);
  return *this;
}

std::string Upgrade::ToJson() const { return engine::WriteRecord(*this); }

bool Upgrades::LoadFile() {
  const std::string asset(path);
  const std::optional<engine::Json> json =
      DesignTable::LoadContainer(asset, DesignTable::Container::Object, "The upgrades table", "rows");
  // Returning before the clear leaves the rows of an earlier load in place when the container
  // cannot be read.
  if (!json) return false;
  DesignTable::ClearWithRuntime([] { upgrades.clear(); });
  upgrades.clear();
  // The first bad row ends the load; the rows before it stay.
  for (const auto& [key, value] : json->items()) {
    const std::optional<PropType> kind = ParseExactName(PropTypeNames(), key);
    if (!kind) {
      engine::Log::Error(asset + ": " + key + " is no power-up kind; the rows after it are not loaded.");
      return false;
    }
    // emplace below leaves an existing row untouched, so without this test a second row for the
    // kind would be dropped in silence.
    if (upgrades.count(*kind) > 0) {
      engine::Log::Error(asset + ": " + key + " is named twice; the rows after it are not loaded.");
      return false;
    }
    // Made anew for each entry, so no value carries over from the row before.
    Upgrade row;
    std::string error;
    if (!DesignTable::ApplyText(value, row, error)) {
      engine::Log::Error(asset + ": the row " + key + " is damaged (" + error + "); the rows after it are not loaded.");
      return false;
    }
    upgrades.emplace(*kind, std::move(row));
  }
  return true;
}

const Upgrade* Upgrades::TryGet(PropType kind) {
  // find, not operator[], which would insert an empty row for a missing kind and make it look
  // present.
  const auto it = upgrades.find(kind);
  return it == upgrades.end() ? nullptr : &it->second;
}

float Upgrades::GetDuration(PropType kind, int tier) {
  const Upgrade* row = TryGet(kind);
  return row == nullptr ? 0 : row->GetDuration(tier);
}

float Upgrades::GetSpeed(PropType kind) {
  const Upgrade* row = TryGet(kind);
  return row == nullptr ? 0 : row->speed;
}

float Upgrades::GetLandSpeed(PropType kind) {
  const Upgrade* row = TryGet(kind);
  return row == nullptr ? 0 : row->landSpeed;
}

int Upgrades::GetSpawnProbability(PropType kind) {
  const Upgrade* row = TryGet(kind);
  return row == nullptr ? 0 : row->spawnProbability;
}

void Upgrades::Init() {
  upgrades.clear();
  // Counts through the enum's numeric values up to and including letters; a kind numbered above it
  // gets no row.
  for (int k = 0; k <= static_cast<int>(PropType::letters); ++k) {
    Upgrade row;
    row.numberOfTiers = 1;
    // One tier above 0 means tiers 0 and 1, hence two durations but a single price, for the step
    // from 0 to 1.
    row.durations = std::vector<float>{0, 0};
    row.pricesLadder = std::vector<std::int32_t>{0};
    upgrades.emplace(static_cast<PropType>(k), std::move(row));
  }
  Save();
}

bool Upgrades::Save() {
  engine::Json table = engine::Json::object();
  // The value is the row's text from ToJson, and the key is the name that LoadFile parses back
  // through the same PropTypeNames.
  for (const auto& [kind, row] : upgrades) table[std::string(PropTypeNames().NameOf(kind))] = row.ToJson();
  return DesignTable::Write(std::string(path) + ".json", table);
}
