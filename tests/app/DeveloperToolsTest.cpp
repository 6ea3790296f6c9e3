// Runner tests: the developer tools in the real game: the menu swipe sequence opens the panel,
// a number typed into it reaches the profile, and the screenshot keys work on the main camera.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/Driver.h"
#include "core/DebugData.h"
#include "core/TakeScreenshot.h"
#include "engine/Camera.h"
#include "engine/Gui.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "profile/GameDataInfo.h"
#include "support/SessionFixture.h"
#include "ui/framework/UIScreenController.h"

namespace {

class DeveloperToolsTest : public testsupport::SessionTest {
 protected:
};

TEST_F(DeveloperToolsTest, TheMenuSwipeSequenceOpensThePanelOfTheRealGame) {
  Boot("0 wait-screen FrontUI\n"
       "+0.5 swipe up\n"
       "+0.5 swipe down\n"
       "+0.5 swipe left\n"
       "+0.5 swipe right\n");
  ASSERT_TRUE(StepUntil([] { return DebugData::Instance() != nullptr; }, 600)) << session->failure();
  DebugData* panel = DebugData::Instance();
  EXPECT_FALSE(panel->enabled());
  ASSERT_TRUE(StepUntil([panel] { return panel->enabled(); }, 600)) << session->failure();
  EXPECT_EQ(UIScreenController::Instance()->GetTopScreenName(), "FrontUI");
  session->Step();
  ASSERT_NE(engine::Gui::Find("SetDatas"), nullptr);

  GameDataInfo& profile = GameDataInfo::Instance();
  engine::Gui::QueueText({60, 40, 60, 20}, "4321");
  session->Step();
  EXPECT_EQ(profile.amountOfCoins(), 4321);
  EXPECT_TRUE(profile.dirty());

  // The screenshot tool sits on the main camera and knows the UI root's camera.
  TakeScreenshot* tool = engine::Camera::main()->GetComponent<TakeScreenshot>();
  ASSERT_NE(tool, nullptr);
  ASSERT_FALSE(tool->uiCameras.empty());
  rt().input.PressKey(engine::Key::F8);
  session->Step();
  rt().input.ReleaseKey(engine::Key::F8);
  rt().input.PressKey(engine::Key::F9);
  session->Step();
  rt().input.ReleaseKey(engine::Key::F9);
  session->Step();
  for (const auto& camera : tool->uiCameras) EXPECT_FALSE(camera->enabled());
  EXPECT_TRUE(engine::Camera::main()->enabled());
  EXPECT_TRUE(std::filesystem::exists(dataDir() / "screenshot1.png"));
  EXPECT_EQ(engine::ScreenCapture::lastPath(), (dataDir() / "screenshot1.png").string());
}

}  // namespace
