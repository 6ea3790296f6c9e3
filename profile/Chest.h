// Profile, tables and progression: the three chest grades with their weighted prizes and their
// timing and key prices, loaded once at launch from "Text/Chest/Chest" and "Text/Chest/ChestData".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Json.h"
#include "profile/AttributeType.h"
#include "profile/CelebrationReward.h"
#include "profile/PropType.h"

class Chest {
 public:
  enum class Type : std::int32_t {
    Copper = 0,
    Sliver = 1,  // the silver chest
    Gold = 2,
  };

  // One item of a prize: a random amount from min to max, both included.
  struct Entry {
    CelebrationRewardType itemType = CelebrationRewardType::_notset;
    std::int32_t min = 1;
    std::int32_t max = 1;
    PropType propType = PropType::_notset;                    // for powerup items
    AttributeType upgradeTokenType = AttributeType::NOTSET;  // for AttributeToken items

    template <class V>
    void Fields(V& v) {
      v("itemType", itemType);
      v("min", min);
      v("max", max);
      v("propType", propType);
      v("upgradeTokenType", upgradeTokenType);
    }
  };

  // One outcome of a grade, and its relative chance.
  struct PrizeEntry {
    std::vector<Entry> entries;
    float weight = 0;

    // The authoring tools' default outcome: two default items.
    static PrizeEntry InitEntry();

    template <class V>
    void Fields(V& v) {
      v("entries", entries);
      v("weight", weight);
    }
  };

  // The timing and key price of one grade.
  struct ChestData {
    Type type = Type::Copper;
    float hours = 0;               // waiting time
    std::int32_t pricePerUnit = 0;  // keys per price step
    std::int32_t unit = 0;          // minutes per price step

    ChestData() = default;
    ChestData(Type type_, float hours_) : type(type_), hours(hours_) {}

    // Keys to open now with `remaining` left to wait: whole started steps times the step price.
    // Nothing once the wait is over; a table without a step length charges one step. Never
    // negative.
    int CalcPriceForOpenInmmediately(engine::TimeSpan remaining) const;
    int GetTotalPrice() const;

    template <class V>
    void Fields(V& v) {
      v("type", type);
      v("hours", hours);
      v("pricePerUnit", pricePerUnit);
      v("unit", unit);
    }
  };

  // Indexed by Type.
  static inline std::vector<std::vector<PrizeEntry>> prizeTables;
  static inline std::vector<ChestData> chestData;

  static constexpr std::string_view prizeTablesPath = "Text/Chest/Chest";
  static constexpr std::string_view chestDataPath = "Text/Chest/ChestData";

  static void LoadFile();

  // One opening of a grade: the grade's opening counted, and an outcome drawn by weight. An
  // outcome with nothing in it never wins, and a grade with nothing to give answers none
  // (logged); the opening counts all the same.
  static std::optional<PrizeEntry> Roll(Type type);
  // The draw alone, with r uniform from 0 to 1: the first outcome whose running weight reaches
  // r times the total.
  static std::optional<PrizeEntry> RollFromPrizeEntry(Type type);
  static std::optional<PrizeEntry> RollFromPrizeEntry(Type type, float r);
  // Counts an opening that gives nothing.
  static std::optional<PrizeEntry> RewardForFirstOpen(Type type);
  // Whether some outcome of the grade gives something: a chest button can refuse to sell or
  // open a chest that would give nothing.
  static bool HasPrizes(Type type);
  // Whether any outfit is still locked.
  static bool HasAvailableCharacterTokens();
  static bool LoadPrizeTables();
  static bool LoadChestData();
  // The grade's outcomes or timing record, or none when the table lacks the grade.
  static const std::vector<PrizeEntry>* TryGetPrizeTable(Type type);
  static const ChestData* TryGetChestData(Type type);

  static const engine::EnumTable<Type>& TypeNames();

  // Authoring tools only: skeleton tables, and their writers into the resources.
  static void InitPrizeTables();
  static bool SavePrizeTables();
  static void InitChestData();
  static bool SaveChestData();
};
