// Run core tests: the save-me price ladder of a run and the profile's switch for the offer.
#include "core/SaveMeManager.h"
#include "profile/GameDataInfo.h"
#include "tests/support/RuntimeFixture.h"

namespace testsupport {
namespace {

// Works on the static members of SaveMeManager, which outlive a single test, so each price case
// sets its own starting value and the purchase test puts its flag back. The price is the stored
// key count itself: IncrementNumberOfUsedKeys moves it up and GetNumberOfKeysToSaveMe reads it.
class SaveMeManagerTest : public RuntimeTest {};

TEST_F(SaveMeManagerTest, EachSaveMeDoublesThePriceAndANewRunStartsAtOneKey) {
  struct Case {
    int price;
    int next;
  };
  for (const Case& c : {Case{0, 1}, Case{-3, 1}, Case{1, 2}, Case{2, 4}, Case{4, 8}}) {
    // Zero and below go to 1, since doubling would leave 0 at 0 and turn -3 into -6. From 1 on the
    // price doubles.
    SaveMeManager::_numberOfUsedKeysInCurrentRun = c.price;
    SaveMeManager::IncrementNumberOfUsedKeys();
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), c.next) << "from " << c.price;
  }
  SaveMeManager::ResetSaveMeForNewRun();
  EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 1);
}

TEST_F(SaveMeManagerTest, TheOfferFollowsTheProfilesSwitch) {
  GameDataInfo& profile = GameDataInfo::Instance();
  EXPECT_FALSE(SaveMeManager::IsSaveMePopupEnabled());
  profile.isSaveMePopupEnabled(true);
  EXPECT_TRUE(SaveMeManager::IsSaveMePopupEnabled());
}

TEST_F(SaveMeManagerTest, APurchaseEndWithoutAScreenStackIsOnlyLogged) {
  engine::LogCapture logs;
  logs.Silence();
  SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = true;
  SaveMeManager::SendReviveIfPurchaseSucceeded();
  SaveMeManager::SkipReviveIfPurchaseFailed();
  // One warning from each call; neither clears the flag, so the test does.
  EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 2);
  EXPECT_TRUE(logs.Contains("SaveMeManager: UIScreenController instance null"));
  EXPECT_TRUE(SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME);
  SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = false;
}

}  // namespace
}  // namespace testsupport
