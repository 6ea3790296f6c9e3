// Menu tests: the main menu of the real game: the offer gates and the popup sequence on show, the
// install day, the board offer, the race button's lock, the corner groups before and after the
// tutorial, and the board count that follows the profile while the menu shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "profile/PropType.h"
#include "ui/framework/NotificationsObserver.h"
#include "tests/ui/menus/MainMenuFixture.h"

namespace testsupport {
namespace {

using MainScreenTest = MainMenuTest;

// What a case changes of the profile as it stands after the launch.
struct Counters {
  // The defaults describe a new profile. A case names the fields it changes, and Apply writes the
  // others too, so nothing carries over from the case before.
  bool hasRemoveAds = false;
  bool doubleCoinForever = false;
  bool hasBuySpecialPack = false;
  // Opens gate 1 outside its weekdays once it is above 10 + 5 * removeAdShowCount. With no showing
  // 11 is enough; with one showing the mark is 15, and 15 is not above it.
  int dieAdShowCount = 0;
  int removeAdShowCount = 0;
  // Two such runs open gate 2 on a Wednesday, whose own gate is 3.
  int coinAbove1000Count = 0;
  int doubleAdShowCount = 0;
  // Three upgrades open gate 3 on a Tuesday, two do not.
  int upgradeAttributeCount = 0;
  // Five revives open gate 4 on a Monday once gate 1 is shut.
  int reviveCount = 0;
  // Hours before now of the last remove-ads showing; below 0: the install day, as the launch left it.
  double removeAdShownHoursAgo = -1;
};

// Set the clock before calling this: a showing some hours ago is counted back from the current
// time, so a later change of clock would alter its age.
void Apply(GameDataInfo& p, const Counters& c) {
  p.hasRemoveAds(c.hasRemoveAds);
  p.doubleCoinForever(c.doubleCoinForever);
  p.HasBuySpecialPack(c.hasBuySpecialPack);
  p.dieAdShowCount(c.dieAdShowCount);
  p.removeAdShowCount(c.removeAdShowCount);
  p.coinAbove1000Count(c.coinAbove1000Count);
  p.doubleAdShowCount(c.doubleAdShowCount);
  p.UpgradeCharacterAttributeCount(c.upgradeAttributeCount);
  p.ReviveCount(c.reviveCount);
  // With 12 hours, Monday 10:00 gives Sunday 22:00, less than a day old, and gate 1 stays shut. A
  // negative value gives midnight of the install day, which is 10 hours old at the install and 34
  // hours old on Monday, when the gate can open.
  p.lastShowRemoveAdDate(c.removeAdShownHoursAgo >= 0 ? engine::WallClock::UtcNow().AddHours(-c.removeAdShownHoursAgo)
                                                      : engine::DateTime(2027, 2, 28, 0, 0, 0, engine::DateTimeKind::Utc));
}

TEST_F(MainScreenTest, TheOfferGatesOpenByWeekdayCountersAndDays) {
  struct Case {
    const char* name;
    int day;  // days after the install: weekday = day % 7
    Counters counters;
    int gate;
  };
  // The weekdays have their own gates: 1 on Monday and Thursday, 2 on Tuesday and Friday, 3 on
  // Wednesday and Saturday, 4 on Sunday; 0 means none is open. When a counter opens another gate
  // on the same day, the lower number is expected: a Tuesday with 11 deaths gives 1, not 2.
  const Case cases[] = {
      {"the install day: every date is less than a day old", 0, {}, 0},
      {"Monday, a new profile", 1, {}, 1},
      {"Tuesday, a new profile", 2, {}, 2},
      {"Wednesday, a new profile", 3, {}, 3},
      {"Thursday, a new profile", 4, {}, 1},
      {"Friday, a new profile", 5, {}, 2},
      {"Saturday, a new profile", 6, {}, 3},
      {"Sunday, a new profile", 7, {}, 4},
      {"Tuesday, 11 deaths with an ad and no remove-ads offer yet", 2, {.dieAdShowCount = 11}, 1},
      {"Tuesday, exactly 10 deaths is not above the mark", 2, {.dieAdShowCount = 10}, 2},
      {"Tuesday, the mark grows by 5 per remove-ads showing", 2, {.dieAdShowCount = 15, .removeAdShowCount = 1}, 2},
      {"Monday, ads removed", 1, {.hasRemoveAds = true}, 0},
      {"Monday, remove-ads shown 12 hours ago", 1, {.removeAdShownHoursAgo = 12}, 0},
      {"Wednesday, ads removed, two runs above 1000 coins", 3, {.hasRemoveAds = true, .coinAbove1000Count = 2}, 2},
      {"Tuesday, gates 1 and 2 shut, 3 attribute upgrades", 2,
       {.hasRemoveAds = true, .doubleCoinForever = true, .upgradeAttributeCount = 3}, 3},
      {"Tuesday, gates 1 and 2 shut, 2 attribute upgrades", 2,
       {.hasRemoveAds = true, .doubleCoinForever = true, .upgradeAttributeCount = 2}, 0},
      {"Monday, ads removed, 5 revives", 1, {.hasRemoveAds = true, .reviveCount = 5}, 4},
      {"Sunday, every paid offer bought but the special pack", 7,
       {.hasRemoveAds = true, .doubleCoinForever = true}, 4},
      {"Sunday, every paid offer bought", 7,
       {.hasRemoveAds = true, .doubleCoinForever = true, .hasBuySpecialPack = true}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::WallClock::SetFixed(DaysLater(c.day));
    Apply(Profile(), c.counters);
    // The gate is worked out from the profile and the time passed in, so the menu need not be
    // shown again for a case.
    EXPECT_EQ(MainScreen::OpenOfferGate(Profile(), engine::WallClock::UtcNow()), c.gate);
  }
}

// Day 7 is a Sunday with the special pack not yet bought, so gate 4 could open as well and gate 3
// must come ahead of it.
TEST_F(MainScreenTest, AnAttributeUpgraderMeetsGateThreeOnEveryDayAfterTheInstallWhenGatesOneAndTwoAreShut) {
  Apply(Profile(), {.hasRemoveAds = true, .doubleCoinForever = true, .upgradeAttributeCount = 3});
  for (int day = 1; day <= 7; ++day) {
    engine::WallClock::SetFixed(DaysLater(day));
    EXPECT_EQ(MainScreen::OpenOfferGate(Profile(), engine::WallClock::UtcNow()), 3) << day;
  }
}

// Which reminders are due and whether the menu already showed one this session.
struct Due {
  bool daily = false;
  bool tasks = false;
  bool characters = false;
  // A daily reward that is due but was already shown is passed over, which gives the tasks their
  // turn.
  bool dailyShown = false;
};

TEST_F(MainScreenTest, ThePopupSequenceShowsTheFirstDueReminderOnlyPastTheInstallDayWithEveryGateShut) {
  // The three flags shut gates 1, 2 and 4, which leaves gate 3 to attributeShownNow.
  const Counters shut{.hasRemoveAds = true, .doubleCoinForever = true, .hasBuySpecialPack = true};
  struct Case {
    const char* name;
    int day;
    Counters counters;
    // Gate 3 has no flag; shut it by a showing this hour.
    bool attributeShownNow;
    Due due;
    const char* asked;  // the reminder asked for, or none
  };
  const Case cases[] = {
      {"the install day holds back every reminder", 0, shut, true, {.daily = true, .tasks = true}, nullptr},
      {"Monday's open gate stops the sequence", 1, {}, false, {.daily = true}, nullptr},
      {"Tuesday's open gate stops the sequence", 2, {}, false, {.daily = true}, nullptr},
      {"Wednesday's open gate stops the sequence", 3, {}, false, {.daily = true}, nullptr},
      {"Thursday's open gate stops the sequence", 4, {}, false, {.daily = true}, nullptr},
      {"Friday's open gate stops the sequence", 5, {}, false, {.daily = true}, nullptr},
      {"Saturday's open gate stops the sequence", 6, {}, false, {.daily = true}, nullptr},
      {"Sunday's open gate stops the sequence", 7, {}, false, {.daily = true}, nullptr},
      {"gates shut: the daily reward first", 1, shut, true, {.daily = true, .tasks = true}, "DailyRewardsPopup"},
      {"gates shut: the tasks once the daily reward was shown", 1, shut, true,
       {.daily = true, .tasks = true, .dailyShown = true}, "Task_Popup"},
      {"gates shut: nothing due", 1, shut, true, {}, nullptr},
  };
  GameDataInfo& p = Profile();
  // One board owned keeps the board offer out of these cases.
  p.SetUpgradeAmount(PropType::helmet, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Asked looks in the popup queue and in the log, so a leftover of the previous case in either
    // would count as a request of this one.
    CloseAllPopups();
    logs.Clear();
    engine::WallClock::SetFixed(DaysLater(c.day));
    Apply(p, c.counters);
    // The other choice is midnight of the install day, more than a day old from Monday on, which
    // leaves gate 3 free to open on Wednesday and Saturday.
    p.lastShowUpgradeCharacterAttributeAdDate(c.attributeShownNow ? engine::WallClock::UtcNow()
                                                                  : Installed().Date());
    p.shouldShowDailyLandingPopup(c.due.daily);
    p.hasShowDailyLandingPopup(c.due.dailyShown);
    p.shouldShowTaskPopup(c.due.tasks);
    p.hasShownTaskPopup(false);
    p.shouldShowPlayerMenuPopup(c.due.characters);
    p.hasShownPlayerMenuPopup(false);
    // Once this flag is set the menu skips the sequence, so it is cleared before the next showing.
    menu->hasShowAd = false;
    ShowAgain();
    const bool dailyAsked = Asked("DailyRewardsPopup"), tasksAsked = Asked("Task_Popup");
    // The pointer is tested first, because building a std::string from null is undefined
    // behaviour.
    EXPECT_EQ(dailyAsked, c.asked && std::string(c.asked) == "DailyRewardsPopup");
    EXPECT_EQ(tasksAsked, c.asked && std::string(c.asked) == "Task_Popup");
    EXPECT_FALSE(Asked("HelmetPopup"));
    EXPECT_EQ(screens->GetTopScreenName(), "FrontUI");
    EXPECT_EQ(menu->hasShowAd, c.asked != nullptr);
    // The reminder shown is marked shown and no longer due; the others wait.
    EXPECT_EQ(p.shouldShowDailyLandingPopup(), c.due.daily && !dailyAsked);
    EXPECT_EQ(p.hasShowDailyLandingPopup(), c.due.dailyShown || dailyAsked);
    EXPECT_EQ(p.shouldShowTaskPopup(), c.due.tasks && !tasksAsked);
    EXPECT_EQ(p.hasShownTaskPopup(), tasksAsked);
  }
}

TEST_F(MainScreenTest, OnceAReminderWasShownLaterShowingsSkipTheWholeSequence) {
  GameDataInfo& p = Profile();
  p.SetUpgradeAmount(PropType::helmet, 1);
  engine::WallClock::SetFixed(DaysLater(1));
  Apply(p, {.hasRemoveAds = true, .doubleCoinForever = true, .hasBuySpecialPack = true});
  p.lastShowUpgradeCharacterAttributeAdDate(engine::WallClock::UtcNow());
  p.shouldShowDailyLandingPopup(true);
  p.shouldShowTaskPopup(true);
  ShowAgain();
  ASSERT_TRUE(menu->hasShowAd);
  CloseAllPopups();
  logs.Clear();
  // The task popup is still due and a board offer would be too: neither comes.
  p.SetUpgradeAmount(PropType::helmet, 0);
  // Moving on a day rules out a once-a-day limit as the reason why the board offer stays away;
  // what holds it back is hasShowAd, still set from the first showing.
  engine::WallClock::SetFixed(DaysLater(2));
  ShowAgain();
  EXPECT_FALSE(Asked("Task_Popup"));
  EXPECT_FALSE(Asked("HelmetPopup"));
  EXPECT_TRUE(p.shouldShowTaskPopup());
}

TEST_F(MainScreenTest, TheCharacterReminderOpensTheCharacterScreenAndEndsTheShowBeforeTheRefreshes) {
  GameDataInfo& p = Profile();
  p.SetUpgradeAmount(PropType::helmet, 1);
  engine::WallClock::SetFixed(DaysLater(1));
  Apply(p, {.hasRemoveAds = true, .doubleCoinForever = true, .hasBuySpecialPack = true});
  p.lastShowUpgradeCharacterAttributeAdDate(engine::WallClock::UtcNow());
  p.shouldShowPlayerMenuPopup(true);
  // What the refreshes would show, were they reached.
  p.coinsCollectByRun(6000);
  p.SetUpgradeAmount(PropType::helmet, 4);
  ASSERT_TRUE(menu->athletics && menu->helmetNumLabel);
  // Read after the profile edits above, so a label that had already followed them is not mistaken
  // for the work of the refreshes.
  const std::string sprite = menu->athletics->spriteName(), count = menu->helmetNumLabel->text();
  menu->hasShowAd = false;
  ShowAgain();
  EXPECT_TRUE(Asked("CharacterScreen"));
  EXPECT_TRUE(menu->hasShowAd);
  EXPECT_TRUE(p.hasShownPlayerMenuPopup());
  EXPECT_FALSE(p.shouldShowPlayerMenuPopup());
  // A refresh would have put in the unlocked sprite here, as 6000 coins are above the limit of
  // 5000.
  EXPECT_EQ(menu->athletics->spriteName(), sprite);
  EXPECT_EQ(menu->helmetNumLabel->text(), count);
}

TEST_F(MainScreenTest, TheBoardOfferComesAheadOfEverythingAndLeavesTheSequenceToRunAgain) {
  GameDataInfo& p = Profile();
  // A player who has used up the boards of a new profile.
  p.SetUpgradeAmount(PropType::helmet, 0);
  // The install day: not yet due (its last showing counts from the profile's creation).
  ShowAgain();
  EXPECT_FALSE(Asked("HelmetPopup"));
  engine::WallClock::SetFixed(DaysLater(1));
  Apply(p, {.hasRemoveAds = true, .doubleCoinForever = true, .hasBuySpecialPack = true});
  p.lastShowUpgradeCharacterAttributeAdDate(engine::WallClock::UtcNow());
  p.shouldShowDailyLandingPopup(true);
  ShowAgain();
  EXPECT_EQ(screens->GetCurrentPopupName(), "HelmetPopup");
  EXPECT_FALSE(Asked("DailyRewardsPopup"));
  // Unlike a reminder, the board offer leaves this flag unset, so the next showing can still reach
  // the daily reward. The offer itself is no longer due, even though the player still has 0
  // boards.
  EXPECT_FALSE(menu->hasShowAd);
  EXPECT_FALSE(p.CheckCanShowHelmetPopup());
  CloseAllPopups();
  // The next showing that day runs the sequence again, past the offer already shown.
  ShowAgain();
  EXPECT_TRUE(Asked("DailyRewardsPopup"));
  EXPECT_TRUE(menu->hasShowAd);
}

TEST_F(MainScreenTest, TheRaceButtonUnlocksAboveFiveThousandCoinsCollectedInRuns) {
  ASSERT_TRUE(menu->athletics);
  Game& game = *Game::Instance();
  // The boundary: 5000 is still locked and 5001 is open. The sprite is checked after the menu is
  // shown again, as that is when it is chosen.
  Profile().coinsCollectByRun(5000);
  ShowAgain();
  EXPECT_EQ(menu->athletics->spriteName(), "RaceButtonLocked");
  ASSERT_TRUE(Press("FrontUI", "Athletics"));
  EXPECT_EQ(screens->GetCurrentPopupName(), "UnLockRacePopup");
  // A press on the locked button opens the popup but must leave the game in endless mode and in
  // the top menu.
  EXPECT_TRUE(game.IsInEndlessGame());
  EXPECT_TRUE(game.IsInTopMenu.Value());
  CloseAllPopups();

  Profile().coinsCollectByRun(5001);
  ShowAgain();
  EXPECT_EQ(menu->athletics->spriteName(), "RaceButton");
  // Asked recognises a screen without a template by its error line, so older lines have to go
  // before the press.
  logs.Clear();
  ASSERT_TRUE(Press("FrontUI", "Athletics"));
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
  EXPECT_TRUE(game.IsInRaceGame());
  // Online matchmaking is not part of the game; the stack is asked for it by name.
  EXPECT_TRUE(Asked("SearchingUI"));
  EXPECT_TRUE(UIScreenController::isGetBtnPressed);
}

TEST_F(MainScreenTest, BeforeTheTutorialOnlyTheEndlessButtonShowsLeftOfCentreAndAfterItEverythingIsBack) {
  ASSERT_FALSE(Profile().tutorialCompleted());
  ASSERT_TRUE(menu->topLeft && menu->topRight && menu->bottomCenter && menu->bottomRight && menu->endless);
  const std::vector<engine::SceneObject*> groups = {menu->topLeft.get(), menu->topRight.get(),
                                                    menu->bottomCenter.get(), menu->bottomRight.get()};
  const engine::Vector3 authored(0, -360, 0);
  // The menu keeps the authored position, which is what lets it put the button back after the
  // tutorial.
  EXPECT_EQ(menu->endlessOriginalLPos, authored);
  for (engine::SceneObject* group : groups) EXPECT_FALSE(group->activeSelf()) << group->name();
  // The place is a share of the UI size: at 1000 by 1000 it would be (-300, 200). The check of the
  // width below matters, because a width of 0 would put x at 0 and prove nothing about the shift
  // to the left.
  const engine::Vector3 alone(screens->UIWidth() * -0.3f, screens->UIHeight() * 0.2f, 0);
  EXPECT_GT(screens->UIWidth(), 0.0f);
  EXPECT_EQ(menu->endless->transform().localPosition(), alone);

  Profile().tutorialCompleted(true);
  // The groups and the button are arranged when the menu is enabled, so the change in the profile
  // is followed by hiding and showing it.
  LeaveAndReturn();
  for (engine::SceneObject* group : groups) EXPECT_TRUE(group->activeSelf()) << group->name();
  EXPECT_EQ(menu->endless->transform().localPosition(), authored);

  // Going back a second time shows that the shifted place is worked out afresh and not added to
  // where the button stands.
  Profile().tutorialCompleted(false);
  LeaveAndReturn();
  for (engine::SceneObject* group : groups) EXPECT_FALSE(group->activeSelf()) << group->name();
  EXPECT_EQ(menu->endless->transform().localPosition(), alone);
}

TEST_F(MainScreenTest, TheBoardCountFollowsTheProfileWhileTheMenuShowsAndCatchesUpWhenItReturns) {
  ASSERT_TRUE(menu->helmetNumLabel);
  GameDataInfo& p = Profile();
  const int before = p.GetUpgradeAmount(PropType::helmet);
  EXPECT_EQ(menu->helmetNumLabel->text(), std::to_string(before));
  p.IncreaseUpgradeAmount(PropType::helmet, 2);
  EXPECT_EQ(menu->helmetNumLabel->text(), std::to_string(before + 2));

  menu->Hide();
  // The hidden menu keeps its old text of before + 2, and on its return shows before + 5, the
  // total including what it missed.
  p.IncreaseUpgradeAmount(PropType::helmet, 3);
  EXPECT_EQ(menu->helmetNumLabel->text(), std::to_string(before + 2));
  ShowAgain();
  EXPECT_EQ(menu->helmetNumLabel->text(), std::to_string(before + 5));
  ASSERT_TRUE(p.UseUpgrade(PropType::helmet));
  EXPECT_EQ(menu->helmetNumLabel->text(), std::to_string(before + 4));
}

TEST_F(MainScreenTest, TheMenuIsABadgeHolderWhoseDotsFollowTheBadges) {
  NotificationsObserver& badges = NotificationsObserver::instance();
  engine::SceneObject* daily = Part("Daily/Dot");
  engine::SceneObject* characters = Part("BottomCenter/Characters/Dot");
  engine::SceneObject* achievements = Part("TopLeft/Slider/Achievements/Dot");
  ASSERT_TRUE(daily && characters && achievements);
  // A dot counts as lit by its sprite's enabled flag, not by whether its object is active.
  auto lit = [](engine::SceneObject* dot) { return dot->GetComponent<engine::ui::Sprite>()->enabled(); };
  using Kind = NotificationsObserver::NotificationType;
  badges.SetNotificationData(Kind::AchiementFinished, true);
  badges.SetNotificationData(Kind::CharacterCanUnlock, false);
  // Both badges are set first and one notice follows; passing None must still bring both dots up
  // to date.
  badges.NotifyNotificationDataChanged(Kind::None);
  EXPECT_TRUE(lit(achievements));
  EXPECT_FALSE(lit(characters));
  // The test does not set the daily badge, so its dot is compared with the observer's own value.
  EXPECT_EQ(lit(daily), badges.GetByNotificationType(Kind::DialyLandingReward));
  // The two values are swapped, so a menu that could light dots but not put them out would fail.
  badges.SetNotificationData(Kind::AchiementFinished, false);
  badges.SetNotificationData(Kind::CharacterCanUnlock, true);
  badges.NotifyNotificationDataChanged(Kind::None);
  EXPECT_FALSE(lit(achievements));
  EXPECT_TRUE(lit(characters));
}

TEST_F(MainScreenTest, EveryCornerDoorAsksTheScreenStackForItsScreenByName) {
  // The corner groups are off until the tutorial is done, and most of the doors sit inside them.
  Profile().tutorialCompleted(true);
  LeaveAndReturn();
  struct Door {
    const char* path;
    const char* asked;
  };
  const Door doors[] = {
      {"BottomCenter/Characters", "CharacterScreen"},  {"BottomRight/Boards", "HelmScreen"},
      {"TopRight/Chest", "ChestScreen"},               {"TopLeft/Slider/Achievements", "AchievementUI"},
      {"TopLeft/Slider/Tasks", "Task_Popup"},          {"Daily", "DailyRewardsPopup"},
  };
  for (const Door& door : doors) {
    SCOPED_TRACE(door.path);
    logs.Clear();
    ASSERT_EQ(screens->GetTopScreenName(), "FrontUI");
    ASSERT_TRUE(Press("FrontUI", door.path));
    EXPECT_TRUE(Asked(door.asked));
    CloseAllPopups();
    // A door may have opened a popup or moved to another screen. Closing the popups and pushing
    // the menu puts FrontUI back on top, which the next round asserts before it presses.
    screens->PushScreen("FrontUI");
  }
}

}  // namespace
}  // namespace testsupport
