// Profile, tables and progression: the daily login ladder, one award per day of a streak, loaded
// once at launch from "Text/dailyLanding".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "profile/Chest.h"

// One day's award. Unlike the other tables, its text names its enumerations.
class DailyLandingAward {
 public:
  enum class DailyLandingRewardType : std::int32_t {
    Coins = 0,
    Chest = 1,
    Keys = 2,
  };

  DailyLandingRewardType type = DailyLandingRewardType::Coins;
  std::int32_t Amount = 1;
  Chest::Type chestType = Chest::Type::Sliver;

  // Reads the members the text has onto this award; a member that does not read logs the text
  // and keeps its value.
  void Parse(std::string_view text);
  std::string ToJson() const;

  bool operator==(const DailyLandingAward&) const = default;

  static const engine::EnumTable<DailyLandingRewardType>& DailyLandingRewardTypeNames();
};

class DailyLandingAwards {
 public:
  // Element d - 1 is the award of day d of a streak.
  static inline std::vector<DailyLandingAward> awards;

  static constexpr std::string_view path = "Text/dailyLanding";

  static bool LoadFile();
  // The award of day 1 .. the table's length, or none.
  static const DailyLandingAward* GetDailyLandingAwardByID(int day);

  // Authoring tools only: writes the table into the resources.
  static bool SaveFile();
};
