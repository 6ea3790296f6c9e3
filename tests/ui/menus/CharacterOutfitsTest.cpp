// Menus tests: the character screen's outfit row on the real template: a button per outfit up to
// its three, their colours, the marker, and a press that changes only what is shown.
#include <gtest/gtest.h>

#include <string>

#include "profile/CharacterThemes.h"
#include "tests/ui/menus/CharacterScreenFixture.h"
#include "ui/menus/CharacterThemesClothing.h"

namespace testsupport {
namespace {

using State = CharacterSelectButton::State;

TEST_F(CharacterScreenTest, TheRowShowsTheBaseLookAndOneButtonPerOutfit) {
  CharacterThemes::characterCustomThemes.erase(Type::dravo);
  CharacterThemes::characterCustomThemes[Type::kemor].resize(1);
  ASSERT_TRUE(Open());
  struct Case {
    Type type;
    bool one, two;
  };
  for (const Case& c : {Case{Type::dravo, false, false}, Case{Type::kemor, true, false}, Case{Type::vunto, true, true},
                        Case{Type::dravo, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    ShowPair(c.type, 0);
    EXPECT_TRUE(Shows("Themes/Theme0"));
    EXPECT_EQ(Shows("Themes/Theme1"), c.one);
    EXPECT_EQ(Shows("Themes/Theme2"), c.two);
  }
  EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST_F(CharacterScreenTest, TheOutfitButtonsTakeTheirOutfitsColours) {
  ASSERT_TRUE(Open());
  ShowPair(Type::pelsa, 0);
  const CharacterTheme& second = *CharacterThemes::GetThemeForCharacter(Type::pelsa, 2);
  EXPECT_EQ(engine::Color32(Part<engine::ui::Sprite>("Themes/Theme2/Bg")->color()), second.buttonBgColor);
  EXPECT_EQ(engine::Color32(Part<engine::ui::Sprite>("Themes/Theme2/Icon")->color()), second.buttonIconColor);
  EXPECT_EQ(Part<engine::ui::Sprite>("Themes/Theme0/Bg")->color(), engine::Color::White());
}

TEST_F(CharacterScreenTest, MoreOutfitsThanButtonsAreLeftOutWithAWarning) {
  // The table gives this character three outfits; the row has room for two.
  ASSERT_EQ(CharacterThemes::GetThemeCount(Type::haltim), 3);
  ASSERT_TRUE(Open());
  const int before = Warnings();
  ShowPair(Type::haltim, 0);
  EXPECT_TRUE(Shows("Themes/Theme1"));
  EXPECT_TRUE(Shows("Themes/Theme2"));
  EXPECT_EQ(Part<CharacterThemesClothing>("Themes")->currentThemesCount, 2);
  EXPECT_EQ(Warnings(), before + 1);
  // The third outfit has no button to carry the marker.
  CharacterThemesClothing& row = *Part<CharacterThemesClothing>("Themes");
  const engine::Vector3 marker = row.selectedTrans->transform().localPosition();
  row.SelectTheme(3);
  EXPECT_EQ(row.selectedTrans->transform().localPosition(), marker);
  EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST_F(CharacterScreenTest, PressingAnOutfitShowsItMovesTheMarkerAndSelectsNothing) {
  ASSERT_TRUE(Open());
  CharacterThemesClothing& row = *Part<CharacterThemesClothing>("Themes");
  int notices = 0;
  Manager().onThemeButtonClick.Add([&notices](int) { ++notices; });
  ASSERT_TRUE(Press("Themes/Theme1"));
  EXPECT_EQ(Manager().CurrentShowCharacterThemeId(), 1);
  EXPECT_EQ(row.currentThemeId, 1);
  EXPECT_EQ(row.selectedTrans->transform().localPosition(), Part("Themes/Theme1")->transform().localPosition());
  // Outfit 1 of the owned vunto costs fragments.
  EXPECT_EQ(SelectButton().state, State::Buy);
  EXPECT_EQ(SelectButton().themeId, 1);
  EXPECT_EQ(Text("Center/SelectButton/Buy/YouHave"), "You Have 0");
  EXPECT_EQ(Profile().currentThemeIndex(), 0);
  // The marked button still tells the screen.
  ASSERT_TRUE(Press("Themes/Theme1"));
  EXPECT_EQ(notices, 2);
  ASSERT_TRUE(Press("Themes/Theme0"));
  EXPECT_EQ(SelectButton().state, State::Select);
  EXPECT_TRUE(SelectButton().isSelected);
}

TEST_F(CharacterScreenTest, AnOwnedOutfitIsSelectedThroughTheButtonAndTheMarkerFollowsTheCharacter) {
  Profile().UnlockCharacterTheme(Type::vunto, 2);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Press("Themes/Theme2"));
  ASSERT_EQ(SelectButton().state, State::Select);
  ASSERT_TRUE(Press("Center/SelectButton"));
  EXPECT_EQ(Profile().currentThemeIndex(), 2);
  CharacterThemesClothing& row = *Part<CharacterThemesClothing>("Themes");
  // Another character comes in its last outfit (0), and the marker goes with it.
  ASSERT_TRUE(Press("RightArrow"));
  EXPECT_EQ(row.currentThemeId, 0);
  EXPECT_EQ(row.selectedTrans->transform().localPosition(), Part("Themes/Theme0")->transform().localPosition());
  ASSERT_TRUE(Press("LeftArrow"));
  EXPECT_EQ(Manager().CurrentShowCharacterThemeId(), 2);
  EXPECT_EQ(row.selectedTrans->transform().localPosition(), Part("Themes/Theme2")->transform().localPosition());
}

}  // namespace
}  // namespace testsupport
