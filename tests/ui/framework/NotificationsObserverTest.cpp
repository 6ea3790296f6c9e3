// UI framework tests: the menu badges: each kind's flag from its profile query, dots painted by
// their masks, registration, holders that are misbuilt or gone, the daily payout, stored flags.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/GlobalInit.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "engine/ui/Widget.h"
#include "profile/Achievements.h"
#include "profile/FreeRewardManager.h"
#include "profile/GameDataInfo.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/Notification.h"
#include "ui/framework/NotificationsObserver.h"

namespace {

using Kind = NotificationsObserver::NotificationType;
using engine::SceneObject;

// The real tables and a new profile on a fixed day, with every badge source false: today's
// reward paid and nothing to spend.
class BadgeTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
    // A fixed time keeps whatever the profile derives from the date the same on each run.
    engine::WallClock::SetFixed(engine::DateTime(2024, 3, 5, 10, 20, 30, engine::DateTimeKind::Utc));
    GlobalInit::LoadTables();
    profile = &GameDataInfo::Instance();
    // With the reward paid and all three currencies at zero, the daily and character flags start
    // false, and a test turns on just the source it needs.
    profile->dailyLandingPayedOut(true);
    profile->amountOfCoins(0);
    profile->amountOfKeys(0);
    profile->amountOfFragments(0);
  }

  NotificationsObserver& Observer() { return NotificationsObserver::instance(); }

  // A holder named `name` with `dots` dots, all out, and the given masks.
  Notification& Holder(const std::string& name, std::vector<int> masks, std::size_t dots) {
    // The number of dots is given apart from the masks so that a test can build lists of unequal
    // length.
    SceneObject& holder = SceneObject::Create(name);
    Notification& badge = holder.AddComponent<Notification>();
    for (std::size_t i = 0; i < dots; ++i) {
      SceneObject& dotObject = SceneObject::Create("Dot" + std::to_string(i), &holder);
      engine::ui::Sprite& dot = dotObject.AddComponent<engine::ui::Sprite>();
      // Dots start out, so one found lit was lit by the observer's painting.
      dot.setEnabled(false);
      // The order of adding matters: dot i answers to mask i.
      badge.dots.emplace_back(&dot);
    }
    badge.ids = std::move(masks);
    return badge;
  }
  Notification& Holder(const std::string& name, std::vector<int> masks) {
    // The size is read before the move. Function arguments have no fixed order of evaluation, so
    // calling masks.size() inside the call could read a vector already emptied.
    const std::size_t dots = masks.size();
    return Holder(name, std::move(masks), dots);
  }
  // "1" for a lit dot, "0" for one that is out, dot by dot.
  static std::string Dots(const Notification& badge) {
    std::string lit;
    // Each handle is followed without a check, so this is for holders whose dots are all bound, as
    // the ones made above are.
    for (const auto& dot : badge.dots) lit += dot->enabled() ? '1' : '0';
    return lit;
  }
  bool Warned(const std::string& text) const { return logs.Contains(text, engine::LogLevel::Warning); }

  engine::LogCapture logs;
  GameDataInfo* profile = nullptr;
};

// --- Flag sources --------------------------------------------------------------------------

struct SourceRow {
  const char* name;
  Kind kind;
  // The mask bit, which equals 1 shifted left by the kind's number.
  int bit;
  std::function<void(GameDataInfo&)> arrange;  // makes that kind's query true
};

// gtest finds this by name and prints the row's name in its messages. Otherwise it would dump the
// struct's raw bytes.
void PrintTo(const SourceRow& row, std::ostream* os) { *os << row.name; }

class BadgeSourceTest : public BadgeTest, public ::testing::WithParamInterface<SourceRow> {};

TEST_P(BadgeSourceTest, EachKindTakesItsFlagFromItsOwnQueryAndLightsItsOwnBit) {
  const SourceRow& row = GetParam();
  NotificationsObserver& badges = Observer();
  // Each dot listens to a single bit, so the string of dots shows exactly which kinds are set.
  Notification& holder = Holder("Menu", {1, 2, 4, 8});
  // This computes the flags, all false for this profile, and starts listening to the profile. The
  // listener is taken off again below.
  badges.InitNotificationData();
  badges.RegisterNotificationAction(holder.object());
  ASSERT_EQ(Dots(holder), "0000");

  // Made true behind the observer's back, so only a recompute of this kind can see it.
  profile->onNotificationDataChanged.Remove(&badges, &NotificationsObserver::NotifyNotificationDataChanged);
  row.arrange(*profile);
  // Recomputing the other kinds must not pick up this kind's change. That would reveal a flag
  // wired to the wrong query.
  for (int other = 0; other < NotificationsObserver::kKinds; ++other)
    if (other != static_cast<int>(row.kind)) badges.NotifyNotificationDataChanged(static_cast<Kind>(other));
  // None recomputes no flag and only repaints, so the dot stays out although the profile has
  // changed.
  badges.NotifyNotificationDataChanged(Kind::None);
  EXPECT_FALSE(badges.GetByNotificationType(row.kind));
  EXPECT_EQ(Dots(holder), "0000");

  badges.NotifyNotificationDataChanged(row.kind);
  EXPECT_TRUE(badges.GetByNotificationType(row.kind));
  EXPECT_TRUE(badges.GetByIndex(static_cast<int>(row.kind)));
  // Bit 4, for example, matches 1 << k at k = 2 and gives "0010".
  std::string expected = "0000";
  for (int k = 0; k < 4; ++k)
    if (row.bit == 1 << k) expected[static_cast<std::size_t>(k)] = '1';
  EXPECT_EQ(Dots(holder), expected);
}

INSTANTIATE_TEST_SUITE_P(
    BadgeKinds, BadgeSourceTest,
    ::testing::Values(
        SourceRow{"AchievementToCollect", Kind::AchiementFinished, 1,
                  [](GameDataInfo& p) { p.SetCurrentTaskProgress(3, Achievements::achievementArray.at(0).aim); }},
        SourceRow{"DailyRewardNotPaid", Kind::DialyLandingReward, 2,
                  [](GameDataInfo& p) { p.dailyLandingPayedOut(false); }},
        SourceRow{"TopRunRankUp", Kind::TopRunUp, 4, [](GameDataInfo& p) { p.TopRunHasUp(true); }},
        SourceRow{"CharacterAffordable", Kind::CharacterCanUnlock, 8,
                  [](GameDataInfo& p) {
                    // The sums are large in all three currencies, so the test does not depend on
                    // which of them a character costs.
                    p.amountOfCoins(10'000'000);
                    p.amountOfKeys(10'000'000);
                    p.amountOfFragments(10'000'000);
                  }}),
    [](const ::testing::TestParamInfo<SourceRow>& info) { return std::string(info.param.name); });

TEST_F(BadgeTest, TheProfilesChangesReachTheBadgesOnceTheLaunchHasComputedThem) {
  NotificationsObserver& badges = Observer();
  Notification& holder = Holder("Menu", {1, 2, 4, 8});
  badges.RegisterNotificationAction(holder.object());
  profile->TopRunHasUp(true);
  EXPECT_EQ(Dots(holder), "0000");  // not listening before the launch's computation

  badges.InitNotificationData();
  EXPECT_EQ(Dots(holder), "0000");  // computed, not painted
  badges.NotifyNotificationDataChanged(Kind::None);
  EXPECT_EQ(Dots(holder), "0010");
  // From here on the test no longer calls the observer: the profile's change event brings both the
  // recompute and the repaint.
  profile->SetCurrentTaskProgress(3, Achievements::achievementArray.at(0).aim);
  EXPECT_EQ(Dots(holder), "1010");
  profile->TopRunHasUp(false);
  EXPECT_EQ(Dots(holder), "1000");
}

// --- Painting ------------------------------------------------------------------------------

struct PaintRow {
  // Used both as the trace text and as the holder's name.
  const char* what;
  std::vector<Kind> set;
  std::vector<int> masks;
  // May differ from the number of masks, which two of the rows use.
  std::size_t dots;
  const char* lit;
};

// A dot is lit when its mask shares at least one bit with the set flags. With only the character
// flag set, bit 8, the masks 1, 2, 4, 8 and 12 give "00011", since 12 is 8 + 4.
TEST_F(BadgeTest, ADotIsLitWhenAnyKindOfItsMaskIsSet) {
  const std::vector<PaintRow> rows = {
      {"mask 0 never lights",
       {Kind::AchiementFinished, Kind::DialyLandingReward, Kind::TopRunUp, Kind::CharacterCanUnlock},
       {0, 15},
       2,
       "01"},
      {"mask 5 by the achievement", {Kind::AchiementFinished}, {5}, 1, "1"},
      {"mask 5 by the top run", {Kind::TopRunUp}, {5}, 1, "1"},
      {"mask 5 not by the others", {Kind::DialyLandingReward, Kind::CharacterCanUnlock}, {5}, 1, "0"},
      {"each dot its own mask", {Kind::CharacterCanUnlock}, {1, 2, 4, 8, 12}, 5, "00011"},
      {"masks beyond the dots are ignored", {Kind::DialyLandingReward}, {2, 2, 2, 2}, 2, "11"},
      {"dots beyond the masks stay as they are", {Kind::DialyLandingReward}, {2}, 3, "100"},
      {"nothing set", {}, {1, 2, 4, 8, 15}, 5, "00000"},
  };
  for (const PaintRow& row : rows) {
    SCOPED_TRACE(row.what);
    // A new observer for each row starts with no flags and no holders, so nothing carries over.
    // Observer() must not be called in this test, or the shared instance would take the place of
    // this one.
    NotificationsObserver badges;  // the first one made is the instance; this one is the test's own
    // Also shows that the previous row's observer gave up its place as the instance when it was
    // destroyed.
    ASSERT_EQ(&NotificationsObserver::instance(), &badges);
    for (Kind kind : row.set) badges.SetNotificationData(kind, true);
    Notification& holder = Holder(row.what, row.masks, row.dots);
    badges.RegisterNotificationAction(holder.object());
    EXPECT_EQ(Dots(holder), row.lit);
  }
}

TEST_F(BadgeTest, RegistrationRepaintsEveryHolderFromTheFlagsAsTheyStand) {
  NotificationsObserver& badges = Observer();
  profile->dailyLandingPayedOut(false);  // a recompute would light the daily dot
  Notification& first = Holder("First", {2});
  badges.RegisterNotificationAction(first.object());
  // The profile says the reward is unpaid, yet the flag stays false: registering paints from the
  // stored flags and does not query the profile.
  EXPECT_FALSE(badges.GetByNotificationType(Kind::DialyLandingReward));
  EXPECT_EQ(Dots(first), "0");

  badges.SetNotificationData(Kind::DialyLandingReward, true);
  EXPECT_EQ(Dots(first), "0");  // a flag set is not painted until a repaint
  // Mask 3 is 1 + 2, so the daily flag's bit 2 is enough to light it.
  Notification& second = Holder("Second", {3});
  // Registering the second holder repaints the first as well, which is how its outdated dot comes
  // to be lit.
  badges.RegisterNotificationAction(second.object());
  EXPECT_EQ(Dots(first), "1");
  EXPECT_EQ(Dots(second), "1");
  EXPECT_EQ(badges.RegisteredCount(), 2u);
}

TEST_F(BadgeTest, RegisteringAHolderTwiceWarnsAndRepaintsNothing) {
  NotificationsObserver& badges = Observer();
  Notification& holder = Holder("Tasks", {1});
  badges.RegisterNotificationAction(holder.object());
  // The flag is set but not painted, so the dot is out of date on purpose. A repaint on the second
  // registration would light it and be noticed.
  badges.SetNotificationData(Kind::AchiementFinished, true);
  logs.Clear();
  badges.RegisterNotificationAction(holder.object());
  EXPECT_TRUE(Warned("The Tasks has been registered."));
  EXPECT_EQ(Dots(holder), "0");
  EXPECT_EQ(badges.RegisteredCount(), 1u);
}

TEST_F(BadgeTest, AHolderWithoutABadgeIsPassedByAndTheHoldersAfterItRepaint) {
  NotificationsObserver& badges = Observer();
  Notification& before = Holder("Before", {4});
  SceneObject& bare = SceneObject::Create("Bare");
  Notification& after = Holder("After", {4});
  badges.RegisterNotificationAction(before.object());
  // The bare object is registered between the two good ones, so a repaint that stopped at it would
  // miss the holder that follows.
  badges.RegisterNotificationAction(bare);
  EXPECT_TRUE(Warned("Bare has no badge"));
  badges.RegisterNotificationAction(after.object());

  profile->TopRunHasUp(true);
  // The observer is not listening here, as InitNotificationData was not called, so the kind is
  // named directly to have it recomputed and painted.
  badges.NotifyNotificationDataChanged(Kind::TopRunUp);
  EXPECT_EQ(Dots(before), "1");
  EXPECT_EQ(Dots(after), "1");
}

TEST_F(BadgeTest, AHolderDestroyedWithItsSceneIsDroppedAndTheOthersStillRepaint) {
  NotificationsObserver& badges = Observer();
  Notification& gone = Holder("Gone", {8});
  Notification& kept = Holder("Kept", {8});
  badges.RegisterNotificationAction(gone.object());
  badges.RegisterNotificationAction(kept.object());
  engine::Destroy(gone.object());
  // The step lets the destruction take effect before the holders are counted.
  Step();
  EXPECT_EQ(badges.RegisteredCount(), 1u);

  badges.SetNotificationData(Kind::CharacterCanUnlock, true);
  badges.NotifyNotificationDataChanged(Kind::None);
  EXPECT_EQ(Dots(kept), "1");
  // A new holder may come where the old one was.
  Notification& next = Holder("Gone", {8});
  // The new holder has the same name as the destroyed one, and it must not be refused as already
  // registered.
  badges.RegisterNotificationAction(next.object());
  EXPECT_EQ(Dots(next), "1");
  EXPECT_EQ(badges.RegisteredCount(), 2u);
}

TEST_F(BadgeTest, PayingOutTheDailyRewardPutsOutItsDotOnEveryHolderAtOnce) {
  // Set before the flags are computed, so that InitNotificationData finds the reward unpaid and
  // the dots start lit.
  profile->dailyLandingPayedOut(false);
  NotificationsObserver& badges = Observer();
  badges.InitNotificationData();
  // The first dot follows the daily reward and the second the achievements, which keeps the second
  // out throughout.
  Notification& menu = Holder("Menu", {2, 1});
  Notification& footer = Holder("Footer", {3});
  badges.RegisterNotificationAction(menu.object());
  badges.RegisterNotificationAction(footer.object());
  ASSERT_EQ(Dots(menu), "10");
  ASSERT_EQ(Dots(footer), "1");

  profile->ReceiveDailyLandingPayout(nullptr);
  EXPECT_EQ(Dots(menu), "10");  // opening the claim pays nothing yet
  // No step and no call to the observer follows. The observer has listened to the profile since
  // InitNotificationData, so both holders must be repainted during this call.
  ASSERT_TRUE(FreeRewardManager::Instance().Collect());
  EXPECT_TRUE(profile->dailyLandingPayedOut());
  EXPECT_EQ(Dots(menu), "00");
  EXPECT_EQ(Dots(footer), "0");
}

// --- The one observer and its stored form -------------------------------------------------

TEST_F(BadgeTest, ASecondObserverIsAnErrorAndLeavesTheFirstInPlace) {
  NotificationsObserver& first = Observer();
  first.SetNotificationData(Kind::TopRunUp, true);
  {
    // The inner scope destroys the second observer before the last checks, which then show that
    // its end did not clear the instance or the first one's flags.
    NotificationsObserver second;
    EXPECT_TRUE(logs.Contains("There is more than one NotificationsObserver in the scene!", engine::LogLevel::Error));
    EXPECT_EQ(&NotificationsObserver::instance(), &first);
  }
  EXPECT_EQ(&NotificationsObserver::instance(), &first);
  EXPECT_TRUE(first.GetByNotificationType(Kind::TopRunUp));
}

TEST_F(BadgeTest, TheStoredFlagsReadBackAndAMissingOrBrokenTextLeavesNone) {
  NotificationsObserver& badges = Observer();
  badges.SetNotificationData(Kind::DialyLandingReward, true);
  badges.SetNotificationData(Kind::CharacterCanUnlock, true);
  badges.Save();
  // The kinds are stored as numbers in ascending order, with each value at the same index as its
  // key.
  EXPECT_EQ(engine::Preferences::GetString(NotificationsObserver::kPreference),
            R"({"keys":[0,1,2,3],"values":[false,true,false,true]})");

  // Changed after saving, so the flag can only be true again if Load really replaced it.
  badges.SetNotificationData(Kind::DialyLandingReward, false);
  badges.Load();
  EXPECT_TRUE(badges.GetByNotificationType(Kind::DialyLandingReward));
  EXPECT_TRUE(badges.GetByNotificationType(Kind::CharacterCanUnlock));
  EXPECT_FALSE(badges.GetByNotificationType(Kind::AchiementFinished));

  // Lists of unequal length pair up as far as both go.
  engine::Preferences::SetString(NotificationsObserver::kPreference, R"({"keys":[2,3],"values":[true]})");
  // Key 2 pairs with true and key 3 has no partner. The character flag was true after the previous
  // load and is false now, so Load clears the old flags before it fills in the stored ones.
  badges.Load();
  EXPECT_TRUE(badges.GetByNotificationType(Kind::TopRunUp));
  EXPECT_FALSE(badges.GetByNotificationType(Kind::CharacterCanUnlock));

  // These cover an object without the two lists, text that is not JSON and keys of the wrong type.
  // Each has to load as no flags at all, without throwing.
  for (const char* stored : {"", "{}", "not json", R"({"keys":"0"})"}) {
    SCOPED_TRACE(stored);
    engine::Preferences::SetString(NotificationsObserver::kPreference, stored);
    badges.Load();
    for (int kind = 0; kind < NotificationsObserver::kKinds; ++kind) EXPECT_FALSE(badges.GetByIndex(kind));
  }
  engine::Preferences::DeleteKey(NotificationsObserver::kPreference);
  // Set so that the missing key has something to clear. If Load simply returned when nothing is
  // stored, this flag would survive.
  badges.SetNotificationData(Kind::TopRunUp, true);
  badges.Load();
  EXPECT_FALSE(badges.GetByNotificationType(Kind::TopRunUp));
}

}  // namespace
