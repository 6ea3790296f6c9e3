// Profile tests: soft-currency purchases: the balance test, the spending reports, the answer
// given once before the call returns, the shortage offer and its order against the answer, and
// the purchases refused before any payment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "profile/CharacterThemes.h"
#include "profile/GameDataInfo.h"
#include "profile/PurchaseHandler.h"
#include "tests/profile/ProgressionFixture.h"

namespace {

using Type = Characters::CharacterType;
using Unlock = Characters::UnlockType;
using Code = InAppData::DataType;

// Sells characters, outfits, boards, consumables and attribute tiers to a profile with a chosen
// balance, then checks what was paid, gained and announced. Character purchases answer through the
// MenuLink hooks and the rest through an IPurchase. Both write to the same event list as the
// shortage offer, which is how a test sees whether the offer or the answer came first. Events
// empties that list on each look, while Shortages and Reported keep adding up over the whole test.
// Prices come from the tables the base fixture installs, so the base SetUp has to run before a
// test changes them.
class PurchaseHandlerTest : public profiletest::ProgressionTest {
 protected:
  struct Answer : IPurchase {
    explicit Answer(std::vector<std::string>& log) : events(log) {}
    void PurchaseFailure() override { events.push_back("failure"); }
    void PurchaseSuccess() override { events.push_back("success"); }
    std::vector<std::string>& events;
  };

  void SetUp() override {
    ProgressionTest::SetUp();
    // Called for its side effect: the first call installs the hook that records shortage offers.
    // Without it, offers opened before a test first reads Shortages would be missed.
    Shortages();
    // The text is the character's number, a slash and the outfit, with "!" when the purchase is to
    // be celebrated: kemor in its basic look gives "bought 3/0!".
    MenuLink::hooks().CharacterPurchaseSuccessful = [this](Type c, int outfit, bool celebrate) {
      events_.push_back("bought " + std::to_string(int(c)) + "/" + std::to_string(outfit) + (celebrate ? "!" : ""));
    };
    // Uses the same word as Answer, so refusals read alike whichever way they are reported.
    MenuLink::hooks().CharacterPurchaseFailure = [this] { events_.push_back("failure"); };
  }

  // The events since the last look.
  std::vector<std::string> Events() { return std::exchange(events_, {}); }
  // Edits the test roster in place; the base TearDown restores the original.
  static void Sell(Type character, Unlock how, int price) {
    Characters::characterData[character].unlockType = how;
    Characters::characterData[character].Price = price;
  }
  static CharacterTheme Outfit(Unlock how, int price) {
    CharacterTheme theme;
    theme.unlockType = how;
    theme.price = price;
    return theme;
  }
  // Replaces the whole row for the type. SetUp leaves the board table empty, so a board not added
  // here has no row at all.
  static void Board(Helmets::HelmType type, Helmets::UnlockType how, int price) {
    Helmets::Helm helm;
    helm.name = "board";
    helm.unlockType = how;
    helm.price = price;
    Helmets::helmData[type] = helm;
  }

  PurchaseHandler& Shop() { return PurchaseHandler::Instance(); }
  // Keeps a reference to events_, which lives in the base class and is therefore constructed
  // before this member and destroyed after it.
  Answer answer{events_};
  using Events_ = std::vector<std::string>;
};

TEST_F(PurchaseHandlerTest, ACharacterCostingExactlyTheBalanceIsBought) {
  GameDataInfo& p = Profile();
  Sell(Type::kemor, Unlock::coins, 300);
  // Price and balance are equal, so a test for "more than the price" instead of "at least" would
  // refuse the sale.
  p.amountOfCoins(300);
  Shop().PurchaseCharacter(Type::kemor, 0);
  EXPECT_EQ(Events(), Events_{"bought 3/0!"});
  EXPECT_EQ(p.amountOfCoins(), 0);
  EXPECT_TRUE(p.IsCharacterTypeUnlock(Type::kemor));
  EXPECT_EQ(Reported(TaskTarget::SpendCoin), 300);
  EXPECT_EQ(Reported(TaskTarget::HaveCharacters), 1);
  EXPECT_TRUE(Shortages().empty());

  // Owned now: not sold again.
  p.amountOfCoins(300);
  // The balance covers the price again, so ownership is the only thing left to refuse on.
  Shop().PurchaseCharacter(Type::kemor, 0);
  EXPECT_EQ(Events(), Events_{"failure"});
  EXPECT_EQ(p.amountOfCoins(), 300);
}

TEST_F(PurchaseHandlerTest, AnOutfitIsBoughtInItsOwnCurrencyWithoutPayingTowardsTheCharacter) {
  GameDataInfo& p = Profile();
  Sell(Type::oru, Unlock::coins, 8000);
  CharacterThemes::characterCustomThemes[Type::oru] = {Outfit(Unlock::keys, 9), Outfit(Unlock::fragments, 50)};
  p.amountOfFragments(60);
  // Outfit numbers start at 1, with 0 for the basic look. Number 2 is the second entry, 50
  // fragments, and leaves 10 of the 60.
  Shop().PurchaseCharacter(Type::oru, 2);
  EXPECT_EQ(Events(), Events_{"bought 4/2!"});
  EXPECT_EQ(p.amountOfFragments(), 10);
  EXPECT_TRUE(p.IsThemeUnlockedForCharacter(Type::oru, 2));
  EXPECT_FALSE(p.IsThemeUnlockedForCharacter(Type::oru, 1));
  // The fragments paid for the outfit do not count as tokens collected for the character, and
  // buying an outfit does not report a new character either.
  EXPECT_EQ(p.GetCollectedAmount(Type::oru), 0);
  EXPECT_EQ(Reported(TaskTarget::SpendCharacterToken), 50);
  EXPECT_EQ(Reported(TaskTarget::HaveCharacters), 0);

  // An outfit the table does not have is not sold at the character's price.
  p.amountOfCoins(9000);
  // The table has two outfits, so 3 is out of range. The 9000 coins would cover the character's
  // own 8000, so falling back to that price would show up as a sale.
  Shop().PurchaseCharacter(Type::oru, 3);
  EXPECT_EQ(Events(), Events_{"failure"});
  EXPECT_EQ(p.amountOfCoins(), 9000);
}

TEST_F(PurchaseHandlerTest, ACharacterForVideosCannotBeBoughtAndOpensNoOffer) {
  Sell(Type::pelsa, Unlock::ad, 6);
  // Far more keys than the price of 6, so the refusal comes from the unlock type and not from a
  // short balance.
  Profile().amountOfKeys(100);
  Shop().PurchaseCharacter(Type::pelsa, 0);
  EXPECT_EQ(Events(), Events_{"failure"});
  EXPECT_TRUE(Logged("Cannot buy player with unlocktype: ad", engine::LogLevel::Warning));
  EXPECT_TRUE(Shortages().empty());
}

TEST_F(PurchaseHandlerTest, AShortBalanceOpensTheOfferForWhatIsOwned) {
  Sell(Type::bexa, Unlock::keys, 25);
  Profile().amountOfKeys(24);
  Shop().PurchaseCharacter(Type::bexa, 0);
  // For characters the offer opens first and the failure follows. One key short is enough to
  // trigger it, and the balance stays as it was.
  EXPECT_EQ(Events(), (Events_{"shortage", "failure"}));
  EXPECT_EQ(Shortages(), (std::vector<Shortage>{{25, 24, Code::Key}}));
  EXPECT_EQ(Profile().amountOfKeys(), 24);
  EXPECT_EQ(Reported(TaskTarget::SpendKeys), 0);
}

TEST_F(PurchaseHandlerTest, WithoutTheCharacterScreenTheBoughtLookIsSelectedCelebratedAndSaved) {
  // With no hook to take over after the sale, the handler finishes the work itself. The results
  // therefore have to be read from the profile, not from the events.
  MenuLink::hooks().CharacterPurchaseSuccessful = nullptr;
  GameDataInfo& p = Profile();
  Sell(Type::haltim, Unlock::fragments, 80);
  p.amountOfFragments(80);
  Shop().PurchaseCharacter(Type::haltim, 0);
  EXPECT_EQ(p.currentCharacter(), int(Type::haltim));
  EXPECT_EQ(p.UpgradeCharacterAttributeCount(), 3);
  // A clean profile shows that the purchase was written out and not left waiting for a later save.
  EXPECT_FALSE(p.dirty());
}

TEST_F(PurchaseHandlerTest, AHoverBoardIsBoughtOnceForCoinsOrKeys) {
  GameDataInfo& p = Profile();
  Board(Helmets::HelmType::monster, Helmets::UnlockType::coins, 500);
  Board(Helmets::HelmType::rome, Helmets::UnlockType::hiddenUntillUnlocked, 10);
  // One coin short of the board's price.
  p.amountOfCoins(499);
  Shop().PurchaseHelmetTheme(Helmets::HelmType::monster, &answer);
  EXPECT_EQ(Events(), (Events_{"shortage", "failure"}));
  EXPECT_EQ(Shortages().back(), (Shortage{500, 499, Code::Coin}));

  p.amountOfCoins(500);
  Shop().PurchaseHelmetTheme(Helmets::HelmType::monster, &answer);
  EXPECT_EQ(Events(), Events_{"success"});
  EXPECT_EQ(p.amountOfCoins(), 0);
  // The lookup yields a pointer to the stored flag, so the dereference checks the flag itself and
  // not just that an entry exists.
  EXPECT_TRUE(*p.helmetUnlockStatus().Find(Helmets::HelmType::monster));
  EXPECT_EQ(Reported(TaskTarget::SpendCoin), 500);

  // The 500 coins would pay for either listed board. The refusals below thus come from the board
  // being owned, from its unlock type and from having no row, and the balance at the end is still
  // 500.
  p.amountOfCoins(500);
  Shop().PurchaseHelmetTheme(Helmets::HelmType::monster, &answer);
  Shop().PurchaseHelmetTheme(Helmets::HelmType::rome, &answer);
  Shop().PurchaseHelmetTheme(Helmets::HelmType::snowhelm, &answer);  // not in the table
  EXPECT_EQ(Events(), (Events_{"failure", "failure", "failure"}));
  EXPECT_TRUE(Logged("Cannot buy helmet with unlocktype: hiddenUntillUnlocked", engine::LogLevel::Warning));
  EXPECT_EQ(p.amountOfCoins(), 500);
}

TEST_F(PurchaseHandlerTest, HoverBoardUsesAnswerBeforeTheOfferOpens) {
  GameDataInfo& p = Profile();
  p.amountOfCoins(500);
  // Two boards at 300 make 600 against a balance of 500. Here the failure is reported before the
  // offer opens, the reverse of the order for board themes and consumables.
  Shop().PurchaseHelmet(2, &answer);
  EXPECT_EQ(Events(), (Events_{"failure", "shortage"}));
  EXPECT_EQ(Shortages().back(), (Shortage{600, 500, Code::Coin}));

  p.amountOfCoins(600);
  Shop().PurchaseHelmet(2, &answer);
  EXPECT_EQ(Events(), Events_{"success"});
  EXPECT_EQ(p.amountOfCoins(), 0);
  EXPECT_EQ(Reported(TaskTarget::SpendCoin), 600);
  // The purchase only takes the coins. The count is still the 3 that the profile started with.
  EXPECT_EQ(p.GetUpgradeAmount(PropType::helmet), 3);  // the caller adds them

  // No number of boards, or a row without a price, sells nothing.
  Shop().PurchaseHelmet(0, &answer);
  // At 300 each, -3 boards would come to -900, a price that even an empty balance covers, so the
  // number has to be refused before the balance is compared.
  Shop().PurchaseHelmet(-3, &answer);
  // Removes the row the price comes from; the base TearDown puts the real table back.
  Upgrades::upgrades.erase(PropType::helmet);
  Shop().PurchaseHelmet(1, &answer);
  EXPECT_EQ(Events(), (Events_{"failure", "failure", "failure"}));
  // Still only the offer from the first attempt: these refusals open none.
  EXPECT_EQ(Shortages().size(), 1u);
  EXPECT_EQ(p.amountOfCoins(), 0);
}

TEST_F(PurchaseHandlerTest, AConsumableOpensTheOfferBeforeAnsweringAndIsAddedWhenBought) {
  GameDataInfo& p = Profile();
  int notices = 0;
  // The token is the handle for removing the listener later. The listener holds a reference to the
  // local counter, so it must not be called once the test has returned.
  const PurchaseHandler::Token token = Shop().AddOnUpgradePurchase([&notices] { ++notices; });
  p.amountOfCoins(1999);
  Shop().PurchaseUpgrade(PropType::headsprint, &answer);
  EXPECT_EQ(Events(), (Events_{"shortage", "failure"}));
  EXPECT_EQ(Shortages().back(), (Shortage{2000, 1999, Code::Coin}));
  // A refused purchase does not notify the listeners.
  EXPECT_EQ(notices, 0);

  p.amountOfCoins(2000);
  Shop().PurchaseUpgrade(PropType::headsprint, &answer);
  EXPECT_EQ(Events(), Events_{"success"});
  EXPECT_EQ(p.GetUpgradeAmount(PropType::headsprint), 1);
  EXPECT_EQ(p.amountOfCoins(), 0);
  EXPECT_EQ(Reported(TaskTarget::SpendCoin), 2000);
  EXPECT_EQ(notices, 1);

  Shop().RemoveOnUpgradePurchase(token);
  p.amountOfCoins(2000);
  Shop().PurchaseUpgrade(PropType::headsprint, &answer);
  // The count would be 2 if the removed listener were still called for this third attempt.
  EXPECT_EQ(notices, 1);
}

TEST_F(PurchaseHandlerTest, NothingIsSoldThatCannotBeHeldOrHasNoPrice) {
  GameDataInfo& p = Profile();
  // Enough for every price in the table, so no refusal below can come from a short balance.
  p.amountOfCoins(100000);
  // Not a consumable: the coins would buy nothing.
  Shop().PurchaseUpgrade(PropType::flypack, &answer);
  // A full silver-chest holder would swallow the chest.
  p.IncreaseUpgradeAmount(PropType::sliverChest, 4);
  Shop().PurchaseUpgrade(PropType::sliverChest, &answer);
  // A row without prices answers -1, which every balance would cover.
  Upgrades::upgrades[PropType::scorebooster].pricesLadder.reset();
  // With the price list gone there is no price to charge. If -1 were taken as one, the sale would
  // go through and hand out a coin.
  Shop().PurchaseUpgrade(PropType::scorebooster, &answer);
  EXPECT_EQ(Events(), (Events_{"failure", "failure", "failure"}));
  EXPECT_EQ(p.amountOfCoins(), 100000);
  EXPECT_EQ(p.GetUpgradeAmount(PropType::sliverChest), 4);
  EXPECT_EQ(p.GetUpgradeAmount(PropType::scorebooster), 0);
  EXPECT_TRUE(Shortages().empty());

  // Using one chest brings the holder from 4 to 3, which makes room for a purchase. The chest
  // costs 5000, so 100000 becomes 95000.
  p.UseUpgrade(PropType::sliverChest);
  Shop().PurchaseUpgrade(PropType::sliverChest, &answer);
  EXPECT_EQ(Events(), Events_{"success"});
  EXPECT_EQ(p.amountOfCoins(), 95000);
}

TEST_F(PurchaseHandlerTest, AnAttributeTierIsRaisedAndReportedBeforeTheTokensAreTaken) {
  GameDataInfo& p = Profile();
  // vunto, the selected character, starts its coin magnet at tier 0: the next tier costs 1, then 2.
  Shop().PurchaseAttribute(AttributeType::CM, &answer);
  EXPECT_EQ(Events(), (Events_{"shortage", "failure"}));
  EXPECT_EQ(Shortages().back(), (Shortage{1, 0, Code::UpgradeToken}));

  p.IncreaseAttributeTokensAmount(AttributeType::CM, 10);
  std::vector<std::string> seenWhenTaken;
  // Added after the 10 tokens are granted, so it records only the changes the purchases make. It
  // reads the tier and the reported total at the moment the tokens go, which would give "tier 0
  // reported 0" first if the tokens were taken before the raise.
  p.OnAttributeTokensAmountChanged.Add([&](AttributeType) {
    seenWhenTaken.push_back("tier " + std::to_string(p.GetTiersOfCurrentCharacter(Type::vunto, AttributeType::CM)) +
                            " reported " + std::to_string(Reported(TaskTarget::SpendUpgradeToken)));
  });
  int notices = 0;
  Shop().AddOnAttributePurchase([&notices] { ++notices; });
  Shop().PurchaseAttribute(AttributeType::CM, &answer);
  Shop().PurchaseAttribute(AttributeType::CM, &answer);
  EXPECT_EQ(Events(), (Events_{"success", "success"}));
  // Reported is a running total: 1 for the first tier, then 1 + 2 = 3 after the second. That
  // leaves 7 of the 10 tokens.
  EXPECT_EQ(seenWhenTaken, (Events_{"tier 1 reported 1", "tier 2 reported 3"}));
  EXPECT_EQ(p.GetAttributeTokenAmount(AttributeType::CM), 7);
  EXPECT_EQ(notices, 2);
}

TEST_F(PurchaseHandlerTest, AnAttributeAtItsMaxOrBeyondItsPricesIsNotRaised) {
  GameDataInfo& p = Profile();
  p.IncreaseAttributeTokensAmount(AttributeType::DM, 100);
  p.SetCurrentCharacterAttributeTier(Type::vunto, AttributeType::DM, 5);  // the max
  Shop().PurchaseAttribute(AttributeType::DM, &answer);
  // The free raise obeys the same maximum as the paid one.
  Shop().ForcePurchaseAttribute(AttributeType::DM, &answer);
  // The table lets it go to 9, but the prices stop at tier 4: -1 must not be a price.
  Characters::characterData[Type::vunto].attributes[1].max = 9;
  // Tier 5 is now below the maximum of 9, so that check passes. The price list has five entries,
  // for tiers 0 to 4, so only the missing price stops the sale.
  Shop().PurchaseAttribute(AttributeType::DM, &answer);
  Shop().PurchaseAttribute(AttributeType::NOTSET, &answer);
  EXPECT_EQ(Events(), (Events_{"failure", "failure", "failure", "failure"}));
  EXPECT_EQ(p.GetTiersOfCurrentCharacter(Type::vunto, AttributeType::DM), 5);
  EXPECT_EQ(p.GetAttributeTokenAmount(AttributeType::DM), 100);
  // Both of today's free views are left: a refused free raise does not use one up.
  EXPECT_EQ(p.attributeFreeViewCount(), 2);
  EXPECT_TRUE(Shortages().empty());
}

TEST_F(PurchaseHandlerTest, TheLastAttributeToItsMaxReportsAFullCharacter) {
  GameDataInfo& p = Profile();
  // The shown character takes precedence over the selected one, so the purchases below raise dravo
  // and not vunto.
  MenuLink::hooks().CurrentShowCharacterType = [] { return Type::dravo; };
  for (const AttributeType a : {AttributeType::CM, AttributeType::DM, AttributeType::DC})
    p.SetCurrentCharacterAttributeTier(Type::dravo, a, 5);
  // Two tiers short of the maximum, so the first purchase must leave the character incomplete and
  // the second must complete it.
  p.SetCurrentCharacterAttributeTier(Type::dravo, AttributeType::FP, 3);
  p.IncreaseAttributeTokensAmount(AttributeType::FP, 100);
  Shop().PurchaseAttribute(AttributeType::FP, &answer);
  // Tier 4 of 5 is not full yet, even with the other three attributes at their maximum.
  EXPECT_EQ(Reported(TaskTarget::CharacterAttributeFull), 0);
  Shop().PurchaseAttribute(AttributeType::FP, &answer);
  EXPECT_EQ(Reported(TaskTarget::CharacterAttributeFull), 1);
  EXPECT_EQ(p.GetTiersOfCurrentCharacter(Type::dravo, AttributeType::FP), 5);
  EXPECT_EQ(p.GetAttributeTokenAmount(AttributeType::FP), 84);  // 6 for tier 3, 10 for tier 4
}

TEST_F(PurchaseHandlerTest, AFreeRaiseUsesOneOfTodaysViewsAndNoTokens) {
  GameDataInfo& p = Profile();
  // No tokens have been granted, so a raise that charged for the tier would fail here.
  Shop().ForcePurchaseAttribute(AttributeType::FP, &answer);
  EXPECT_EQ(Events(), Events_{"success"});
  EXPECT_EQ(p.GetTiersOfCurrentCharacter(Type::vunto, AttributeType::FP), 1);
  // One of the day's two views is gone.
  EXPECT_EQ(p.attributeFreeViewCount(), 1);
  EXPECT_EQ(Reported(TaskTarget::SpendUpgradeToken), 0);
}

TEST_F(PurchaseHandlerTest, TheKeyOfferOpensForAnyPrice) {
  Profile().amountOfKeys(12);
  // The 12 keys owned already cover the price of 7, yet the offer opens. The call itself does not
  // compare the two or take any keys.
  Shop().PurchaseKeysIfNeeded(7);
  EXPECT_EQ(Shortages(), (std::vector<Shortage>{{7, 12, Code::Key}}));
  EXPECT_EQ(Profile().amountOfKeys(), 12);
}

TEST_F(PurchaseHandlerTest, AnAnswerIsOptional) {
  Profile().amountOfCoins(2000);
  // With a null answer nothing is told of the result, so the added headsprint is the proof that
  // the sale went through.
  Shop().PurchaseUpgrade(PropType::headsprint, nullptr);
  EXPECT_EQ(Profile().GetUpgradeAmount(PropType::headsprint), 1);
}

}  // namespace
