// Tests of the character and outfit ownership rules: what counts as owned, the strict badge
// test, and the counts that the chest roll and the run completion read.
#include <gtest/gtest.h>

#include "profile/CharacterThemes.h"
#include "profile/CharacterUnlocking.h"
#include "profile/Characters.h"
#include "tests/profile/TableFixture.h"

namespace {

using Type = Characters::CharacterType;
using Unlock = Characters::UnlockType;

// Asks the CharacterUnlocking queries about ownership built by hand, with no profile involved.
// SetUp makes a roster of three: vunto free, pelsa for 6 videos and dravo for 100 coins. Tests
// change the paid amounts and the unlocked outfits, and Owned() joins them with the balances for
// one query. Paid amounts are found by the character's enum value, outfits by an index that starts
// at one.
class CharacterUnlockingTest : public tabletest::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    AddCharacter(Type::vunto, 0, Unlock::free);
    AddCharacter(Type::pelsa, 6, Unlock::ad);
    AddCharacter(Type::dravo, 100, Unlock::coins);
    // One slot for each of the three characters. A character with a larger value has no slot and
    // reads as 0 paid.
    collected_.assign(3, 0);
  }
  static void AddCharacter(Type type, int price, Unlock unlock) {
    Characters::Model& model = Characters::characterData[type];
    model.Price = price;
    model.unlockType = unlock;
    // The order list is kept alongside the map, so adding the same character twice would list it
    // twice.
    Characters::characterOrder.push_back(type);
  }
  static void AddOutfit(Type type, int price, Unlock unlock) {
    CharacterTheme theme;
    theme.price = price;
    theme.unlockType = unlock;
    CharacterThemes::characterCustomThemes[type].push_back(theme);
  }
  CharacterOwnership Owned(int coins = 0, int keys = 0, int fragments = 0) const {
    // Built anew for each query, so a change to the members between two queries shows in the
    // second.
    return {collected_, unlocked_, coins, keys, fragments};
  }

  std::vector<std::int32_t> collected_;
  CharacterOwnership::UnlockedThemes unlocked_;
};

TEST_F(CharacterUnlockingTest, FreeCharactersAreOwnedAndOthersOncePaidInFull) {
  EXPECT_TRUE(CharacterUnlocking::IsCharacterTypeUnlock(Owned(), Type::vunto));
  EXPECT_FALSE(CharacterUnlocking::IsCharacterTypeUnlock(Owned(), Type::pelsa));
  collected_[1] = 5;
  EXPECT_FALSE(CharacterUnlocking::IsCharacterTypeUnlock(Owned(), Type::pelsa));
  collected_[1] = 6;
  EXPECT_TRUE(CharacterUnlocking::IsCharacterTypeUnlock(Owned(), Type::pelsa));
  EXPECT_EQ(CharacterUnlocking::GetCollectedAmount(Owned(), Type::pelsa), 6);
  // Not in the table, or beyond the paid amounts the profile keeps.
  EXPECT_FALSE(CharacterUnlocking::IsCharacterTypeUnlock(Owned(), Type::quembar));
  EXPECT_EQ(CharacterUnlocking::GetCollectedAmount(Owned(), Type::quembar), 0);
}

TEST_F(CharacterUnlockingTest, OutfitZeroIsAlwaysOwned) {
  unlocked_.Set(Type::dravo, {2});
  EXPECT_TRUE(CharacterUnlocking::IsThemeUnlockedForCharacter(Owned(), Type::dravo, 0));
  EXPECT_TRUE(CharacterUnlocking::IsThemeUnlockedForCharacter(Owned(), Type::dravo, 2));
  // Owning outfit 2 says nothing about outfit 1; each index is looked up by itself.
  EXPECT_FALSE(CharacterUnlocking::IsThemeUnlockedForCharacter(Owned(), Type::dravo, 1));
  // kemor is in neither the roster nor the unlocked list, and outfit 0 is still owned.
  EXPECT_TRUE(CharacterUnlocking::IsThemeUnlockedForCharacter(Owned(), Type::kemor, 0));
  EXPECT_FALSE(CharacterUnlocking::IsThemeUnlockedForCharacter(Owned(), Type::kemor, 1));
}

TEST_F(CharacterUnlockingTest, BadgeNeedsMoreThanThePrice) {
  // Only dravo can raise the badge here, and the balance must exceed its price of 100.
  EXPECT_FALSE(CharacterUnlocking::CanUnlockCharacterOrCTheme(Owned(100)));
  EXPECT_TRUE(CharacterUnlocking::CanUnlockCharacterOrCTheme(Owned(101)));
  // The video character never shows the badge, whatever is owned.
  collected_[2] = 100;
  EXPECT_FALSE(CharacterUnlocking::CanUnlockCharacterOrCTheme(Owned(1000, 1000, 1000)));
}

TEST_F(CharacterUnlockingTest, BadgeJudgesEachOutfitOfAnOwnedCharacter) {
  AddOutfit(Type::vunto, 5, Unlock::fragments);
  AddOutfit(Type::vunto, 10, Unlock::fragments);
  AddOutfit(Type::vunto, 1, Unlock::keys);
  // Leaves only outfit 2 to buy, at 10 fragments: 11 show the badge, 10 do not. The 50 keys would
  // cover outfit 3, but that one is already owned.
  unlocked_.Set(Type::vunto, {1, 3});
  EXPECT_TRUE(CharacterUnlocking::CanUnlockCharacterOrCTheme(Owned(0, 0, 11)));
  EXPECT_FALSE(CharacterUnlocking::CanUnlockCharacterOrCTheme(Owned(0, 50, 10)));
}

TEST_F(CharacterUnlockingTest, OutfitsOfALockedCharacterDoNotCount) {
  AddOutfit(Type::dravo, 1, Unlock::coins);
  // 50 coins are more than the outfit's price of 1 but less than dravo's 100. The outfit counts
  // only after dravo itself is paid for.
  EXPECT_FALSE(CharacterUnlocking::CanUnlockCharacterOrCTheme(Owned(50)));
  collected_[2] = 100;
  EXPECT_TRUE(CharacterUnlocking::CanUnlockCharacterOrCTheme(Owned(50)));
}

TEST_F(CharacterUnlockingTest, FreeAndVideoOutfitsNeverShowTheBadge) {
  AddOutfit(Type::vunto, 0, Unlock::free);
  AddOutfit(Type::vunto, 0, Unlock::ad);
  // 1000 would exceed a price of 0 in a plain comparison, so these outfits must be ruled out by
  // their unlock type.
  EXPECT_FALSE(CharacterUnlocking::CanUnlockCharacterOrCTheme(Owned(0, 1000, 1000)));
}

TEST_F(CharacterUnlockingTest, TableWithGapsIsWalkedWithoutHarm) {
  // quembar leaves values without a model below it and has no slot in collected_, so the walk must
  // pass both and treat it as unpaid.
  AddCharacter(Type::quembar, 10, Unlock::keys);
  EXPECT_FALSE(CharacterUnlocking::CanUnlockCharacterOrCTheme(Owned(0, 10)));
  EXPECT_TRUE(CharacterUnlocking::CanUnlockCharacterOrCTheme(Owned(0, 11)));
}

TEST_F(CharacterUnlockingTest, LockedOutfitsAddUpWhateverTheirCurrency) {
  AddOutfit(Type::vunto, 5, Unlock::fragments);
  AddOutfit(Type::vunto, 300, Unlock::coins);
  AddOutfit(Type::dravo, 20, Unlock::keys);
  // 5 + 300 + 20 = 325; dravo's outfit is included although dravo itself is locked.
  EXPECT_EQ(CharacterUnlocking::GetNeedFragmentsSum(Owned()), 325);
  unlocked_.Set(Type::vunto, {2});
  // Outfit 2 of vunto, at 300, drops out and 25 remain.
  EXPECT_EQ(CharacterUnlocking::GetNeedFragmentsSum(Owned()), 25);
}

TEST_F(CharacterUnlockingTest, UnlockedCountIsZeroUntilAnOutfitIsOwned) {
  collected_[1] = 6;
  collected_[2] = 100;
  EXPECT_EQ(CharacterUnlocking::HasUnlockedNumForCharacters(Owned()), 0);
  // An entry with an empty list is not an owned outfit, so the count stays 0.
  unlocked_.Set(Type::vunto, {});
  EXPECT_EQ(CharacterUnlocking::HasUnlockedNumForCharacters(Owned()), 0);
  unlocked_.Set(Type::dravo, {1, 2});
  // Two outfits plus three owned characters: vunto is free, pelsa has 6 of 6 and dravo 100 of 100.
  EXPECT_EQ(CharacterUnlocking::HasUnlockedNumForCharacters(Owned()), 2 + 3);
}

}  // namespace
