// Platform services: the rows of the product table.
#include "services/InAppData.h"

namespace {
// Builds the product table, keyed 0 to 5, and hands out a const reference to it. Pack fills the
// fields that vary between the rows and marks each row consumable; the rest keep their
// InAppProfile defaults, such as no description and validInApp true.
InAppProfile Pack(int coins, int keys, const char* title, InAppData::DataType type, const char* icon, const char* price) {
  InAppProfile row;
  row.amountOfCoins = coins;
  row.amountOfKeys = keys;
  row.title = title;
  row.type = type;
  row.iconName = icon;
  row.price = price;
  row.isConsumable = true;
  return row;
}
}  // namespace

const std::map<int, InAppProfile>& InAppData::inAppData() {
  using T = DataType;
  // A function-local static is initialized once, on the first call.
  static const std::map<int, InAppProfile> table = {
      {0, Pack(20000, 0, "20000 Coins", T::Coin, "jinbi1", "$1.99")},
      {1, Pack(55000, 0, "55000 Coins", T::Coin, "jinbi2", "$4.99")},
      {2, Pack(120000, 0, "120000 Coins", T::Coin, "jinbi3", "$9.99")},
      {3, Pack(0, 20, "20 Gems", T::Key, "diamond1", "$1.99")},
      {4, Pack(0, 55, "55 Gems", T::Key, "diamond2", "$4.99")},
      {5, Pack(0, 120, "120 Gems", T::Key, "diamond3", "$9.99")},
  };
  return table;
}
