// Profile, tables and progression: the name table of the character attributes.
#include "profile/AttributeType.h"

const engine::EnumTable<AttributeType>& AttributeTypeNames() {
  static const engine::EnumTable<AttributeType> table{
      {AttributeType::CM, "CM"}, {AttributeType::DM, "DM"},         {AttributeType::DC, "DC"},
      {AttributeType::FP, "FP"}, {AttributeType::NOTSET, "NOTSET"},
  };
  return table;
}
