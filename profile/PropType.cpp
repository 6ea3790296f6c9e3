// Profile, tables and progression: the name table of the power-up and item kinds.
#include "profile/PropType.h"

// Builds the table on the first call and returns the same object by reference from then on. The
// purchase code takes its log names from here, so a new kind needs a row as well as its
// enumerator.
const engine::EnumTable<PropType>& PropTypeNames() {
  static const engine::EnumTable<PropType> table{
      {PropType::flypack, "flypack"},
      {PropType::coinmagnet, "coinmagnet"},
      {PropType::doubleMultiplier, "doubleMultiplier"},
      {PropType::doubleCoins, "doubleCoins"},
      {PropType::scorebooster, "scorebooster"},
      {PropType::headsprint, "headsprint"},
      {PropType::helmet, "helmet"},
      {PropType::sliverChest, "sliverChest"},
      {PropType::gem, "gem"},
      {PropType::letters, "letters"},
      {PropType::_notset, "_notset"},
      {PropType::copperChest, "copperChest"},
      {PropType::goldChest, "goldChest"},
  };
  return table;
}
