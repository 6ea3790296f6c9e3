// Menu tests: the footer tab bar as the game's footer template builds it under a menu screen of the
// real game (its looks, a bad tab, its doors), and the shop lists' title row.
#include <gtest/gtest.h>

#include <string>

#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "tests/ui/menus/MainMenuFixture.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/menus/ListTitleComponentHelper.h"
#include "ui/screens/UIFooterHandler.h"

namespace testsupport {
namespace {

// Builds a bare menu screen whose footer comes from the real template, then reads sprite names
// back from the scene tree or clicks the tabs themselves. The footer tests start from
// FooterScreen, which sets the template and the chosen tab before Init and Show, so both are known
// when the screen appears. Looks are compared as text, through the sprite name found at a path
// below the Footer object. The list title test shares only the fixture: it instantiates its own
// row and reads its two labels.
constexpr const char* kFooter = "Prefabs/Menu/Footer";
// The position here is the tab number passed to selectedFooterButton and OnButtonClick, so the
// order matters: 0 is Back and 4 is Coins.
constexpr const char* kTabs[] = {"Back", "Characters", "Boards", "Upgrades", "Coins"};

class MenuFooterTest : public MainMenuTest {
 protected:
  // A menu screen with the footer, shown once, its tab `selected` chosen.
  UIBaseScreen& FooterScreen(int selected) {
    UIBaseScreen& made = engine::SceneObject::Create("Menu", screens->screenAnchor.get()).AddComponent<UIBaseScreen>();
    made.footerTemplate = kFooter;
    made.selectedFooterButton = selected;
    made.Init();
    made.Show();
    return made;
  }
  static std::string Sprite(UIBaseScreen& screen, const std::string& path) {
    engine::SceneObject* part = screen.object().FindChild("Footer/" + path);
    // A wrong path or a part without a sprite gives "(none)", so the comparison fails with a
    // readable value instead of following a null pointer.
    const engine::ui::Sprite* sprite = part ? part->GetComponent<engine::ui::Sprite>() : nullptr;
    return sprite ? sprite->spriteName() : "(none)";
  }
};

TEST_F(MenuFooterTest, TheSelectedTabShowsItsSelectedLookAndTheOthersTheirPlainOne) {
  ASSERT_TRUE(engine::Resources::Store().HasTemplate(kFooter));
  UIBaseScreen& screen = FooterScreen(2);
  ASSERT_NE(screen.footerHandler(), nullptr);
  // Same order as kTabs. The suffixes run opposite ways: with tab 2 chosen its icon is
  // "Pevra_icon_hb_02", while its background is the "_01" one and the plain backgrounds are "_02".
  const std::string icons[] = {"Pevra_icon_fanhui", "Pevra_icon_roles", "Pevra_icon_hb", "Pevra_icon_sj",
                               "Pevra_icon_coins"};
  for (int tab = 0; tab < 5; ++tab) {
    SCOPED_TRACE(kTabs[tab]);
    const std::string name = kTabs[tab];
    EXPECT_EQ(Sprite(screen, name + "/Bg"), tab == 2 ? "Pevra_btn_sdxz_01" : "Pevra_btn_sdxz_02");
    EXPECT_EQ(Sprite(screen, name + "/Icon"), tab == 2 ? icons[tab] + "_02" : icons[tab]);
  }
  EXPECT_EQ(Errors(), 0);

  // Back to every tab plain, then another one chosen: the earlier choice is not undone by it.
  UIFooterHandler& footer = *screen.footerHandler();
  footer.InitButtonType();
  EXPECT_EQ(Sprite(screen, "Boards/Icon"), "Pevra_icon_hb");
  // A click only adds the selected look to its own tab. After 0 and then 4 both look chosen, so a
  // caller that wants a single choice runs InitButtonType first.
  footer.OnButtonClick(0);
  footer.OnButtonClick(4);
  EXPECT_EQ(Sprite(screen, "Back/Icon"), "Pevra_icon_fanhui_02");
  EXPECT_EQ(Sprite(screen, "Coins/Bg"), "Pevra_btn_sdxz_01");
}

TEST_F(MenuFooterTest, ATabOutsideTheBarWarnsAndChangesNothing) {
  UIBaseScreen& screen = FooterScreen(1);
  UIFooterHandler& footer = *screen.footerHandler();
  // The valid tabs are 0 to 4, so -1 and 5 are the nearest values outside on either side.
  for (const int bad : {-1, 5, 99}) {
    SCOPED_TRACE(bad);
    logs.Clear();
    footer.OnButtonClick(bad);
    // Has to stop the test on failure, because back() on an empty log is undefined.
    ASSERT_EQ(logs.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(logs.Entries().back().message, "No button was selected in the footer?");
    for (int tab = 0; tab < 5; ++tab) {
      const std::string name = kTabs[tab];
      EXPECT_EQ(Sprite(screen, name + "/Bg"), tab == 1 ? "Pevra_btn_sdxz_01" : "Pevra_btn_sdxz_02") << name;
    }
  }
}

TEST_F(MenuFooterTest, ItsTabsAreDoorsToTheMenuScreensAndBackToTheMainMenu) {
  UIBaseScreen& screen = FooterScreen(0);
  struct Door {
    const char* tab;
    const char* asked;
  };
  for (const Door& door : {Door{"Characters", "CharacterScreen"}, Door{"Boards", "HelmScreen"},
                           Door{"Upgrades", "ShopPopup"}, Door{"Coins", "ShopPopup"}}) {
    SCOPED_TRACE(door.tab);
    logs.Clear();
    engine::SceneObject* tab = screen.object().FindChild(std::string("Footer/") + door.tab);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(engine::ui::Ui::System().Click(*tab));
    EXPECT_TRUE(Asked(door.asked));
    CloseAllPopups();
    ShowAgain();
  }
  // Kept out of the loop because Back is judged by the screen left on top, not by a name asked
  // for.
  ASSERT_TRUE(engine::ui::Ui::System().Click(*screen.object().FindChild("Footer/Back")));
  EXPECT_EQ(screens->GetTopScreenName(), "FrontUI");
}

TEST_F(MenuFooterTest, TheListTitleShowsItsTwoTextsInOneColour) {
  engine::SceneObject* row = engine::Resources::Instantiate("Prefabs/Menu/ListTitle", screens->screenAnchor.get());
  ASSERT_NE(row, nullptr);
  ListTitleComponentHelper* title = row->GetComponent<ListTitleComponentHelper>();
  ASSERT_NE(title, nullptr);
  // Both labels are dereferenced below, so a reference the template leaves unset must end the test
  // here.
  ASSERT_TRUE(title->bigLabel && title->smallLabel);
  const engine::Color gold(1.0f, 0.68f, 0.0f, 1.0f);
  title->Setup("Coin packs", "More coins for your runs", gold);
  EXPECT_EQ(title->bigLabel->text(), "Coin packs");
  EXPECT_EQ(title->smallLabel->text(), "More coins for your runs");
  EXPECT_EQ(title->bigLabel->color(), gold);
  EXPECT_EQ(title->smallLabel->color(), gold);
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace testsupport
