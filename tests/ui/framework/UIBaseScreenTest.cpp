// UI framework tests: the base screen: its extra elements made once at set-up, the footer built
// at the first show and kept, the currency box, and the aspect test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/ScreenTemplates.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "profile/GameDataInfo.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/MessageCenter.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/framework/UIPosScalesAndAtlas.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/CoinBoxSizer.h"
#include "ui/screens/UIFooterHandler.h"

namespace {

using engine::SceneObject;

// Puts a UIBaseScreen into a test runtime with small templates and checks what it builds, when,
// and how often. Settings such as the template names go onto the screen first; Init then makes the
// extra elements, the first Show makes the footer, and InitializeCoinbox adds a currency box as a
// child when asked. Children counts direct children by name, which is how an element built twice
// would show up. The aspect test stands apart from the fixture, with a runtime of its own whose
// resolution it changes.
class UIBaseScreenTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    SceneObject::Create("UIConstants").AddComponent<UIPosScalesAndAtlas>();
    // An empty builder is enough here: these elements only have to appear as children, named after
    // the last part of the template path.
    rt().resources.RegisterTemplate("Extras/Glow", [](SceneObject&) {});
    rt().resources.RegisterTemplate("Extras/Stars", [](SceneObject&) {});
    // Three tabs, each a background and an icon.
    rt().resources.RegisterTemplate("Footers/Menu", [](SceneObject& root) {
      root.AddComponent<engine::ui::Anchor>();
      UIFooterHandler& footer = root.AddComponent<UIFooterHandler>();
      // Bgs and Icons are filled in the same order, so one index stands for the same tab in both
      // lists.
      for (int i = 0; i < 3; ++i) {
        SceneObject& tab = SceneObject::Create("Tab" + std::to_string(i), &root);
        footer.Bgs.emplace_back(&tab.AddComponent<engine::ui::Sprite>());
        footer.Icons.emplace_back(&SceneObject::Create("Icon", &tab).AddComponent<engine::ui::Sprite>());
      }
    });
    screen = &SceneObject::Create("Screen").AddComponent<UIBaseScreen>();
  }
  int Children(const char* name) const {
    int count = 0;
    for (std::size_t i = 0; i < screen->object().childCount(); ++i) count += screen->object().child(i).name() == name;
    return count;
  }

  UIBaseScreen* screen = nullptr;
};

TEST_F(UIBaseScreenTest, WithoutAFooterTheFirstShowStillCountsAsBuilt) {
  screen->Init();
  screen->Show();
  // The flag says that the footer step has run, not that there is a footer; code that needs one
  // must test the pointer.
  EXPECT_TRUE(screen->footerInited());
  EXPECT_EQ(screen->footerHandler(), nullptr);
  EXPECT_TRUE(screen->isActive());
  screen->Hide();
  EXPECT_FALSE(screen->isActive());
  EXPECT_FALSE(screen->object().activeSelf());
}

TEST_F(UIBaseScreenTest, ExtrasAndFooterAreMadeOnceAndOutliveHideAndShow) {
  screen->dynamicallyLoadedElements = {"Extras/Glow", "Extras/Stars"};
  screen->footerTemplate = "Footers/Menu";
  screen->selectedFooterButton = 1;
  screen->Init();
  ASSERT_EQ(screen->object().childCount(), 2u);
  EXPECT_EQ(screen->object().child(0).name(), "Glow");
  EXPECT_EQ(screen->object().child(1).name(), "Stars");
  EXPECT_EQ(Children("Menu"), 0);
  screen->Show();
  // A Show on top of a Show, and one after a Hide, are the two ways to a second build; each count
  // must still be 1.
  screen->Show();
  screen->Hide();
  screen->Show();
  EXPECT_EQ(Children("Glow"), 1);
  EXPECT_EQ(Children("Stars"), 1);
  EXPECT_EQ(Children("Menu"), 1);
  UIFooterHandler* footer = screen->footerHandler();
  ASSERT_NE(footer, nullptr);
  // Every tab normal, the chosen one selected.
  EXPECT_EQ(footer->Bgs[0]->spriteName(), "Pevra_btn_sdxz_02");
  EXPECT_EQ(footer->Bgs[1]->spriteName(), "Pevra_btn_sdxz_01");
  EXPECT_EQ(footer->Icons[0]->spriteName(), "Pevra_icon_fanhui");
  EXPECT_EQ(footer->Icons[1]->spriteName(), "Pevra_icon_roles_02");
  EXPECT_EQ(footer->Icons[2]->spriteName(), "Pevra_icon_hb");
  // The anchor keeps the layout of the one device kind there is.
  EXPECT_EQ(footer->GetComponent<engine::ui::Anchor>()->pixelOffset().y, 0);
}

TEST_F(UIBaseScreenTest, AFooterTabOutsideTheTabsWarnsAndChangesNothing) {
  screen->footerTemplate = "Footers/Menu";
  // Tabs run from 0 to 2, so 3 is the first index past them. Init is left out, as Show builds the
  // footer without it.
  screen->selectedFooterButton = 3;
  engine::LogCapture logs;
  logs.Silence();
  screen->Show();
  EXPECT_TRUE(logs.Contains("No button was selected in the footer?", engine::LogLevel::Warning));
  for (const auto& background : screen->footerHandler()->Bgs) EXPECT_EQ(background->spriteName(), "Pevra_btn_sdxz_02");
}

TEST_F(UIBaseScreenTest, TheCurrencyBoxShowsTheChosenBalancesAndFollowsThem) {
  rt().resources.RegisterTemplate(UIBaseScreen::kCoinboxTemplate, [](SceneObject& root) {
    root.AddComponent<engine::ui::Anchor>();
    // The sizer sits on a child of the box, while the anchor it must find is on the box's root.
    // Each label is on the very object that is switched on or off for its balance.
    SceneObject& sizerObject = SceneObject::Create("Sizer", &root);
    CoinBoxSizer& sizer = sizerObject.AddComponent<CoinBoxSizer>();
    SceneObject& coins = SceneObject::Create("Coins", &sizerObject);
    SceneObject& keys = SceneObject::Create("Keys", &sizerObject);
    sizer._coinsParent.reset(&coins);
    sizer._keysParent.reset(&keys);
    sizer.coinAmountLabel.reset(&coins.AddComponent<engine::ui::Label>());
    sizer.keyAmountLabel.reset(&keys.AddComponent<engine::ui::Label>());
  });
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.amountOfCoins(120);
  profile.amountOfKeys(7);
  SceneObject* box = screen->InitializeCoinbox(true, false);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->parent(), &screen->object());
  const CoinBoxSizer& sizer = *box->GetComponentInChildren<CoinBoxSizer>(true);
  EXPECT_TRUE(sizer.isInitialized);
  EXPECT_TRUE(sizer._coinsParent->activeSelf());
  EXPECT_FALSE(sizer._keysParent->activeSelf());
  EXPECT_EQ(sizer.coinAmountLabel->text(), "120");
  // The keys were not asked for, so their label stays empty although the profile holds 7.
  EXPECT_EQ(sizer.keyAmountLabel->text(), "");
  EXPECT_EQ(sizer.parentAnchor.get(), box->GetComponent<engine::ui::Anchor>());
  EXPECT_FLOAT_EQ(box->transform().localPosition().z, -1);
  // No frame is stepped between this change and the check, so the label has to follow during the
  // call itself.
  profile.amountOfCoins(300);
  EXPECT_EQ(sizer.coinAmountLabel->text(), "300");
}

// The game's own box: both balances, and its shop button opens the shop over the screen.
TEST_F(UIBaseScreenTest, TheGamesCurrencyBoxOpensTheShop) {
  engine::LogCapture logs;
  logs.Silence();
  RegisterScreenTemplates(rt().resources);
  // A bare base screen will do for the shop, as the test looks at the name of the popup that
  // opens.
  rt().resources.RegisterTemplate("Prefabs/popups/ShopPopup", [](SceneObject& root) { root.AddComponent<UIBaseScreen>(); });
  SceneObject& uiRoot = SceneObject::Create("UI Root");
  uiRoot.AddComponent<MessageCenter>();
  UIScreenController& screens = uiRoot.AddComponent<UIScreenController>();
  screen->object().SetParent(&uiRoot);
  GameDataInfo::Instance().amountOfKeys(9);
  SceneObject* box = screen->InitializeCoinbox(true, true);
  ASSERT_NE(box, nullptr);
  const CoinBoxSizer* sizer = box->GetComponentInChildren<CoinBoxSizer>(true);
  ASSERT_NE(sizer, nullptr);
  EXPECT_EQ(sizer->keyAmountLabel->text(), "9");
  SceneObject* shop = box->FindChild("Box/Shop");
  ASSERT_NE(shop, nullptr);
  // The click goes through the UI system, so the button's own wiring is tested too. The controller
  // then reports the popup by the last part of its template path.
  ASSERT_TRUE(engine::ui::Ui::System().Click(*shop));
  EXPECT_EQ(screens.GetCurrentPopupName(), "ShopPopup");
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0);
}

// Measures height over width against 16 / 9, about 1.78: 1080 x 1920 is exactly there and still in
// proportion, 1080 x 2160 gives 2 and is out, and the squat 1536 x 2048, at 1.33, counts as in.
TEST(UIBaseScreenProportionTest, TallerThanSixteenByNineIsOutOfProportion) {
  struct Case {
    int width, height;
    bool out;
  };
  engine::RuntimeOptions options;
  options.dataDir = testsupport::MakeTempDir("aspect");
  {
    // The inner block ends the runtime before its data directory is removed below; the other way
    // round, the directory would go while the runtime still exists.
    engine::Runtime runtime(options);
    for (const Case& c : {Case{1080, 1920, false}, Case{1080, 2160, true}, Case{720, 1280, false}, Case{1125, 2436, true},
                          Case{1536, 2048, false}}) {
      SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
      engine::Screen::SetResolution(c.width, c.height, true);
      EXPECT_EQ(UIBaseScreen::IsOutOfProportion(), c.out);
    }
  }
  std::filesystem::remove_all(options.dataDir);
}

}  // namespace
