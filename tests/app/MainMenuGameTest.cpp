// Runner tests: the main menu of a returning player, played by scripts through the driver's
// session: each corner door pressed by its path, and the fold-away group's state kept across a
// restart of the game.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/Driver.h"
#include "app/Script.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "profile/GameDataInfo.h"
#include "support/ScreenLog.h"
#include "support/SessionFixture.h"
#include "ui/framework/UIScreenController.h"
#include "ui/menus/MenuSlider.h"

namespace {

using testsupport::RuntimeTest;

class MainMenuGameTest : public testsupport::SessionTest {
 protected:
  // A first session finishes the tutorial and leaves the fold-away group as `expanded`; the
  // profile is saved at its end.
  void ReturningPlayer(bool expanded) {
    engine::RuntimeOptions options;
    options.dataDir = dataDir();
    engine::Runtime first(options);
    DriverSession boot(first, kFrame);
    ASSERT_TRUE(boot.Boot());
    for (int i = 0; i < 240 && !boot.menuShown(); ++i) boot.Step();
    ASSERT_TRUE(boot.menuShown()) << boot.failure();
    GameDataInfo::Instance().tutorialCompleted(true);
    GameDataInfo::Instance().menuSliderShow(expanded);
    first.Quit();
  }

  // Plays `script` in a fresh game of the returning player; the screen log's text.
  std::string Play(const std::string& scriptText) {
    played.reset();
    game.reset();
    std::string error;
    std::optional<Script> script = ParseScript(scriptText, kFrame, error);
    EXPECT_TRUE(script) << error;
    if (!script) return {};
    engine::RuntimeOptions options;
    options.dataDir = dataDir();
    game = std::make_unique<engine::Runtime>(options);
    testsupport::ScreenLog screenLog;
    played = std::make_unique<DriverSession>(*game, kFrame, *script);
    played->SetScreenLog(screenLog.file());
    EXPECT_TRUE(played->Boot()) << played->failure();
    for (int i = 0; i < 60 * 30 && played->Step(); ++i) {
    }
    return screenLog.Text();
  }
  void TearDown() override {
    played.reset();
    game.reset();
    SessionTest::TearDown();
  }

  std::unique_ptr<engine::Runtime> game;
  std::unique_ptr<DriverSession> played;

  // The screen or popup `name` was shown, or asked for and named as having no template yet.
  bool Asked(const std::string& name, const std::string& screenLog) const {
    if (screenLog.find("screen " + name + "\n") != std::string::npos ||
        screenLog.find("popup " + name + "\n") != std::string::npos)
      return true;
    for (const engine::LogEntry& e : logs.Entries())
      if (e.message.find("\"" + name + "\" has no template") != std::string::npos) return true;
    return false;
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
    ASSERT_TRUE(played->quit()) << played->failure();
    EXPECT_NE(screens.find("screen FrontUI\n"), std::string::npos) << screens;
    EXPECT_TRUE(Asked(door.asked, screens)) << screens;
  }
}

TEST_F(MainMenuGameTest, TheFoldAwayGroupComesBackAsThePlayerLeftIt) {
  ASSERT_NO_FATAL_FAILURE(ReturningPlayer(false));
  Play("0 wait-screen FrontUI\n+0.5 quit\n");
  ASSERT_TRUE(played->quit()) << played->failure();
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
