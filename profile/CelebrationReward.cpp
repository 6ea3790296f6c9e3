// Profile, tables and progression: the pending reward's text form.
#include "profile/CelebrationReward.h"

#include <optional>
#include <vector>

#include "engine/Text.h"
#include "profile/EnumText.h"

// Converts a pending reward to one line of comma-separated text and back. The text carries no
// field names, so ToString and PopulateFromString must go through the same fields in the same
// order; a field added to one has to be added to the other and to FieldCount. Enumerations pass
// through the name tables, which makes those names part of the stored form: after a rename, a text
// holding the old name no longer parses. Reading works on a copy, which replaces the record only
// when every field was understood.
const engine::EnumTable<CelebrationRewardType>& CelebrationRewardTypeNames() {
  static const engine::EnumTable<CelebrationRewardType> names{
      {CelebrationRewardType::coins, "coins"},
      {CelebrationRewardType::keys, "keys"},
      {CelebrationRewardType::AttributeToken, "AttributeToken"},
      {CelebrationRewardType::powerup, "powerup"},
      {CelebrationRewardType::fragment, "fragment"},
      {CelebrationRewardType::_notset, "_notset"},
      {CelebrationRewardType::character, "character"},
      {CelebrationRewardType::helmet, "helmet"},
      {CelebrationRewardType::highscore, "highscore"},
  };
  return names;
}

const engine::EnumTable<CelebrationRewardOrigin>& CelebrationRewardOriginNames() {
  static const engine::EnumTable<CelebrationRewardOrigin> names{
      {CelebrationRewardOrigin::Notset, "Notset"},
      {CelebrationRewardOrigin::CharacterUnlock, "CharacterUnlock"},
      {CelebrationRewardOrigin::HelmetUnlock, "HelmetUnlock"},
      {CelebrationRewardOrigin::NewHighScore, "NewHighScore"},
  };
  return names;
}

namespace {

// Reads the fields one after the other; the first that does not parse spoils the whole record.
class FieldReader {
 public:
  // Only a reference to the parts is kept, so the vector has to outlive the reader.
  explicit FieldReader(const std::vector<std::string>& parts) : parts_(parts) {}
  bool ok() const { return ok_; }

  template <class E>
  void Enum(E& field, const engine::EnumTable<E>& names) {
    const std::optional<E> value = names.Parse(Next());
    Store(field, value);
  }
  void Int(std::int32_t& field) { Store(field, engine::ParseInt32(Next())); }
  void Long(std::int64_t& field) { Store(field, engine::ParseInt64(Next())); }

 private:
  // Each call uses up one part whether or not it parses, which keeps the later fields aligned.
  // There must be at least as many parts as reads; PopulateFromString makes sure of that with its
  // FieldCount test before it creates the reader.
  const std::string& Next() { return parts_[next_++]; }
  template <class T>
  void Store(T& field, const std::optional<T>& value) {
    // A value that fails to parse leaves the field untouched and clears ok_, which is not set
    // again, so a single check after the last field covers them all.
    if (value) {
      field = *value;
    } else {
      ok_ = false;
    }
  }

  const std::vector<std::string>& parts_;
  std::size_t next_ = 0;
  bool ok_ = true;
};

}  // namespace

// A newly made record starts with "Notset,coins,0," and ends with "1,0,0," for rank, score and
// Uid.
std::string CelebrationReward::ToString() const {
  std::string text;
  auto field = [&text](const std::string& part) {
    text += part;
    text += ',';
  };
  field(EnumToText(CelebrationRewardOriginNames(), CelebrationRewardOrigin));
  field(EnumToText(CelebrationRewardTypeNames(), rewardType));
  field(engine::ToText(amount));
  field(EnumToText(Characters::CharacterTypeNames(), characterType));
  field(engine::ToText(characterThemeIndex));
  field(EnumToText(Helmets::HelmTypeNames(), helmType));
  field(EnumToText(Helmet::HelmAbilityNames(), helmPower));
  field(EnumToText(PropTypeNames(), powerupType));
  field(EnumToText(AttributeTypeNames(), attributeTokenType));
  field(engine::ToText(rank));
  field(engine::ToText(score));
  field(engine::ToText(Uid));
  return text;
}

bool CelebrationReward::PopulateFromString(std::string_view text) {
  ResetToDefaultValues();
  const std::vector<std::string> parts = engine::Split(text, ",");
  // The test is a minimum, so anything after the twelfth part, such as an empty piece left by the
  // closing comma, is ignored.
  if (parts.size() < static_cast<std::size_t>(FieldCount)) return true;

  // The copy starts from the reset values. If the amount reads "x", the copy is thrown away and
  // the record stays reset; its content from before the call is gone either way.
  CelebrationReward read = *this;
  FieldReader reader(parts);
  reader.Enum(read.CelebrationRewardOrigin, CelebrationRewardOriginNames());
  reader.Enum(read.rewardType, CelebrationRewardTypeNames());
  reader.Int(read.amount);
  reader.Enum(read.characterType, Characters::CharacterTypeNames());
  reader.Int(read.characterThemeIndex);
  reader.Enum(read.helmType, Helmets::HelmTypeNames());
  reader.Enum(read.helmPower, Helmet::HelmAbilityNames());
  reader.Enum(read.powerupType, PropTypeNames());
  reader.Enum(read.attributeTokenType, AttributeTypeNames());
  reader.Int(read.rank);
  reader.Int(read.score);
  reader.Long(read.Uid);
  if (!reader.ok()) return false;
  *this = read;
  return true;
}

// These values differ from the member initializers: the reward type becomes _notset instead of
// coins, the helmet normal instead of notset, the power-up _notset instead of flypack and the
// token NOTSET instead of CM. A reset record therefore does not compare equal to a newly made one.
void CelebrationReward::ResetToDefaultValues() {
  // The member has the same name as its enumeration and hides it inside the struct, so the type is
  // reached through the leading "::".
  CelebrationRewardOrigin = ::CelebrationRewardOrigin::Notset;
  rewardType = CelebrationRewardType::_notset;
  amount = 0;
  characterType = Characters::CharacterType::vunto;
  characterThemeIndex = 0;
  helmType = Helmets::HelmType::normal;
  helmPower = Helmet::HelmAbility::None;
  powerupType = PropType::_notset;
  attributeTokenType = AttributeType::NOTSET;
  rank = 1;
  score = 0;
  Uid = 0;
}
