// Menus tests: the character screen's attribute cells on the real template: the free-video
// attribute's rule, buying a tier with enough and too few tokens, a tier without a price, a record
// of the wrong length, and the cover over a locked character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "profile/Upgrades.h"
#include "services/QueltSdkListener.h"
#include "services/RewardAdId.h"
#include "tests/ui/menus/CharacterScreenFixture.h"
#include "ui/framework/SlotsHelp.h"
#include "ui/menus/AttributeButton.h"
#include "ui/menus/AttributeCellsHelp.h"

namespace testsupport {
namespace {

using ButtonState = AttributeButton::State;

// The cell helpers dereference whatever Part finds without a check, so the tests call them only
// after Open() has succeeded. Tiers writes to the profile alone and may run before the screen
// exists.
class CharacterAttributesTest : public CharacterScreenTest {
 protected:
  AttributeCellsHelp& Cells() const { return *Part<AttributeCellsHelp>("Attributes"); }
  AttributeButton& Button(int cell) const {
    return *Part<AttributeButton>("Attributes/Cell" + std::to_string(cell) + "/Upgrade");
  }
  // The position in the list is cast to the AttributeType, so the order must follow that enum:
  // entry 0 is CM, 1 is DM, 2 is DC, matching the cell numbers. A list shorter than four leaves
  // the remaining tiers as they were.
  static void Tiers(Type type, std::vector<int> tiers) {
    for (std::size_t i = 0; i < tiers.size(); ++i)
      Profile().SetCurrentCharacterAttributeTier(type, static_cast<AttributeType>(i), tiers[i]);
  }
};

TEST_F(CharacterAttributesTest, TheFreeAttributeIsTheFirstOfTheLowestTierBelowFive) {
  ASSERT_TRUE(Open());
  struct Case {
    const char* rule;
    std::vector<int> tiers;
    int views;
    int free;
  };
  // haltim: every attribute runs up to 5.
  const std::vector<Case> cases{
      {"a tie goes to the first", {3, 2, 2, 4}, 2, 1},
      {"the lowest below its max", {5, 5, 4, 5}, 2, 2},
      {"a lowest of exactly five", {5, 5, 5, 5}, 2, -1},
      {"no views left today", {1, 2, 3, 4}, 0, -1},
  };
  const Characters::Model& model = Characters::characterData.at(Type::haltim);
  Manager().CurrentShowCharacterType(Type::haltim);
  // JudgeForce is called directly after the profile is changed, so no frame has to pass between
  // cases. For {3, 2, 2, 4} the lowest tier is 2, held by entries 1 and 2, and the answer is 1; -1
  // means no offer.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    Tiers(Type::haltim, c.tiers);
    Profile().attributeFreeViewCount(c.views);
    EXPECT_EQ(Cells().JudgeForce(model), c.free);
  }
  // A lowest tier of five below a max of six is no offer either.
  Characters::Model higher = model;
  // With a max of 6 a tier of 5 is not complete, so the -1 below can only come from the limit of
  // five. The change is made on a copy and does not reach the table.
  for (auto& attribute : higher.attributes) attribute.max = 6;
  Tiers(Type::haltim, {5, 5, 5, 5});
  Profile().attributeFreeViewCount(2);
  EXPECT_EQ(Cells().JudgeForce(higher), -1);
}

TEST_F(CharacterAttributesTest, TheCellsShowTheTiersAndTheFreeOfferMovesToTheLowest) {
  Profile().CollectCharacterPrice(Type::haltim, 80);
  Tiers(Type::haltim, {3, 1, 2, 5});
  ASSERT_TRUE(Open());
  ShowPair(Type::haltim, 0);
  // Of the tiers {3, 1, 2, 5} the lowest is the 1 in cell 1, which takes the offer. Cell 3 stands
  // at its max of 5 and is complete, while cell 0 is left with the ordinary purchase.
  EXPECT_EQ(Button(1).state, ButtonState::FreeView);
  EXPECT_EQ(Button(0).state, ButtonState::Buy);
  EXPECT_EQ(Button(3).state, ButtonState::Complete);
  EXPECT_TRUE(Shows("Attributes/Cell1/Upgrade/FreeView"));
  EXPECT_FALSE(Shows("Attributes/Cell1/Upgrade/Buy"));
  EXPECT_TRUE(Shows("Attributes/Cell3/Upgrade/Complete"));
  // Three slots of five lit for a tier of 3.
  SlotsHelp& slots = *Part<SlotsHelp>("Attributes/Cell0/Slots");
  int lit = 0, shown = 0;
  // Unlit slots stay active and differ only in their sprite, so shown and lit are counted apart.
  // Empty entries in the list are skipped.
  for (const auto& slot : slots.slots)
    if (slot && slot->object().activeSelf()) {
      ++shown;
      lit += slot->spriteName() == slots.slotEnableSpName ? 1 : 0;
    }
  EXPECT_EQ(shown, 5);
  EXPECT_EQ(lit, 3);
  EXPECT_FALSE(Shows("Attributes/Mask"));
  // The profile changes behind the open screen, and OnUpdate has to run for the cells to follow.
  // The lowest tier is now the 2 in cell 2, so cell 1 falls back to Buy.
  Tiers(Type::haltim, {3, 4, 2, 5});
  Cells().OnUpdate();
  EXPECT_EQ(Button(2).state, ButtonState::FreeView);
  EXPECT_EQ(Button(1).state, ButtonState::Buy);
  EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST_F(CharacterAttributesTest, ATierIsBoughtWithEnoughTokensAndTheShortageOfferOpensWithTooFew) {
  // Without views no cell can turn into the free offer, which keeps every press here an ordinary
  // purchase.
  Profile().attributeFreeViewCount(0);
  ASSERT_TRUE(Open());
  // vunto, tier 0 everywhere: the first tier of the double score costs the ladder's first price.
  const int price = Upgrades::upgrades.at(PropType::doubleMultiplier).getPrice(0);
  const int next = Upgrades::upgrades.at(PropType::doubleMultiplier).getPrice(1);
  // One token less than the first two tiers cost together. With prices of, say, 10 and 20 this
  // gives 29: the first purchase leaves 19, and the next is short by exactly one.
  Profile().SetAttributeTokenAmount(AttributeType::DM, price + next - 1);
  Cells().OnUpdate();
  EXPECT_EQ(Text("Attributes/Cell1/Upgrade/Buy/Need"), std::to_string(price + next - 1) + "/" + std::to_string(price));
  // The background sprite shows whether the tier can be paid for: this one with enough tokens,
  // Wemp_btn_huangan with too few.
  EXPECT_EQ(Part<engine::ui::Sprite>("Attributes/Cell1/Upgrade/Buy/Bg")->spriteName(), "Yorl_btn_yyl");
  ASSERT_TRUE(Press("Attributes/Cell1/Upgrade"));
  EXPECT_EQ(Profile().GetTiersOfCurrentCharacter(Type::vunto, AttributeType::DM), 1);
  EXPECT_EQ(Profile().GetAttributeTokenAmount(AttributeType::DM), next - 1);
  EXPECT_EQ(Profile().UpgradeCharacterAttributeCount(), 1);
  EXPECT_FALSE(Button(1)._purchaseInProgress);
  // The cells were refreshed by the purchase: too few now for the next tier.
  EXPECT_EQ(Text("Attributes/Cell1/Upgrade/Buy/Need"), std::to_string(next - 1) + "/" + std::to_string(next));
  EXPECT_EQ(Part<engine::ui::Sprite>("Attributes/Cell1/Upgrade/Buy/Bg")->spriteName(), "Wemp_btn_huangan");
  // The same button is pressed again, now one token short: the tier stays at 1 and the popup opens
  // instead.
  ASSERT_TRUE(Press("Attributes/Cell1/Upgrade"));
  EXPECT_EQ(Profile().GetTiersOfCurrentCharacter(Type::vunto, AttributeType::DM), 1);
  EXPECT_EQ(screens->GetCurrentPopupName(), "NotEnoughUpgrdesPopup");
  EXPECT_FALSE(Button(1)._purchaseInProgress);
}

TEST_F(CharacterAttributesTest, ATierWithoutAPriceIsNotForSale) {
  Profile().attributeFreeViewCount(0);
  // The ladder is emptied before the screen opens, so the cells are first filled without a price.
  Upgrades::upgrades.at(PropType::doubleCoins).pricesLadder.reset();
  Profile().SetAttributeTokenAmount(AttributeType::DC, 50);
  ASSERT_TRUE(Open());
  // A missing price does not make the tier complete: the cell stays in Buy, with a dash where the
  // price would be.
  ASSERT_EQ(Button(2).state, ButtonState::Buy);
  EXPECT_EQ(Text("Attributes/Cell2/Upgrade/Buy/Need"), "50/-");
  EXPECT_EQ(Part<engine::ui::Sprite>("Attributes/Cell2/Upgrade/Buy/Bg")->spriteName(), "Wemp_btn_huangan");
  // The press must leave tier, tokens and purchase count alone. Unlike a shortage it opens no
  // popup either, since more tokens would not help.
  ASSERT_TRUE(Press("Attributes/Cell2/Upgrade"));
  EXPECT_EQ(Profile().GetTiersOfCurrentCharacter(Type::vunto, AttributeType::DC), 0);
  EXPECT_EQ(Profile().GetAttributeTokenAmount(AttributeType::DC), 50);
  EXPECT_EQ(Profile().UpgradeCharacterAttributeCount(), 0);
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
}

TEST_F(CharacterAttributesTest, ARecordOfTheWrongLengthIsReportedAndShowsNoCells) {
  // A default-built last entry is enough for the record to count as not having four attributes.
  Characters::characterData.at(Type::kemor).attributes[3] = Characters::CharacterAttribute{};
  ASSERT_TRUE(Open());
  ShowPair(Type::kemor, 0);
  EXPECT_EQ(FirstError(), "The Length of CharacterType:kemor's attributes is not equal of 4");
  // All four cells are hidden, including the three whose entries were left intact.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Shows("Attributes/Cell" + std::to_string(i))) << i;
  // The next character shows its four again.
  ShowPair(Type::oru, 0);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Shows("Attributes/Cell" + std::to_string(i))) << i;
}

TEST_F(CharacterAttributesTest, ALockedCharacterShowsItsTiersUnderTheCover) {
  Tiers(Type::gorwen, {2, 1, 1, 1});
  ASSERT_TRUE(Open());
  ShowPair(Type::gorwen, 0);
  EXPECT_TRUE(Shows("Attributes/Mask"));
  SlotsHelp& slots = *Part<SlotsHelp>("Attributes/Cell0/Slots");
  // A tier of 2 lights slots 0 and 1, so index 1 is the last lit slot and index 2 the first unlit
  // one.
  EXPECT_EQ(slots.slots[1]->spriteName(), slots.slotEnableSpName);
  EXPECT_EQ(slots.slots[2]->spriteName(), slots.slotDisableSpName);
  // A tier of 0 shows no slot lit, whatever the character before lit.
  ShowPair(Type::vunto, 0);
  SlotsHelp& first = *Part<SlotsHelp>("Attributes/Cell0/Slots");
  // There is no check for active slots here, so hidden ones must carry the unlit sprite too.
  for (const auto& slot : first.slots) {
    if (slot) {
      EXPECT_EQ(slot->spriteName(), first.slotDisableSpName);
    }
  }
  EXPECT_FALSE(Shows("Attributes/Mask"));
  EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST_F(CharacterAttributesTest, TheFreeVideosRewardRaisesTheFreeAttributeAndUsesAView) {
  ASSERT_TRUE(Open());
  ASSERT_EQ(Cells().freeId, 0);
  ASSERT_EQ(Button(0).state, ButtonState::FreeView);
  // The event is raised by hand, so no video plays. The id passed with it decides which reward is
  // paid, and a few frames pass before the result is checked.
  QueltSdkListener::OnAdEvent().Raise(QueltSdk::AdEventType::RewardAdShowFinished,
                                      static_cast<int>(RewardAdId::FreeAttribute), "");
  Step(10);
  EXPECT_EQ(Profile().GetTiersOfCurrentCharacter(Type::vunto, AttributeType::CM), 1);
  EXPECT_EQ(Profile().attributeFreeViewCount(), 1);
  EXPECT_EQ(Profile().UpgradeCharacterAttributeCount(), 1);
  // The offer moved to the next lowest.
  EXPECT_EQ(Cells().freeId, 1);
  // The tiers are now {1, 0, 0, 0}, so the second reward goes to entry 1, DM. It uses the last
  // view, and cell 2, though next among the lowest, is only for sale.
  QueltSdkListener::OnAdEvent().Raise(QueltSdk::AdEventType::RewardAdShowFinished,
                                      static_cast<int>(RewardAdId::FreeAttribute), "");
  Step(10);
  EXPECT_EQ(Profile().GetTiersOfCurrentCharacter(Type::vunto, AttributeType::DM), 1);
  EXPECT_EQ(Profile().attributeFreeViewCount(), 0);
  EXPECT_EQ(Cells().freeId, -1);
  EXPECT_EQ(Button(2).state, ButtonState::Buy);
  // Another video's end pays nothing here.
  QueltSdkListener::OnAdEvent().Raise(QueltSdk::AdEventType::RewardAdShowFinished,
                                      static_cast<int>(RewardAdId::DoubleCoins), "");
  Step(10);
  // DC is still at the lowest tier and would be next in line, so a reward paid by mistake would
  // show here.
  EXPECT_EQ(Profile().GetTiersOfCurrentCharacter(Type::vunto, AttributeType::DC), 0);
}

}  // namespace
}  // namespace testsupport
