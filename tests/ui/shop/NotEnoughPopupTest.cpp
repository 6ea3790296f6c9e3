// Shop tests: the shortage popup on its two real templates in the real game: the offer of each
// kind, its ways out, and the video top-up that closes both popups by name.
#include <gtest/gtest.h>

#include <string>

#include "engine/Ads.h"
#include "engine/Device.h"
#include "engine/ui/Label.h"
#include "profile/FreeRewardManager.h"
#include "services/InAppManager.h"
#include "services/QueltSdk.h"
#include "services/QueltSdkListener.h"
#include "services/RewardAdId.h"
#include "tests/ui/menus/MainMenuFixture.h"
#include "ui/shop/NotEnoughPopup.h"
#include "ui/shop/ShopPopup.h"

namespace {

// Each test sets up a shortage through the offer manager, then drives the opened popup by pressing
// its buttons or by raising the ad event of a finished video. That event leads to a separate
// reward popup, whose collect button the tests press before reading the balance again. All helpers
// work on the fixture's one screen queue, so a loop has to leave it as the next pass expects.
// Balances are compared with amounts read shortly before, not with fixed totals.
constexpr int kShortageVideo = static_cast<int>(RewardAdId::ShortageTopUp);

class NotEnoughPopupTest : public testsupport::MainMenuTest {
 protected:
  // A purchase of `cost` with `held` fails for lack of `type`: the offer manager opens the popup.
  NotEnoughPopup& Shortage(InAppData::DataType type, int cost = 100, int held = 40) {
    // Cost comes before held here. With the defaults of 100 and 40 the player is 60 short.
    InAppManager::instance().SetupNativePopup(cost, held, type);
    // Asking the manager for the name keeps the helper free of which template belongs to which
    // type.
    const std::string name = InAppManager::PopupFor(type);
    EXPECT_EQ(screens->GetCurrentPopupName(), name);
    auto* popup = dynamic_cast<NotEnoughPopup*>(screens->GetScreenFromCache(name));
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  bool Queued(const std::string& name) const { return screens->IsPopupAlreadyQueued(name); }
  // A finished shortage video as the ad hub reports it, and the tenth of a second after it.
  void FinishVideo(int rewardId = kShortageVideo) {
    // Raising the shared event reaches its subscribers with the reward id, which is how a listener
    // tells its own video from another screen's.
    QueltSdkListener::OnAdEvent().Raise(QueltSdk::AdEventType::RewardAdShowFinished, rewardId, std::string());
    // At 60 steps a second, the rate used for the video wait in the last test, twelve steps are
    // 0.2 s, so the tenth of a second is passed with room to spare.
    Step(12);
  }
  // The free-reward popup's own collect button.
  bool TakeFreeReward() { return Press("GetFreeRewardPopup", "RewardBG/Take"); }
};

TEST_F(NotEnoughPopupTest, EachKindOfShortageShowsTheOffersTitleAndTextOnItsTemplate) {
  struct Case {
    InAppData::DataType type;
    const char* popup;
  };
  // The upgrade token alone uses the second template; the other three types share the first.
  const Case cases[] = {{InAppData::DataType::Coin, "NotEnoughPopup"},
                        {InAppData::DataType::Key, "NotEnoughPopup"},
                        {InAppData::DataType::UpgradeToken, "NotEnoughUpgrdesPopup"},
                        {InAppData::DataType::CharacterToken, "NotEnoughPopup"}};
  for (const Case& c : cases) {
    // Three cases share a popup name, so the type's number is added to tell their failures apart.
    SCOPED_TRACE(c.popup + std::to_string(static_cast<int>(c.type)));
    NotEnoughPopup& popup = Shortage(c.type);
    EXPECT_EQ(popup.object().name(), c.popup);
    // The expected texts come from the manager's own offer, so a change of wording does not break
    // the test, while a label left at its template text does.
    const PopupData& offer = InAppManager::instance().GetPopupData();
    ASSERT_NE(popup.popupData(), nullptr);
    EXPECT_EQ(popup.popupData()->isCoins, c.type == InAppData::DataType::Coin);
    ASSERT_TRUE(popup.popupTitle && popup.popupDescription);
    EXPECT_EQ(popup.popupTitle->text(), offer.popupTitle);
    EXPECT_EQ(popup.popupDescription->text(), offer.popupDescription);
    EXPECT_FALSE(offer.popupDescription.empty());
    // Cancel hides the popup but leaves it in the screen cache, so the reference can still be read
    // below.
    ASSERT_TRUE(Press(c.popup, "Panel/Cancel"));
    EXPECT_FALSE(Queued(c.popup));
    EXPECT_EQ(popup.popupData(), nullptr) << "a hidden popup forgets its offer";
  }
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty log after a good run.
  EXPECT_EQ(Errors(), 0) << logs.Entries().front().message;
}

TEST_F(NotEnoughPopupTest, TheBuyButtonOpensTheShopOnItsCoinTab) {
  Shortage(InAppData::DataType::Coin);
  // The tab choice is static and outlives a popup. Clearing it first means that a true value below
  // comes from the Buy button.
  ShopPopup::ShowCoinShop(false);
  ASSERT_TRUE(Press("NotEnoughPopup", "Panel/Buy"));
  EXPECT_FALSE(Queued("NotEnoughPopup"));
  EXPECT_TRUE(ShopPopup::ShowCoinShop());
  EXPECT_TRUE(Asked("ShopPopup"));
}

TEST_F(NotEnoughPopupTest, TheOpenChestButtonClosesThePopupAndShowsTheChestScreen) {
  // One type for each template, since each has its own chest button to wire up.
  for (const InAppData::DataType type : {InAppData::DataType::Key, InAppData::DataType::UpgradeToken}) {
    NotEnoughPopup& popup = Shortage(type);
    const std::string name = popup.object().name();
    ASSERT_TRUE(Press(name.c_str(), "Panel/OpenChest"));
    EXPECT_FALSE(Queued(name));
    EXPECT_EQ(screens->GetTopScreenName(), "ChestScreen");
    ShowAgain();
  }
}

TEST_F(NotEnoughPopupTest, TheVideoTopUpPaysFiveHundredCoinsForCoinsAndTwoGemsOtherwise) {
  struct Case {
    InAppData::DataType type;
    int coins, gems;
  };
  // One amount in each row is zero, so the sum checked against the reward popup is the amount
  // paid: 500 + 0 for coins, 0 + 2 for the rest.
  const Case cases[] = {{InAppData::DataType::Coin, 500, 0},
                        {InAppData::DataType::Key, 0, 2},
                        {InAppData::DataType::UpgradeToken, 0, 2},
                        {InAppData::DataType::CharacterToken, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    NotEnoughPopup& popup = Shortage(c.type);
    const std::string name = popup.object().name();
    // Read anew in each pass, because the rewards of earlier passes stay in the profile.
    const int coins = Profile().amountOfCoins(), gems = Profile().amountOfKeys();
    FinishVideo();
    ASSERT_EQ(screens->GetCurrentPopupName(), "GetFreeRewardPopup");
    EXPECT_EQ(FreeRewardManager::Instance().GetRewardPopupData().num, c.coins + c.gems);
    ASSERT_TRUE(TakeFreeReward());
    EXPECT_EQ(Profile().amountOfCoins(), coins + c.coins);
    EXPECT_EQ(Profile().amountOfKeys(), gems + c.gems);
    EXPECT_FALSE(Queued("GetFreeRewardPopup"));
    // Nobody pressed a button on the offer itself; collecting the reward has to close it as well.
    EXPECT_FALSE(Queued(name));
    EXPECT_TRUE(screens->IsPopupQueueEmpty());
    EXPECT_EQ(screens->GetTopScreenName(), "FrontUI");
  }
}

TEST_F(NotEnoughPopupTest, TakingTheTopUpClosesBothPopupsByNameAndLeavesAPopupQueuedBetweenThem) {
  Shortage(InAppData::DataType::Coin);
  // Another popup comes up over the offer before the video pays.
  screens->PushPopup("RatingPopup");
  ASSERT_EQ(screens->GetCurrentPopupName(), "RatingPopup");
  FinishVideo();
  ASSERT_EQ(screens->GetCurrentPopupName(), "GetFreeRewardPopup");
  // The queue holds the offer, then the rating popup, then the reward on top. Closing the top
  // popup twice would remove the reward and the rating and leave the offer; closing by name leaves
  // just the rating.
  ASSERT_TRUE(TakeFreeReward());
  EXPECT_FALSE(Queued("NotEnoughPopup"));
  EXPECT_FALSE(Queued("GetFreeRewardPopup"));
  EXPECT_EQ(screens->GetCurrentPopupName(), "RatingPopup");
  EXPECT_EQ(screens->popupQueue().size(), 1u);
}

TEST_F(NotEnoughPopupTest, AVideoOfAnotherScreenPaysNothingHere) {
  NotEnoughPopup& popup = Shortage(InAppData::DataType::Coin);
  const int coins = Profile().amountOfCoins();
  FinishVideo(static_cast<int>(RewardAdId::CopperChest));
  // The stored id shows that the popup did hear the event, so the missing reward comes from the id
  // and not from a lost subscription.
  EXPECT_EQ(popup.type, static_cast<int>(RewardAdId::CopperChest));
  EXPECT_EQ(screens->GetCurrentPopupName(), "NotEnoughPopup");
  EXPECT_EQ(Profile().amountOfCoins(), coins);
}

TEST_F(NotEnoughPopupTest, ShownTwiceInARowThePopupHearsEachAdEventOnce) {
  // Show, cancel and show again: a subscription left over from the first show would deliver the
  // video's event twice.
  NotEnoughPopup& popup = Shortage(InAppData::DataType::Coin);
  ASSERT_TRUE(Press("NotEnoughPopup", "Panel/Cancel"));
  Shortage(InAppData::DataType::Coin);
  popup.OnEnabled();  // an extra enable notice must not add a second subscription
  int rewardPopups = 0;
  const auto token = screens->OnChangedScreen.Add([&rewardPopups](const std::string& shown) {
    if (shown == "GetFreeRewardPopup") ++rewardPopups;
  });
  FinishVideo();
  // The handler captures a local counter by reference, so it must be removed before the test body
  // ends.
  screens->OnChangedScreen.Remove(token);
  ASSERT_EQ(screens->GetCurrentPopupName(), "GetFreeRewardPopup");
  // A second delivery would have asked for the reward popup a second time.
  EXPECT_EQ(rewardPopups, 1);
  ASSERT_TRUE(TakeFreeReward());
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
}

TEST_F(NotEnoughPopupTest, TheVideoButtonAsksForTheShortageVideoOrSaysWhyNot) {
  Shortage(InAppData::DataType::Key);
  // Offline comes first, so the press must end in the notice and not in a video request.
  rt().SetSetting(engine::device_settings::Reachability, "none");
  ASSERT_TRUE(Press("NotEnoughPopup", "Panel/FreeView"));
  EXPECT_TRUE(Asked("NoNetworkPopup"));
  EXPECT_TRUE(Queued("NotEnoughPopup")) << "the offer stays under the notice";

  rt().SetSetting(engine::device_settings::Reachability, "wifi");
  // The fake has to be in place before the next press, which asks it for the video.
  engine::FakeAds& fake = engine::AdsPlugin::Instance().UseFake();
  const int gems = Profile().amountOfKeys();
  ASSERT_TRUE(Press("NotEnoughPopup", "Panel/FreeView"));
  EXPECT_EQ(QueltSdk::Instance().RewardCurID, kShortageVideo);
  // Waits for the video's length plus three seconds at 60 steps each: a 5-second video would allow
  // 480 steps. The three seconds also cover the fraction lost in the cast.
  ASSERT_TRUE(StepUntil([&] { return screens->GetCurrentPopupName() == "GetFreeRewardPopup"; },
                        60 * static_cast<int>(fake.options.videoSeconds + 3)));
  ASSERT_TRUE(TakeFreeReward());
  EXPECT_EQ(Profile().amountOfKeys(), gems + 2);
}

}  // namespace
