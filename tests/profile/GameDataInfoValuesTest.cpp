// Profile tests: every property's setter rule (clamp, change, always, raise, lower), the dirty
// flag it leaves, and the change events and badge notices it raises.
#include <gtest/gtest.h>

#include <functional>

#include "profile/CharacterThemes.h"
#include "profile/GameDataInfo.h"
#include "tests/profile/ProfileFixture.h"

namespace {

// The integer and flag setters are checked from one table that pairs each property with the rule
// its setter follows, and a single test runs the steps for that rule. The remaining tests cover
// what does not fit the table: events, run flags, dates, replaced objects, the task sum and
// outfits. Most of them begin with Clean(), which saves first, because a setter's effect on the
// dirty flag can only be seen when the flag starts out clear.
enum class Rule { clamp, change, always, raise, lower };

// One row of the table. Flags are carried as 0 and 1 so that they share the steps of the integers,
// and event stays null for properties whose change event this table does not check.
struct IntProperty {
  const char* name;
  Rule rule;
  std::function<std::int32_t(GameDataInfo&)> get;
  std::function<void(GameDataInfo&, std::int32_t)> set;
  engine::Event<>* (*event)(GameDataInfo&) = nullptr;
};

// The getter and the setter are overloads of one name, so wrapping each in a lambda picks the
// right one by its arguments. #prop turns the name into the text that a failure prints.
#define INT_PROPERTY(prop, rule)                                                                                \
  IntProperty {                                                                                                 \
#prop, rule, [](GameDataInfo & p) { return p.prop(); }, [](GameDataInfo & p, std::int32_t v) { p.prop(v); } \
  }
// The same row for a bool property: the getter widens the flag to 0 or 1, and the setter treats
// every value other than 0 as true.
#define BOOL_PROPERTY(prop, rule)                                                                                    \
  IntProperty {                                                                                                      \
#prop, rule,                                                                                                     \
        [](GameDataInfo & p) { return static_cast<std::int32_t>(p.prop()); }, [](GameDataInfo & p,                   \
                                                                                 std::int32_t v) { p.prop(v != 0); } \
  }

std::vector<IntProperty> Properties() {
  std::vector<IntProperty> all = {
      INT_PROPERTY(amountOfCoins, Rule::clamp),
      INT_PROPERTY(amountOfKeys, Rule::clamp),
      INT_PROPERTY(amountOfFragments, Rule::clamp),
      INT_PROPERTY(highestScore, Rule::raise),
      INT_PROPERTY(coinsCollectByRun, Rule::raise),
      INT_PROPERTY(weeklyHighestScore, Rule::raise),
      INT_PROPERTY(RaceHighestScore, Rule::lower),
      INT_PROPERTY(numberOfRuns, Rule::change),
      INT_PROPERTY(numberOfRunsSinceLastRate, Rule::change),
      INT_PROPERTY(amountOfCopperChestsOpened, Rule::change),
      INT_PROPERTY(amountOfSliverChestsOpened, Rule::change),
      INT_PROPERTY(amountOfGoldChestsOpened, Rule::change),
      INT_PROPERTY(SliverChestContainerCount, Rule::change),
      INT_PROPERTY(currentCharacter, Rule::change),
      INT_PROPERTY(TimeOfEndless, Rule::change),
      INT_PROPERTY(dieAdShowCount, Rule::change),
      INT_PROPERTY(removeAdShowCount, Rule::change),
      INT_PROPERTY(coinAbove1000Count, Rule::change),
      INT_PROPERTY(doubleAdShowCount, Rule::change),
      INT_PROPERTY(UpgradeCharacterAttributeCount, Rule::change),
      INT_PROPERTY(ReviveCount, Rule::change),
      INT_PROPERTY(highestMeters, Rule::change),
      INT_PROPERTY(WatchvideoForCharacter, Rule::always),
      INT_PROPERTY(attributeFreeViewCount, Rule::always),
      BOOL_PROPERTY(isSaveMePopupEnabled, Rule::change),
      BOOL_PROPERTY(CanOpenNow, Rule::change),
      BOOL_PROPERTY(tutorialCompleted, Rule::change),
      BOOL_PROPERTY(menuSliderShow, Rule::change),
      BOOL_PROPERTY(hasRated, Rule::change),
      BOOL_PROPERTY(hasRemoveAds, Rule::change),
      BOOL_PROPERTY(isFirstOpenDay, Rule::change),
      BOOL_PROPERTY(hasShownHelmetPopup, Rule::change),
      BOOL_PROPERTY(hasShownTaskPopup, Rule::change),
      BOOL_PROPERTY(hasShownPlayerMenuPopup, Rule::change),
      BOOL_PROPERTY(shouldShowHelmetPopup, Rule::change),
      BOOL_PROPERTY(shouldShowTaskPopup, Rule::change),
      BOOL_PROPERTY(shouldShowPlayerMenuPopup, Rule::change),
      BOOL_PROPERTY(dailyLandingPayedOut, Rule::change),
      BOOL_PROPERTY(TopRunHasUp, Rule::change),
      BOOL_PROPERTY(doubleCoinForever, Rule::change),
      BOOL_PROPERTY(HasBuySpecialPack, Rule::change),
  };
  // These indexes rely on the three clamp properties being the first rows of the list. A clamp row
  // without its event would fail, since the steps for that rule count the announcements.
  all[0].event = [](GameDataInfo& p) { return &p.onCoinsChanged; };
  all[1].event = [](GameDataInfo& p) { return &p.onKeysChanged; };
  all[2].event = [](GameDataInfo& p) { return &p.onFragmentsChanged; };
  return all;
}

class ProfileValuesTest : public profiletest::ProfileTest {
 protected:
  // A saved profile, so that the dirty flag is clear.
  GameDataInfo& Clean() {
    GameDataInfo& profile = Profile();
    profile.Save();
    // Without this check a save that failed would leave the flag set, and later checks for a dirty
    // profile would pass for the wrong reason.
    EXPECT_FALSE(profile.dirty());
    return profile;
  }
};

TEST_F(ProfileValuesTest, EverySetterFollowsItsRule) {
  for (const IntProperty& property : Properties()) {
    SCOPED_TRACE(property.name);
    GameDataInfo& p = Clean();
    int raised = 0;
    if (property.event) property.event(p)->Add([&raised] { ++raised; });
    // The start value is read and not assumed, because defaults differ: coins start at 0, keys at
    // 5 and the race score at 100000.
    const std::int32_t start = property.get(p);

    switch (property.rule) {
      case Rule::clamp:
        // A negative amount is stored as 0. Coins are already 0 here, and the set still marks the
        // profile and raises the event, because this rule does not compare with the old value.
        property.set(p, -10);
        EXPECT_EQ(property.get(p), 0);
        EXPECT_TRUE(p.dirty());
        EXPECT_EQ(raised, 1);
        p.Save();
        property.set(p, 0);  // the same value: stored, dirty and announced again
        EXPECT_TRUE(p.dirty());
        EXPECT_EQ(raised, 2);
        property.set(p, 25);
        EXPECT_EQ(property.get(p), 25);
        EXPECT_EQ(raised, 3);
        break;
      case Rule::change: {
        // Setting the value it already has must leave the profile clean.
        property.set(p, start);
        EXPECT_FALSE(p.dirty());
        // Flags take the other value; counters one more.
        const std::int32_t other = (start == 0 || start == 1) ? 1 - start : start + 1;
        property.set(p, other);
        EXPECT_EQ(property.get(p), other);
        EXPECT_TRUE(p.dirty());
        break;
      }
      case Rule::always:
        // Unlike the change rule, even an equal value marks the profile here.
        property.set(p, start);
        EXPECT_TRUE(p.dirty());
        property.set(p, start + 3);
        EXPECT_EQ(property.get(p), start + 3);
        break;
      case Rule::raise:
        property.set(p, start + 10);
        // Saving in between clears the flag, so the refused lower value can be seen to leave it
        // clear. From 0 the steps are 10 taken, 5 refused and 11 taken.
        p.Save();
        property.set(p, start + 5);
        EXPECT_EQ(property.get(p), start + 10);
        EXPECT_FALSE(p.dirty());
        property.set(p, start + 11);
        EXPECT_EQ(property.get(p), start + 11);
        EXPECT_TRUE(p.dirty());
        break;
      case Rule::lower:
        // The mirror image of raise: from 100000, the value 100001 is refused without marking the
        // profile and 99999 is taken.
        property.set(p, start + 1);
        EXPECT_EQ(property.get(p), start);
        EXPECT_FALSE(p.dirty());
        property.set(p, start - 1);
        EXPECT_EQ(property.get(p), start - 1);
        EXPECT_TRUE(p.dirty());
        break;
    }
    // The next property needs a fresh profile. The handler added above holds a reference to this
    // round's counter, which ends with the loop body, so it must not stay attached.
    Restart();
  }
}

TEST_F(ProfileValuesTest, AHandlerReadsTheNewValue) {
  GameDataInfo& p = Clean();
  std::vector<std::pair<std::int32_t, bool>> seen;
  // Records the amount and the dirty flag from inside the handler, which fixes the order: store
  // the value, mark the profile, then raise the event. A handler that saves depends on this.
  p.onCoinsChanged.Add([&] { seen.emplace_back(p.amountOfCoins(), p.dirty()); });
  p.amountOfCoins(40);
  EXPECT_EQ(seen, (std::vector<std::pair<std::int32_t, bool>>{{40, true}}));
}

TEST_F(ProfileValuesTest, ABestCanBeResetDownwardsOnPurpose) {
  GameDataInfo& p = Clean();
  p.highestScore(500);
  p.Save();
  // Resetting to the current best is no change and leaves the profile clean.
  p.ResetHighestScoreTo(500);
  EXPECT_FALSE(p.dirty());
  // The ordinary setter would ignore 100 after 500, so lowering the best needs this separate
  // method.
  p.ResetHighestScoreTo(100);
  EXPECT_EQ(p.highestScore(), 100);
  EXPECT_TRUE(p.dirty());
}

TEST_F(ProfileValuesTest, TheRunFlagsAnnounceEachChangeAndNeverMarkTheProfile) {
  GameDataInfo& p = Clean();
  int multiplier = 0;
  std::vector<std::pair<std::string, bool>> spawned;
  p.onScoreMultiplierChanged.Add([&] { ++multiplier; });
  // The name arrives as a string_view, so it is copied into a string that can outlive the event
  // call.
  p.onSpawnedObjectChanged.Add([&](std::string_view name, bool on) { spawned.emplace_back(std::string(name), on); });

  p.doubleScore(true);
  // Setting a flag to the value it has raises nothing: true, true, false gives two multiplier
  // events, and DoubleCoins set to true twice gives one "Coin" event.
  p.doubleScore(true);
  p.doubleScore(false);
  p.DoubleCoins(true);
  p.DoubleCoins(true);
  p.hasShowDailyLandingPopup(true);
  p.shouldShowDailyLandingPopup(true);
  EXPECT_EQ(multiplier, 2);
  EXPECT_EQ(spawned, (std::vector<std::pair<std::string, bool>>{{"Coin", true}}));
  EXPECT_FALSE(p.dirty());
  // The Trigger methods raise their event with no change of value, which takes the counts from 2
  // to 3 and from 1 to 2.
  p.TriggerOnScoreMultiplierChanged();
  p.TriggerOnDoubleCoinsChanged();
  EXPECT_EQ(multiplier, 3);
  EXPECT_EQ(spawned.size(), 2u);
}

TEST_F(ProfileValuesTest, PurchaseFlagsAndBadgeValuesTellTheirListeners) {
  GameDataInfo& p = Clean();
  int purchases = 0;
  std::vector<NotificationsObserver::NotificationType> badges;
  p.OnPayAdPurchaseSuccessed.Add([&] { ++purchases; });
  p.onNotificationDataChanged.Add([&](NotificationsObserver::NotificationType type) { badges.push_back(type); });

  p.doubleCoinForever(true);
  p.doubleCoinForever(true);
  p.HasBuySpecialPack(true);
  p.dailyLandingPayedOut(true);
  p.dailyLandingPayedOut(true);
  p.TopRunHasUp(true);
  // Two different flags raise the same purchase event once each, and the repeated set adds
  // nothing.
  EXPECT_EQ(purchases, 2);
  // Each badge value reports its own type, in the order of the sets. The second
  // dailyLandingPayedOut(true) is missing because nothing changed.
  EXPECT_EQ(badges, (std::vector<NotificationsObserver::NotificationType>{
                        NotificationsObserver::NotificationType::DialyLandingReward,
                        NotificationsObserver::NotificationType::TopRunUp}));
}

TEST_F(ProfileValuesTest, ReplacedObjectsAndDatesAlwaysMarkTheProfile) {
  // The date setters are handed the value they already hold, so a setter that compared before
  // storing would leave the flag clear and fail.
  const std::vector<std::function<void(GameDataInfo&)>> setters = {
      [](GameDataInfo& p) { p.firstInstallDate(p.firstInstallDate()); },
      [](GameDataInfo& p) { p.lastShowRemoveAdDate(p.lastShowRemoveAdDate()); },
      [](GameDataInfo& p) { p.lastShowDoubleCoinAdDate(p.lastShowDoubleCoinAdDate()); },
      [](GameDataInfo& p) { p.lastShowSpecialPackAdDate(p.lastShowSpecialPackAdDate()); },
      [](GameDataInfo& p) { p.lastShowUpgradeCharacterAttributeAdDate(p.lastShowUpgradeCharacterAttributeAdDate()); },
      [](GameDataInfo& p) { p.PendingTopRun(TopRunListAdapter()); },
      [](GameDataInfo& p) { p.pendingRewards({}); },
      [](GameDataInfo& p) { p.currentHelmet(Helmets::HelmType::rome); },
  };
  for (std::size_t i = 0; i < setters.size(); ++i) {
    // Saves before every setter, so a mark left by the previous one cannot hide a setter that
    // fails to mark.
    GameDataInfo& p = Clean();
    setters[i](p);
    EXPECT_TRUE(p.dirty()) << i;
  }
}

TEST_F(ProfileValuesTest, TheTaskSumStartsFromTheTaskSetWithoutMarkingTheProfile) {
  GameDataInfo::KeyDictionary keys = profiletest::RichKeys();
  keys.Set(GameDataInfo::Key::MissionCompletedSum, "0");
  StoreKeys(keys);
  Restart();
  GameDataInfo& p = Profile();
  ASSERT_EQ(p.currentTaskSet(), 4);
  // The stored sum is 0 while the task set is 4, and the sum reads as 5, one more than the set.
  // Filling it in leaves the profile clean.
  EXPECT_EQ(p.taskCompletedSum(), 5);
  EXPECT_FALSE(p.dirty());
  // The derived sum also goes into the dictionary, so the next save writes 5 in place of the
  // stored 0.
  EXPECT_EQ(*p.BuildKeyDictionary().Find(GameDataInfo::Key::MissionCompletedSum), "5");
  p.taskCompletedSum(8);
  EXPECT_EQ(p.taskCompletedSum(), 8);
  // Setting the sum does not mark the profile either, so this change alone does not make
  // SaveIfDirty write.
  EXPECT_FALSE(p.dirty());
}

TEST_F(ProfileValuesTest, TheCurrentOutfitIsTheCurrentCharactersLastChoice) {
  // The outfit table is static and shared with other tests, so it is copied here and put back at
  // the end. The checks in between are EXPECTs, which do not leave the test early and skip that.
  const auto savedThemes = CharacterThemes::characterCustomThemes;
  CharacterThemes::characterCustomThemes[Characters::CharacterType::vunto] = std::vector<CharacterTheme>(2);
  GameDataInfo& p = Clean();
  EXPECT_EQ(p.currentThemeIndex(), 0);
  // With two outfits the valid choices are 0 for the default and 1 and 2 for the outfits, so 2 is
  // the highest that is accepted and 3 is out of range.
  p.currentThemeIndex(2);
  EXPECT_TRUE(p.dirty());
  EXPECT_EQ(p.currentThemeIndex(), 2);
  p.currentThemeIndex(0);
  // Choosing the default removes the character's entry instead of storing a 0.
  EXPECT_FALSE(p.lastSelectedThemes().Contains(Characters::CharacterType::vunto));
  // A stored choice beyond the character's outfits reads as the default outfit.
  p.SetLastSelectedTheme(Characters::CharacterType::vunto, 3);
  EXPECT_EQ(p.currentThemeIndex(), 0);
  p.currentCharacter(1);
  p.SetLastSelectedTheme(Characters::CharacterType::pelsa, 1);
  EXPECT_EQ(p.currentThemeIndex(), 0);  // pelsa has no outfits
  CharacterThemes::characterCustomThemes = savedThemes;
}

}  // namespace
