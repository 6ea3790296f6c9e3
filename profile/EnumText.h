// Profile, tables and progression: enumeration values as the save file spells them, by name in
// their exact letter case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Json.h"
#include "engine/Text.h"

// Only a value's own name, in its exact case: no blanks, no numbers.
template <class E>
std::optional<E> ParseExactName(const engine::EnumTable<E>& names, std::string_view name) {
  const std::optional<E> value = names.Parse(name);
  if (value && names.NameOf(*value) == name) return value;
  return std::nullopt;
}

// The value's name; a number that names no value is written as its decimal text.
template <class E>
std::string EnumToText(const engine::EnumTable<E>& names, E value) {
  const std::string_view name = names.NameOf(value);
  if (!name.empty()) return std::string(name);
  return engine::ToText(static_cast<std::underlying_type_t<E>>(value));
}
