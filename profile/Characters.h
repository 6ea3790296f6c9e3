// Profile, tables and progression: the roster of playable characters, loaded once at launch from
// "Text/Characters/data"; what the player owns of it lives in the profile.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "profile/AttributeType.h"

class Characters {
 public:
  // The names are the keys of the character and outfit tables; per-character arrays of the profile
  // are indexed by the number.
  enum class CharacterType : std::int32_t {
    vunto = 0,
    pelsa = 1,
    dravo = 2,
    kemor = 3,
    oru = 4,
    bexa = 5,
    haltim = 6,
    gorwen = 7,
    quembar = 8,
    none = 9,
  };

  // How a character or an outfit is obtained.
  enum class UnlockType : std::int32_t {
    free = 0,
    fragments = 1,
    coins = 2,
    keys = 3,
    ad = 4,  // by watching rewarded videos
  };

  enum class CharacterAbility : std::int32_t {
    AutoRevive = 0,  // the die sequence revives the character by itself
    None = 1,
  };

  // One upgradable attribute of a character: the tiers it runs between.
  struct CharacterAttribute {
    AttributeType type = AttributeType::NOTSET;
    std::int32_t min = 0;
    std::int32_t max = 0;
    std::string decription;
    std::string icon;
    std::string iconInBtnIcon;

    template <class V>
    void Fields(V& v) {
      v("type", type);
      v("min", min);
      v("max", max);
      v("decription", decription);
      v("icon", icon);
      v("iconInBtnIcon", iconInBtnIcon);
    }
  };

  static constexpr int NUMBER_OF_ATTRIBUTES = 4;

  // One character of the roster.
  struct Model {
    std::string name;
    std::string modelName;
    std::int32_t Price = 0;  // in the currency of unlockType
    UnlockType unlockType = UnlockType::free;
    std::array<CharacterAttribute, NUMBER_OF_ATTRIBUTES> attributes{};
    // A record that says nothing about it must not revive for free.
    CharacterAbility ability = CharacterAbility::None;
    std::int32_t reviveCount = 0;

    // The attribute entry of that type, or none.
    const CharacterAttribute* FindAttribute(AttributeType type) const;

    // Throws engine::RecordError on a malformed text.
    static Model Parse(std::string_view text);
    std::string ToJson() const;

    template <class V>
    void Fields(V& v) {
      v("name", name);
      v("modelName", modelName);
      v("Price", Price);
      v("unlockType", unlockType);
      v("attributes", attributes);
      v("ability", ability);
      v("reviveCount", reviveCount);
    }
  };

  static inline std::map<CharacterType, Model> characterData;
  // The roster in table order: the display order of the character screen.
  static inline std::vector<CharacterType> characterOrder;

  static constexpr std::string_view path = "Text/Characters/data";

  static bool LoadFile();
  // One more than the largest character type in the table: per-character arrays are indexed by
  // type, so a table with gaps still needs room for its last character.
  static int GetCharacterCount();
  static const Model* TryGetModel(CharacterType type);

  static const engine::EnumTable<CharacterType>& CharacterTypeNames();
  static const engine::EnumTable<UnlockType>& UnlockTypeNames();
  static const engine::EnumTable<CharacterAbility>& CharacterAbilityNames();

  // Authoring tools only: a default roster, and the writer of the table into the resources.
  static void InitCharacterData();
  static bool SaveFile();
};
