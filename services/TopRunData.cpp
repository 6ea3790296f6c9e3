// Platform services: the player's leaderboard record and its JSON text.
#include "services/TopRunData.h"

#include <limits>

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "profile/GameDataInfo.h"
#include "services/DateManager.h"

namespace {

// Server numbers beyond the int range are held at its ends rather than wrapped.
int ClampedInt(const engine::Json& value, int current) {
  // Only integers are taken: a string, null or even 3.0 leaves the current value, while
  // OxaCloud::ReadInt accepts floats. Unsigned values are compared as such, so 3000000000 gives
  // 2147483647.
  if (value.is_number_integer()) {
    if (value.is_number_unsigned()) {
      const auto v = value.get<std::uint64_t>();
      return v > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                            : static_cast<int>(v);
    }
    const auto v = value.get<std::int64_t>();
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
  }
  return current;
}

}  // namespace

TopRunData::TopRunData(bool generateName) : country(CountryNotSet), weekstring(Constants::StartWeekString) {
  if (!generateName) return;
  // A generator of its own: seeding the game's shared one from the clock would make every run
  // after the profile's creation depend on the time of day.
  engine::Prng random(static_cast<std::uint64_t>(engine::WallClock::UtcNow().Millisecond()));
  // Draws of 1234 and 56 give "Player123456". The seed is only the millisecond part of the clock,
  // so two players can get the same name; it must not serve as an identity.
  const int first = random.Next(1000, 9999);
  const int second = random.Next(10, 99);
  playerName = "Player" + engine::ToText(first) + engine::ToText(second);
}

void TopRunData::ClampPlayerName() {
  // Length is counted in UTF-16 units, not in the bytes of the stored string, so size() would be
  // the wrong measure here.
  if (engine::Utf16Length(playerName) > MaxPlayerNameLength)
    playerName = engine::Utf16Cut(playerName, MaxPlayerNameLength);
}

void TopRunData::ClampPlayerName(std::string_view name) {
  // The text is copied before the old name is replaced, so a view into playerName itself works
  // too.
  playerName = std::string(name);
  ClampPlayerName();
}

std::string TopRunData::ToJson() const {
  // The method is const, so an overlong name is shortened in a copy and the record keeps its own.
  if (engine::Utf16Length(playerName) <= MaxPlayerNameLength) return engine::WriteRecord(*this);
  TopRunData clamped = *this;
  clamped.ClampPlayerName();
  return engine::WriteRecord(clamped);
}

std::string TopRunData::ToUserInfo() {
  // Unlike ToJson, this shortens the stored name itself, without calling Save.
  ClampPlayerName();
  engine::Json info = engine::Json::object();
  info["c"] = country;
  info["w"] = weekstring;
  info["g"] = hasGoldMedal;
  info["s"] = hasSliverMedal;
  info["b"] = hasBronzeMedal;
  info["nick"] = playerName;
  return engine::DumpJson(info);
}

// Each key is read on its own: a missing or mistyped one leaves its field as it was. Save runs for
// any object, even one that changed nothing.
void TopRunData::PopulateFromJson(const engine::Json& info) {
  if (!info.is_object()) return;
  if (const auto it = info.find("c"); it != info.end() && it->is_string()) {
    const std::string& code = it->get_ref<const std::string&>();
    // The not-set mark is accepted besides two letters, so a reply can return the country to
    // unset. The field is written directly, so onCountryChange is not raised.
    if (code == CountryNotSet || IsCountryCode(code)) country = code;
  }
  if (const auto it = info.find("w"); it != info.end() && it->is_string()) weekstring = it->get<std::string>();
  if (const auto it = info.find("g"); it != info.end()) hasGoldMedal = ClampedInt(*it, hasGoldMedal);
  if (const auto it = info.find("s"); it != info.end()) hasSliverMedal = ClampedInt(*it, hasSliverMedal);
  if (const auto it = info.find("b"); it != info.end()) hasBronzeMedal = ClampedInt(*it, hasBronzeMedal);
  if (const auto it = info.find("nick"); it != info.end() && it->is_string())
    ClampPlayerName(it->get_ref<const std::string&>());
  Save();
}

void TopRunData::Save() { GameDataInfo::Instance().TopRunDataHasChanged(); }

TopRunData& TopRunData::Parse(std::string_view json) {
  try {
    ApplyJson(json);
  } catch (const engine::RecordError& e) {
    engine::Log::Warning(std::string("TopRunData: the record does not read (") + e.what() + "); it stays as it was");
  }
  // Runs after a failed read as well, so a record whose country is still unset asks for it either
  // way.
  RequestCountryCode();
  return *this;
}

void TopRunData::ApplyJson(std::string_view json) {
  // A RecordError passes through to the caller; Parse catches it. The name is clamped afterwards
  // because the text may carry one over the limit.
  engine::ApplyRecord(json, *this);
  ClampPlayerName();
}

void TopRunData::RequestCountryCode() {
  // The hook is set by OxaCloud::Instance(); until then nothing is asked and the country stays
  // unset.
  if (country == CountryNotSet && countryLookup) countryLookup(*this);
}

void TopRunData::RequestCountryCodeListener(const std::optional<std::string>& reply) {
  if (!reply || reply->empty()) return;
  const std::optional<engine::Json> json = engine::ParseJson(*reply);
  if (!json || !json->is_object() || json->empty()) return;
  const auto it = json->find("countryCode");
  if (it == json->end() || !it->is_string()) return;
  const std::string& code = it->get_ref<const std::string&>();
  if (!IsCountryCode(code)) {
    engine::Log::Warning("TopRunData: the country lookup answered no country code; it stays " +
                         std::string(CountryNotSet));
    return;
  }
  // Subscribers hear of the new country before the profile is told of the change. Country() does
  // not save, so the call to Save is needed here.
  Country(code);
  Save();
}

bool TopRunData::IsCountryCode(std::string_view text) {
  // The size is in bytes: a single accented letter can also take two in UTF-8, but the letter test
  // below refuses it.
  if (text.size() != 2) return false;
  for (const char c : text)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

void TopRunData::Country(const std::string& value) {
  if (value == country) return;
  // The field is set before the event is raised, so a handler that reads the record sees the new
  // country. Setting the same value again raises nothing.
  country = value;
  onCountryChange.Raise(country);
}
