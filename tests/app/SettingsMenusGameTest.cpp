// Runner tests: a returning player's way from the main menu into the settings popup (music off,
// a new name, the privacy page), the shop and rank doors, both shortage offers, the race search
// and its cancel, and the no-network notice, all played by scripts through the driver's session.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/Device.h"
#include "engine/Json.h"
#include "engine/Preferences.h"
#include "presentation/Settings.h"
#include "profile/GameDataInfo.h"
#include "support/LaunchesFixture.h"
#include "support/ScreenLog.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/MainScreen.h"

namespace {

using testsupport::Asked;
using testsupport::Shown;

// Drives the menus in two stages: a launch that only prepares and saves a profile, then one or
// more scripted launches that start from that saved profile. Play steps the session until the
// script ends and hands back the screen log's text, while the session, runtime and singletons stay
// up for the test to query. ReturningPlayer therefore has to come before Play, and whatever a test
// reads from the live objects describes the latest launch only.
class SettingsMenusGameTest : public testsupport::LaunchesTest {
 protected:
  // A first launch finishes the tutorial (and, when `raceOpen`, has collected enough coins in
  // runs for the race); its quit saves the profile.
  void ReturningPlayer(bool raceOpen = false) {
    SaveAProfile([raceOpen](GameDataInfo& profile) {
      profile.tutorialCompleted(true);
      if (raceOpen) profile.coinsCollectByRun(MainScreen::kRaceUnlockCoins);
      // The attribute cells offer their tiers for tokens rather than a video.
      profile.attributeFreeViewCount(0);
    });
  }

  // Plays `script` in a fresh launch of the returning player; the screen log's text.
  std::string Play(const std::string& scriptText, const char* reachability = "wifi") {
    testsupport::ScreenLog screenLog;
    Launch(scriptText, [&] { runtime->SetSetting(engine::device_settings::Reachability, reachability); },
           screenLog.file());
    // A fatal assertion inside Launch leaves only Launch, so without this check the loop would
    // step a session that may not have started.
    if (HasFatalFailure()) return {};
    // At most 60 * 40 = 2400 steps, so a wait-screen that is never satisfied ends here instead of
    // hanging; the caller's check of session->quit() then reports it.
    for (int i = 0; i < 60 * 40 && session->Step(); ++i) {
    }
    return screenLog.Text();
  }

  // Text that does not parse comes back as an empty object, so the caller looks its key up in an
  // object then too.
  engine::Json PreferencesFile() const {
    std::ifstream in(folder / std::string(engine::PreferenceStore::FileName));
    std::stringstream text;
    text << in.rdbuf();
    return engine::ParseJson(text.str()).value_or(engine::Json::object());
  }
};

TEST_F(SettingsMenusGameTest, TheSettingsDoorLeadsToTheMusicSwitchTheNameChangeAndThePrivacyPage) {
  // The macro ends the test when the helper fails fatally; a plain call would carry on without the
  // saved profile.
  ASSERT_NO_FATAL_FAILURE(ReturningPlayer());
  // The name is typed with blanks at both ends, and the profile is expected to hold it without
  // them. Clear comes first so that the old name does not mix with the typed one.
  const std::string screens = Play(
      "0 wait-screen FrontUI\n"
      "+0.5 press TopRight/Settings\n"
      "+0.1 wait-screen SettingsPopup\n"
      "+0.3 press Music/On\n"
      "+0.3 press Panel/ChangeName\n"
      "+0.3 press ChangeNamePanel/Clear\n"
      "+0.1 press ChangeNamePanel/Input\n"
      "+0.2 type   Dash Runner   \n"
      "+0.2 press ChangeNamePanel/Submit\n"
      "+0.3 press Panel/Privacy\n"
      "+0.1 wait-screen PrivacyPolicyPopup\n"
      "+0.3 press Panel/Close\n"
      "+0.1 wait-screen SettingsPopup\n"
      "+0.3 press Panel/Close\n"
      "+0.1 wait-screen FrontUI\n"
      "+0.3 quit\n");
  ASSERT_TRUE(session->quit()) << session->failure();
  EXPECT_TRUE(Shown("SettingsPopup", screens)) << screens;
  EXPECT_TRUE(Shown("PrivacyPolicyPopup", screens)) << screens;
  EXPECT_FALSE(Settings::optionMusic());
  EXPECT_EQ(GameDataInfo::Instance().TopRunData().playerName, "Dash Runner") << screens;
  // The session was built on the runtime, so it goes first. Reading the file once both are gone
  // checks what reached the disk rather than the value in memory.
  session.reset();
  runtime.reset();
  EXPECT_EQ(PreferencesFile()["Option_Music"], 0);
}

TEST_F(SettingsMenusGameTest, TheShopAndRankDoorsOpenTheirScreens) {
  ASSERT_NO_FATAL_FAILURE(ReturningPlayer());
  struct Door {
    const char* path;
    const char* asked;
  };
  const Door doors[] = {{"TopRight/Shop", "ShopPopup"}, {"TopRight/Rank", "RankScreen"}};
  for (const Door& door : doors) {
    SCOPED_TRACE(door.path);
    // Both doors share one test, so entries left by the shop launch could otherwise count towards
    // the rank door.
    logs.Clear();
    // The script does not wait for the door's screen, so a screen that was merely asked for
    // passes, as does one on top at the end.
    const std::string screens = Play(std::string("0 wait-screen FrontUI\n+0.5 press ") + door.path + "\n+0.5 quit\n");
    ASSERT_TRUE(session->quit()) << session->failure();
    // The rank screen shows under its loading popup.
    EXPECT_TRUE(Asked(door.asked, screens, logs) || UIScreenController::Instance()->GetTopScreenName() == door.asked)
        << screens;
  }
}

// ReturningPlayer grants no keys, which is what makes the purchase fall short. The second wait for
// ChestScreen lets the script reach its quit only after Cancel has brought that screen back.
TEST_F(SettingsMenusGameTest, AGoldChestWithoutKeysOpensTheShortageOfferWhoseCancelClosesIt) {
  ASSERT_NO_FATAL_FAILURE(ReturningPlayer());
  const std::string screens = Play(
      "0 wait-screen FrontUI\n"
      "+0.5 press TopRight/Chest\n"
      "+0.1 wait-screen ChestScreen\n"
      "+0.5 press Gold/Buy\n"
      "+0.1 wait-screen NotEnoughPopup\n"
      "+0.3 press Panel/Cancel\n"
      "+0.1 wait-screen ChestScreen\n"
      "+0.3 quit\n");
  ASSERT_TRUE(session->quit()) << session->failure();
  EXPECT_TRUE(Shown("NotEnoughPopup", screens)) << screens;
  EXPECT_TRUE(UIScreenController::Instance()->IsPopupQueueEmpty());
}

// Depends on ReturningPlayer setting the free view count to 0: with views left the cell would
// offer a video, and the press would not lead to the shortage offer.
TEST_F(SettingsMenusGameTest, AnAttributeTierWithoutTokensOpensTheUpgradeShortageOffer) {
  ASSERT_NO_FATAL_FAILURE(ReturningPlayer());
  const std::string screens = Play(
      "0 wait-screen FrontUI\n"
      "+0.5 press BottomCenter/Characters\n"
      "+0.1 wait-screen CharacterScreen\n"
      "+0.5 press Cell1/Upgrade\n"
      "+0.1 wait-screen NotEnoughUpgrdesPopup\n"
      "+0.3 press Panel/Cancel\n"
      "+0.1 wait-screen CharacterScreen\n"
      "+0.3 quit\n");
  ASSERT_TRUE(session->quit()) << session->failure() << screens;
  EXPECT_TRUE(Shown("NotEnoughUpgrdesPopup", screens)) << screens;
  EXPECT_TRUE(UIScreenController::Instance()->IsPopupQueueEmpty());
}

TEST_F(SettingsMenusGameTest, TheRaceSearchCancelsBackToTheMenuAndWithoutNetworkTheNoticeShowsAndGoes) {
  ASSERT_NO_FATAL_FAILURE(ReturningPlayer(true));
  std::string screens = Play(
      "0 wait-screen FrontUI\n"
      "+0.5 press Athletics\n"
      "+0.1 wait-screen SearchingUI\n"
      "+0.5 press Cancel\n"
      "+0.1 wait-screen FrontUI\n"
      "+0.3 quit\n");
  ASSERT_TRUE(session->quit()) << session->failure();
  EXPECT_TRUE(Shown("SearchingUI", screens)) << screens;
  EXPECT_EQ(UIScreenController::Instance()->GetTopScreenName(), "FrontUI");

  // Each Play has its own screen log, so the SearchingUI seen in the first launch cannot upset the
  // check below that it never showed. Nothing is pressed after the notice appears; it has 2.5
  // seconds to go by itself.
  screens = Play(
      "0 wait-screen FrontUI\n"
      "+0.5 press Athletics\n"
      "+0.1 wait-screen NoNetworkPopup\n"
      "+2.5 quit\n",
      "none");
  ASSERT_TRUE(session->quit()) << session->failure();
  EXPECT_TRUE(Shown("NoNetworkPopup", screens)) << screens;
  EXPECT_FALSE(Shown("SearchingUI", screens)) << screens;
  EXPECT_TRUE(UIScreenController::Instance()->IsPopupQueueEmpty()) << "the notice closed itself";
}

}  // namespace
