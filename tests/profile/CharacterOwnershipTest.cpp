// Profile tests: the profile's side of characters, outfits and boards: payments, unlocks and
// choices with their events, badge notices and dirty marks, the badge over the player's real
// balances, and what survives a restart.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/Log.h"
#include "profile/CharacterThemes.h"
#include "profile/GameDataInfo.h"
#include "tests/profile/ProfileFixture.h"

namespace {

using Type = Characters::CharacterType;
using Unlock = Characters::UnlockType;
using Badge = NotificationsObserver::NotificationType;

// Runs GameDataInfo against a roster and outfit lists kept in static tables, which the tests edit
// in place through PaidIn and AddOutfit before the calls that consult them. Clean() hands out a
// saved profile and gathers its notification event in badges_. A test then pays, unlocks or
// chooses, and reads back the stored amounts, the events, the dirty flag and the log. The outfit
// table is swapped out and back around each test, so one test's outfits do not reach the next.
class CharacterOwnershipTest : public profiletest::ProfileTest {
 protected:
  void SetUp() override {
    // The outfit table is static and outlives the fixture, so it is copied here and emptied. The
    // first outfit a test adds for a character is therefore its outfit 1.
    savedThemes_ = CharacterThemes::characterCustomThemes;
    CharacterThemes::characterCustomThemes.clear();
    ProfileTest::SetUp();
    log_.Silence();
  }
  void TearDown() override {
    ProfileTest::TearDown();
    // Put back only after the base TearDown, which still runs with the test's own outfits in
    // place.
    CharacterThemes::characterCustomThemes = savedThemes_;
  }

  // The test roster prices character n at 100 n; this sets how it is paid.
  static void PaidIn(Type type, Unlock unlock, int price) {
    // The entry is changed through a reference, so the rest of the model stays as the roster set
    // it.
    Characters::Model& model = Characters::characterData[type];
    model.unlockType = unlock;
    model.Price = price;
  }
  // Only vunto is free; the others are earned by videos and never count for the badge.
  static void OnlyTheFirstIsFree() {
    // The loop starts at 1 and so leaves value 0 untouched. A test that wants another character
    // priced must call PaidIn after this, or the loop overwrites it.
    for (int c = 1; c <= static_cast<int>(Type::quembar); ++c) PaidIn(static_cast<Type>(c), Unlock::ad, 1);
  }
  static void AddOutfit(Type type, int price, Unlock unlock) {
    CharacterTheme theme;
    theme.price = price;
    theme.unlockType = unlock;
    // Outfit indices start at one, so the outfit at vector position i is known as i + 1. Index 0
    // is the default outfit and has no entry here.
    CharacterThemes::characterCustomThemes[type].push_back(theme);
  }
  // A saved profile, so that the dirty flag is clear; it records the badge notices.
  GameDataInfo& Clean() {
    GameDataInfo& profile = Profile();
    profile.Save();
    // A second handler on the same event would record each notice twice, so the flag lets only the
    // first call subscribe.
    if (!listening_) {
      listening_ = true;
      profile.onNotificationDataChanged.Add([this](Badge badge) { badges_.push_back(badge); });
    }
    // Cleared last, so that the lists compared later hold only what the test's own calls raised.
    badges_.clear();
    return profile;
  }

  // Notices in the order they were raised, repeats included; tests compare the whole sequence.
  std::vector<Badge> badges_;
  engine::LogCapture log_;

 private:
  std::map<Type, std::vector<CharacterTheme>> savedThemes_;
  bool listening_ = false;
};

TEST_F(CharacterOwnershipTest, PayingTowardsACharacterUnlocksItOncePaidInFull) {
  PaidIn(Type::pelsa, Unlock::ad, 6);
  GameDataInfo& p = Clean();
  std::vector<Type> collected;
  p.OnSymbolCollected.Add([&collected](Type type) { collected.push_back(type); });

  EXPECT_FALSE(p.IsCharacterTypeUnlock(Type::pelsa));
  p.CollectCharacterPrice(Type::pelsa, 5);
  EXPECT_FALSE(p.IsCharacterTypeUnlock(Type::pelsa));
  EXPECT_TRUE(p.dirty());
  p.CollectCharacterPrice(Type::pelsa, 3);  // no bound: 8 of 6
  EXPECT_EQ(p.GetCollectedAmount(Type::pelsa), 8);
  EXPECT_TRUE(p.IsCharacterTypeUnlock(Type::pelsa));
  EXPECT_EQ(collected, (std::vector<Type>{Type::pelsa, Type::pelsa}));
  // Each payment raises a notice, including the first, which leaves pelsa locked at 5 of 6.
  EXPECT_EQ(badges_, (std::vector<Badge>{Badge::CharacterCanUnlock, Badge::CharacterCanUnlock}));

  // 8 + INT_MAX does not fit in an int, so the amount has to stop at INT_MAX instead of wrapping
  // to a negative number, which would lock pelsa again.
  p.CollectCharacterPrice(Type::pelsa, INT_MAX);
  EXPECT_EQ(p.GetCollectedAmount(Type::pelsa), INT_MAX);
}

TEST_F(CharacterOwnershipTest, PaymentsTowardsACharacterOutsideTheRosterAreRefused) {
  GameDataInfo& p = Clean();
  int collected = 0;
  p.OnSymbolCollected.Add([&collected](Type) { ++collected; });
  // Both none and a negative value lie outside the roster. Neither may raise the event or mark the
  // profile dirty, and reading the amount for none gives 0.
  p.CollectCharacterPrice(Type::none, 5);
  p.CollectCharacterPrice(static_cast<Type>(-1), 5);
  EXPECT_EQ(collected, 0);
  EXPECT_FALSE(p.dirty());
  EXPECT_EQ(p.GetCollectedAmount(Type::none), 0);
  EXPECT_TRUE(log_.Contains("which the roster does not have", engine::LogLevel::Error));
}

TEST_F(CharacterOwnershipTest, TakingBackAPaymentStopsAtZeroQuietly) {
  GameDataInfo& p = Clean();
  p.CollectCharacterPrice(Type::dravo, 50);
  // The payment marked the profile dirty. Saving clears that, so the last check speaks for the two
  // decreases alone.
  p.Save();
  p.DecreaseCollectedCharacterPrice(Type::dravo, 20);
  EXPECT_EQ(p.GetCollectedAmount(Type::dravo), 30);
  // 30 - 100 would be -70; the amount stops at 0.
  p.DecreaseCollectedCharacterPrice(Type::dravo, 100);
  EXPECT_EQ(p.GetCollectedAmount(Type::dravo), 0);
  EXPECT_FALSE(p.dirty());
}

TEST_F(CharacterOwnershipTest, AnOutfitIsUnlockedOnce) {
  AddOutfit(Type::oru, 10, Unlock::fragments);
  AddOutfit(Type::oru, 10, Unlock::fragments);
  GameDataInfo& p = Clean();
  int unlocked = 0;
  p.OnCharacterOutfitUnlocked.Add([&unlocked](Type type) {
    EXPECT_EQ(type, Type::oru);
    ++unlocked;
  });
  // Outfit 0 counts as unlocked although nothing has been listed for oru.
  EXPECT_TRUE(p.IsThemeUnlockedForCharacter(Type::oru, 0));
  EXPECT_FALSE(p.IsThemeUnlockedForCharacter(Type::oru, 2));
  p.UnlockCharacterTheme(Type::oru, 2);
  // The repeat finds index 2 already listed, so there is still one entry, one event and one
  // notice.
  p.UnlockCharacterTheme(Type::oru, 2);
  EXPECT_TRUE(p.IsThemeUnlockedForCharacter(Type::oru, 2));
  EXPECT_EQ(*p.characterThemesUnlocked().Find(Type::oru), std::vector<std::int32_t>{2});
  EXPECT_EQ(unlocked, 1);
  EXPECT_EQ(badges_, std::vector<Badge>{Badge::CharacterCanUnlock});
  EXPECT_TRUE(p.dirty());
}

TEST_F(CharacterOwnershipTest, TheDefaultOutfitIsNeverListed) {
  // Listed, it would count as an unlock for the guide popups.
  GameDataInfo& p = Clean();
  p.UnlockCharacterTheme(Type::vunto, 0);
  p.UnlockCharacterTheme(Type::vunto, -2);
  // Not even an empty entry may appear for vunto, whether the index is 0 or negative.
  EXPECT_FALSE(p.characterThemesUnlocked().Contains(Type::vunto));
  EXPECT_EQ(p.HasUnlockedNumForCharacters(), 0);
  EXPECT_FALSE(p.dirty());
}

TEST_F(CharacterOwnershipTest, TheLastChosenOutfitIsKeptPerCharacter) {
  AddOutfit(Type::kemor, 0, Unlock::free);
  AddOutfit(Type::kemor, 0, Unlock::free);
  GameDataInfo& p = Clean();
  p.SetLastSelectedTheme(Type::kemor, 2);
  EXPECT_TRUE(p.dirty());
  EXPECT_EQ(p.GetIndexForLastSelectedTheme(Type::kemor), 2);
  // Choosing the default removes the entry instead of storing a zero; a character without an entry
  // reads as 0.
  p.SetLastSelectedTheme(Type::kemor, 0);
  EXPECT_FALSE(p.lastSelectedThemes().Contains(Type::kemor));
  EXPECT_EQ(p.GetIndexForLastSelectedTheme(Type::kemor), 0);
  // kemor has two outfits, so 5 is past the end. The call logs a warning and the choice stays at
  // the default.
  p.SetLastSelectedTheme(Type::kemor, 5);
  EXPECT_TRUE(log_.Contains("The theme index is too great 5 for player: Character3", engine::LogLevel::Warning));
  EXPECT_EQ(p.GetIndexForLastSelectedTheme(Type::kemor), 0);
}

TEST_F(CharacterOwnershipTest, AStoredOutfitChoiceOutsideTheListReadsAsTheDefault) {
  AddOutfit(Type::vunto, 0, Unlock::free);
  // The stored text alternates character and index: vunto has -3, pelsa has 1. Such values never
  // passed through SetLastSelectedTheme, so the getter has to check the range itself.
  LoadedWith({{GameDataInfo::Key::CharacterLastSelectedThemes, "vunto,-3,pelsa,1"}});
  EXPECT_EQ(Profile().GetIndexForLastSelectedTheme(Type::vunto), 0);
  EXPECT_EQ(Profile().GetIndexForLastSelectedTheme(Type::pelsa), 0);  // pelsa has no outfits
}

TEST_F(CharacterOwnershipTest, UnlockingABoardSetsItsEntry) {
  GameDataInfo& p = Clean();
  std::vector<Helmets::HelmType> unlocked;
  p.OnHelmUnlocked.Add([&unlocked](Helmets::HelmType type) { unlocked.push_back(type); });
  p.UnlockHelmet(Helmets::HelmType::miami);
  // Find returns a pointer to the entry's flag; the dereference checks that the board is marked
  // unlocked, not merely present.
  EXPECT_TRUE(*p.helmetUnlockStatus().Find(Helmets::HelmType::miami));
  EXPECT_TRUE(p.dirty());
  EXPECT_EQ(unlocked, std::vector<Helmets::HelmType>{Helmets::HelmType::miami});
}

TEST_F(CharacterOwnershipTest, TheBadgeComparesPricesWithThePlayersBalances) {
  OnlyTheFirstIsFree();
  // Comes after OnlyTheFirstIsFree, which would otherwise turn dravo back into a video character.
  PaidIn(Type::dravo, Unlock::coins, 100);
  GameDataInfo& p = Clean();
  // The balance must exceed the price: 100 coins for a price of 100 show no badge, 101 do.
  p.amountOfCoins(100);
  EXPECT_FALSE(p.CanUnlockCharacterOrCTheme());
  p.amountOfCoins(101);
  EXPECT_TRUE(p.CanUnlockCharacterOrCTheme());

  // Once dravo is owned its outfits count: 1 and 3 are unlocked, 2 is cheaper than the fragments.
  p.amountOfCoins(0);
  p.CollectCharacterPrice(Type::dravo, 100);
  AddOutfit(Type::dravo, 50, Unlock::coins);
  AddOutfit(Type::dravo, 5, Unlock::fragments);
  AddOutfit(Type::dravo, 1, Unlock::keys);
  p.UnlockCharacterTheme(Type::dravo, 1);
  p.UnlockCharacterTheme(Type::dravo, 3);
  p.amountOfKeys(0);
  EXPECT_FALSE(p.CanUnlockCharacterOrCTheme());
  // 6 fragments exceed the 5 that outfit 2 costs, the only one of dravo's three outfits still
  // locked.
  p.amountOfFragments(6);
  EXPECT_TRUE(p.CanUnlockCharacterOrCTheme());
}

TEST_F(CharacterOwnershipTest, UnlockedCountAndLockedOutfitPrices) {
  OnlyTheFirstIsFree();
  PaidIn(Type::pelsa, Unlock::coins, 10);
  AddOutfit(Type::vunto, 5, Unlock::fragments);
  AddOutfit(Type::vunto, 300, Unlock::coins);
  AddOutfit(Type::none, 1000, Unlock::coins);  // nobody's outfit: never unlockable, never counted
  GameDataInfo& p = Clean();
  p.CollectCharacterPrice(Type::pelsa, 10);
  // Owned characters alone do not count.
  EXPECT_EQ(p.HasUnlockedNumForCharacters(), 0);
  // Prices are added whatever their currency: 5 fragments + 300 coins = 305. The 1000 listed under
  // none stays out.
  EXPECT_EQ(p.GetNeedFragmentsSum(), 305);
  p.UnlockCharacterTheme(Type::vunto, 2);
  EXPECT_EQ(p.GetNeedFragmentsSum(), 5);
  // One outfit, plus vunto (free) and pelsa (paid).
  EXPECT_EQ(p.HasUnlockedNumForCharacters(), 3);
}

TEST_F(CharacterOwnershipTest, FragmentsAreUsefulBelowACharactersPrice) {
  GameDataInfo& p = Clean();
  p.amountOfFragments(199);
  EXPECT_TRUE(p.IsFragmentUseful(Type::dravo));  // priced 200
  p.amountOfFragments(200);
  // Holding exactly the price is enough to end the usefulness; 199 of 200 was still short.
  EXPECT_FALSE(p.IsFragmentUseful(Type::dravo));
  // A character outside the roster has no price to save for, so the answer is false.
  EXPECT_FALSE(p.IsFragmentUseful(Type::none));
}

TEST_F(CharacterOwnershipTest, OwnershipSurvivesARestart) {
  PaidIn(Type::bexa, Unlock::keys, 500);
  AddOutfit(Type::bexa, 1, Unlock::keys);
  AddOutfit(Type::bexa, 1, Unlock::keys);
  GameDataInfo& p = Clean();
  // Without this check, a bexa that was owned from the start would make the test after the restart
  // pass even if the payment were lost.
  ASSERT_FALSE(p.IsCharacterTypeUnlock(Type::bexa));
  p.CollectCharacterPrice(Type::bexa, 500);
  p.UnlockCharacterTheme(Type::bexa, 2);
  p.UnlockHelmet(Helmets::HelmType::rome);
  p.currentCharacter(static_cast<int>(Type::bexa));
  p.currentThemeIndex(2);
  // Writes only if the profile is dirty, so this also relies on the calls above having marked it.
  p.SaveIfDirty();
  Restart();
  // The profile is fetched anew, since p was taken before the restart.
  GameDataInfo& loaded = Profile();
  EXPECT_TRUE(loaded.IsCharacterTypeUnlock(Type::bexa));
  EXPECT_TRUE(loaded.IsThemeUnlockedForCharacter(Type::bexa, 2));
  // Outfit 1 was never unlocked. Its staying locked shows that the exact indices were saved, not
  // just how many outfits are owned.
  EXPECT_FALSE(loaded.IsThemeUnlockedForCharacter(Type::bexa, 1));
  EXPECT_TRUE(*loaded.helmetUnlockStatus().Find(Helmets::HelmType::rome));
  EXPECT_EQ(loaded.currentThemeIndex(), 2);
}

}  // namespace
