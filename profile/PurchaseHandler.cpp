// Profile, tables and progression: the soft-currency purchases of characters, outfits, hover
// boards, consumables and attribute tiers.
#include "profile/PurchaseHandler.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

#include "core/RuntimeReset.h"
#include "engine/Log.h"
#include "profile/CharacterThemes.h"
#include "profile/GameDataInfo.h"
#include "profile/TasksManager.h"
#include "profile/Upgrades.h"

namespace {

// Sells characters, outfits, hover boards, consumables and attribute tiers. A paid purchase looks
// up the item, refuses what may not be sold or has no price, compares the balance, and only then
// changes the profile and answers success. A refusal returns before any balance is touched, and a
// short balance also opens the shortage offer. Character purchases answer through MenuLink, the
// others through an IPurchase that may be null. Balances and ownership live in the profile; the
// handler itself holds just its two events.
std::unique_ptr<PurchaseHandler> handler;
bool handlerReset = false;

// One of the three currencies a price can be in.
struct Currency {
  enum class Kind { coins, keys, fragments } kind;

  std::int32_t Owned() const {
    const GameDataInfo& profile = GameDataInfo::Instance();
    switch (kind) {
      case Kind::coins: return profile.amountOfCoins();
      case Kind::keys: return profile.amountOfKeys();
      case Kind::fragments: return profile.amountOfFragments();
    }
    // Reached only if kind holds a value outside the enumerators; the switch has no default, so a
    // compiler can warn about a currency added without a case.
    return 0;
  }
  // The spending is reported before the currency is taken.
  void Pay(std::int32_t price) const {
    GameDataInfo& profile = GameDataInfo::Instance();
    // The new balance is written as an absolute value, so the caller must have checked that it
    // covers the price: 500 owned less a price of 120 stores 380.
    const std::int32_t left = Owned() - price;
    switch (kind) {
      case Kind::coins:
        TasksManager::Instance().PlayerDidThis(TaskTarget::SpendCoin, price);
        return profile.amountOfCoins(left);
      case Kind::keys:
        TasksManager::Instance().PlayerDidThis(TaskTarget::SpendKeys, price);
        return profile.amountOfKeys(left);
      case Kind::fragments:
        TasksManager::Instance().PlayerDidThis(TaskTarget::SpendCharacterToken, price);
        return profile.amountOfFragments(left);
    }
  }
  InAppData::DataType Code() const {
    switch (kind) {
      case Kind::coins: return InAppData::DataType::Coin;
      case Kind::keys: return InAppData::DataType::Key;
      case Kind::fragments: return InAppData::DataType::CharacterToken;
    }
    return InAppData::DataType::None;
  }
};

// An empty result means the unlock type is not for sale, and the caller refuses the purchase on
// it. A new unlock type falls into the default and stays unsold until it gets a case here.
std::optional<Currency> CharacterCurrency(Characters::UnlockType type) {
  switch (type) {
    case Characters::UnlockType::fragments: return Currency{Currency::Kind::fragments};
    case Characters::UnlockType::coins: return Currency{Currency::Kind::coins};
    case Characters::UnlockType::keys: return Currency{Currency::Kind::keys};
    default: return std::nullopt;
  }
}

// Boards that are free, always unlocked, hidden or unlocked by an ad have no currency and cannot
// be bought.
std::optional<Currency> HelmetCurrency(Helmets::UnlockType type) {
  switch (type) {
    case Helmets::UnlockType::coins: return Currency{Currency::Kind::coins};
    case Helmets::UnlockType::keys: return Currency{Currency::Kind::keys};
    default: return std::nullopt;
  }
}

void Fail(IPurchase* requester) {
  if (requester) requester->PurchaseFailure();
}

void Succeed(IPurchase* requester) {
  if (requester) requester->PurchaseSuccess();
}

// The price of the row's `tier`, or -1 when the upgrades table has none.
int RowPrice(PropType kind, int tier) {
  // Tiers count from 0, and the tier passed is the one already reached: an attribute at tier 2 is
  // quoted getPrice(2), the cost of reaching tier 3. Goods sold by the unit use tier 0.
  const Upgrade* row = Upgrades::TryGet(kind);
  return row ? row->getPrice(tier) : -1;
}

// A negative price (a row without a price answers -1) would pay the player for buying.
bool IsPrice(std::int64_t price, std::string_view what) {
  // Zero is a valid price: the item is then sold even to an empty balance.
  if (price >= 0) return true;
  engine::Log::Error("PurchaseHandler: " + std::string(what) + " has no price; not sold");
  return false;
}

}  // namespace

PurchaseHandler& PurchaseHandler::Instance() {
  if (!handler) {
    // The constructor is private, so std::make_unique could not call it; a member function can.
    handler.reset(new PurchaseHandler());
    // The reset destroys the handler together with its event listeners, so a reference or token
    // kept from before it must not be used afterwards.
    RuntimeReset::Once(handlerReset, [] { handler.reset(); });
  }
  return *handler;
}

void PurchaseHandler::PurchaseCharacter(Characters::CharacterType character, int themeIndex) {
  GameDataInfo& profile = GameDataInfo::Instance();
  const Characters::Model* model = Characters::TryGetModel(character);
  // Index 0 means the character itself and leaves theme null. Once the check below has passed, a
  // null theme reliably selects the character's own price, unlock type and ownership.
  const CharacterTheme* theme = themeIndex > 0 ? CharacterThemes::GetThemeForCharacter(character, themeIndex) : nullptr;
  // An outfit the table does not have would be sold at the character's price and unlock nothing.
  if (!model || themeIndex < 0 || (themeIndex > 0 && !theme)) {
    engine::Log::Warning("PurchaseHandler: no character " + std::to_string(static_cast<int>(character)) +
                         " with outfit " + std::to_string(themeIndex) + " to buy");
    return MenuLink::CharacterPurchaseFailure();
  }
  const std::int32_t price = theme ? theme->price : model->Price;
  const Characters::UnlockType unlockType = theme ? theme->unlockType : model->unlockType;
  const std::optional<Currency> currency = CharacterCurrency(unlockType);
  if (!currency) {
    engine::Log::Warning("Cannot buy player with unlocktype: " +
                         std::string(Characters::UnlockTypeNames().NameOf(unlockType)));
    return MenuLink::CharacterPurchaseFailure();
  }
  // Characters and outfits are recorded as owned separately, so owning the character does not
  // block buying its outfit. This runs before the balance check, so an owned item never opens the
  // shortage offer.
  const bool owned = theme ? profile.IsThemeUnlockedForCharacter(character, themeIndex)
                           : profile.IsCharacterTypeUnlock(character);
  if (owned) {
    engine::Log::Warning("PurchaseHandler: " + model->name + " (outfit " + std::to_string(themeIndex) +
                         ") is owned already; not sold again");
    return MenuLink::CharacterPurchaseFailure();
  }
  if (!IsPrice(price, model->name)) return MenuLink::CharacterPurchaseFailure();

  // Read once, so the offer shows the same figure that failed the check: with 80 owned and a price
  // of 100 it gets 100 and 80. A balance equal to the price is enough.
  const std::int32_t balance = currency->Owned();
  if (balance < price) {
    MenuLink::SetupNativePopup(price, balance, currency->Code());
    return MenuLink::CharacterPurchaseFailure();
  }
  currency->Pay(price);
  if (theme) {
    profile.UnlockCharacterTheme(character, themeIndex);
  } else {
    // The full price is handed over in one go. Only a new character counts towards the
    // HaveCharacters task; an outfit does not.
    profile.CollectCharacterPrice(character, price);
    TasksManager::Instance().PlayerDidThis(TaskTarget::HaveCharacters, 1);
  }
  MenuLink::CharacterPurchaseSuccessful(character, themeIndex, true);
}

void PurchaseHandler::PurchaseHelmetTheme(Helmets::HelmType type, IPurchase* requester) {
  GameDataInfo& profile = GameDataInfo::Instance();
  const Helmets::Helm* helm = Helmets::TryGetHelm(type);
  if (!helm) {
    engine::Log::Warning("PurchaseHandler: no hover board " + std::to_string(static_cast<int>(type)) + " to buy");
    return Fail(requester);
  }
  const std::optional<Currency> currency = HelmetCurrency(helm->unlockType);
  if (!currency) {
    engine::Log::Warning("Cannot buy helmet with unlocktype: " +
                         std::string(Helmets::UnlockTypeNames().NameOf(helm->unlockType)));
    return Fail(requester);
  }
  // A board may have no entry at all or an entry holding false; both mean it is not owned yet.
  const bool* unlocked = profile.helmetUnlockStatus().Find(type);
  if (unlocked && *unlocked) {
    engine::Log::Warning("PurchaseHandler: the hover board " + helm->name + " is owned already; not sold again");
    return Fail(requester);
  }
  if (!IsPrice(helm->price, helm->name)) return Fail(requester);
  const std::int32_t balance = currency->Owned();
  if (balance < helm->price) {
    MenuLink::SetupNativePopup(helm->price, balance, currency->Code());
    return Fail(requester);
  }
  currency->Pay(helm->price);
  profile.UnlockHelmet(type);
  Succeed(requester);
}

void PurchaseHandler::PurchaseHelmet(int number, IPurchase* requester) {
  const int unitPrice = RowPrice(PropType::helmet, 0);
  if (number < 1 || !IsPrice(unitPrice, "the hover board")) return Fail(requester);
  // The product is formed in 64 bits and capped: a unit price of 300 times 10,000,000 is
  // 3,000,000,000, which would overflow 32 bits, so the cost becomes 2,147,483,647.
  const auto cost = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{unitPrice} * number, INT32_MAX));
  const Currency coins{Currency::Kind::coins};
  const std::int32_t balance = coins.Owned();
  if (balance < cost) {
    // The failure is answered before the offer opens here, while the other purchases open the
    // offer first.
    Fail(requester);
    return MenuLink::SetupNativePopup(cost, balance, InAppData::DataType::Coin);
  }
  coins.Pay(cost);
  Succeed(requester);
}

void PurchaseHandler::PurchaseUpgrade(PropType kind, IPurchase* requester) {
  GameDataInfo& profile = GameDataInfo::Instance();
  const std::string name(PropTypeNames().NameOf(kind));
  // Coins taken for something the profile cannot hold would buy nothing.
  if (!GameDataInfo::IsConsumable(kind)) {
    engine::Log::Error("PurchaseHandler: " + name + " is not sold by the unit");
    return Fail(requester);
  }
  // Checked ahead of price and balance, so a full holder neither costs coins nor opens an offer.
  if (kind == PropType::sliverChest && !profile.HasRoomForSliverChest()) {
    engine::Log::Warning("PurchaseHandler: the silver-chest holder is full; no chest sold");
    return Fail(requester);
  }
  const int price = RowPrice(kind, 0);
  if (!IsPrice(price, name)) return Fail(requester);
  const Currency coins{Currency::Kind::coins};
  const std::int32_t balance = coins.Owned();
  if (balance < price) {
    MenuLink::SetupNativePopup(price, balance, InAppData::DataType::Coin);
    return Fail(requester);
  }
  profile.IncreaseUpgradeAmount(kind, 1);
  coins.Pay(price);
  Succeed(requester);
  // Raised after the unit, the payment and the requester's answer, so listeners read the settled
  // count and balance.
  onUpgradePurchase.Raise();
}

bool PurchaseHandler::CanRaise(AttributeType attribute, IPurchase* requester) const {
  const Characters::CharacterType character = MenuLink::CurrentShowCharacterType();
  const GameDataInfo& profile = GameDataInfo::Instance();
  const std::optional<std::int32_t> max = GameDataInfo::GetAttributeMaxTier(character, attribute);
  // Both are needed: the character must have a tier record, and the attribute a maximum, which is
  // dereferenced further down.
  if (!profile.characterAttributeTiers().Find(character) || !max) {
    engine::Log::Warning("PurchaseHandler: the character " + std::to_string(static_cast<int>(character)) +
                         " has no attribute " + std::to_string(static_cast<int>(attribute)));
    Fail(requester);
    return false;
  }
  // With a maximum of 6, tier 5 may still rise and tier 6 is refused.
  if (profile.GetTiersOfCurrentCharacter(character, attribute) >= *max) {
    engine::Log::Warning("PurchaseHandler: the attribute is at its highest tier already");
    Fail(requester);
    return false;
  }
  return true;
}

void PurchaseHandler::PurchaseAttribute(AttributeType attribute, IPurchase* requester) {
  // CanRaise has already answered the failure; answering again here would break the rule of one
  // answer for each purchase.
  if (!CanRaise(attribute, requester)) return;
  GameDataInfo& profile = GameDataInfo::Instance();
  const int tier = profile.GetTiersOfCurrentShowCharacter(attribute);
  // Attribute prices sit in the upgrades row of the matching power-up, so the attribute is
  // converted to that kind first.
  const int price = RowPrice(GameDataInfo::ConvertAttributeTypeToPropType(attribute), tier);
  if (!IsPrice(price, "the next attribute tier")) return Fail(requester);
  // Tokens are counted for each attribute separately; those of another attribute do not help to
  // pay.
  const std::int32_t balance = profile.GetAttributeTokenAmount(attribute);
  if (balance < price) {
    MenuLink::SetupNativePopup(price, balance, InAppData::DataType::UpgradeToken);
    return Fail(requester);
  }
  profile.IncreaseCurrentShowCharacterAttributeTier(attribute, 1);
  TasksManager::Instance().PlayerDidThis(TaskTarget::SpendUpgradeToken, price);
  profile.UseAttributeTokens(attribute, price);
  // Must follow the raise, so that the tier just bought counts towards completing the character.
  profile.CheckIfCompleteAllAttributesOfACharacter(MenuLink::CurrentShowCharacterType());
  Succeed(requester);
  onAttributePurchase.Raise();
}

void PurchaseHandler::ForcePurchaseAttribute(AttributeType attribute, IPurchase* requester) {
  if (!CanRaise(attribute, requester)) return;
  GameDataInfo& profile = GameDataInfo::Instance();
  // No price is looked up and no tokens are spent or reported, but the limits in CanRaise still
  // hold.
  profile.IncreaseCurrentShowCharacterAttributeTier(attribute, 1);
  profile.CheckIfCompleteAllAttributesOfACharacter(MenuLink::CurrentShowCharacterType());
  profile.OnAttributeFreeViewFinished();
  Succeed(requester);
  onAttributePurchase.Raise();
}

void PurchaseHandler::PurchaseKeysIfNeeded(int keys) {
  // Nothing is compared or answered here; the offer simply receives the wanted and the owned
  // number of keys.
  MenuLink::SetupNativePopup(keys, GameDataInfo::Instance().amountOfKeys(), InAppData::DataType::Key);
}
