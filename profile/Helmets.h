// Profile, tables and progression: the hover boards the player can own and their menu order,
// loaded once at launch from "Text/Helm" and "Text/HelmOrder".
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"

class Helmets {
 public:
  // Stored as a number in the profile; the names are the keys of the board table.
  enum class HelmType : std::int32_t {
    notset = 0,
    normal = 1,
    monster = 2,
    snowhelm = 3,
    miami = 4,
    bouncer = 5,
    rome = 6,
  };

  // How a board is obtained.
  enum class UnlockType : std::int32_t {
    alwaysUnlocked = 0,
    free = 1,
    coins = 2,
    hiddenUntillUnlocked = 3,  // not listed until owned
    keys = 4,
    ad = 5,
  };

  // One board.
  struct Helm {
    std::string name;
    std::string helmModelName;  // the menu preview's model
    std::int32_t price = 0;     // in coins or keys, by unlockType
    UnlockType unlockType = UnlockType::alwaysUnlocked;
    std::string description;

    // Throws engine::RecordError on a malformed text.
    static Helm Parse(std::string_view text);
    std::string ToJson() const;

    template <class V>
    void Fields(V& v) {
      v("name", name);
      v("helmModelName", helmModelName);
      v("price", price);
      v("unlockType", unlockType);
      v("description", description);
    }
  };

  // The order asset is this path followed by "Order".
  static constexpr std::string_view path = "Text/Helm";

  static inline std::map<HelmType, Helm> helmData;
  // The boards in menu order; empty when the order did not load.
  static inline std::vector<HelmType> helmOrder;

  static bool Load();
  static const Helm* TryGetHelm(HelmType type);

  static const engine::EnumTable<HelmType>& HelmTypeNames();
  static const engine::EnumTable<UnlockType>& UnlockTypeNames();

  // Authoring tools only: writes both assets into the resources.
  static bool Save();
};
