// Profile, tables and progression: loading and authoring the character table, and the name
// tables of its enumerations.
#include "profile/Characters.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "profile/DesignTable.h"
#include "profile/EnumText.h"

// Reads the character table into two statics, a map of models by type and a list that keeps the
// order of the file. LoadFile fills both from name-keyed records, whose values are texts holding a
// record of their own, and SaveFile writes the same shape back. Lookups go through the map, so a
// character missing from the table is simply not found. The name tables translate between
// enumerators and texts; the one for characters also supplies the table's keys.
const engine::EnumTable<Characters::CharacterType>& Characters::CharacterTypeNames() {
  static const engine::EnumTable<CharacterType> table{
      {CharacterType::vunto, "vunto"},   {CharacterType::pelsa, "pelsa"},     {CharacterType::dravo, "dravo"},
      {CharacterType::kemor, "kemor"},   {CharacterType::oru, "oru"},         {CharacterType::bexa, "bexa"},
      {CharacterType::haltim, "haltim"}, {CharacterType::gorwen, "gorwen"},   {CharacterType::quembar, "quembar"},
      {CharacterType::none, "none"},
  };
  return table;
}

const engine::EnumTable<Characters::UnlockType>& Characters::UnlockTypeNames() {
  static const engine::EnumTable<UnlockType> table{
      {UnlockType::free, "free"}, {UnlockType::fragments, "fragments"}, {UnlockType::coins, "coins"},
      {UnlockType::keys, "keys"}, {UnlockType::ad, "ad"},
  };
  return table;
}

const engine::EnumTable<Characters::CharacterAbility>& Characters::CharacterAbilityNames() {
  static const engine::EnumTable<CharacterAbility> table{
      {CharacterAbility::AutoRevive, "AutoRevive"},
      {CharacterAbility::None, "None"},
  };
  return table;
}

// Scans the slots in order and returns the first match. The pointer goes into this model, so it
// must not outlive it.
const Characters::CharacterAttribute* Characters::Model::FindAttribute(AttributeType type) const {
  for (const CharacterAttribute& attribute : attributes) {
    if (attribute.type == type) return &attribute;
  }
  return nullptr;
}

Characters::Model Characters::Model::Parse(std::string_view text) {
  Model model;
  engine::ApplyRecord(text, model);
  return model;
}

std::string Characters::Model::ToJson() const { return engine::WriteRecord(*this); }

bool Characters::LoadFile() {
  const std::string asset(path);
  // Everything is read into locals first, so a table that cannot be loaded leaves the current
  // roster as it was.
  const std::optional<engine::Json> json =
      DesignTable::LoadContainer(asset, DesignTable::Container::Object, "The character table", "characters");
  if (!json) return false;
  std::map<CharacterType, Model> data;
  std::vector<CharacterType> order;
  for (const auto& [key, value] : json->items()) {
    const std::optional<CharacterType> type = ParseExactName(CharacterTypeNames(), key);
    // "none" is in the name table and would parse, so it is turned away here. As a map entry it
    // would raise GetCharacterCount to 10 and make SaveFile refuse the roster.
    if (!type || *type == CharacterType::none) {
      engine::Log::Error(asset + ": " + key + " is no character; skipped.");
      continue;
    }
    Model model;
    std::string error;
    if (!DesignTable::ApplyText(value, model, error)) {
      engine::Log::Error(asset + ": the character " + key + " skipped: " + error);
      continue;
    }
    // The order gets a type only after its model was accepted, so both containers hold the same
    // characters.
    data.emplace(*type, std::move(model));
    order.push_back(*type);
  }
  DesignTable::ClearWithRuntime([] {
    characterData.clear();
    characterOrder.clear();
  });
  characterData = std::move(data);
  characterOrder = std::move(order);
  return true;
}

// With only vunto (0) and haltim (6) in the table this gives 7, not 2. An empty table gives 0.
int Characters::GetCharacterCount() {
  int count = 0;
  for (const auto& entry : characterData) count = std::max(count, static_cast<int>(entry.first) + 1);
  return count;
}

// The pointer goes into characterData, so do not keep it across a LoadFile or InitCharacterData,
// which replace the entries.
const Characters::Model* Characters::TryGetModel(CharacterType type) {
  const auto it = characterData.find(type);
  return it == characterData.end() ? nullptr : &it->second;
}

void Characters::InitCharacterData() {
  characterData.clear();
  characterOrder.clear();
  for (int c = 0; c < static_cast<int>(CharacterType::none); ++c) {
    const auto type = static_cast<CharacterType>(c);
    Model model;
    model.name = std::string(CharacterTypeNames().NameOf(type));
    // Slot a gets the attribute type numbered a, which gives FindAttribute one distinct entry per
    // type.
    for (int a = 0; a < NUMBER_OF_ATTRIBUTES; ++a) model.attributes[static_cast<std::size_t>(a)].type = static_cast<AttributeType>(a);
    characterData.emplace(type, std::move(model));
    characterOrder.push_back(type);
  }
  SaveFile();
}

bool Characters::SaveFile() {
  // An empty roster is never written over the file, and neither is one with an entry for none,
  // which LoadFile would skip.
  if (characterData.empty() || characterData.count(CharacterType::none) > 0) return false;
  engine::Json table = engine::Json::object();
  // The file's order is the roster's display order.
  std::vector<CharacterType> order;
  for (CharacterType type : characterOrder) {
    // Types without a model and repeats are dropped, which also keeps the at() below from
    // throwing.
    if (characterData.count(type) > 0 && std::find(order.begin(), order.end(), type) == order.end()) order.push_back(type);
  }
  for (const auto& entry : characterData) {
    // Models the order does not mention follow in type order. With the order oru, vunto, oru and
    // models for vunto, pelsa and oru, the result is oru, vunto, pelsa.
    if (std::find(order.begin(), order.end(), entry.first) == order.end()) order.push_back(entry.first);
  }
  for (CharacterType type : order) table[std::string(CharacterTypeNames().NameOf(type))] = characterData.at(type).ToJson();
  return DesignTable::Write(std::string(path) + ".json", table);
}
