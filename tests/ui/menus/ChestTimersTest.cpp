// Menu tests: the chest timers' texts, the countdown label's reports, and the main menu's chest
// button choosing between the silver countdown, the open-now look and the free copper chest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "profile/GameDataInfo.h"
#include "profile/PropType.h"
#include "tests/ui/screens/RaceGameFixture.h"
#include "ui/menus/ChestButtonInFrontUI.h"
#include "ui/menus/CountDownText.h"
#include "ui/menus/CountDownTime.h"
#include "ui/screens/GameOverScreen.h"

namespace testsupport {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using engine::WallClock;

// The start of the pinned clock, so the time left on a chest timer is known to the second.
const DateTime kNoon(2026, 6, 10, 12, 0, 0, DateTimeKind::Utc);

// Hours are not cut at a day: the span of 1 day, 2:05:09 reads 26:05:09, and 125 hours take three
// digits because two are only the least width. Part of a second is dropped, and negative time
// reads as zero.
TEST(ChestTimerText, HoursCountInFullSoAWaitOfADayOrMoreKeepsItsDays) {
  struct Case {
    TimeSpan left;
    const char* text;
  };
  const Case cases[] = {
      {TimeSpan::Zero(), "00:00:00"},
      {TimeSpan(0, 0, 59), "00:00:59"},
      {TimeSpan(1, 0, 0), "01:00:00"},
      {TimeSpan(2, 5, 9), "02:05:09"},
      {TimeSpan(23, 59, 59), "23:59:59"},
      {TimeSpan(24, 0, 0), "24:00:00"},
      {TimeSpan(26, 0, 0), "26:00:00"},
      {TimeSpan(1, 2, 5, 9), "26:05:09"},
      {TimeSpan(125, 0, 1), "125:00:01"},
      // Part of a second shows the whole second it is in; a wait that is over shows nothing left.
      {TimeSpan::FromMilliseconds(1999), "00:00:01"},
      {TimeSpan(0, 0, -3), "00:00:00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CountDownText::Build(CountDownText::kDefaultFormat, c.left), c.text) << c.left.ToText();
}

// A placeholder with an unknown number, a missing closing brace or a name instead of a number is
// copied through unchanged, while good ones around it are still filled. Without ":00" a number is
// not padded, so 2 hours read "2".
TEST(ChestTimerText, ABadPlaceholderInAFormatIsShownAsWritten) {
  EXPECT_EQ(CountDownText::Build("{0}h {1}m {3}s", TimeSpan(2, 5, 9)), "2h 5m {3}s");
  EXPECT_EQ(CountDownText::Build("{0:00}:{1:00", TimeSpan(2, 5, 9)), "02:{1:00");
  EXPECT_EQ(CountDownText::Build("Opens in {x}", TimeSpan(2, 5, 9)), "Opens in {x}");
  EXPECT_EQ(CountDownText::Build("", TimeSpan(2, 5, 9)), "");
}

// Update returns true only when it has built a new text, which lets a caller skip setting the
// label on frames within the same second. From 10.0 to 10.999 seconds the shown second is 10, so
// those calls return false.
TEST(ChestTimerText, TheTextIsBuiltOnlyWhenTheShownSecondChanges) {
  CountDownText text;
  EXPECT_TRUE(text.Update(CountDownText::kDefaultFormat, TimeSpan(0, 0, 10)));
  EXPECT_EQ(text.text(), "00:00:10");
  const std::string* before = &text.text();
  EXPECT_FALSE(text.Update(CountDownText::kDefaultFormat, TimeSpan(0, 0, 10) + TimeSpan::FromMilliseconds(400)));
  EXPECT_FALSE(text.Update(CountDownText::kDefaultFormat, TimeSpan::FromMilliseconds(10999)));
  EXPECT_EQ(text.text(), "00:00:10");
  EXPECT_TRUE(text.Update(CountDownText::kDefaultFormat, TimeSpan(0, 0, 9)));
  EXPECT_EQ(text.text(), "00:00:09");
  // The text stays in the same string object when it changes, so a reference taken earlier shows
  // the new text.
  EXPECT_EQ(&text.text(), before);
  // Reset forgets the second shown last, so the same 9 seconds count as a change again.
  text.Reset();
  EXPECT_TRUE(text.Update(CountDownText::kDefaultFormat, TimeSpan(0, 0, 9)));
}

// Builds single timers and chest buttons by hand instead of opening a whole screen, and counts
// what a timer reports. The clock moves only when a test advances it.
class ChestTimersTest : public RaceGameTest {
 protected:
  void SetUp() override {
    // Comes before the base SetUp, which makes the profile with the current time in it.
    WallClock::SetFixed(kNoon);
    RaceGameTest::SetUp();
    // The fresh profile's chest times are the moment it was made; a minute on they lie behind.
    WallClock::Advance(TimeSpan(0, 1, 0));
  }
  void TearDown() override {
    // The system clock returns only after the game is gone, and must return, because the fixed
    // time would reach other tests.
    RaceGameTest::TearDown();
    WallClock::UseSystem();
  }
  static GameDataInfo& profile() { return GameDataInfo::Instance(); }

  // A countdown on the silver timer, as a template would make it.
  CountDownTime& MakeCountDown(bool willAnimate) {
    engine::SceneObject& holder = engine::SceneObject::Create("CountDown", &screens->object());
    engine::SceneObject& text = engine::SceneObject::Create("Label", &holder);
    CountDownTime& timer = holder.AddComponent<CountDownTime>();
    timer.willAnimate = willAnimate;
    timer.duration = 0.25f;
    timer.label.reset(&text.AddComponent<engine::ui::Label>());
    // Both callbacks write into the fixture, which googletest makes anew for each test, so the
    // counts start at zero.
    timer.onRefreshWhenTimeUpdate.Add([this](TimeSpan left) { reports.push_back(left); });
    timer.onRefreshWhenTimeEnd.Add([this] { ++ends; });
    Step();
    return timer;
  }

  // The chest button with its four looks, its label and its badge.
  ChestButtonInFrontUI& MakeChestButton() {
    engine::SceneObject& root = engine::SceneObject::Create("ChestButton", &screens->object());
    auto part = [&root](const char* name) { return engine::Handle<engine::SceneObject>(&engine::SceneObject::Create(name, &root)); };
    ChestButtonInFrontUI& button = root.AddComponent<ChestButtonInFrontUI>();
    button.normal = part("Normal");
    button.counting = part("Counting");
    button.opened = part("Opened");
    button.free = part("Free");
    // The label sits on the Counting part and the badge on the Normal part, so each is seen only
    // with its own look.
    button.coutingLbl.reset(&button.counting->AddComponent<engine::ui::Label>());
    button.notify.reset(&button.normal->AddComponent<engine::ui::Sprite>());
    Step();
    return button;
  }
  // Joins the names of the active parts in a fixed order, so one comparison also catches a look
  // left on by mistake. The open part together with the free one gives "Opened Free".
  static std::string Looks(const ChestButtonInFrontUI& b) {
    std::string shown;
    for (const auto* part : {&b.normal, &b.counting, &b.opened, &b.free})
      if ((*part)->activeSelf()) shown += (shown.empty() ? "" : " ") + (*part)->name();
    return shown;
  }

  std::vector<TimeSpan> reports;
  int ends = 0;
};

TEST_F(ChestTimersTest, TheCountdownReportsEachSecondAndTheEndOneSecondAfterTheTimer) {
  profile().IncreaseUpgradeAmount(PropType::sliverChest, 1);
  profile().StartOpenSliverChest();
  // Of the 2.5 hours this leaves 3.5 seconds, shown as 3. The half second lets the test tell the
  // timer's end from the reported one.
  WallClock::Advance(TimeSpan(2, 29, 56) + TimeSpan::FromMilliseconds(500));
  CountDownTime& timer = MakeCountDown(false);
  timer.StartCount(CountDownTime::kSliverTimer);
  Step();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(timer.label->text(), "00:00:03");
  Step(5);
  EXPECT_EQ(reports.size(), 1u) << "one report per passing second";
  for (int s = 0; s < 3; ++s) {
    WallClock::Advance(TimeSpan(0, 0, 1));
    Step(2);
  }
  // One report each for 3.5, 2.5, 1.5 and 0.5 seconds left, the last of which already reads zero.
  EXPECT_EQ(reports.size(), 4u);
  EXPECT_EQ(timer.label->text(), "00:00:00");
  // Half a second past the timer's end the whole seconds still read 0.
  WallClock::Advance(TimeSpan(0, 0, 1));
  Step(2);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(timer.active());
  WallClock::Advance(TimeSpan::FromMilliseconds(500));
  Step(2);
  // The time left is now exactly -1 second, the first moment at which whole seconds fall below 0,
  // and the end is reported once.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(reports.size(), 5u);
  EXPECT_FALSE(timer.active());
  EXPECT_FALSE(timer.object().activeSelf()) << "a countdown that does not shrink leaves at once";
}

TEST_F(ChestTimersTest, StartingACountingCountdownOrEndingAnIdleOneChangesNothing) {
  profile().IncreaseUpgradeAmount(PropType::sliverChest, 1);
  profile().StartOpenSliverChest();
  CountDownTime& timer = MakeCountDown(true);
  // Ending a timer that is not counting must not begin the shrinking.
  timer.EndCount();
  EXPECT_FALSE(timer.animateOuting);
  timer.StartCount(CountDownTime::kSliverTimer);
  // Thirty frames are half a second, twice the duration of 0.25, so the growth is complete.
  Step(30);
  EXPECT_EQ(timer.transform().localScale().y, 1);
  const std::size_t seen = reports.size();
  // A second start with another id is ignored while the first count runs: the id, the scale and
  // the number of reports stay.
  timer.StartCount(0);
  EXPECT_EQ(timer.id, CountDownTime::kSliverTimer);
  EXPECT_EQ(timer.transform().localScale().y, 1) << "no second growth";
  Step();
  EXPECT_EQ(reports.size(), seen);
  // Ending by hand shrinks the timer and hides it, but does not call the end listeners, which are
  // for a wait that ran out.
  timer.EndCount();
  Step(30);
  EXPECT_FALSE(timer.object().activeSelf()) << "shrunk away";
  EXPECT_EQ(ends, 0) << "an ended count reports no end";
}

TEST_F(ChestTimersTest, TheChestButtonCountsTheSilverTimerInFullHours) {
  Chest::ChestData* silver = const_cast<Chest::ChestData*>(Chest::TryGetChestData(Chest::Type::Sliver));
  ASSERT_NE(silver, nullptr);
  const Chest::ChestData saved = *silver;
  // Changed before the timer starts, so the wait lasts 26 hours. The row belongs to the shared
  // table and is written back at the end.
  silver->hours = 26;
  profile().IncreaseUpgradeAmount(PropType::sliverChest, 1);
  profile().StartOpenSliverChest();
  ChestButtonInFrontUI& button = MakeChestButton();
  button.Show();
  EXPECT_EQ(Looks(button), "Counting");
  EXPECT_TRUE(button.isCounting);
  Step();
  EXPECT_EQ(button.coutingLbl->text(), "26:00:00");
  // 26:00:00 less 2:00:01 is 23:59:59, so the text crosses the day without a jump.
  WallClock::Advance(TimeSpan(2, 0, 1));
  Step();
  EXPECT_EQ(button.coutingLbl->text(), "23:59:59");
  // At the timer's end it changes its look by itself.
  WallClock::Advance(TimeSpan(24, 0, 0));
  Step();
  // Another 24 hours leave -1 second, and one frame without a call to Show is enough for the
  // button to change.
  EXPECT_FALSE(button.isCounting);
  EXPECT_EQ(Looks(button), "Opened");
  *silver = saved;
}

TEST_F(ChestTimersTest, TheChestButtonShowsTheFreeCopperChestOrItsBadgeForStoredChests) {
  ChestButtonInFrontUI& button = MakeChestButton();
  // A fresh profile: no silver timer, the copper chest free.
  profile().CanOpenNow(false);
  button.Show();
  EXPECT_EQ(Looks(button), "Opened Free");
  // No Show follows: the button listens to the profile's openings and refreshes itself.
  profile().OpenCopperChest();
  EXPECT_EQ(Looks(button), "Normal") << "the opening event shows the button again";
  EXPECT_FALSE(button.notify->enabled());
  // A stored chest whose timer is not started brings the badge, not another look.
  profile().IncreaseUpgradeAmount(PropType::sliverChest, 1);
  button.Show();
  EXPECT_TRUE(button.notify->enabled());
  // A silver chest whose timer has ended shows the open look above all.
  profile().StartOpenSliverChest();
  WallClock::Advance(TimeSpan(3, 0, 0));
  button.Show();
  EXPECT_EQ(Looks(button), "Opened");
  // Disabled, it no longer hears the openings.
  button.setEnabled(false);
  // Uses up the ready chest, which would change the look if the button still listened.
  profile().OpenSliverChest();
  EXPECT_EQ(Looks(button), "Opened");
}

TEST_F(ChestTimersTest, TheGameOverScreenShowsTheChestButtonOnEveryShow) {
  profile().IncreaseUpgradeAmount(PropType::sliverChest, 1);
  profile().StartOpenSliverChest();
  auto* result = dynamic_cast<GameOverScreen*>(screens->_ActivateScreen("EndlessGameoverUI"));
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(result->chestButton);
  ChestButtonInFrontUI& button = *result->chestButton;
  // The test has not called Show on the button, so activating the screen must have done it.
  EXPECT_TRUE(button.isCounting);
  EXPECT_TRUE(button.counting->activeSelf());
  EXPECT_EQ(button.coutingLbl->text(), "02:30:00");
  WallClock::Advance(TimeSpan(0, 0, 1));
  // One frame lets the button read the clock again and lower its label by the second that passed.
  Step();
  EXPECT_EQ(button.coutingLbl->text(), "02:29:59");
}

}  // namespace
}  // namespace testsupport
