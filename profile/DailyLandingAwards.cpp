// Profile, tables and progression: loading and authoring the daily login ladder, whose
// award texts name their enumerations.
#include "profile/DailyLandingAwards.h"

#include <utility>

#include "engine/Log.h"
#include "profile/DesignTable.h"
#include "profile/EnumText.h"

// Reads and writes the daily login ladder, a JSON array whose elements are texts with one award
// each. LoadFile creates default awards and lets Parse overlay what each text holds, so damage to
// one day does not move the others. Lookups count days from 1 while the array counts from 0.
// SaveFile writes enumerations by name, as Parse expects them.
const engine::EnumTable<DailyLandingAward::DailyLandingRewardType>& DailyLandingAward::DailyLandingRewardTypeNames() {
  static const engine::EnumTable<DailyLandingRewardType> table{
      {DailyLandingRewardType::Coins, "Coins"},
      {DailyLandingRewardType::Chest, "Chest"},
      {DailyLandingRewardType::Keys, "Keys"},
  };
  return table;
}

void DailyLandingAward::Parse(std::string_view text) {
  // Built before parsing because both failure paths log the same message.
  const std::string parseError = std::string(text) + " Parse Error.";
  const std::optional<engine::Json> json = engine::ParseJson(text);
  if (!json || !json->is_object()) {
    engine::Log::Error(parseError);
    return;
  }
  // Collects the damage of all three members, so a text with several bad ones is logged once while
  // its good members still apply. A missing member is no damage.
  bool damaged = false;
  if (const auto it = json->find("type"); it != json->end()) {
    std::optional<DailyLandingRewardType> value;
    if (it->is_string()) value = ParseExactName(DailyLandingRewardTypeNames(), it->get_ref<const std::string&>());
    if (value) type = *value; else damaged = true;
  }
  if (const auto it = json->find("Amount"); it != json->end()) {
    // The range is checked on the 64-bit value before narrowing: 3000000000 is reported as damage
    // instead of wrapping to a negative amount. A number written as 5.0 is no integer and is
    // refused too.
    if (it->is_number_integer() && it->get<std::int64_t>() >= INT32_MIN && it->get<std::int64_t>() <= INT32_MAX) {
      Amount = static_cast<std::int32_t>(it->get<std::int64_t>());
    } else {
      damaged = true;
    }
  }
  if (const auto it = json->find("chestType"); it != json->end()) {
    std::optional<Chest::Type> value;
    if (it->is_string()) value = ParseExactName(Chest::TypeNames(), it->get_ref<const std::string&>());
    if (value) chestType = *value; else damaged = true;
  }
  if (damaged) engine::Log::Error(parseError);
}

std::string DailyLandingAward::ToJson() const {
  engine::Json json = engine::Json::object();
  json["type"] = std::string(DailyLandingRewardTypeNames().NameOf(type));
  json["Amount"] = Amount;
  json["chestType"] = std::string(Chest::TypeNames().NameOf(chestType));
  return engine::DumpJson(json);
}

bool DailyLandingAwards::LoadFile() {
  const std::optional<engine::Json> json =
      DesignTable::LoadContainer(path, DesignTable::Container::Array, "The daily login table", "awards");
  if (!json) return false;
  // Every element keeps its day, a damaged one with the default award.
  std::vector<DailyLandingAward> table(json->size());
  for (std::size_t day = 0; day < json->size(); ++day) {
    const engine::Json& element = (*json)[day];
    if (element.is_string()) {
      table[day].Parse(element.get_ref<const std::string&>());
    } else {
      engine::Log::Error(engine::DumpJson(element) + " Parse Error.");
    }
  }
  // Registered only after the whole table was read; the failed load above returns without touching
  // awards.
  DesignTable::ClearWithRuntime([] { awards.clear(); });
  awards = std::move(table);
  return true;
}

const DailyLandingAward* DailyLandingAwards::GetDailyLandingAwardByID(int day) {
  // Tested before the subtraction, since day 0 would otherwise become a huge index. For a table of
  // 7 awards, days 1 to 7 give elements 0 to 6. The pointer holds until the table is replaced.
  if (day < 1 || day > static_cast<int>(awards.size())) return nullptr;
  return &awards[static_cast<std::size_t>(day - 1)];
}

bool DailyLandingAwards::SaveFile() {
  if (awards.empty()) return false;
  engine::Json table = engine::Json::array();
  // Each award goes in as a text, not as an object, because LoadFile reports any other element as
  // an error.
  for (const DailyLandingAward& award : awards) table.push_back(award.ToJson());
  return DesignTable::Write(std::string(path) + ".json", table);
}
