// Platform services: the store's product table: three coin packs and three gem packs with their
// display prices, icons and titles. Nothing takes real money; the table is display data.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

struct InAppProfile;

class InAppData {
 public:
  // The kind of a product or of a shortage.
  enum class DataType : std::int32_t {
    None = 0,
    Coin = 1,
    Key = 2,  // shown to the player as gems
    UpgradeToken = 3,
    CharacterToken = 4,  // fragments
  };

  // The product table by key, built on first use and never changed.
  static const std::map<int, InAppProfile>& inAppData();
};

struct InAppProfile {
  int amountOfCoins = 0;
  int amountOfKeys = 0;
  int amountOfHelmets = 0;
  int amountOfHeadstarts = 0;
  int amountOfScoreboosters = 0;
  // None until set.
  std::optional<std::string> title;
  std::optional<std::string> description;
  std::string iconName;
  InAppData::DataType type = InAppData::DataType::None;
  bool isDynamicId = false;
  bool isConsumable = false;
  std::string price = "Buy";
  bool validInApp = true;

  static InAppProfile getInAppProfileClone(const InAppProfile& objectToClone) { return objectToClone; }
  bool operator==(const InAppProfile&) const = default;
};
