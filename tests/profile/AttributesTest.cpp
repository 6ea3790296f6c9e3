// Profile tests: character attribute tiers and the power-up durations they select, upgrade
// tokens, consumables and the silver-chest holder, the free attribute views of a UTC day and the
// hover-board offer.
#include <gtest/gtest.h>

#include <vector>

#include "profile/GameDataInfo.h"
#include "tests/profile/ProgressionFixture.h"

namespace {

using Key = GameDataInfo::Key;
using Type = Characters::CharacterType;

// Nothing is added here; loading a save, restarting, and looking up log lines and task reports all
// come from the base fixture.
class AttributesTest : public profiletest::ProgressionTest {};

TEST_F(AttributesTest, PowerUpKindsAndAttributesConvertBothWays) {
  struct Case {
    PropType kind;
    AttributeType attribute;
  };
  const Case pairs[] = {{PropType::flypack, AttributeType::FP},
                        {PropType::coinmagnet, AttributeType::CM},
                        {PropType::doubleMultiplier, AttributeType::DM},
                        {PropType::doubleCoins, AttributeType::DC}};
  for (const Case& c : pairs) {
    EXPECT_EQ(GameDataInfo::ConvertPropTypeToAttributeType(c.kind), c.attribute);
    EXPECT_EQ(GameDataInfo::ConvertAttributeTypeToPropType(c.attribute), c.kind);
  }
  // These kinds have no attribute, so they all map to the unset one and do not convert back.
  for (const PropType other : {PropType::scorebooster, PropType::headsprint, PropType::helmet, PropType::_notset})
    EXPECT_EQ(GameDataInfo::ConvertPropTypeToAttributeType(other), AttributeType::NOTSET);
  // The cast values 7 and -1 must get the same answer as the unset attribute, so the conversion
  // has to cope with numbers that stand for none.
  for (const auto other : {AttributeType::NOTSET, static_cast<AttributeType>(7), static_cast<AttributeType>(-1)})
    EXPECT_EQ(GameDataInfo::ConvertAttributeTypeToPropType(other), PropType::_notset);
}

TEST_F(AttributesTest, TheDurationIsTheTableEntryAtTheCharactersTier) {
  // Saved tiers: vunto's coin magnet at 3, its jet pack beyond the table, pelsa at -2.
  GameDataInfo& p = LoadedWith({{Key::CharacterAttribute, "vunto-3,0,1,9;pelsa-0,0,0,-2"}});
  // The tier is 3, which selects 16 s from the coin magnet's row. The next two kinds stand at
  // tiers 0 and 1.
  EXPECT_EQ(p.GetTiersOfCurrentCharacter(Type::vunto, AttributeType::CM), 3);
  EXPECT_FLOAT_EQ(p.GetPowerupDuration(Type::vunto, PropType::coinmagnet), 16);
  EXPECT_FLOAT_EQ(p.GetPowerupDuration(Type::vunto, PropType::doubleMultiplier), 10);
  EXPECT_FLOAT_EQ(p.GetPowerupDuration(Type::vunto, PropType::doubleCoins), 12);
  // Tiers outside the table take its nearest end.
  EXPECT_FLOAT_EQ(p.GetPowerupDuration(Type::vunto, PropType::flypack), 20);
  EXPECT_FLOAT_EQ(p.GetPowerupDuration(Type::pelsa, PropType::flypack), 10);
  // Other kinds always take element 0; a kind without a row lasts 0.
  EXPECT_FLOAT_EQ(p.GetPowerupDuration(Type::vunto, PropType::headsprint), 8);
  EXPECT_FLOAT_EQ(p.GetPowerupDuration(Type::vunto, PropType::letters), 0);
  // A character without tiers stands at 0.
  EXPECT_EQ(p.GetTiersOfCurrentCharacter(Type::oru, AttributeType::CM), 0);
  EXPECT_FLOAT_EQ(p.GetPowerupDuration(Type::oru, PropType::coinmagnet), 10);
  // The one-argument form reads the selected character.
  p.currentCharacter(static_cast<int>(Type::vunto));
  EXPECT_FLOAT_EQ(p.GetPowerupDuration(PropType::coinmagnet), 16);
  EXPECT_FLOAT_EQ(p.GetPowerupSpeed(PropType::flypack), 250);
  EXPECT_FLOAT_EQ(p.GetPowerupLandSpeed(PropType::flypack), 0.75f);
  // Speeds follow the rule for durations: a kind without a row gives 0 instead of failing.
  EXPECT_FLOAT_EQ(p.GetPowerupSpeed(PropType::letters), 0);
}

TEST_F(AttributesTest, RaisingATierMarksTellsAndRefusesCharactersWithoutTiers) {
  GameDataInfo& p = Profile();
  // A new profile may already have something to save. Clearing that first means the dirty flag
  // checked below can come only from the raise.
  p.SaveIfDirty();
  std::vector<std::pair<Type, AttributeType>> told;
  p.OnCharacterAttributeTiersChanged.Add([&told](Type c, AttributeType a) { told.emplace_back(c, a); });
  // A new profile starts every character at the table's minimums: pelsa's double coins at 0.
  ASSERT_EQ(p.GetTiersOfCurrentCharacter(Type::pelsa, AttributeType::DC), 0);
  // The amount is added to the tier, 0 + 2 = 2, and one event is sent for the call whatever the
  // amount.
  p.IncreaseCurrentCharacterAttributeTier(Type::pelsa, AttributeType::DC, 2);
  EXPECT_EQ(p.GetTiersOfCurrentCharacter(Type::pelsa, AttributeType::DC), 2);
  EXPECT_TRUE(p.dirty());
  EXPECT_EQ(told, (std::vector<std::pair<Type, AttributeType>>{{Type::pelsa, AttributeType::DC}}));

  // The developer panel's setter is silent.
  p.SaveIfDirty();
  // This sets the tier outright: the result is 4, not 2 + 4. It neither marks the profile as
  // changed nor tells the listeners.
  p.SetCurrentCharacterAttributeTier(Type::pelsa, AttributeType::DC, 4);
  EXPECT_EQ(p.GetTiersOfCurrentCharacter(Type::pelsa, AttributeType::DC), 4);
  EXPECT_FALSE(p.dirty());
  EXPECT_EQ(told.size(), 1u);

  // Each of the two calls has one invalid argument, first the character, then the attribute. Both
  // must leave the event count and the dirty flag as they were.
  p.IncreaseCurrentCharacterAttributeTier(Type::none, AttributeType::DC, 1);
  p.IncreaseCurrentCharacterAttributeTier(Type::pelsa, AttributeType::NOTSET, 1);
  EXPECT_TRUE(Logged("Trying to increase player attribute tiers for a non-consumable"));
  EXPECT_EQ(told.size(), 1u);
  EXPECT_FALSE(p.dirty());
}

TEST_F(AttributesTest, AShortSavedTierEntryIsFilledWithTheTableMinimums) {
  // vunto's minimums are 0, 1, 2, 0; the save holds only its first two tiers.
  GameDataInfo& p = LoadedWith({{Key::CharacterAttribute, "vunto-3,4"}});
  // Reading does not fill the gap: a tier missing from the save counts as 0 here, although the
  // minimum is 2.
  EXPECT_EQ(p.GetTiersOfCurrentCharacter(Type::vunto, AttributeType::DC), 0);
  // The raise first fills the missing tiers with the minimums and then adds, so double coins
  // becomes 2 + 1 = 3 and the jet pack gets 0. The saved multiplier tier of 4 is kept.
  p.IncreaseCurrentCharacterAttributeTier(Type::vunto, AttributeType::DC, 1);
  EXPECT_EQ(p.GetTiersOfCurrentCharacter(Type::vunto, AttributeType::DC), 3);
  EXPECT_EQ(p.GetTiersOfCurrentCharacter(Type::vunto, AttributeType::FP), 0);
  EXPECT_EQ(p.GetTiersOfCurrentCharacter(Type::vunto, AttributeType::DM), 4);
}

TEST_F(AttributesTest, TheShownCharacterIsTheCharacterScreensOrElseTheSelectedOne) {
  GameDataInfo& p = Profile();
  // While no character screen answers the hook, the selected character is used: dravo's 2 + 1 = 3.
  p.currentCharacter(static_cast<int>(Type::dravo));
  p.IncreaseCurrentShowCharacterAttributeTier(AttributeType::CM, 1);
  EXPECT_EQ(p.GetTiersOfCurrentShowCharacter(AttributeType::CM), 3);  // dravo's minimum is 2
  // From here on the hook's answer wins over the selection, for reading and for raising alike.
  MenuLink::hooks().CurrentShowCharacterType = [] { return Type::kemor; };
  EXPECT_EQ(p.GetTiersOfCurrentShowCharacter(AttributeType::CM), 0);
  p.IncreaseCurrentShowCharacterAttributeTier(AttributeType::CM, 2);
  // Read back by name, to show that the raise went to kemor and not to the selected dravo.
  EXPECT_EQ(p.GetTiersOfCurrentCharacter(Type::kemor, AttributeType::CM), 2);
}

TEST_F(AttributesTest, AllAttributesFullIsReportedOncePerCheckWhileAllStayFull) {
  GameDataInfo& p = Profile();
  // vunto: minimums 0, 1, 2, 0 and every max 5.
  p.SetCurrentCharacterAttributeTier(Type::vunto, AttributeType::CM, 5);
  p.SetCurrentCharacterAttributeTier(Type::vunto, AttributeType::DM, 5);
  // A tier above the maximum must count as full, so the check cannot ask for exact equality.
  p.SetCurrentCharacterAttributeTier(Type::vunto, AttributeType::DC, 6);
  // One step below the maximum is enough to hold the report back.
  p.SetCurrentCharacterAttributeTier(Type::vunto, AttributeType::FP, 4);
  p.CheckIfCompleteAllAttributesOfACharacter(Type::vunto);
  EXPECT_EQ(Reported(TaskTarget::CharacterAttributeFull), 0);
  // The raise to 5 completes the set but reports nothing itself; the single report comes from the
  // check after it.
  p.IncreaseCurrentCharacterAttributeTier(Type::vunto, AttributeType::FP, 1);
  p.CheckIfCompleteAllAttributesOfACharacter(Type::vunto);
  EXPECT_EQ(Reported(TaskTarget::CharacterAttributeFull), 1);
  // The check keeps no memory of an earlier report, so a caller that asks again reports again.
  p.CheckIfCompleteAllAttributesOfACharacter(Type::vunto);
  EXPECT_EQ(Reported(TaskTarget::CharacterAttributeFull), 2);
  // A character the profile keeps no tiers for is never full.
  p.CheckIfCompleteAllAttributesOfACharacter(Type::none);
  EXPECT_EQ(Reported(TaskTarget::CharacterAttributeFull), 2);
}

TEST_F(AttributesTest, TokensAreAddedTakenOnlyWhenOwnedAndNeverGoBelowZero) {
  GameDataInfo& p = Profile();
  std::vector<AttributeType> told;
  p.OnAttributeTokensAmountChanged.Add([&told](AttributeType a) { told.push_back(a); });
  p.IncreaseAttributeTokensAmount(AttributeType::DM, 5);
  p.IncreaseAttributeTokensAmount(AttributeType::FP, 2);
  EXPECT_EQ(p.GetAttributeTokenAmount(AttributeType::DM), 5);
  EXPECT_EQ(p.GetAttributeTokenAmountSum(), 7);

  EXPECT_TRUE(p.UseAttributeTokens(AttributeType::DM, 5));
  EXPECT_EQ(p.GetAttributeTokenAmount(AttributeType::DM), 0);
  // A request for more than is owned takes nothing at all, not the 2 that are there.
  EXPECT_FALSE(p.UseAttributeTokens(AttributeType::FP, 3));
  // Taking a negative amount would add tokens, so it is refused as well.
  EXPECT_FALSE(p.UseAttributeTokens(AttributeType::FP, -4));
  EXPECT_EQ(p.GetAttributeTokenAmount(AttributeType::FP), 2);
  // Two additions and one successful use make three events; the two refused uses sent none.
  EXPECT_EQ(told, (std::vector<AttributeType>{AttributeType::DM, AttributeType::FP, AttributeType::DM}));

  p.IncreaseAttributeTokensAmount(AttributeType::NOTSET, 3);
  EXPECT_TRUE(Logged("Trying to increase upgrade Tokens amount for a non-consumable"));
  EXPECT_EQ(p.GetAttributeTokenAmount(AttributeType::NOTSET), 0);
  // 2 - 10 would be -8, and the stored amount stops at 0. The setter below applies the same floor.
  p.IncreaseAttributeTokensAmount(AttributeType::FP, -10);
  EXPECT_EQ(p.GetAttributeTokenAmount(AttributeType::FP), 0);
  p.SetAttributeTokenAmount(AttributeType::CM, -1);
  EXPECT_EQ(p.GetAttributeTokenAmount(AttributeType::CM), 0);
  p.SetAttributeTokenAmount(AttributeType::CM, 9);
  EXPECT_EQ(p.GetAttributeTokenAmount(AttributeType::CM), 9);
}

TEST_F(AttributesTest, ConsumablesAreCountedOnlyForTheFourKindsAndUsedOnlyWhenOwned) {
  GameDataInfo& p = Profile();
  int told = 0;
  p.onPowerupAmountChanged.Add([&told] { ++told; });
  // A new profile already owns three hover boards, which the test of the daily offer has to remove
  // first.
  EXPECT_EQ(p.GetUpgradeAmount(PropType::helmet), 3);

  // The jet pack is picked up during a run and not stocked, so the call logs a message, stores
  // nothing and tells nobody.
  p.IncreaseUpgradeAmount(PropType::flypack, 1);
  EXPECT_TRUE(Logged("Trying to increase upgrade amount for a non-consumable"));
  EXPECT_EQ(p.GetUpgradeAmount(PropType::flypack), 0);
  EXPECT_EQ(told, 0);

  p.IncreaseUpgradeAmount(PropType::headsprint, 2);
  EXPECT_TRUE(p.UseUpgrade(PropType::headsprint));
  EXPECT_TRUE(p.UseUpgrade(PropType::headsprint));
  // One event for the addition of two and one for each use: events count calls, not items.
  EXPECT_EQ(told, 3);
  // None left: the use is refused rather than leaving a debt.
  EXPECT_FALSE(p.UseUpgrade(PropType::headsprint));
  EXPECT_EQ(p.GetUpgradeAmount(PropType::headsprint), 0);
  EXPECT_EQ(told, 3);
  // Something that is not a consumable is refused in the same way as one that has run out.
  EXPECT_FALSE(p.UseUpgrade(PropType::coinmagnet));

  // Silent setter, consumables only.
  p.SaveIfDirty();
  p.SetUpgradeAmount(PropType::scorebooster, 4);
  // The silent setter ignores a kind that is not a consumable; the amount must still read 0
  // afterwards.
  p.SetUpgradeAmount(PropType::gem, 4);
  EXPECT_EQ(p.GetUpgradeAmount(PropType::scorebooster), 4);
  EXPECT_EQ(p.GetUpgradeAmount(PropType::gem), 0);
  EXPECT_FALSE(p.dirty());
  EXPECT_EQ(told, 3);
  EXPECT_FLOAT_EQ(p.GetHelmCoolDown(), 5);
}

TEST_F(AttributesTest, TheSilverChestHolderTakesOneMoreThanItsCapacity) {
  GameDataInfo& p = Profile();
  ASSERT_EQ(p.SliverChestContainerCount(), 3);
  p.IncreaseUpgradeAmount(PropType::sliverChest, 1);
  EXPECT_TRUE(p.HasRoomForSliverChest());
  // 1 + 5 would be 6, but the amount is cut to 4, the capacity of 3 plus one. At 4 the holder
  // reports no room.
  p.IncreaseUpgradeAmount(PropType::sliverChest, 5);
  EXPECT_EQ(p.GetUpgradeAmount(PropType::sliverChest), 4);
  EXPECT_FALSE(p.HasRoomForSliverChest());
  // The lower end is cut too: 4 - 9 gives 0.
  p.IncreaseUpgradeAmount(PropType::sliverChest, -9);
  EXPECT_EQ(p.GetUpgradeAmount(PropType::sliverChest), 0);
}

TEST_F(AttributesTest, FreeAttributeViewsRefillOnANewUtcDateOnly) {
  struct Case {
    // On a new date the stored count is replaced with 2 and not added to, so even -3 becomes 2.
    const char* stored;
    // Written month first. Only the date part decides: a stamp from 09:00 today keeps its count,
    // while one from 23:59:59 yesterday is refilled.
    const char* lastDate;
    int expected;
  };
  // The clock stands at 2024-03-05 10:20:30 UTC.
  const Case cases[] = {
      {"0", "03/04/2024 00:00:00", 2},   // yesterday
      {"-3", "03/04/2024 23:59:59", 2},  // a few seconds before today's date began
      {"0", "03/05/2024 00:00:00", 0},   // today
      {"1", "03/05/2024 09:00:00", 1},   // today, stamped with a time
      {"0", "12/31/2023 00:00:00", 2},   // a year boundary ago
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastDate);
    GameDataInfo& p = LoadedWith({{Key::AttributeFreeViewCount, c.stored}, {Key::LastAttributerFreeViewDate, c.lastDate}});
    const GameDataInfo& seen = p;
    // The const view is read first, before the other one could have refilled the count, so it has
    // to work out the refill by itself.
    EXPECT_EQ(seen.attributeFreeViewCount(), c.expected);
    EXPECT_EQ(p.attributeFreeViewCount(), c.expected);
    // The refill is no change of its own: it is saved with the next one.
    EXPECT_FALSE(p.dirty());
  }
}

TEST_F(AttributesTest, AFinishedFreeViewUsesOneOfTodaysViewsAndStopsAtZero) {
  GameDataInfo& p = LoadedWith({{Key::AttributeFreeViewCount, "0"}, {Key::LastAttributerFreeViewDate, "03/01/2024 00:00:00"}});
  // The old date first refills the count from 0 to 2, and the finished view then takes one,
  // leaving 1.
  p.OnAttributeFreeViewFinished();
  EXPECT_EQ(p.attributeFreeViewCount(), 1);
  EXPECT_TRUE(p.dirty());
  p.OnAttributeFreeViewFinished();
  // The call before has already used the last view, so this one finds 0 and must leave it there.
  p.OnAttributeFreeViewFinished();
  EXPECT_EQ(p.attributeFreeViewCount(), 0);
  // Saved with today's date: the next launch the same day has none left.
  p.SaveIfDirty();
  Restart();
  EXPECT_EQ(Profile().attributeFreeViewCount(), 0);
  // The clock goes from 10:20:30 to 00:20:30 of the next day, so the count is refilled after less
  // than 24 hours.
  engine::WallClock::Advance(engine::TimeSpan(14, 0, 0));  // past midnight UTC
  EXPECT_EQ(Profile().attributeFreeViewCount(), 2);
}

TEST_F(AttributesTest, TheHoverBoardOfferIsDueOnceADayWhileNoBoardIsOwned) {
  GameDataInfo& p = Profile();
  // A new profile owns three boards and stamps today.
  EXPECT_FALSE(p.CheckCanShowHelmetPopup());
  p.SetUpgradeAmount(PropType::helmet, 0);
  // With no board left, the stamp of today is the one thing that still holds the offer back.
  EXPECT_FALSE(p.CheckCanShowHelmetPopup());
  engine::WallClock::Advance(engine::TimeSpan(1, 0, 0, 0));
  EXPECT_TRUE(p.CheckCanShowHelmetPopup());
  // Showing the offer stamps the current date and marks the profile for saving, so the next one is
  // due a day later.
  p.HasShowHelmetPopup();
  EXPECT_TRUE(p.dirty());
  EXPECT_FALSE(p.CheckCanShowHelmetPopup());
  engine::WallClock::Advance(engine::TimeSpan(1, 0, 0, 0));
  EXPECT_TRUE(p.CheckCanShowHelmetPopup());
  p.IncreaseUpgradeAmount(PropType::helmet, 1);
  // The date would still allow the offer; owning a single board is enough to end it.
  EXPECT_FALSE(p.CheckCanShowHelmetPopup());
}

}  // namespace
