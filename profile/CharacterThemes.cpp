// Profile, tables and progression: loading and authoring the outfit table, and the outfit
// record texts.
#include "profile/CharacterThemes.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Text.h"
#include "profile/DesignTable.h"
#include "profile/EnumText.h"

// Loads the outfit table into a static map from character to outfit list, answers lookups on it,
// and converts single outfits and colours to and from text. LoadFile builds a new map aside and
// installs it at the end, so a table that is missing or no JSON object leaves the current map in
// place. Outfit numbers start at 1 while the lists start at 0, so outfit n is entry n - 1 of the
// sorted list. Lookups return pointers into the shared map; they must not be kept across a later
// load or InitCharacterThemes, which discard the lists.
CharacterTheme CharacterTheme::Parse(std::string_view text) {
  CharacterTheme theme;
  engine::ApplyRecord(text, theme);
  return theme;
}

std::string CharacterTheme::ToJson() const { return engine::WriteRecord(*this); }

std::string CharacterTheme::Color32ToString(engine::Color32 color) {
  // The casts make each channel a number for ToText rather than an 8-bit character type: red 255,
  // green 128, blue 0 and alpha 255 give "255,128,0,255".
  return engine::ToText(static_cast<int>(color.r)) + "," + engine::ToText(static_cast<int>(color.g)) + "," +
         engine::ToText(static_cast<int>(color.b)) + "," + engine::ToText(static_cast<int>(color.a));
}

engine::Color32 CharacterTheme::StringToColor32(std::string_view text) {
  const std::vector<std::string> parts = engine::Split(text, ",");
  if (parts.size() < 4) return engine::Color32(0, 0, 0, 0);
  std::uint8_t bytes[4] = {0, 0, 0, 0};
  for (int k = 0; k < 4; ++k) {
    const std::optional<std::int32_t> value = engine::ParseInt32(parts[static_cast<std::size_t>(k)]);
    // Each channel is judged alone: "300,16,x,255" gives 0, 16, 0, 255, because 300 is out of
    // range and x is no number.
    if (value && *value >= 0 && *value <= 255) bytes[k] = static_cast<std::uint8_t>(*value);
  }
  return engine::Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
}

bool CharacterThemes::LoadFile() {
  const std::string asset(path);
  const std::optional<std::string> text = DesignTable::LoadText(asset);
  if (!text) {
    engine::Log::Error("The outfit table " + asset + " is missing or empty.");
    return false;
  }
  const std::optional<engine::Json> json = DesignTable::Parse(*text);
  if (!json || !json->is_object()) {
    engine::Log::Error("The outfit table " + asset + " is no JSON object.");
    return false;
  }
  std::map<Characters::CharacterType, std::vector<CharacterTheme>> themes;
  bool complete = true;
  for (const auto& [key, value] : json->items()) {
    const std::optional<Characters::CharacterType> character = ParseExactName(Characters::CharacterTypeNames(), key);
    if (!character) {
      engine::Log::Error(asset + ": " + key + " is no character; the outfits after it are not loaded.");
      // The characters read before the unknown key are still installed below; the false result
      // only tells the caller that the table was not read to its end.
      complete = false;
      break;
    }
    // The entry is created before its outfits are parsed, so a character whose value turns out to
    // be no array ends up with an empty list, and loading goes on with the next character.
    std::vector<CharacterTheme>& list = themes[*character];
    std::string error;
    const std::optional<engine::Json> outfits = DesignTable::ParseNestedText(value, error);
    if (!outfits || !outfits->is_array()) {
      engine::Log::Error(asset + ": the outfits of " + key + " are no array" + (error.empty() ? "" : ": " + error));
      continue;
    }
    for (std::size_t i = 0; i < outfits->size(); ++i) {
      CharacterTheme theme;
      // Owned outfits are kept by index: leaving one out would hand the player the next one, so
      // the list ends at the first damaged outfit.
      if (!DesignTable::ApplyText((*outfits)[i], theme, error)) {
        // The logged number counts from 1 in the table's order, before the sort below.
        engine::Log::Error(asset + ": outfit " + std::to_string(i + 1) + " of " + key +
                           " and those after it dropped: " + error);
        break;
      }
      list.push_back(std::move(theme));
    }
    // The outfit buttons show the outfits by priority, and the profile keeps outfit indices into
    // this list: sorted here once, stably, so a table already in priority order keeps its indices
    // and outfits of equal priority keep the table's order.
    std::stable_sort(list.begin(), list.end(), [](const CharacterTheme& a, const CharacterTheme& b) {
      // Outfits A, B and C with priorities 2, 1 and 1 end up as B, C, A, which makes B outfit 1.
      return a.uiPriority < b.uiPriority;
    });
  }
  DesignTable::ClearWithRuntime([] { characterCustomThemes.clear(); });
  characterCustomThemes = std::move(themes);
  return complete;
}

// A character missing from the map gives null, while one with an empty list gives a pointer to
// that list; GetThemeCount turns both into 0.
const std::vector<CharacterTheme>* CharacterThemes::TryGetCustomThemesForChar(Characters::CharacterType character) {
  const auto it = characterCustomThemes.find(character);
  return it == characterCustomThemes.end() ? nullptr : &it->second;
}

const CharacterTheme* CharacterThemes::GetThemeForCharacter(Characters::CharacterType character, int index) {
  const std::vector<CharacterTheme>* list = TryGetCustomThemesForChar(character);
  // The range is checked before the subtraction: with three outfits, 1 to 3 lead to entries 0 to
  // 2, while -1, 0 and 4 give null.
  if (list == nullptr || index <= 0 || index > static_cast<int>(list->size())) return nullptr;
  return &(*list)[static_cast<std::size_t>(index - 1)];
}

int CharacterThemes::GetThemeCount(Characters::CharacterType character) {
  const std::vector<CharacterTheme>* list = TryGetCustomThemesForChar(character);
  return list == nullptr ? 0 : static_cast<int>(list->size());
}

void CharacterThemes::InitCharacterThemes() {
  characterCustomThemes.clear();
  // Runs over the numbers from 0 up to, but not including, that of none, after the loaded table
  // has been cleared from memory.
  for (int c = 0; c < static_cast<int>(Characters::CharacterType::none); ++c) {
    characterCustomThemes[static_cast<Characters::CharacterType>(c)] = std::vector<CharacterTheme>(2);
  }
  SaveFile();
}

bool CharacterThemes::SaveFile() {
  // With nothing in memory the function stops here, so a table is not overwritten by an empty
  // object.
  if (characterCustomThemes.empty()) return false;
  engine::Json table = engine::Json::object();
  for (const auto& [character, list] : characterCustomThemes) {
    engine::Json outfits = engine::Json::array();
    for (const CharacterTheme& theme : list) outfits.push_back(theme.ToJson());
    // The list is stored as JSON text inside a string, not as a nested array, and each outfit in
    // it is a string too. LoadFile undoes the two layers with ParseNestedText and ApplyText.
    table[std::string(Characters::CharacterTypeNames().NameOf(character))] = engine::DumpJson(outfits);
  }
  return DesignTable::Write("Text/Characters/themes.json", table);
}
