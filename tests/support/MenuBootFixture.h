// Test support: the real game booted from its start scene to the main menu, for the tests that
// start from the menu (the menus' own, the race's).
#pragma once

#include <gtest/gtest.h>

#include "content/Content.h"
#include "core/Game.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/UIScreenController.h"

namespace testsupport {

// The real game booted from its start scene until the main menu shows its top menu.
class MenuBootTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
    BeforeBoot();
    RegisterContent(rt().resources);
    ASSERT_NE(rt().resources.LoadScene(kStartSceneName), nullptr);
    ASSERT_TRUE(StepUntil(
        [] {
          const Game* game = Game::Instance();
          return UIScreenController::isInstanced() && UIScreenController::Instance()->GetTopScreenName() == "FrontUI" &&
                 game && game->IsInTopMenu.Value();
        },
        1200));
    screens = UIScreenController::Instance();
  }
  // Runs before the start scene loads.
  virtual void BeforeBoot() {}

  engine::LogCapture logs;
  UIScreenController* screens = nullptr;
};

}  // namespace testsupport
