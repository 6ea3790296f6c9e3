// Popup tests: the free-reward popup of the real game over the main menu: every kind of reward
// shows its icon and pays what it says once; the panel's places; the close button; a collect that
// opens or closes other popups leaves the queue as it should; a daily chest shows its chest.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Ads.h"
#include "profile/AttributeType.h"
#include "profile/DailyLandingAwards.h"
#include "profile/FreeRewardManager.h"
#include "profile/GameDataInfo.h"
#include "profile/PropType.h"
#include "tests/ui/menus/MainMenuFixture.h"
#include "ui/popups/GetFreeRewardPopup.h"

namespace testsupport {
namespace {

// Every balance a free reward can raise, read from the profile.
struct Balances {
  // Of fills these by position, and List and Paid follow the same order, so a new balance has to
  // go into the same place in all four.
  int coins, keys, fragments, headStarts, boosters, cm, dc, dm, fp;
  static Balances Of(const GameDataInfo& p) {
    return {p.amountOfCoins(),
            p.amountOfKeys(),
            p.amountOfFragments(),
            p.GetUpgradeAmount(PropType::headsprint),
            p.GetUpgradeAmount(PropType::scorebooster),
            p.GetAttributeTokenAmount(AttributeType::CM),
            p.GetAttributeTokenAmount(AttributeType::DC),
            p.GetAttributeTokenAmount(AttributeType::DM),
            p.GetAttributeTokenAmount(AttributeType::FP)};
  }
  // A flat list lets a test compare all balances at once and raise one of them through its Paid
  // index. Nothing is 9, one past the last index, and must not be used as one.
  std::vector<int> List() const { return {coins, keys, fragments, headStarts, boosters, cm, dc, dm, fp}; }
};

// The place of each balance in Balances::List.
enum Paid { Coins, Keys, Fragments, HeadStarts, Boosters, CM, DC, DM, FP, Nothing };

// Requests go to FreeRewardManager, usually through Ask, which also runs the step that brings the
// popup up. The test then presses Take or Close and steps again before it looks at the queue, the
// panel and the balances. The popup object stays in the screen cache after closing, so a reference
// to it can still be read then.
class GetFreeRewardPopupTest : public MainMenuTest {
 protected:
  void SetUp() override {
    MainMenuTest::SetUp();
    CloseAllPopups();
    Step();
  }
  GetFreeRewardPopup* Popup() const {
    return dynamic_cast<GetFreeRewardPopup*>(screens->GetScreenFromCache(GetFreeRewardPopup::kPopupName));
  }
  void Ask(FreeRewardType type, int amount, bool useCloseBtn = false, FreeRewardManager::Callback got = nullptr,
           FreeRewardManager::Callback closed = nullptr) {
    // The false asks for no advert; the test that wants one calls the manager directly.
    FreeRewardManager::Instance().SetFreeRewardType(type, amount, false, useCloseBtn, std::move(got),
                                                    std::move(closed));
    Step();
  }
  bool Showing() const { return screens->GetCurrentPopupName() == GetFreeRewardPopup::kPopupName; }
  // Showing looks only at the current popup, while this also finds one waiting behind another, so
  // it is the check that a popup has really left the queue.
  bool Queued(const char* name) const { return screens->IsPopupAlreadyQueued(name); }
};

TEST_F(GetFreeRewardPopupTest, EachKindShowsItsIconAndPaysItsAmountOnce) {
  struct Case {
    FreeRewardType type;
    const char* icon;  // none: the icon stays as it was
    Paid paid;
  };
  // Some rows are not what their names suggest: doublecoins shows the coin icon but pays nothing
  // here, and ds is paid into the DM balance.
  const Case cases[] = {
      {FreeRewardType::coins, "jinbi", Coins},         {FreeRewardType::viewcoins, "jinbi", Coins},
      {FreeRewardType::keys, "diamond", Keys},         {FreeRewardType::viewkeys, "diamond", Keys},
      {FreeRewardType::doublecoins, "jinbi", Nothing}, {FreeRewardType::headsprint, "fp", HeadStarts},
      {FreeRewardType::scorebooster, "fp", Boosters},  {FreeRewardType::characterToken, "fragment", Fragments},
      {FreeRewardType::cm, "cm", CM},                  {FreeRewardType::dc, "dc", DC},
      {FreeRewardType::ds, "ds", DM},                  {FreeRewardType::fp, "fp", FP},
      {FreeRewardType::notset, nullptr, Nothing},
  };
  GameDataInfo& p = Profile();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // A known icon before, so that notset shows it kept.
    Ask(FreeRewardType::keys, 1);
    ASSERT_TRUE(Press(GetFreeRewardPopup::kPopupName, "RewardBG/Take"));
    Step();
    // Taken after the keys request above has been collected, as that one adds a key of its own.
    const Balances before = Balances::Of(p);
    Ask(c.type, 7);
    ASSERT_TRUE(Showing());
    GetFreeRewardPopup& popup = *Popup();
    EXPECT_EQ(popup.titleLbl->text(), "Rewards");
    EXPECT_EQ(popup.amountLbl->text(), "X7");
    // The request for keys left "diamond" on the icon, and notset must not change it.
    EXPECT_EQ(popup.ShowRewardIcon->spriteName(), c.icon ? c.icon : "diamond");
    EXPECT_FALSE(popup.closeBtn->object().activeSelf());
    // Nothing is paid before the collect.
    EXPECT_EQ(Balances::Of(p).List(), before.List());

    ASSERT_TRUE(Press(GetFreeRewardPopup::kPopupName, "RewardBG/Take"));
    // A second press in the same frame finds the panel answered.
    popup.GetBtnOnClick();
    Step();
    std::vector<int> expected = before.List();
    // For headsprint, Paid is 3, so only the fourth number grows by 7. Comparing whole lists also
    // catches a payment into a wrong balance.
    if (c.paid != Nothing) expected[static_cast<std::size_t>(c.paid)] += 7;
    EXPECT_EQ(Balances::Of(p).List(), expected);
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(popup.RewardBG->activeSelf());
  }
  EXPECT_EQ(Errors(), 0);
}

TEST_F(GetFreeRewardPopupTest, ThePanelStandsHigherOverTheGameOverScreenAndHidesAbove) {
  Ask(FreeRewardType::coins, 5);
  GetFreeRewardPopup& popup = *Popup();
  EXPECT_FLOAT_EQ(popup.RewardBG->transform().localPosition().y, GetFreeRewardPopup::kShownY);
  EXPECT_TRUE(popup.RewardBG->activeSelf());
  ASSERT_TRUE(Press(GetFreeRewardPopup::kPopupName, "RewardBG/Take"));
  Step();
  // Closing has to put the panel back at its hidden height as well as switch it off.
  EXPECT_FLOAT_EQ(popup.RewardBG->transform().localPosition().y, GetFreeRewardPopup::kHiddenY);
  EXPECT_FALSE(popup.isRewardShowing);

  screens->PushScreen("EndlessGameoverUI");
  Step();
  ASSERT_EQ(screens->GetTopScreenName(), "EndlessGameoverUI");
  // Clears whatever popups came with the game-over screen, so the reward opens directly over it.
  CloseAllPopups();
  Ask(FreeRewardType::doublecoins, 40);
  ASSERT_TRUE(Showing());
  EXPECT_FLOAT_EQ(popup.RewardBG->transform().localPosition().y, GetFreeRewardPopup::kOverGameOverY);
}

TEST_F(GetFreeRewardPopupTest, TheCloseButtonShowsOnlyWhenOfferedAndPaysNothing) {
  int got = 0, closed = 0;
  const int coins = Profile().amountOfCoins();
  Ask(FreeRewardType::coins, 50, true, [&got] { ++got; }, [&closed] { ++closed; });
  GetFreeRewardPopup& popup = *Popup();
  ASSERT_TRUE(popup.closeBtn->object().activeSelf());
  ASSERT_TRUE(Press(GetFreeRewardPopup::kPopupName, "RewardBG/Close"));
  // Both handlers are called again past their buttons: once the panel is answered, neither a
  // second close nor a late collect may count, hence closed 1 and got 0.
  popup.CloseBtnOnClick();
  popup.GetBtnOnClick();
  Step();
  EXPECT_FALSE(Showing());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(got, 0);
  EXPECT_EQ(Profile().amountOfCoins(), coins);
}

// The popup closes itself by its name: what a collect callback does to the queue stands.
TEST_F(GetFreeRewardPopupTest, ACollectThatOpensAnotherPopupLeavesItShowing) {
  // The callback pushes its popup while the reward is being collected, so the reward is no longer
  // sure to be at the head when it closes.
  Ask(FreeRewardType::coins, 10, false, [this] { screens->PushPopup("UnLockRacePopup"); });
  ASSERT_TRUE(Press(GetFreeRewardPopup::kPopupName, "RewardBG/Take"));
  Step();
  // The reward must be gone from the whole queue; left behind the new popup, it would come up
  // again later.
  EXPECT_FALSE(Queued(GetFreeRewardPopup::kPopupName));
  EXPECT_EQ(screens->GetCurrentPopupName(), "UnLockRacePopup");
}

TEST_F(GetFreeRewardPopupTest, ACollectThatClosesTheOfferBelowClosesOnlyThatOffer) {
  // An offer shows with another popup waiting behind it; the reward is pushed over the offer and
  // its callback closes the popup at the head, as the shortage offer's does.
  screens->QueuePopup("UnLockRacePopup");
  screens->QueuePopup("Task_Popup");
  Step();
  ASSERT_EQ(screens->GetCurrentPopupName(), "UnLockRacePopup");
  // Reward, UnLockRacePopup and Task_Popup stand in that order. The reward's own close and the
  // callback's close must take one entry each, leaving Task_Popup. If both fell on the reward, the
  // offer would stay.
  Ask(FreeRewardType::coins, 10, false, [this] { screens->ClosePopup(nullptr); });
  ASSERT_TRUE(Showing());
  ASSERT_TRUE(Press(GetFreeRewardPopup::kPopupName, "RewardBG/Take"));
  Step();
  EXPECT_FALSE(Queued(GetFreeRewardPopup::kPopupName));
  EXPECT_FALSE(Queued("UnLockRacePopup"));
  EXPECT_EQ(screens->GetCurrentPopupName(), "Task_Popup");
}

TEST_F(GetFreeRewardPopupTest, ANewRequestWhileShowingIsTheOneShownAndPaid) {
  Ask(FreeRewardType::coins, 10);
  const int keys = Profile().amountOfKeys();
  // The first request is still unanswered here. The second has to replace its amount and icon in
  // the open panel, and a single Take must then leave no copy of the popup queued.
  Ask(FreeRewardType::keys, 3);
  EXPECT_EQ(Popup()->amountLbl->text(), "X3");
  EXPECT_EQ(Popup()->ShowRewardIcon->spriteName(), "diamond");
  ASSERT_TRUE(Press(GetFreeRewardPopup::kPopupName, "RewardBG/Take"));
  Step();
  EXPECT_EQ(Profile().amountOfKeys(), keys + 3);
  EXPECT_FALSE(Queued(GetFreeRewardPopup::kPopupName));
}

TEST_F(GetFreeRewardPopupTest, ADailyChestShowsTheChestItGivesAndPaysNothingItself) {
  DailyLandingAward chest;
  chest.type = DailyLandingAward::DailyLandingRewardType::Chest;
  chest.Amount = 2;
  chest.chestType = Chest::Type::Gold;
  int got = 0;
  // This overload takes the award itself, and the callback is the only sign of the collect: got
  // must reach 1 while the balances stay as they were, so giving the chest is left to the caller.
  FreeRewardManager::Instance().SetFreeRewardType(chest, [&got] { ++got; });
  Step();
  ASSERT_TRUE(Showing());
  GetFreeRewardPopup& popup = *Popup();
  // Compared with the popup's own field, so the test does not depend on the sprite's name.
  EXPECT_EQ(popup.ShowRewardIcon->spriteName(), popup.goldChestIcon);
  EXPECT_EQ(popup.amountLbl->text(), "X2");
  const Balances before = Balances::Of(Profile());
  ASSERT_TRUE(Press(GetFreeRewardPopup::kPopupName, "RewardBG/Take"));
  Step();
  EXPECT_EQ(got, 1);
  EXPECT_EQ(Balances::Of(Profile()).List(), before.List());
}

TEST_F(GetFreeRewardPopupTest, AskedWithAnAdvertItShowsAnInterstitialUnlessAdvertsWereRemoved) {
  // The fake counts interstitials over the whole test, so the later check compares against a
  // running total.
  engine::FakeAds& fake = engine::AdsPlugin::Instance().UseFake({.plays = false});
  FreeRewardManager::Instance().SetFreeRewardType(FreeRewardType::coins, 1, true, false, nullptr, nullptr);
  Step();
  EXPECT_EQ(fake.interstitialShows, 1);
  // The first reward has to be collected, so that the second request is a new showing and not a
  // change to an open panel.
  ASSERT_TRUE(Press(GetFreeRewardPopup::kPopupName, "RewardBG/Take"));
  Step();
  Profile().hasRemoveAds(true);
  FreeRewardManager::Instance().SetFreeRewardType(FreeRewardType::coins, 1, true, false, nullptr, nullptr);
  Step();
  // Still 1: the second request also asks for an advert, but hasRemoveAds is now set and no
  // further one may be shown.
  EXPECT_EQ(fake.interstitialShows, 1);
}

}  // namespace
}  // namespace testsupport
