// Profile, tables and progression: the outfits of every character, loaded once at launch;
// outfit 0 is the character's own look, always owned, and has no record.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "engine/Math.h"
#include "profile/Characters.h"

// One outfit.
struct CharacterTheme {
  std::int32_t price = 0;
  Characters::UnlockType unlockType = Characters::UnlockType::free;
  engine::Color32 buttonBgColor;
  engine::Color32 buttonIconColor;
  std::string unlockDescription;
  std::string title;
  std::string description;
  std::int32_t uiPriority = 0;

  // Throws engine::RecordError on a malformed text.
  static CharacterTheme Parse(std::string_view text);
  std::string ToJson() const;

  // "r,g,b,a"; a text of fewer than four parts gives all bytes 0, a part that is no byte gives 0.
  static std::string Color32ToString(engine::Color32 color);
  static engine::Color32 StringToColor32(std::string_view text);

  template <class V>
  void Fields(V& v) {
    v("price", price);
    v("unlockType", unlockType);
    v("buttonBgColor", buttonBgColor);
    v("buttonIconColor", buttonIconColor);
    v("unlockDescription", unlockDescription);
    v("title", title);
    v("description", description);
    v("uiPriority", uiPriority);
  }
};

class CharacterThemes {
 public:
  static inline std::map<Characters::CharacterType, std::vector<CharacterTheme>> characterCustomThemes;

  static constexpr std::string_view path = "TExt/Characters/themes";

  static bool LoadFile();
  // The character's outfit list, or none.
  static const std::vector<CharacterTheme>* TryGetCustomThemesForChar(Characters::CharacterType character);
  // Outfit `index` (1 and up) of the character, or none: index 0, an index beyond its list, or a
  // character without outfits.
  static const CharacterTheme* GetThemeForCharacter(Characters::CharacterType character, int index);
  // How many outfits besides the default one the character has.
  static int GetThemeCount(Characters::CharacterType character);

  // Authoring tools only: two default outfits per character, and the writer of the table.
  static void InitCharacterThemes();
  static bool SaveFile();
};
