// Profile, tables and progression: the text forms of arrays and enumeration-keyed dictionaries
// that the profile stores under its keys.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "profile/EnumText.h"
#include "profile/OrderedDictionary.h"

// A strict number or flag text that does not parse.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Globals {
 public:
  static std::vector<std::string> convertAllIntToString(std::span<const std::int32_t> values);
  static std::vector<std::string> convertAllBoolToString(const std::vector<bool>& values);
  // Strict: one value per text, FormatError on the first that does not parse.
  static std::vector<std::int32_t> convertAllStringToInt(std::span<const std::string> texts);
  static std::vector<bool> convertAllStringToBool(std::span<const std::string> texts);

  // Written in the invariant form; read in the invariant form or with the typographic minus sign
  // some devices write.
  static std::optional<std::int32_t> ParseDeviceInt(std::string_view text);

  // "name,True,name,False": pairs from the start; a pair with a name that is no value name of T
  // or a value that is no bool is skipped, and a last unpaired piece is ignored.
  template <class T>
  static std::string ConvertEnumAndBoolDictToString(const OrderedDictionary<T, bool>& dict,
                                                    const engine::EnumTable<T>& names) {
    return JoinPairs(dict, names, [](bool v) { return engine::ToText(v); });
  }
  template <class T>
  static OrderedDictionary<T, bool> ConvertStringToEnumToBoolOfDict(std::string_view text,
                                                                    const engine::EnumTable<T>& names) {
    return SplitPairs<T, bool>(text, names, [](std::string_view v) { return engine::ParseBool(v); });
  }

  // "name,2,name,1", read as above.
  template <class T>
  static std::string ConvertEnumAndIntDictToString(const OrderedDictionary<T, std::int32_t>& dict,
                                                   const engine::EnumTable<T>& names) {
    return JoinPairs(dict, names, [](std::int32_t v) { return engine::ToText(v); });
  }
  template <class T>
  static OrderedDictionary<T, std::int32_t> ConvertStringToEnumToIntOfDict(std::string_view text,
                                                                           const engine::EnumTable<T>& names) {
    return SplitPairs<T, std::int32_t>(text, names, [](std::string_view v) { return ParseDeviceInt(v); });
  }

  // "name-1,0,2;name-0,0": an entry splits at its first "-" only, so negative values survive; an
  // entry without "-" or with a name that is no value name of T is skipped; an element that is
  // not an integer reads as 0. "name-" is the name with an empty array, so every array survives.
  template <class T>
  static std::string ConvertEnumAndIntArrayOfDictToString(const OrderedDictionary<T, std::vector<std::int32_t>>& dict,
                                                          const engine::EnumTable<T>& names) {
    std::string text;
    for (const auto& [key, values] : dict) {
      if (!text.empty()) text += ';';
      text += names.NameOf(key);
      text += '-';
      text += engine::Join(",", convertAllIntToString(values));
    }
    return text;
  }
  template <class T>
  static OrderedDictionary<T, std::vector<std::int32_t>> ConvertStringToEnumToIntArrayOfDict(
      std::string_view text, const engine::EnumTable<T>& names) {
    OrderedDictionary<T, std::vector<std::int32_t>> dict;
    for (const std::string& entry : engine::Split(text, ";")) {
      const std::size_t dash = entry.find('-');
      if (dash == std::string::npos) continue;
      const std::optional<T> key = ParseExactName(names, std::string_view(entry).substr(0, dash));
      if (!key) continue;
      const std::string_view list = std::string_view(entry).substr(dash + 1);
      std::vector<std::int32_t> values;
      if (!list.empty()) {
        for (const std::string& piece : engine::Split(list, ",")) values.push_back(ParseDeviceInt(piece).value_or(0));
      }
      dict.Set(*key, std::move(values));
    }
    return dict;
  }

  // Text-keyed dictionaries: "key,value,key,value", and "key-True,False;key-False".
  static std::string convertStringStringDictionaryToString(const OrderedDictionary<std::string, std::string>& dict);
  static OrderedDictionary<std::string, std::string> convertStringToStringStringDictionary(std::string_view text);
  static std::string ConvertStringAndIntDictToString(const OrderedDictionary<std::string, std::int32_t>& dict);
  // Strict: a value that is not an integer throws FormatError.
  static OrderedDictionary<std::string, std::int32_t> convertStringToStringIntDictionary(std::string_view text);
  static std::string ConvertStringAndBoolArrayOfDictToString(
      const OrderedDictionary<std::string, std::vector<bool>>& dict);
  // A piece without exactly two "-" parts is skipped; a flag that does not parse stays false and
  // is logged.
  static OrderedDictionary<std::string, std::vector<bool>> ConvertStringToStringBoolArrayOfDict(std::string_view text);

  static std::filesystem::path GetUserDataPath();

 private:
  template <class T, class V, class F>
  static std::string JoinPairs(const OrderedDictionary<T, V>& dict, const engine::EnumTable<T>& names, F valueText) {
    std::string text;
    for (const auto& [key, value] : dict) {
      if (!text.empty()) text += ',';
      text += names.NameOf(key);
      text += ',';
      text += valueText(value);
    }
    return text;
  }
  template <class T, class V, class F>
  static OrderedDictionary<T, V> SplitPairs(std::string_view text, const engine::EnumTable<T>& names, F parseValue) {
    OrderedDictionary<T, V> dict;
    if (text.empty()) return dict;
    const std::vector<std::string> pieces = engine::Split(text, ",");
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
      const std::optional<T> key = ParseExactName(names, pieces[i]);
      const std::optional<V> value = parseValue(pieces[i + 1]);
      if (key && value) dict.Set(*key, *value);
    }
    return dict;
  }
};
