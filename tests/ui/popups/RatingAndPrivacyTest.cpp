// Popup tests: the rating popup's confirm and decline, and the privacy policy button, on their
// real templates in the real game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Device.h"
#include "services/QueltSdk.h"
#include "tests/ui/menus/MainMenuFixture.h"

namespace {

// Presses buttons on the rating, settings and privacy popups and checks the result in the popup
// queue, the opened addresses and the profile's rated flag. Store page visits are compared with a
// count taken just before the press, so earlier visits cannot upset the result.
class RatingAndPrivacyTest : public testsupport::MainMenuTest {
 protected:
  static long StorePagesOpened() {
    // Only exact matches with the store page address count; other opened addresses are ignored.
    const auto& urls = engine::Application::openedUrls();
    return std::count(urls.begin(), urls.end(), QueltSdk::StorePageUrl());
  }
};

TEST_F(RatingAndPrivacyTest, ConfirmingTheRatingOpensTheStorePageOnceAndRecordsIt) {
  screens->PushPopup("RatingPopup");
  ASSERT_EQ(screens->GetCurrentPopupName(), "RatingPopup");
  const long before = StorePagesOpened();
  ASSERT_TRUE(Press("RatingPopup", "Panel/Ok"));
  EXPECT_FALSE(screens->IsPopupAlreadyQueued("RatingPopup"));
  EXPECT_EQ(StorePagesOpened(), before + 1);
  EXPECT_TRUE(Profile().hasRated());
}

TEST_F(RatingAndPrivacyTest, DecliningTheRatingLeavesItUnrecorded) {
  screens->PushPopup("RatingPopup");
  const long before = StorePagesOpened();
  // Later closes the popup as Ok does, but must leave both the visit count and the rated flag
  // untouched.
  ASSERT_TRUE(Press("RatingPopup", "Panel/Later"));
  EXPECT_FALSE(screens->IsPopupAlreadyQueued("RatingPopup"));
  EXPECT_EQ(StorePagesOpened(), before);
  EXPECT_FALSE(Profile().hasRated());
}

TEST_F(RatingAndPrivacyTest, ThePrivacyButtonOpensThePolicyAndItsCloseButtonClosesIt) {
  screens->QueuePopup("SettingsPopup");
  ASSERT_EQ(screens->GetCurrentPopupName(), "SettingsPopup");
  ASSERT_TRUE(Press("SettingsPopup", "Panel/Privacy"));
  ASSERT_EQ(screens->GetCurrentPopupName(), "PrivacyPolicyPopup");
  ASSERT_TRUE(Press("PrivacyPolicyPopup", "Panel/Close"));
  // The policy was opened over the settings popup, which must become current again once the policy
  // closes.
  EXPECT_EQ(screens->GetCurrentPopupName(), "SettingsPopup");
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
