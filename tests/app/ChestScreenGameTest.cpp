// Runner tests: the chest screen in the real game through the runner session: from the main menu
// to "ChestScreen" (by the menu's chest door when it has one), a stored silver chest opened in
// "ChestPopup", and back to the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiSystem.h"
#include "profile/Chest.h"
#include "profile/ChestScreenManager.h"
#include "profile/GameDataInfo.h"
#include "profile/PropType.h"
#include "support/SessionFixture.h"
#include "ui/framework/UIButtonChangeScreen.h"
#include "ui/framework/UIScreenController.h"
#include "ui/menus/ChestButtonInFrontUI.h"
#include "ui/menus/ChestOpenButton.h"
#include "ui/menus/ChestScreen.h"

namespace {

using engine::TimeSpan;
using engine::WallClock;

class ChestScreenGameTest : public testsupport::SessionTest {
 protected:
  void SetUp() override {
    WallClock::SetFixed(engine::DateTime(2026, 6, 10, 12, 0, 0, engine::DateTimeKind::Utc));
    SessionTest::SetUp();
  }
  void TearDown() override {
    SessionTest::TearDown();
    WallClock::UseSystem();
  }

  static UIScreenController& Screens() { return *UIScreenController::Instance(); }
  bool Press(const char* screen, const char* path) {
    UIBaseScreen* shown = Screens().GetScreenFromCache(screen);
    engine::SceneObject* button = shown ? shown->object().FindChild(path) : nullptr;
    return button && engine::ui::Ui::System().Click(*button);
  }

  // The main menu's way to the chest screen: its button that asks for "ChestScreen", else the
  // screen by name.
  void GoToChestScreen() {
    UIBaseScreen* menu = Screens().GetScreenFromCache("FrontUI");
    ASSERT_NE(menu, nullptr);
    std::vector<UIButtonChangeScreen*> buttons;
    menu->object().GetComponentsInChildren(buttons);
    for (UIButtonChangeScreen* door : buttons)
      if (door->ScreenNameToOpen == "ChestScreen" && engine::ui::Ui::System().Click(door->object())) {
        doorPressed = true;
        break;
      }
    if (!doorPressed) Screens().PushScreen("ChestScreen");
    ASSERT_TRUE(StepUntil([] { return Screens().GetTopScreenName() == "ChestScreen"; }, 30));
  }

  bool doorPressed = false;
};

TEST_F(ChestScreenGameTest, FromTheMainMenuAStoredSilverChestOpensInTheChestPopupAndTheMenuComesBack) {
  Boot("0 wait-screen FrontUI\n");
  ASSERT_TRUE(StepUntil([] { return UIScreenController::isInstanced() && Screens().GetTopScreenName() == "FrontUI"; },
                        1200));
  GameDataInfo& profile = GameDataInfo::Instance();
  // A player past the tutorial sees the menu's corner buttons.
  profile.tutorialCompleted(true);
  Screens().GetScreenFromCache("FrontUI")->Hide();
  Screens().PushScreen("FrontUI");
  for (int i = 0; i < 16 && !Screens().IsPopupQueueEmpty(); ++i) Screens().ClosePopup(Screens().GetCurrentPopupName());
  // The fresh profile's chest times lie a minute behind; its first chest opens free.
  WallClock::Advance(TimeSpan(0, 1, 0));
  profile.IncreaseUpgradeAmount(PropType::sliverChest, 2);
  ASSERT_NO_FATAL_FAILURE(GoToChestScreen());
  EXPECT_TRUE(doorPressed) << "the main menu has a button that opens the chest screen";
  auto* chests = dynamic_cast<ChestScreen*>(Screens().GetScreenFromCache("ChestScreen"));
  ASSERT_NE(chests, nullptr);
  ChestOpenButton& open = *chests->sliverHelp->openbutton;
  ASSERT_EQ(open.state, ChestOpenButton::State::OpenNow);

  ASSERT_TRUE(Press("ChestScreen", "Sliver/OpenButton"));
  EXPECT_EQ(Screens().GetCurrentPopupName(), "ChestPopup");
  EXPECT_EQ(ChestScreenManager::chestTypeOfOpened, Chest::Type::Sliver);
  EXPECT_EQ(profile.GetUpgradeAmount(PropType::sliverChest), 1);
  // The next chest waits for its timer to be started.
  EXPECT_EQ(open.state, ChestOpenButton::State::Open);
  Screens().ClosePopup("ChestPopup");
  session->Step();

  ASSERT_TRUE(Press("ChestScreen", "Sliver/OpenButton"));
  EXPECT_EQ(open.state, ChestOpenButton::State::OpenImmediately);
  ASSERT_TRUE(Press("ChestScreen", "Back"));
  ASSERT_TRUE(StepUntil([] { return Screens().GetTopScreenName() == "FrontUI"; }, 30));
  // The main menu's chest button counts the running timer.
  UIBaseScreen* menu = Screens().GetScreenFromCache("FrontUI");
  auto* button = menu->object().GetComponentInChildren<ChestButtonInFrontUI>();
  ASSERT_NE(button, nullptr);
  session->Step();
  EXPECT_TRUE(button->isCounting);
  ASSERT_TRUE(button->coutingLbl);
  EXPECT_EQ(button->coutingLbl->text(), "02:30:00");
}

}  // namespace
