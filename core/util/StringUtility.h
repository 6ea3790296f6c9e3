// Run core: text helpers: escaped-bracket key/value texts, hexadecimal and colour texts.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Math.h"

class StringUtility {
 public:
  // The first index of `ch` at or after `startIndex` when no backslash stands before it; -1 when
  // it is escaped or absent (an escaped first occurrence ends the search).
  static std::int32_t NonEscapedIndexOf(std::string_view text, std::int32_t startIndex, char ch);
  // Reads "[key] value" from `startIndex`: the trimmed key and value and the index of the next
  // "[" (the text's length when there is none); -1 with no key and value when there is no pair.
  static std::int32_t GetNextKeyValuePair(std::string_view text, std::int32_t startIndex,
                                          std::optional<std::string>& key, std::optional<std::string>& value);
  // Two hexadecimal digits per byte, high half first.
  static std::string ToHexString(std::span<const std::uint8_t> bytes, bool lowerCase);
  // "a,b,g,r" in decimal.
  static std::string Color32ToString(const engine::Color32& colour);
  // The reverse of Color32ToString; any other number of parts gives all channels 0, and a part
  // that is not a byte logs an error and gives all channels 0 too.
  static engine::Color32 StringToColor32(std::string_view text);
};
