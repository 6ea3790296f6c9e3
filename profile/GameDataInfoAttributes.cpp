// Profile, tables and progression: the characters' attribute tiers, the upgrade tokens that buy
// them, and the free attribute raises of the day.
#include <algorithm>

#include "engine/Log.h"
#include "engine/Text.h"
#include "profile/GameDataInfo.h"
#include "profile/MenuLink.h"
#include "profile/Saturating.h"
#include "profile/TasksManager.h"

namespace {

// Both attributeFreeViewCount overloads answer with this number on a new UTC day. It replaces the
// old count and is not added to it, so views left over from yesterday do not pile up.
constexpr std::int32_t kFreeViewsPerDay = 2;

// The tier lists are indexed by the enum's own value, so a value outside this range has to be
// turned away before it becomes a position. The test holds only while CM and FP stay the two ends
// of the attributes in the enum.
bool IsAttribute(AttributeType attribute) {
  return attribute >= AttributeType::CM && attribute <= AttributeType::FP;
}

}  // namespace

// This switch and the one in ConvertAttributeTypeToPropType mirror each other: flypack becomes FP
// and FP becomes flypack again. An attribute added to one needs its case in the other, or the way
// back ends in the not-set value.
AttributeType GameDataInfo::ConvertPropTypeToAttributeType(PropType kind) {
  switch (kind) {
    case PropType::flypack: return AttributeType::FP;
    case PropType::coinmagnet: return AttributeType::CM;
    case PropType::doubleMultiplier: return AttributeType::DM;
    case PropType::doubleCoins: return AttributeType::DC;
    default: return AttributeType::NOTSET;
  }
}

PropType GameDataInfo::ConvertAttributeTypeToPropType(AttributeType attribute) {
  switch (attribute) {
    case AttributeType::FP: return PropType::flypack;
    case AttributeType::CM: return PropType::coinmagnet;
    case AttributeType::DM: return PropType::doubleMultiplier;
    case AttributeType::DC: return PropType::doubleCoins;
    default: return PropType::_notset;
  }
}

// Reads without repairing: an unknown character, a value that is no attribute and a list too short
// for the index all give 0. With two saved tiers, index 2 gives 0 here, while FindTiers would
// first fill the list.
std::int32_t GameDataInfo::GetTiersOfCurrentCharacter(Characters::CharacterType character,
                                                      AttributeType attribute) const {
  const std::vector<std::int32_t>* tiers = _characterAttributeTiers.Find(character);
  const auto index = static_cast<std::size_t>(attribute);
  if (!tiers || !IsAttribute(attribute) || index >= tiers->size()) return 0;
  return (*tiers)[index];
}

std::int32_t GameDataInfo::GetTiersOfCurrentShowCharacter(AttributeType attribute) const {
  return GetTiersOfCurrentCharacter(MenuLink::CurrentShowCharacterType(), attribute);
}

// A saved entry shorter than the four attributes (an older or damaged file) is filled with the
// table's minimums, so the missing tiers can be raised like the others.
std::vector<std::int32_t>* GameDataInfo::FindTiers(Characters::CharacterType character) {
  std::vector<std::int32_t>* tiers = _characterAttributeTiers.Find(character);
  // A character without an entry gives null, which the callers test for; no entry is created here.
  // A list that is already long enough goes back untouched.
  if (!tiers || tiers->size() >= static_cast<std::size_t>(Characters::NUMBER_OF_ATTRIBUTES)) return tiers;
  const Characters::Model* model = Characters::TryGetModel(character);
  // Filling starts at the present size, so saved tiers keep their values and positions. With two
  // tiers saved, only indexes 2 and 3 are appended.
  for (std::size_t i = tiers->size(); i < static_cast<std::size_t>(Characters::NUMBER_OF_ATTRIBUTES); ++i) {
    const Characters::CharacterAttribute* row = model ? model->FindAttribute(static_cast<AttributeType>(i)) : nullptr;
    tiers->push_back(row ? row->min : 0);
  }
  return tiers;
}

void GameDataInfo::IncreaseCurrentCharacterAttributeTier(Characters::CharacterType character, AttributeType attribute,
                                                         std::int32_t amount) {
  // The attribute is checked before FindTiers runs, so a wrong one never causes a list to be
  // filled. Both failures end in the same null and the same log line.
  std::vector<std::int32_t>* tiers = IsAttribute(attribute) ? FindTiers(character) : nullptr;
  if (!tiers) {
    engine::Log::Error("Trying to increase player attribute tiers for a non-consumable");
    return;
  }
  // The index is in range because the attribute has passed IsAttribute and FindTiers has brought
  // the list to full length. The reference stays valid since nothing below grows the list.
  std::int32_t& tier = (*tiers)[static_cast<std::size_t>(attribute)];
  // Signed overflow is undefined in C++, hence SaturatingAdd and not a plain sum. The attribute's
  // maximum is not applied here.
  tier = SaturatingAdd(tier, amount);
  _dirty = true;
  // Raised after the tier is stored, so a listener that reads it back gets the new value.
  OnCharacterAttributeTiersChanged.Raise(character, attribute);
}

void GameDataInfo::IncreaseCurrentShowCharacterAttributeTier(AttributeType attribute, std::int32_t amount) {
  IncreaseCurrentCharacterAttributeTier(MenuLink::CurrentShowCharacterType(), attribute, amount);
}

// Overwrites the tier with the value as given, without comparing it to the table's range. An
// unknown character or attribute is ignored without a log line.
void GameDataInfo::SetCurrentCharacterAttributeTier(Characters::CharacterType character, AttributeType attribute,
                                                    std::int32_t value) {
  std::vector<std::int32_t>* tiers = IsAttribute(attribute) ? FindTiers(character) : nullptr;
  if (tiers) (*tiers)[static_cast<std::size_t>(attribute)] = value;
}

// No value means that the table has no such character or attribute, which a plain 0 could not tell
// apart from a real maximum of 0.
std::optional<std::int32_t> GameDataInfo::GetAttributeMaxTier(Characters::CharacterType character,
                                                              AttributeType attribute) {
  const Characters::Model* model = Characters::TryGetModel(character);
  const Characters::CharacterAttribute* row = model ? model->FindAttribute(attribute) : nullptr;
  if (!row) return std::nullopt;
  return row->max;
}

void GameDataInfo::CheckIfCompleteAllAttributesOfACharacter(Characters::CharacterType character) {
  if (!_characterAttributeTiers.Find(character)) return;
  int full = 0;
  for (int i = 0; i < Characters::NUMBER_OF_ATTRIBUTES; ++i) {
    const auto attribute = static_cast<AttributeType>(i);
    const std::optional<std::int32_t> max = GetAttributeMaxTier(character, attribute);
    // A missing table row never counts as full, so it keeps the character from being complete. A
    // tier above the maximum does count.
    if (max && GetTiersOfCurrentCharacter(character, attribute) >= *max) ++full;
  }
  if (full == Characters::NUMBER_OF_ATTRIBUTES) TasksManager::Instance().PlayerDidThis(TaskTarget::CharacterAttributeFull, 1);
}

// The time of day is dropped from the stored instant, so calendar dates are compared and not
// elapsed hours: a view at 23:50 and a look at 00:10 are one day apart. A clock set back gives a
// negative difference, which is no new day.
bool GameDataInfo::IsNewFreeViewDay() const {
  return (engine::WallClock::UtcToday() - _lastAttributerFreeViewDate.Date()).TotalDays() >= 1;
}

std::int32_t GameDataInfo::attributeFreeViewCount() {
  if (IsNewFreeViewDay()) {
    _attributeFreeViewCount = kFreeViewsPerDay;
    // The date has to move together with the count; otherwise the next call would still see a new
    // day and refill the views again.
    _lastAttributerFreeViewDate = engine::WallClock::UtcToday();
  }
  return _attributeFreeViewCount;
}

// Gives the same answer as the other overload but stores nothing, so a const caller sees the
// refill before it has been written.
std::int32_t GameDataInfo::attributeFreeViewCount() const {
  return IsNewFreeViewDay() ? kFreeViewsPerDay : _attributeFreeViewCount;
}

void GameDataInfo::OnAttributeFreeViewFinished() {
  // The count goes through the refilling overload first, so the first view of a new day leaves 1
  // of 2, whatever yesterday left. The floor keeps a surplus call at 0.
  Always(_attributeFreeViewCount, std::max(attributeFreeViewCount() - 1, 0));
}

std::int32_t GameDataInfo::GetAttributeTokenAmount(AttributeType attribute) const {
  const std::int32_t* owned = _attributeTokenTypeAmounts.Find(attribute);
  return owned ? *owned : 0;
}

// A negative amount is accepted and takes tokens away, stopping at 0: 3 owned and -5 leave 0.
// UseAttributeTokens refuses such a shortfall instead. The attribute must already have an entry,
// as none is added here.
void GameDataInfo::IncreaseAttributeTokensAmount(AttributeType attribute, std::int32_t amount) {
  std::int32_t* owned = _attributeTokenTypeAmounts.Find(attribute);
  if (!owned) {
    engine::Log::Error("Trying to increase upgrade Tokens amount for a non-consumable");
    return;
  }
  *owned = std::max(SaturatingAdd(*owned, amount), 0);
  _dirty = true;
  OnAttributeTokensAmountChanged.Raise(attribute);
}

bool GameDataInfo::UseAttributeTokens(AttributeType attribute, std::int32_t amount) {
  std::int32_t* owned = _attributeTokenTypeAmounts.Find(attribute);
  if (!owned) return false;
  // All or nothing: with 3 owned, a request for 5 takes none. A negative amount is refused because
  // subtracting it would add tokens.
  if (amount < 0 || amount > *owned) {
    engine::Log::Warning("GameDataInfo: " + engine::ToText(amount) + " upgrade tokens asked for, " +
                         engine::ToText(*owned) + " owned; nothing taken");
    return false;
  }
  *owned -= amount;
  _dirty = true;
  OnAttributeTokensAmountChanged.Raise(attribute);
  return true;
}

void GameDataInfo::SetAttributeTokenAmount(AttributeType attribute, std::int32_t amount) {
  std::int32_t* owned = _attributeTokenTypeAmounts.Find(attribute);
  if (!owned) return;
  *owned = std::max(amount, 0);
  _dirty = true;
  OnAttributeTokensAmountChanged.Raise(attribute);
}

std::int32_t GameDataInfo::GetAttributeTokenAmountSum() const {
  std::int32_t sum = 0;
  for (const AttributeType attribute : {AttributeType::CM, AttributeType::DC, AttributeType::DM, AttributeType::FP})
    sum = SaturatingAdd(sum, GetAttributeTokenAmount(attribute));
  return sum;
}
