// UI framework tests: the screen stack's start-up (the main menu after loading, the task-set
// catch-up, the touch thresholds, the banner height), the menu cameras, the interstitial cadence
// and the UI measures.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/LoadScene.h"
#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/ui/Events.h"
#include "engine/ui/Root.h"
#include "profile/GameDataInfo.h"
#include "profile/TaskEngineFixture.h"
#include "profile/TasksManager.h"
#include "services/QueltSdk.h"
#include "ui/framework/UIFitters.h"
#include "tests/ui/framework/ScreenStackFixture.h"

namespace stacktest {
namespace {

using Names = std::vector<std::string>;

class ScreenStackLifecycleTest : public ScreenStackTest {};

TEST_F(ScreenStackLifecycleTest, TheMainMenuWaitsForTheLoadingToFinish) {
  screens->LoadMenuOnStart = true;
  Step(5);
  EXPECT_TRUE(screens->screenStack().empty());
  LoadScene::MarkFinished();
  Step();
  EXPECT_EQ(screens->screenStack(), (Names{"FrontUI"}));
  Step(5);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "FrontUI.Show"), 1);
}

TEST_F(ScreenStackLifecycleTest, TouchThresholdsAndBannerHeightFollowTheScreensDensity) {
  struct Case {
    float dpi;
    float threshold;
    float bannerHeight;
  };
  for (const Case& c : {Case{320, 32, 160}, Case{160, 16, 80}, Case{0, 30, 0}}) {
    SCOPED_TRACE(c.dpi);
    TearDown();
    SetUp();
    engine::Screen::setDpi(c.dpi);
    engine::SceneObject& cameraObject = engine::SceneObject::Create("Camera");
    cameraObject.AddComponent<engine::Camera>();
    engine::ui::EventCamera& touches = cameraObject.AddComponent<engine::ui::EventCamera>();
    UIScreenController& stack = engine::SceneObject::Create("Another Root").AddComponent<UIScreenController>();
    stack.uiCamera.reset(&touches);
    Step();
    EXPECT_FLOAT_EQ(touches.touchDragThreshold, c.threshold);
    EXPECT_FLOAT_EQ(touches.touchClickThreshold, c.threshold);
    EXPECT_FLOAT_EQ(stack.bannerHeight, c.bannerHeight);
    EXPECT_EQ(stack.curDeviceType, UIScreenController::DeviceType::Android);
  }
}

TEST_F(ScreenStackLifecycleTest, TheMenuCamerasAreOffDuringARun) {
  engine::Camera& models = engine::SceneObject::Create("Camera3D").AddComponent<engine::Camera>();
  engine::Camera& overlay = engine::SceneObject::Create("CameraOverlay2d").AddComponent<engine::Camera>();
  screens->Camera3D.reset(&models);
  screens->CameraOverlay2d.reset(&overlay);
  Game::OnGameStarted().Raise();
  EXPECT_FALSE(models.enabled());
  EXPECT_FALSE(overlay.enabled());
  Game::OnMenuScreenShown().Raise();
  EXPECT_TRUE(models.enabled());
  EXPECT_TRUE(overlay.enabled());
  // A stack that has gone hears neither.
  engine::DestroyImmediate(screens->object());
  Game::OnGameStarted().Raise();
  EXPECT_TRUE(models.enabled());
}

// The shows of the counted names, a different one each time, bring an interstitial every
// repeadShowAdLength counts; the same name again does not count until another counted one came.
TEST_F(ScreenStackLifecycleTest, TheInterstitialCadence) {
  struct Case {
    const char* what;
    Names shows;
    int counted;
    int interstitials;
  };
  const Case cases[] = {
      {"four different shows in turn", {"CharacterScreen", "ShopPopup", "CharacterScreen", "ShopPopup"}, 0, 1},
      {"an uncounted name in between does not break the repeat", {"CharacterScreen", "FrontUI", "CharacterScreen"}, 1,
       0},
      {"the same name twice counts once", {"RankScreen", "RankScreen", "Task_popup"}, 2, 0},
      {"the main menu's task popup is not the counted name", {"Task_Popup", "DailyRewardsPopup", "AchievementUI"}, 2,
       0},
      {"every counted name", {"CharacterScreen", "ShopPopup", "AchievementUI", "SettingsPopup"}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    screens->repeadShowAdLength = 4;
    const int before = QueltSdk::Instance().interstitialRequests;
    for (const std::string& name : c.shows) screens->_SetRepeatShowAd(name);
    EXPECT_EQ(screens->repeatShowAdValue(), c.counted);
    EXPECT_EQ(QueltSdk::Instance().interstitialRequests - before, c.interstitials);
  }
}

TEST_F(ScreenStackLifecycleTest, WithoutAdvertsNothingIsCounted) {
  GameDataInfo::Instance().hasRemoveAds(true);
  screens->repeadShowAdLength = 1;
  screens->_SetRepeatShowAd("ShopPopup");
  EXPECT_EQ(screens->repeatShowAdValue(), 0);
  EXPECT_EQ(screens->lastOneOfRepeatShowAd, "");
}

TEST_F(ScreenStackLifecycleTest, EachInterstitialDrawsTheNextSpacingFromFourToSeven) {
  std::set<int> lengths{screens->repeadShowAdLength};
  const char* names[] = {"ShopPopup", "RankScreen"};
  for (int i = 0; i < 200; ++i) {
    screens->_SetRepeatShowAd(names[i % 2]);
    if (screens->repeatShowAdValue() == 0) lengths.insert(screens->repeadShowAdLength);
  }
  EXPECT_EQ(lengths, (std::set<int>{4, 5, 6, 7}));
}

// Screen shows and popup activations both count.
TEST_F(ScreenStackLifecycleTest, ShowsOfScreensAndPopupsAreCounted) {
  RegisterProbe("Prefabs/screens/CharacterScreen");
  RegisterProbe("Prefabs/popups/ShopPopup");
  screens->repeadShowAdLength = 10;
  Run("push CharacterScreen");
  Run("queue ShopPopup");
  EXPECT_EQ(screens->repeatShowAdValue(), 2);
  EXPECT_EQ(screens->lastOneOfRepeatShowAd, "ShopPopup");
}

// A set whose three tasks were done in a session that ended before the engine set up the next
// one moves on when the stack starts.
class TaskSetCatchUpTest : public profiletest::TaskEngineTest {};

TEST_F(TaskSetCatchUpTest, AFinishedTaskSetMovesOnAtStartUp) {
  Define(TaskType::SpendCoin, TaskTarget::SpendCoin);
  TasksData::singleuseTasks = {Set(T(TaskType::SpendCoin, 5), T(TaskType::SpendCoin, 6), T(TaskType::SpendCoin, 7)),
                               FillerSet()};
  TasksData::repeatableTasks = {FillerSet()};
  ASSERT_EQ(Engine().currentTaskSet(), 0);
  for (int slot = 0; slot < 3; ++slot) Profile().SetCurrentTaskProgress(slot, 5 + slot);
  ASSERT_TRUE(Engine().GetTaskInfo(2).complete);
  engine::SceneObject::Create("UI Root").AddComponent<UIScreenController>();
  EXPECT_EQ(Engine().currentTaskSet(), 0);
  rt().Step(1.0 / 60);
  EXPECT_EQ(Engine().currentTaskSet(), 1);
  // Not again: the new set's tasks are open.
  rt().Step(1.0 / 60);
  EXPECT_EQ(Engine().currentTaskSet(), 1);
}

TEST_F(ScreenStackLifecycleTest, TheUiMeasuresFollowTheRootsFit) {
  struct Case {
    bool fitWidth, fitHeight;
    float width, height, ratio;
  };
  // A 1080 x 1920 screen and a 720 x 1280 root: 2/3 of a unit per pixel either way.
  engine::Screen::SetResolution(1080, 1920, true);
  engine::ui::Root& ui = root->AddComponent<engine::ui::Root>();
  ui.setManualWidth(720);
  ui.setManualHeight(1280);
  screens->root.reset(&ui);
  for (const Case& c : {Case{false, true, 720, 1280, 1}, Case{true, false, 720, 1280, 1}, Case{true, true, 720, 1280, 1},
                        Case{false, false, 720, 1280, 1}}) {
    ui.setFitWidth(c.fitWidth);
    ui.setFitHeight(c.fitHeight);
    EXPECT_NEAR(screens->UIWidth(), c.width, 0.5f);
    EXPECT_NEAR(screens->UIHeight(), c.height, 0.5f);
    EXPECT_NEAR(screens->UIWidthRatio(), c.ratio, 1e-3f);
  }
  // A wider screen fitted by height is wider in UI units.
  engine::Screen::SetResolution(1440, 1920, true);
  ui.setFitWidth(false);
  ui.setFitHeight(true);
  EXPECT_NEAR(screens->UIWidth(), 960, 0.5f);
  EXPECT_NEAR(screens->UIWidthRatio(), 960.0f / 720, 1e-3f);
  EXPECT_NEAR(screens->UIHeight(), 1280, 0.5f);
}

// The clipped camera's viewport is the screen's width or the popups', on a 720 x 1280 screen
// 300 / 270 and 265 / 270 of it.
TEST_F(ScreenStackLifecycleTest, TheClippedCameraTakesThePopupsWidthWhenAsked) {
  engine::SceneObject& cameraObject = engine::SceneObject::Create("Clip Camera");
  engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
  cameraObject.AddComponent<UICameraScreenClipping>();
  screens->root.reset(&root->AddComponent<engine::ui::Root>());
  Step();
  EXPECT_NEAR(camera.rect().width, 300.0f / 270, 1e-4f);
  screens->RecalculateViewportRectForClipCamera(&camera, true);
  EXPECT_NEAR(camera.rect().width, 265.0f / 270, 1e-4f);
  EXPECT_NEAR(camera.rect().x, 0.5f - 265.0f / 540, 1e-4f);
  screens->RecalculateViewportRectForClipCamera(&camera, false);
  EXPECT_NEAR(camera.rect().width, 300.0f / 270, 1e-4f);
  // A camera without the clipping is left as it is.
  engine::Camera& plain = engine::SceneObject::Create("Plain Camera").AddComponent<engine::Camera>();
  const engine::Rect before = plain.rect();
  screens->RecalculateViewportRectForClipCamera(&plain, true);
  EXPECT_EQ(plain.rect().width, before.width);
}

}  // namespace
}  // namespace stacktest
