// Profile, tables and progression: the text forms of the profile's arrays and dictionaries.
#include "profile/Globals.h"

#include "engine/Storage.h"

namespace {

// U+2212 MINUS SIGN, which some number formats write in place of "-".
constexpr std::string_view kTypographicMinus = "\xE2\x88\x92";

}  // namespace

// Gives one text per value in the same order, so positions in the stored array keep their meaning.
std::vector<std::string> Globals::convertAllIntToString(std::span<const std::int32_t> values) {
  std::vector<std::string> texts;
  texts.reserve(values.size());
  for (const std::int32_t value : values) texts.push_back(engine::ToText(value));
  return texts;
}

std::vector<std::string> Globals::convertAllBoolToString(const std::vector<bool>& values) {
  std::vector<std::string> texts;
  texts.reserve(values.size());
  for (const bool value : values) texts.push_back(engine::ToText(value));
  return texts;
}

// All or nothing: the first bad text throws and the values read so far are discarded. Numbers pass
// through ParseDeviceInt, so the typographic minus is accepted here too.
std::vector<std::int32_t> Globals::convertAllStringToInt(std::span<const std::string> texts) {
  std::vector<std::int32_t> values;
  values.reserve(texts.size());
  for (const std::string& text : texts) {
    const std::optional<std::int32_t> value = ParseDeviceInt(text);
    if (!value) throw FormatError("not an integer: \"" + text + "\"");
    values.push_back(*value);
  }
  return values;
}

// As strict as the integer form: skipping a bad text would shift every later flag to the wrong
// position.
std::vector<bool> Globals::convertAllStringToBool(std::span<const std::string> texts) {
  std::vector<bool> values;
  values.reserve(texts.size());
  for (const std::string& text : texts) {
    const std::optional<bool> value = engine::ParseBool(text);
    if (!value) throw FormatError("not a flag: \"" + text + "\"");
    values.push_back(*value);
  }
  return values;
}

std::optional<std::int32_t> Globals::ParseDeviceInt(std::string_view text) {
  // Trimming comes first because the minus sign is only recognised at the very start.
  const std::string trimmed = engine::Trim(text);
  if (trimmed.starts_with(kTypographicMinus)) {
    // The sign takes three bytes in UTF-8, so its whole length is cut and a plain "-" put in
    // front: "−12" becomes "-12" and then goes through the normal parser.
    return engine::ParseInt32("-" + trimmed.substr(kTypographicMinus.size()));
  }
  return engine::ParseInt32(trimmed);
}

// Nothing is escaped, so keys and values must not contain a comma, which would shift every later
// pair on reading.
std::string Globals::convertStringStringDictionaryToString(const OrderedDictionary<std::string, std::string>& dict) {
  std::string text;
  for (const auto& [key, value] : dict) {
    // Each pair adds at least its own comma, so the text is empty only before the first pair, even
    // when a key and value are both empty.
    if (!text.empty()) text += ',';
    text += key + ',' + value;
  }
  return text;
}

OrderedDictionary<std::string, std::string> Globals::convertStringToStringStringDictionary(std::string_view text) {
  OrderedDictionary<std::string, std::string> dict;
  if (text.empty()) return dict;
  const std::vector<std::string> pieces = engine::Split(text, ",");
  // Requiring i + 1 to exist drops a last key without a value: "a,1,b" gives only a = 1.
  for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) dict.Set(pieces[i], pieces[i + 1]);
  return dict;
}

std::string Globals::ConvertStringAndIntDictToString(const OrderedDictionary<std::string, std::int32_t>& dict) {
  std::string text;
  for (const auto& [key, value] : dict) {
    if (!text.empty()) text += ',';
    text += key + ',' + engine::ToText(value);
  }
  return text;
}

OrderedDictionary<std::string, std::int32_t> Globals::convertStringToStringIntDictionary(std::string_view text) {
  OrderedDictionary<std::string, std::int32_t> dict;
  // Integer dictionaries share the text layout, so the pairs are split by the text reader and only
  // the values are converted here.
  for (const auto& [key, value] : convertStringToStringStringDictionary(text)) {
    const std::optional<std::int32_t> number = ParseDeviceInt(value);
    // One bad number rejects the whole text, unlike the enumeration-keyed readers, which skip the
    // pair.
    if (!number) throw FormatError("not an integer: \"" + value + "\"");
    dict.Set(key, *number);
  }
  return dict;
}

std::string Globals::ConvertStringAndBoolArrayOfDictToString(
    const OrderedDictionary<std::string, std::vector<bool>>& dict) {
  std::string text;
  for (const auto& [key, values] : dict) {
    if (!text.empty()) text += ';';
    // The key must contain neither "-" nor ";", because the reader splits on both.
    text += key + '-' + engine::Join(",", convertAllBoolToString(values));
  }
  return text;
}

OrderedDictionary<std::string, std::vector<bool>> Globals::ConvertStringToStringBoolArrayOfDict(std::string_view text) {
  OrderedDictionary<std::string, std::vector<bool>> dict;
  if (text.empty()) return dict;
  for (const std::string& entry : engine::Split(text, ";")) {
    const std::vector<std::string> parts = engine::Split(entry, "-");
    // A key with a dash falls out here: "a-b-True" splits into three parts and the entry is
    // skipped.
    if (parts.size() != 2) continue;
    std::vector<bool> values;
    for (const std::string& piece : engine::Split(parts[1], ",")) {
      const std::optional<bool> value = engine::ParseBool(piece);
      if (!value) engine::Log::Error("Globals: \"" + piece + "\" is not a flag; read as False");
      // A bad flag still takes its place, so the later ones keep their positions: "True,x,False"
      // reads as true, false, false.
      values.push_back(value.value_or(false));
    }
    dict.Set(parts[0], std::move(values));
  }
  return dict;
}

std::filesystem::path Globals::GetUserDataPath() { return engine::Storage::DataPath(); }
