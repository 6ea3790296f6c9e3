// Profile, tables and progression: loading and authoring the hover-board table and its menu
// order.
#include "profile/Helmets.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "profile/DesignTable.h"
#include "profile/EnumText.h"

namespace {

constexpr std::string_view kNotAMember = " is not a membor of HelmType!";
constexpr std::string_view kHasExist = " has exist!";

// The order is a second asset named after the table's path. Loading and saving both build the name
// here, so they can't drift apart.
std::string OrderPath() { return std::string(Helmets::path) + "Order"; }

// Needs helmData filled and helmOrder empty, which is how Load calls it. On false the order stays
// empty.
bool LoadOrder() {
  const std::string asset = OrderPath();
  const std::optional<engine::Json> json =
      DesignTable::LoadContainer(asset, DesignTable::Container::Array, "The board order", "boards");
  if (!json) return false;
  // Built aside: an order that fails part-way leaves the menus an empty list, not half a one.
  std::vector<Helmets::HelmType> order;
  for (const engine::Json& element : *json) {
    // Checked before get_ref, which needs the element to hold a string.
    if (!element.is_string()) {
      engine::Log::Error(asset + ": " + engine::DumpJson(element) + " is no board name.");
      return false;
    }
    const std::string& name = element.get_ref<const std::string&>();
    const std::optional<Helmets::HelmType> type = ParseExactName(Helmets::HelmTypeNames(), name);
    if (!type) {
      engine::Log::Error(name + std::string(kNotAMember));
      return false;
    }
    // A board listed twice rejects the whole order, so no board can appear twice in the menus.
    if (std::find(order.begin(), order.end(), *type) != order.end()) {
      engine::Log::Error(name + std::string(kHasExist));
      return false;
    }
    // A known board missing from the table is only dropped: normal, rome, miami without a rome
    // record becomes normal, miami. Every entry in helmOrder therefore has a record when loading
    // ends.
    if (Helmets::helmData.count(*type) == 0) {
      engine::Log::Error(asset + ": " + name + " is not in the board table; left out.");
      continue;
    }
    order.push_back(*type);
  }
  Helmets::helmOrder = std::move(order);
  return true;
}

}  // namespace

// The one list of board names, used for reading the table and the order and for writing both, so
// saved names read back. It is built on the first call and shared afterwards.
const engine::EnumTable<Helmets::HelmType>& Helmets::HelmTypeNames() {
  static const engine::EnumTable<HelmType> table{
      {HelmType::notset, "notset"}, {HelmType::normal, "normal"},   {HelmType::monster, "monster"},
      {HelmType::snowhelm, "snowhelm"}, {HelmType::miami, "miami"}, {HelmType::bouncer, "bouncer"},
      {HelmType::rome, "rome"},
  };
  return table;
}

const engine::EnumTable<Helmets::UnlockType>& Helmets::UnlockTypeNames() {
  static const engine::EnumTable<UnlockType> table{
      {UnlockType::alwaysUnlocked, "alwaysUnlocked"},
      {UnlockType::free, "free"},
      {UnlockType::coins, "coins"},
      {UnlockType::hiddenUntillUnlocked, "hiddenUntillUnlocked"},
      {UnlockType::keys, "keys"},
      {UnlockType::ad, "ad"},
  };
  return table;
}

Helmets::Helm Helmets::Helm::Parse(std::string_view text) {
  Helm helm;
  engine::ApplyRecord(text, helm);
  return helm;
}

std::string Helmets::Helm::ToJson() const { return engine::WriteRecord(*this); }

// Returns true only if both the table and the order load. After a failure part-way through the
// table, the boards read before it remain in helmData while helmOrder is empty, so callers must
// check the result.
bool Helmets::Load() {
  DesignTable::ClearWithRuntime([] {
    helmData.clear();
    helmOrder.clear();
  });
  // Both containers must be empty before reading: a board left from an earlier load would trip the
  // duplicate test below and fail the load.
  helmData.clear();
  helmOrder.clear();
  const std::string asset(path);
  const std::optional<engine::Json> json =
      DesignTable::LoadContainer(asset, DesignTable::Container::Object, "The board table", "boards");
  if (!json) return false;
  for (const auto& [key, value] : json->items()) {
    const std::optional<HelmType> type = ParseExactName(HelmTypeNames(), key);
    Helm helm;
    std::string error;
    // A record is stored as text inside the table, matching what Save writes with ToJson, so a
    // nested object is refused.
    if (!value.is_string()) {
      engine::Log::Error(asset + ": the board " + key + " is no record text.");
      return false;
    }
    if (!type || !DesignTable::ApplyText(value, helm, error)) {
      engine::Log::Error(key + std::string(kNotAMember));
      return false;
    }
    if (helmData.count(*type) > 0) {
      engine::Log::Error(key + std::string(kHasExist));
      return false;
    }
    helmData.emplace(*type, std::move(helm));
  }
  // The order comes last because LoadOrder checks each name against the finished table.
  return LoadOrder();
}

// Returns null for a board without a record. The pointer refers to the entry in helmData, so it
// must not be kept across another Load, which clears the table.
const Helmets::Helm* Helmets::TryGetHelm(HelmType type) {
  const auto it = helmData.find(type);
  return it == helmData.end() ? nullptr : &it->second;
}

bool Helmets::Save() {
  // An empty table is refused, so saving before a load can't overwrite the stored boards with
  // nothing.
  if (helmData.empty()) return false;
  engine::Json table = engine::Json::object();
  for (const auto& [type, helm] : helmData) table[std::string(HelmTypeNames().NameOf(type))] = helm.ToJson();
  engine::Json order = engine::Json::array();
  for (HelmType type : helmOrder) order.push_back(std::string(HelmTypeNames().NameOf(type)));
  // The order is written only if the table was. False can therefore mean that neither file was
  // written, or that the new table now sits beside the previous order.
  return DesignTable::Write(std::string(path) + ".json", table) && DesignTable::Write(OrderPath() + ".json", order);
}
