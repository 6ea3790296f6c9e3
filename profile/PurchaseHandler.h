// Profile, tables and progression: everything bought with soft currency (coins, keys, fragments,
// upgrade tokens): the balance check, the spending report, the payment and the item.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Event.h"
#include "profile/AttributeType.h"
#include "profile/Characters.h"
#include "profile/Helmets.h"
#include "profile/IPurchase.h"
#include "profile/MenuLink.h"
#include "profile/PropType.h"

// A purchase goes through when the balance is at least the price. A short balance opens the
// shortage offer instead; a price the tables cannot give (none, or negative) fails without one.
class PurchaseHandler {
 public:
  using Callback = std::function<void()>;
  using Token = engine::Event<>::Token;

  // Made on first use and kept for the runtime.
  static PurchaseHandler& Instance();

  // A character (outfit 0) or one of its outfits, in the currency of its record; answers the
  // character screen. Something already owned is not sold again.
  void PurchaseCharacter(Characters::CharacterType character, int themeIndex);
  // A hover board of the board table, for coins or keys.
  void PurchaseHelmetTheme(Helmets::HelmType type, IPurchase* requester);
  // `number` hover-board uses at the first price of the hover-board row; the caller adds them.
  void PurchaseHelmet(int number, IPurchase* requester);
  // One unit of a consumable for its row's first price in coins.
  void PurchaseUpgrade(PropType kind, IPurchase* requester);
  // One tier of the shown character's attribute, for upgrade tokens.
  void PurchaseAttribute(AttributeType attribute, IPurchase* requester);
  // The same tier without payment, after a rewarded video; uses one of today's free views.
  void ForcePurchaseAttribute(AttributeType attribute, IPurchase* requester);
  // The key shortage offer for `keys`, whatever the balance.
  void PurchaseKeysIfNeeded(int keys);

  Token AddOnUpgradePurchase(Callback callback) { return onUpgradePurchase.Add(std::move(callback)); }
  void RemoveOnUpgradePurchase(Token token) { onUpgradePurchase.Remove(token); }
  Token AddOnAttributePurchase(Callback callback) { return onAttributePurchase.Add(std::move(callback)); }
  void RemoveOnAttributePurchase(Token token) { onAttributePurchase.Remove(token); }

  // Raised after a consumable was bought, and after an attribute tier was raised.
  engine::Event<> onUpgradePurchase;
  engine::Event<> onAttributePurchase;

 private:
  PurchaseHandler() = default;
  // False, with the failure answered, when the shown character cannot take another tier of the
  // attribute (no such attribute, or at its max).
  bool CanRaise(AttributeType attribute, IPurchase* requester) const;
};
