// Profile, tables and progression: loading and authoring the chest prize tables and the
// chest timing records, and the key prices of an opening.
#include "profile/Chest.h"

#include <cmath>
#include <utility>

#include "engine/Log.h"
#include "profile/DesignTable.h"

namespace {

std::optional<engine::Json> LoadGradeArray(std::string_view path) {
  return DesignTable::LoadContainer(path, DesignTable::Container::Array, "The chest table", "chest grades");
}

std::string GradeName(std::size_t index) {
  const std::string_view name = Chest::TypeNames().NameOf(static_cast<Chest::Type>(index));
  return name.empty() ? "grade " + std::to_string(index) : std::string(name);
}

}  // namespace

const engine::EnumTable<Chest::Type>& Chest::TypeNames() {
  static const engine::EnumTable<Type> table{
      {Type::Copper, "Copper"},
      {Type::Sliver, "Sliver"},
      {Type::Gold, "Gold"},
  };
  return table;
}

Chest::PrizeEntry Chest::PrizeEntry::InitEntry() {
  PrizeEntry prize;
  prize.entries.resize(2);
  return prize;
}

int Chest::ChestData::CalcPriceForOpenInmmediately(engine::TimeSpan remaining) const {
  const double minutes = remaining.TotalMinutes();
  if (!(minutes > 0)) return 0;
  if (unit <= 0) return pricePerUnit;
  return static_cast<int>(std::ceil(minutes / unit)) * pricePerUnit;
}

int Chest::ChestData::GetTotalPrice() const { return pricePerUnit * unit; }

void Chest::LoadFile() {
  LoadPrizeTables();
  LoadChestData();
}

bool Chest::LoadPrizeTables() {
  const std::optional<engine::Json> json = LoadGradeArray(prizeTablesPath);
  if (!json) return false;
  std::vector<std::vector<PrizeEntry>> tables(json->size());
  for (std::size_t grade = 0; grade < json->size(); ++grade) {
    std::string error;
    const std::optional<engine::Json> outcomes = DesignTable::ParseNestedText((*json)[grade], error);
    // A grade keeps its place even when damaged, so the others stay under their own type.
    if (!outcomes || !outcomes->is_array()) {
      engine::Log::Error(std::string(prizeTablesPath) + ": the prizes of " + GradeName(grade) + " are no array" +
                         (error.empty() ? "" : ": " + error));
      continue;
    }
    for (std::size_t i = 0; i < outcomes->size(); ++i) {
      PrizeEntry prize;
      if (!DesignTable::ApplyText((*outcomes)[i], prize, error)) {
        engine::Log::Error(std::string(prizeTablesPath) + ": prize " + std::to_string(i) + " of " + GradeName(grade) +
                           " skipped: " + error);
        continue;
      }
      tables[grade].push_back(std::move(prize));
    }
  }
  DesignTable::ClearWithRuntime([] { prizeTables.clear(); });
  prizeTables = std::move(tables);
  return true;
}

bool Chest::LoadChestData() {
  const std::optional<engine::Json> json = LoadGradeArray(chestDataPath);
  if (!json) return false;
  std::vector<ChestData> records(json->size());
  for (std::size_t grade = 0; grade < json->size(); ++grade) {
    std::string error;
    // A made-up record would sell the chest for nothing: a damaged one fails the table.
    if (!DesignTable::ApplyText((*json)[grade], records[grade], error)) {
      engine::Log::Error(std::string(chestDataPath) + ": the record of " + GradeName(grade) + " is damaged: " + error);
      return false;
    }
  }
  DesignTable::ClearWithRuntime([] { chestData.clear(); });
  chestData = std::move(records);
  return true;
}

const std::vector<Chest::PrizeEntry>* Chest::TryGetPrizeTable(Type type) {
  const auto index = static_cast<std::size_t>(type);
  return index < prizeTables.size() ? &prizeTables[index] : nullptr;
}

const Chest::ChestData* Chest::TryGetChestData(Type type) {
  const auto index = static_cast<std::size_t>(type);
  return index < chestData.size() ? &chestData[index] : nullptr;
}

void Chest::InitPrizeTables() {
  prizeTables.assign(3, std::vector<PrizeEntry>{PrizeEntry::InitEntry()});
  SavePrizeTables();
}

bool Chest::SavePrizeTables() {
  if (prizeTables.empty()) return false;
  engine::Json grades = engine::Json::array();
  for (const std::vector<PrizeEntry>& table : prizeTables) {
    engine::Json outcomes = engine::Json::array();
    for (const PrizeEntry& prize : table) outcomes.push_back(engine::WriteRecord(prize));
    grades.push_back(engine::DumpJson(outcomes));
  }
  return DesignTable::Write(std::string(prizeTablesPath) + ".json", grades);
}

void Chest::InitChestData() {
  chestData = {ChestData(Type::Copper, 4.5f), ChestData(Type::Sliver, 2.5f), ChestData(Type::Gold, 0)};
  SaveChestData();
}

bool Chest::SaveChestData() {
  if (chestData.empty()) return false;
  engine::Json records = engine::Json::array();
  for (const ChestData& record : chestData) records.push_back(engine::WriteRecord(record));
  return DesignTable::Write(std::string(chestDataPath) + ".json", records);
}
