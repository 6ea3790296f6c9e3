// Run core: the text helpers.
#include "core/util/StringUtility.h"

#include <vector>

#include "engine/Log.h"
#include "engine/Sha1.h"
#include "engine/Text.h"

// Searches bracketed key/value text for unescaped brackets, and turns bytes and colours into text
// and colour text back into colours. The pair reader runs the bracket search three times, each
// from just past the previous hit, and returns an index that can be passed in again to read the
// following pair. The colour writer and reader share the order alpha, blue, green, red, so one
// cannot change without the other.
std::int32_t StringUtility::NonEscapedIndexOf(std::string_view text, std::int32_t startIndex, char ch) {
  if (startIndex < 0) startIndex = 0;
  if (static_cast<std::size_t>(startIndex) >= text.size()) return -1;
  const std::size_t i = text.find(ch, static_cast<std::size_t>(startIndex));
  if (i == std::string_view::npos) return -1;
  if (i == 0 || text[i - 1] != '\\') return static_cast<std::int32_t>(i);
  return -1;
}

std::int32_t StringUtility::GetNextKeyValuePair(std::string_view text, std::int32_t startIndex,
                                                std::optional<std::string>& key, std::optional<std::string>& value) {
  // Both outputs are emptied first, so a failed read leaves no pair from an earlier call.
  key.reset();
  value.reset();
  const std::int32_t open = NonEscapedIndexOf(text, startIndex, '[');
  if (open < 0) return -1;
  const std::int32_t close = NonEscapedIndexOf(text, open + 1, ']');
  if (close < 0) return -1;
  std::int32_t next = NonEscapedIndexOf(text, close + 1, '[');
  // The last value runs to the end of the text: "[a] 1 [b] 2" read from 0 gives "a", "1" and 6;
  // read from 6 it gives "b", "2" and 11, from where the next call returns -1.
  if (next < 0) next = static_cast<std::int32_t>(text.size());
  const auto keyStart = static_cast<std::size_t>(open + 1);
  const auto valueStart = static_cast<std::size_t>(close + 1);
  key = engine::Trim(text.substr(keyStart, static_cast<std::size_t>(close) - keyStart));
  value = engine::Trim(text.substr(valueStart, static_cast<std::size_t>(next) - valueStart));
  return next;
}

std::string StringUtility::ToHexString(std::span<const std::uint8_t> bytes, bool lowerCase) {
  return engine::ToHex(bytes, lowerCase);
}

std::string StringUtility::Color32ToString(const engine::Color32& colour) {
  return std::to_string(colour.a) + "," + std::to_string(colour.b) + "," + std::to_string(colour.g) + "," +
         std::to_string(colour.r);
}

engine::Color32 StringUtility::StringToColor32(std::string_view text) {
  const engine::Color32 none(0, 0, 0, 0);
  const std::vector<std::string> parts = engine::Split(text, ",");
  if (parts.size() != 4) return none;
  std::uint8_t channel[4];
  for (std::size_t i = 0; i < 4; ++i) {
    const auto number = engine::ParseInt32(parts[i]);
    if (!number || *number < 0 || *number > 255) {
      engine::Log::Error("Colour text '" + std::string(text) + "' has a part that is not a byte");
      return none;
    }
    channel[i] = static_cast<std::uint8_t>(*number);
  }
  // The parts lie in reverse of the constructor's order: "255,3,2,1" gives red 1, green 2, blue 3,
  // alpha 255.
  return engine::Color32(channel[3], channel[2], channel[1], channel[0]);
}
