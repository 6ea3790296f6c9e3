// Popup tests: the settings popup on its real template in the real game: the identity it shows,
// the name change (trimmed, cut, cleaned, stored safely), and the sound and music switches that
// land in the preferences file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/Json.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "engine/ui/TextInput.h"
#include "presentation/IngameLoop.h"
#include "presentation/Settings.h"
#include "presentation/SoundManager.h"
#include "services/TopRunData.h"
#include "services/TopRunListAdapter.h"
#include "tests/ui/menus/MainMenuFixture.h"
#include "ui/popups/SettingsPopup.h"

namespace {

class SettingsPopupTest : public testsupport::MainMenuTest {
 protected:
  SettingsPopup& Open() {
    screens->QueuePopup("SettingsPopup");
    auto* popup = dynamic_cast<SettingsPopup*>(screens->GetScreenFromCache("SettingsPopup"));
    EXPECT_NE(popup, nullptr);
    EXPECT_EQ(screens->GetCurrentPopupName(), "SettingsPopup");
    return *popup;
  }
  bool PanelShown(const SettingsPopup& popup) const { return popup.changeNamePanel->activeSelf(); }
  // The player types `name` into the change-name panel and submits it.
  void SubmitName(SettingsPopup& popup, const std::string& name) {
    ASSERT_TRUE(Press("SettingsPopup", "Panel/ChangeName"));
    ASSERT_TRUE(PanelShown(popup));
    popup.inputField->setValue(name);
    ASSERT_TRUE(Press("SettingsPopup", "ChangeNamePanel/Submit"));
  }
  std::string& StoredName() { return Profile().TopRunData().playerName; }
  // The preferences file as written on disk.
  engine::Json PreferencesFile() const {
    std::ifstream in(dataDir() / std::string(engine::PreferenceStore::FileName));
    std::stringstream text;
    text << in.rdbuf();
    return engine::ParseJson(text.str()).value_or(engine::Json::object());
  }
};

TEST_F(SettingsPopupTest, ItShowsTheStoredNameTheAllTimeBestScoreAndTheFlagWithThePanelClosed) {
  StoredName() = "Runner42";
  Profile().highestScore(9100);
  Profile().weeklyHighestScore(1200);
  SettingsPopup& popup = Open();
  EXPECT_EQ(popup.playerNameLbl->text(), "Runner42");
  EXPECT_EQ(popup.weeklyHighestScoreLbl->text(), "9100");
  EXPECT_EQ(popup.countrySpr->spriteName(), "NOTSET@2x");
  EXPECT_FALSE(PanelShown(popup));
  EXPECT_FALSE(popup.playerNameLbl->supportEncoding()) << "a name is shown as typed, never as colour codes";
  ASSERT_TRUE(Press("SettingsPopup", "Panel/Close"));

  Profile().TopRunData().Country("DE");
  Open();
  EXPECT_EQ(popup.countrySpr->spriteName(), "DE@2x");
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SettingsPopupTest, TheSubmittedNameIsTrimmedCleanedAndCutToTwelveUnits) {
  struct Case {
    const char* typed;
    const char* stored;  // the record's name afterwards
    const char* shown;   // the label until the next show
  };
  const Case cases[] = {
      {"  Speedy  ", "Speedy", "Speedy"},
      {"   ", "Before", "Before"},
      {"", "Before", "Before"},
      {"FifteenLetters1", "FifteenLette", "FifteenLetters1"},
      // A character beyond U+FFFF at the cut is left out whole, never halved.
      {"ElevenChars\xF0\x9F\x98\x80", "ElevenChars", "ElevenChars\xF0\x9F\x98\x80"},
      {"In\x01side", "Inside", "Inside"},
      {"\x7F\x1B[31m", "[31m", "[31m"},
      {"Ann, Bob; Cy", "Ann, Bob; Cy", "Ann, Bob; Cy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    StoredName() = "Before";
    SettingsPopup& popup = Open();
    SubmitName(popup, c.typed);
    EXPECT_FALSE(PanelShown(popup));
    EXPECT_EQ(StoredName(), c.stored);
    EXPECT_EQ(popup.playerNameLbl->text(), c.shown);
    EXPECT_LE(engine::Utf16Length(StoredName()), TopRunData::MaxPlayerNameLength);
    ASSERT_TRUE(Press("SettingsPopup", "Panel/Close"));
    Open();
    EXPECT_EQ(popup.playerNameLbl->text(), c.stored) << "a new show reads the stored name";
    ASSERT_TRUE(Press("SettingsPopup", "Panel/Close"));
  }
  // What the text input lets through is cleaned the same way: white space inside becomes a blank.
  EXPECT_EQ(SettingsPopup::CleanName("\tTab\tIn\x01side\n"), "Tab Inside");
}

TEST_F(SettingsPopupTest, ANameWithListSeparatorsIsStoredSafelyAndSentInTheNextUserInfo) {
  SettingsPopup& popup = Open();
  SubmitName(popup, "A,b;c");
  EXPECT_EQ(StoredName(), "A,b;c");
  // The user-info record is JSON, so the name goes out whole.
  const std::optional<engine::Json> info = engine::ParseJson(Profile().TopRunData().ToUserInfo());
  ASSERT_TRUE(info);
  EXPECT_EQ((*info)["nick"], "A,b;c");
  // The list's text form replaces the separators, so the row still reads as one row.
  PlayerInfo own;
  own.playerName = StoredName();
  own.rank = 3;
  own.highestScore = 500;
  own.coutryCode = "FR";
  PlayerInfo back;
  ASSERT_TRUE(back.PopulateFromString(own.ToString()));
  EXPECT_EQ(back.rank, 3);
  EXPECT_EQ(back.highestScore, 500);
  EXPECT_EQ(back.coutryCode, "FR");
  // And the record survives a save and a reload of the profile.
  const std::string saved = Profile().TopRunData().ToJson();
  TopRunData reloaded(false);
  reloaded.ApplyJson(saved);
  EXPECT_EQ(reloaded.playerName, "A,b;c");
}

TEST_F(SettingsPopupTest, HiddenWithThePanelOpenItComesBackWithThePanelClosed) {
  SettingsPopup& popup = Open();
  ASSERT_TRUE(Press("SettingsPopup", "Panel/ChangeName"));
  EXPECT_EQ(popup.inputField->value(), StoredName());
  ASSERT_TRUE(Press("SettingsPopup", "ChangeNamePanel/Clear"));
  EXPECT_EQ(popup.inputField->value(), "");
  ASSERT_TRUE(Press("SettingsPopup", "Panel/Close"));
  Open();
  EXPECT_FALSE(PanelShown(popup));
  ASSERT_TRUE(Press("SettingsPopup", "Panel/ChangeName"));
  ASSERT_TRUE(Press("SettingsPopup", "ChangeNamePanel/Close"));
  EXPECT_FALSE(PanelShown(popup));
  EXPECT_TRUE(screens->IsPopupAlreadyQueued("SettingsPopup"));
}

TEST_F(SettingsPopupTest, TheSoundAndMusicSwitchesAreStoredInThePreferencesFile) {
  SettingsPopup& popup = Open();
  engine::SceneObject& root = popup.object();
  ASSERT_TRUE(Settings::optionSound() && Settings::optionMusic());
  EXPECT_TRUE(root.FindChild("Panel/Music/On")->activeSelf());
  EXPECT_FALSE(root.FindChild("Panel/Music/Off")->activeSelf());

  ASSERT_TRUE(Press("SettingsPopup", "Panel/Music/On"));
  EXPECT_FALSE(Settings::optionMusic());
  EXPECT_TRUE(Settings::optionSound()) << "the music switch leaves the sound alone";
  EXPECT_TRUE(root.FindChild("Panel/Music/Off")->activeSelf());
  EXPECT_EQ(PreferencesFile()["Option_Music"], 0);
  SoundManager* sounds = SoundManager::Find();
  ASSERT_TRUE(sounds && sounds->ingame);
  EXPECT_EQ(sounds->ingame->backgroundMusic->volume(), 0.0f);

  ASSERT_TRUE(Press("SettingsPopup", "Panel/Sound/On"));
  EXPECT_FALSE(Settings::optionSound());
  EXPECT_EQ(PreferencesFile()["Option_Sound"], 0);

  ASSERT_TRUE(Press("SettingsPopup", "Panel/Music/Off"));
  ASSERT_TRUE(Press("SettingsPopup", "Panel/Sound/Off"));
  EXPECT_TRUE(Settings::optionMusic() && Settings::optionSound());
  EXPECT_EQ(PreferencesFile()["Option_Music"], 1);
  EXPECT_EQ(PreferencesFile()["Option_Sound"], 1);
  EXPECT_GT(sounds->ingame->backgroundMusic->volume(), 0.0f);
}

}  // namespace
