// Profile, tables and progression: loading and authoring the chest prize tables and the
// chest timing records, the prize draw, and the key prices of an opening.
#include "profile/Chest.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "engine/Log.h"
#include "engine/Random.h"
#include "profile/DesignTable.h"
#include "profile/GameDataInfo.h"
#include "profile/Saturating.h"

namespace {

// Shared by both chest loaders: the outer array of either table has one element per grade, and its
// position is the grade's number.
std::optional<engine::Json> LoadGradeArray(std::string_view path) {
  return DesignTable::LoadContainer(path, DesignTable::Container::Array, "The chest table", "chest grades");
}

// For log messages: a position beyond the named grades still gets a readable label, such as "grade
// 3" for a fourth element.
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

// The weight stays 0, so the draw passes this outcome over until an author gives it one.
Chest::PrizeEntry Chest::PrizeEntry::InitEntry() {
  PrizeEntry prize;
  prize.entries.resize(2);
  return prize;
}

// A damaged record must not pay the player for opening, nor overflow into a small price.
int Chest::ChestData::CalcPriceForOpenInmmediately(engine::TimeSpan remaining) const {
  const double minutes = remaining.TotalMinutes();
  // The negated test also catches a value that is not a number, which a plain "minutes <= 0" would
  // let through.
  if (!(minutes > 0) || pricePerUnit <= 0) return 0;
  if (unit <= 0) return pricePerUnit;
  // With 25 minutes left, 10 minutes per step and 2 keys per step, 2.5 steps round up to 3 and
  // cost 6 keys.
  const double price = std::ceil(minutes / unit) * pricePerUnit;
  // The limit is tested while the price is still a double, because converting an out-of-range
  // double to int is undefined.
  return price >= INT32_MAX ? INT32_MAX : static_cast<int>(price);
}

int Chest::ChestData::GetTotalPrice() const {
  // Multiplied in 64 bits, where two 32-bit factors cannot overflow, then brought into range:
  // 100000 times 100000 becomes INT32_MAX, and a negative product becomes 0.
  const std::int64_t price = static_cast<std::int64_t>(pricePerUnit) * unit;
  return static_cast<int>(std::clamp<std::int64_t>(price, 0, INT32_MAX));
}

// The two tables load independently; a failure of one does not keep the other from loading.
void Chest::LoadFile() {
  LoadPrizeTables();
  LoadChestData();
}

bool Chest::LoadPrizeTables() {
  const std::optional<engine::Json> json = LoadGradeArray(prizeTablesPath);
  if (!json) return false;
  // Sized up front and filled by position, then moved into prizeTables at the end, so an early
  // return keeps the previous tables.
  std::vector<std::vector<PrizeEntry>> tables(json->size());
  for (std::size_t grade = 0; grade < json->size(); ++grade) {
    std::string error;
    // A grade is itself a text that holds an array, and each outcome in that array is again a
    // text, hence the two stages of parsing.
    const std::optional<engine::Json> outcomes = DesignTable::ParseNestedText((*json)[grade], error);
    // A grade keeps its place even when damaged, so the others stay under their own type.
    if (!outcomes || !outcomes->is_array()) {
      // The error is empty when the text parsed well but held an object instead of an array, and
      // then the message ends without a reason.
      engine::Log::Error(std::string(prizeTablesPath) + ": the prizes of " + GradeName(grade) + " are no array" +
                         (error.empty() ? "" : ": " + error));
      continue;
    }
    for (std::size_t i = 0; i < outcomes->size(); ++i) {
      PrizeEntry prize;
      if (!DesignTable::ApplyText((*outcomes)[i], prize, error)) {
        engine::Log::Error(std::string(prizeTablesPath) + ": prize " + std::to_string(i) + " of " + GradeName(grade) +
                           " skipped: " + error);
        // The remaining outcomes share the whole chance: if weights 1, 1 and 2 lose the last one,
        // the other two rise from a quarter to a half each.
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
  // Records are found by position later; the type member inside a record does not decide its
  // grade.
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

namespace {

// What an outcome weighs in a draw: nothing for an outcome that gives nothing or a weight that
// is no positive number.
double DrawWeight(const Chest::PrizeEntry& prize) {
  // A single infinite or undefined weight would spoil the total of the whole grade, so such an
  // outcome counts as 0.
  if (prize.entries.empty() || !(prize.weight > 0) || !std::isfinite(prize.weight)) return 0;
  return prize.weight;
}

// Adds one to the profile's counter for the grade, stopping at the largest value instead of
// wrapping. A value outside the three grades counts nothing.
void CountOpening(Chest::Type type) {
  GameDataInfo& profile = GameDataInfo::Instance();
  switch (type) {
    case Chest::Type::Copper:
      return profile.amountOfCopperChestsOpened(SaturatingAdd(profile.amountOfCopperChestsOpened(), 1));
    case Chest::Type::Sliver:
      return profile.amountOfSliverChestsOpened(SaturatingAdd(profile.amountOfSliverChestsOpened(), 1));
    case Chest::Type::Gold:
      return profile.amountOfGoldChestsOpened(SaturatingAdd(profile.amountOfGoldChestsOpened(), 1));
  }
}

}  // namespace

// The chest is gone once it is opened (its button used it up), so the opening counts whatever
// the draw finds.
std::optional<Chest::PrizeEntry> Chest::Roll(Type type) {
  CountOpening(type);
  std::optional<PrizeEntry> prize = RollFromPrizeEntry(type);
  if (!prize) {
    engine::Log::Error("A rewardAmount was empty, how did this happen?");
    return std::nullopt;
  }
  return prize;
}

std::optional<Chest::PrizeEntry> Chest::RollFromPrizeEntry(Type type) {
  return RollFromPrizeEntry(type, engine::Random::value());
}

// With weights 1 and 3 the total is 4: r = 0.25 gives the target 1 and the first outcome wins, r =
// 0.5 gives 2 and the second wins.
std::optional<Chest::PrizeEntry> Chest::RollFromPrizeEntry(Type type, float r) {
  const std::vector<PrizeEntry>* table = TryGetPrizeTable(type);
  if (!table) return std::nullopt;
  double total = 0;
  for (const PrizeEntry& prize : *table) total += DrawWeight(prize);
  // Covers an empty grade as well as one whose outcomes all weigh nothing. Past this point at
  // least one outcome has weight, so last is set before it is dereferenced.
  if (!(total > 0)) return std::nullopt;
  const double target = total * std::clamp(static_cast<double>(r), 0.0, 1.0);
  double running = 0;
  const PrizeEntry* last = nullptr;
  for (const PrizeEntry& prize : *table) {
    const double weight = DrawWeight(prize);
    // Without this skip, r = 0 would give the target 0 and a weightless outcome at the front would
    // win.
    if (weight <= 0) continue;
    running += weight;
    last = &prize;
    if (target <= running) return prize;
  }
  // Rounding can leave the running total a hair below the whole at r = 1.
  return *last;
}

std::optional<Chest::PrizeEntry> Chest::RewardForFirstOpen(Type type) {
  CountOpening(type);
  return std::nullopt;
}

// Uses the same weight rule as the draw, so the answer is true exactly when a draw for the grade
// can find an outcome.
bool Chest::HasPrizes(Type type) {
  const std::vector<PrizeEntry>* table = TryGetPrizeTable(type);
  if (!table) return false;
  return std::any_of(table->begin(), table->end(), [](const PrizeEntry& prize) { return DrawWeight(prize) > 0; });
}

bool Chest::HasAvailableCharacterTokens() { return GameDataInfo::Instance().GetNeedFragmentsSum() > 0; }

const std::vector<Chest::PrizeEntry>* Chest::TryGetPrizeTable(Type type) {
  // A negative type turns into a huge index here and fails the size test, so one comparison covers
  // both ends.
  const auto index = static_cast<std::size_t>(type);
  return index < prizeTables.size() ? &prizeTables[index] : nullptr;
}

const Chest::ChestData* Chest::TryGetChestData(Type type) {
  const auto index = static_cast<std::size_t>(type);
  return index < chestData.size() ? &chestData[index] : nullptr;
}

void Chest::InitPrizeTables() {
  // Three grades, matching Type, with one default outcome each. This replaces the tables in memory
  // as well as writing the file.
  prizeTables.assign(3, std::vector<PrizeEntry>{PrizeEntry::InitEntry()});
  SavePrizeTables();
}

bool Chest::SavePrizeTables() {
  if (prizeTables.empty()) return false;
  engine::Json grades = engine::Json::array();
  for (const std::vector<PrizeEntry>& table : prizeTables) {
    engine::Json outcomes = engine::Json::array();
    for (const PrizeEntry& prize : table) outcomes.push_back(engine::WriteRecord(prize));
    // The grade is dumped to a text before it is added, because LoadPrizeTables expects a text for
    // each grade and not a nested array.
    grades.push_back(engine::DumpJson(outcomes));
  }
  return DesignTable::Write(std::string(prizeTablesPath) + ".json", grades);
}

void Chest::InitChestData() {
  // The records stand in the order of Type. Their step price and step length stay 0, so an early
  // opening costs nothing until an author fills them in.
  chestData = {ChestData(Type::Copper, 4.5f), ChestData(Type::Sliver, 2.5f), ChestData(Type::Gold, 0)};
  SaveChestData();
}

bool Chest::SaveChestData() {
  if (chestData.empty()) return false;
  engine::Json records = engine::Json::array();
  for (const ChestData& record : chestData) records.push_back(engine::WriteRecord(record));
  return DesignTable::Write(std::string(chestDataPath) + ".json", records);
}
