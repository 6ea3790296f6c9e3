// Run core: the developer panel: its layout, the number fields bound to the profile, and the
// character grid whose choice selects the tier rows.
#include "core/DebugData.h"

#include <array>
#include <cctype>
#include <charconv>
#include <string>

#include "core/SceneInstance.h"
#include "engine/Gui.h"
#include "profile/AttributeType.h"
#include "profile/Characters.h"
#include "profile/GameDataInfo.h"

namespace {

SceneInstance<DebugData> instance;

using engine::Rect;

constexpr engine::Color kPanelColour{1, 0, 0, 1};

// A row of the panel that binds one attribute: its caption and where its label and field stand.
struct AttributeRow {
  AttributeType attribute;
  std::string_view caption;
  Rect label;
  Rect field;
};

constexpr std::array<AttributeRow, 4> kTokenRows = {{
    {AttributeType::CM, "CM", {50, 120, 50, 20}, {100, 120, 50, 20}},
    {AttributeType::DC, "DC", {200, 120, 50, 20}, {250, 120, 50, 20}},
    {AttributeType::DM, "DM", {50, 145, 50, 20}, {100, 145, 50, 20}},
    {AttributeType::FP, "FP", {200, 145, 50, 20}, {250, 145, 50, 20}},
}};

constexpr std::array<AttributeRow, 4> kTierRows = {{
    {AttributeType::CM, "CM", {50, 270, 50, 20}, {100, 270, 50, 20}},
    {AttributeType::DC, "DC", {200, 270, 50, 20}, {250, 270, 50, 20}},
    {AttributeType::DM, "DM", {50, 295, 50, 20}, {100, 295, 50, 20}},
    {AttributeType::FP, "FP", {200, 295, 50, 20}, {250, 295, 50, 20}},
}};

constexpr Rect kCharacterGrid{20, 180, 400, 80};
constexpr int kGridColumns = 4;
constexpr int kCharacterCount = static_cast<int>(Characters::CharacterType::none) + 1;

// The grid's captions: every character name in number order, "none" last.
const std::array<std::string_view, kCharacterCount>& CharacterCaptions() {
  static const std::array<std::string_view, kCharacterCount> captions = [] {
    std::array<std::string_view, kCharacterCount> names{};
    for (int i = 0; i < kCharacterCount; ++i)
      names[static_cast<std::size_t>(i)] =
          Characters::CharacterTypeNames().NameOf(static_cast<Characters::CharacterType>(i));
    return names;
  }();
  return captions;
}

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

DebugData* DebugData::Instance() { return instance.Get(); }

std::int32_t DebugData::StringParseToInt(std::string_view str, std::int32_t def) {
  while (!str.empty() && IsBlank(str.front())) str.remove_prefix(1);
  while (!str.empty() && IsBlank(str.back())) str.remove_suffix(1);
  // from_chars takes a minus but no plus.
  if (str.size() > 1 && str.front() == '+' && str[1] != '-') str.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(str.data(), str.data() + str.size(), value);
  if (str.empty() || error != std::errc() || end != str.data() + str.size()) return def;
  return value;
}

void DebugData::OnEnabled() { Characters::LoadFile(); }

std::int32_t DebugData::BoundField(const Rect& label, std::string_view caption, const Rect& field,
                                   std::int32_t current) {
  engine::Gui::Label(label, caption);
  // Decimal text of an int32 fits the buffer and a string's inline room: a pass allocates nothing.
  char digits[16];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, current);
  const std::string text = engine::Gui::TextField(field, std::string_view(digits, static_cast<std::size_t>(end - digits)));
  return StringParseToInt(text, current);
}

void DebugData::OnGui() {
  GameDataInfo& profile = GameDataInfo::Instance();
  const engine::Color previous = engine::Gui::color();
  engine::Gui::setColor(kPanelColour);

  // A value is written back only when the field holds another one: the setters mark the profile
  // changed and raise their events, which an open panel must not do in every frame.
  auto write = [](std::int32_t current, std::int32_t value, auto&& set) {
    if (value != current) set(value);
  };

  engine::Gui::Label({20, 20, 100, 20}, "SetDatas");
  const std::int32_t coins = profile.amountOfCoins();
  write(coins, BoundField({20, 40, 40, 20}, "Coins:", {60, 40, 60, 20}, coins),
        [&](std::int32_t v) { profile.amountOfCoins(v); });
  // The label is narrowed to end where its field begins.
  const std::int32_t keys = profile.amountOfKeys();
  write(keys, BoundField({150, 40, 50, 20}, "Gems:", {200, 40, 60, 20}, keys),
        [&](std::int32_t v) { profile.amountOfKeys(v); });
  const std::int32_t fragments = profile.amountOfFragments();
  write(fragments, BoundField({20, 60, 150, 20}, "characterTokensAmount:", {200, 60, 60, 20}, fragments),
        [&](std::int32_t v) { profile.amountOfFragments(v); });
  const std::int32_t collected = profile.coinsCollectByRun();
  write(collected, BoundField({20, 80, 150, 20}, "CollectCoinsByRun:", {200, 80, 60, 20}, collected),
        [&](std::int32_t v) { profile.coinsCollectByRun(v); });

  engine::Gui::Label({20, 100, 100, 20}, "AttributeTokenAmount");
  for (const AttributeRow& row : kTokenRows) {
    const std::int32_t tokens = profile.GetAttributeTokenAmount(row.attribute);
    write(tokens, BoundField(row.label, row.caption, row.field, tokens),
          [&](std::int32_t v) { profile.SetAttributeTokenAmount(row.attribute, v); });
  }

  engine::Gui::Label({20, 160, 200, 20}, "CharacterAttributeTier");
  const auto& captions = CharacterCaptions();
  id = engine::Gui::SelectionGrid(kCharacterGrid, id, std::span<const std::string_view>(captions), kGridColumns);
  if (id != static_cast<std::int32_t>(Characters::CharacterType::none)) DrawTiers();

  engine::Gui::setColor(previous);
}

void DebugData::DrawTiers() {
  GameDataInfo& profile = GameDataInfo::Instance();
  const auto character = static_cast<Characters::CharacterType>(id);
  for (const AttributeRow& row : kTierRows) {
    const std::int32_t tier = profile.GetTiersOfCurrentCharacter(character, row.attribute);
    const std::int32_t value = BoundField(row.label, row.caption, row.field, tier);
    if (value != tier) profile.SetCurrentCharacterAttributeTier(character, row.attribute, value);
  }
}
