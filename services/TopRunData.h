// Platform services: the player's identity on the weekly leaderboard (name, country, medals),
// kept in the profile as the record's JSON text.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Json.h"

class TopRunData {
 public:
  static constexpr std::size_t MaxPlayerNameLength = 12;  // characters (UTF-16 code units)
  static constexpr std::string_view CountryNotSet = "NOTSET";

  // An empty record, for reading JSON into.
  TopRunData() = default;
  // A new player's record: "Player" and six random digits, country not yet known, the first week.
  explicit TopRunData(bool generateName);

  // Keeps the first 12 characters of the name.
  void ClampPlayerName();
  void ClampPlayerName(std::string_view name);

  // The record the leaderboard service keeps of the player, as JSON text with the members "c",
  // "w", "g", "s", "b" and "nick" in this order; clamps the name first.
  std::string ToUserInfo();
  // Takes the members of a user-info record that are present (numbers clamped to int, the name
  // clamped, a country only when it is a country code or "NOTSET"), then saves.
  void PopulateFromJson(const engine::Json& info);
  // Tells the profile that its leaderboard record changed (it saves at once).
  void Save();

  // The record's JSON text, with the name clamped.
  std::string ToJson() const;
  // ApplyJson, then asks for the country. A text that does not read is logged and changes
  // nothing: the record comes from the save file, and a damaged one must not cost the profile.
  TopRunData& Parse(std::string_view json);
  // Applies the JSON text onto the record (absent fields keep their values) and clamps the name.
  // Throws engine::RecordError on a malformed text, leaving the record as it was.
  void ApplyJson(std::string_view json);
  // Starts the country lookup while the country is unknown, through countryLookup. Without one
  // the record keeps "NOTSET", and the next load asks again.
  void RequestCountryCode();
  // The cloud client installs its lookup here. It is handed the profile's record; an answer that
  // comes later should reach the record through the profile again, not keep this reference
  // (GameDataInfo::Instance().TopRunData().RequestCountryCodeListener(reply)).
  static inline std::function<void(TopRunData&)> countryLookup;
  // The lookup's answer: a JSON object whose "countryCode" is two ASCII letters sets the country
  // and saves; anything else leaves "NOTSET", so the next load asks again.
  void RequestCountryCodeListener(const std::optional<std::string>& reply);
  // Two ASCII letters: what may become a sprite name, a field of the stored rows and "c".
  static bool IsCountryCode(std::string_view text);

  const std::string& Country() const { return country; }
  // A different value is stored and raises onCountryChange.
  void Country(const std::string& value);

  std::string playerName;
  std::string country;
  std::string weekstring;
  int hasGoldMedal = 0;
  int hasSliverMedal = 0;
  int hasBronzeMedal = 0;
  engine::Event<std::string> onCountryChange;  // not stored

  template <class V>
  void Fields(V& v) {
    v("playerName", playerName);
    v("country", country);
    v("weekstring", weekstring);
    v("hasGoldMedal", hasGoldMedal);
    v("hasSliverMedal", hasSliverMedal);
    v("hasBronzeMedal", hasBronzeMedal);
  }
};
