// Platform services: the player's leaderboard record and its JSON text.
#include "services/TopRunData.h"

#include "engine/DateTime.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "engine/Text.h"

TopRunData::TopRunData(bool generateName) : country(CountryNotSet), weekstring("201833") {
  if (!generateName) return;
  // A generator of its own: seeding the game's shared one from the clock would make every run
  // after the profile's creation depend on the time of day.
  engine::Prng random(static_cast<std::uint64_t>(engine::WallClock::UtcNow().Millisecond()));
  const int first = random.Next(1000, 9999);
  const int second = random.Next(10, 99);
  playerName = "Player" + engine::ToText(first) + engine::ToText(second);
}

void TopRunData::ClampPlayerName() {
  if (engine::Utf16Length(playerName) > MaxPlayerNameLength)
    playerName = engine::Utf16Cut(playerName, MaxPlayerNameLength);
}

void TopRunData::ClampPlayerName(std::string_view name) {
  playerName = std::string(name);
  ClampPlayerName();
}

std::string TopRunData::ToJson() const {
  if (engine::Utf16Length(playerName) <= MaxPlayerNameLength) return engine::WriteRecord(*this);
  TopRunData clamped = *this;
  clamped.ClampPlayerName();
  return engine::WriteRecord(clamped);
}

TopRunData& TopRunData::Parse(std::string_view json) {
  ApplyJson(json);
  RequestCountryCode();
  return *this;
}

void TopRunData::ApplyJson(std::string_view json) {
  engine::ApplyRecord(json, *this);
  ClampPlayerName();
}

void TopRunData::RequestCountryCode() {
  if (country == CountryNotSet && countryLookup) countryLookup(*this);
}

void TopRunData::Country(const std::string& value) {
  if (value == country) return;
  country = value;
  onCountryChange.Raise(country);
}
