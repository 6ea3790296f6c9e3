// Runner tests: the main menu of a returning player, played by scripts through the driver's
// session: each corner door pressed by its path, and the fold-away group's state kept across a
// restart of the game.
#include <gtest/gtest.h>

#include <string>

#include "engine/SceneObject.h"
#include "profile/GameDataInfo.h"
#include "support/LaunchesFixture.h"
#include "support/ScreenLog.h"
#include "ui/framework/UIScreenController.h"
#include "ui/menus/MenuSlider.h"

namespace {

using testsupport::Asked;

class MainMenuGameTest : public testsupport::LaunchesTest {
 protected:
  // A first launch finishes the tutorial and leaves the fold-away group as `expanded`; its quit
  // saves the profile.
  void ReturningPlayer(bool expanded) {
    SaveAProfile([expanded](GameDataInfo& profile) {
      profile.tutorialCompleted(true);
      profile.menuSliderShow(expanded);
    });
  }

  // Plays `script` in a fresh launch of the returning player; the screen log's text.
  std::string Play(const std::string& scriptText) {
    testsupport::ScreenLog screenLog;
    Launch(scriptText, {}, screenLog.file());
    if (HasFatalFailure()) return {};
    for (int i = 0; i < 60 * 30 && session->Step(); ++i) {
    }
    return screenLog.Text();
  }
};

TEST_F(MainMenuGameTest, AReturningPlayerReachesEveryCornerDoorOfTheMainMenu) {
  struct Door {
    const char* path;
    const char* asked;
  };
  const Door doors[] = {
      {"BottomCenter/Characters", "CharacterScreen"}, {"BottomRight/Boards", "HelmScreen"},
      {"TopRight/Chest", "ChestScreen"},              {"TopLeft/Slider/Achievements", "AchievementUI"},
      {"TopLeft/Slider/Tasks", "Task_Popup"},
  };
  ASSERT_NO_FATAL_FAILURE(ReturningPlayer(true));
  for (const Door& door : doors) {
    SCOPED_TRACE(door.path);
    logs.Clear();
    const std::string screens =
        Play(std::string("0 wait-screen FrontUI\n+0.5 press ") + door.path + "\n+0.5 quit\n");
    ASSERT_TRUE(session->quit()) << session->failure();
    EXPECT_NE(screens.find("screen FrontUI\n"), std::string::npos) << screens;
    EXPECT_TRUE(Asked(door.asked, screens, logs)) << screens;
  }
}

TEST_F(MainMenuGameTest, TheFoldAwayGroupComesBackAsThePlayerLeftIt) {
  ASSERT_NO_FATAL_FAILURE(ReturningPlayer(false));
  Play("0 wait-screen FrontUI\n+0.5 quit\n");
  ASSERT_TRUE(session->quit()) << session->failure();
  UIBaseScreen* menu = UIScreenController::Instance()->GetScreenFromCache("FrontUI");
  ASSERT_NE(menu, nullptr);
  engine::SceneObject* group = menu->object().FindChild("TopLeft/Slider");
  ASSERT_NE(group, nullptr);
  const MenuSlider* slider = group->GetComponent<MenuSlider>();
  ASSERT_NE(slider, nullptr);
  EXPECT_FALSE(GameDataInfo::Instance().menuSliderShow());
  EXPECT_TRUE(group->activeInHierarchy());
  EXPECT_TRUE(slider->menuTip->activeSelf());
  EXPECT_EQ(slider->menuBg->height(), 2);
  EXPECT_EQ(slider->tweens[0].tween->transform().localPosition(), engine::Vector3(0, 0, 0));
}

}  // namespace
