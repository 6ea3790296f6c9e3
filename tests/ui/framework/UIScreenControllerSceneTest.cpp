// UI framework tests: what the screen stack does around the screens: the background panel and the
// main 3D camera behind menus, the toast label it hides, and the menu models it pauses while
// popups cover them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/ui/Label.h"
#include "presentation/CharacterModel.h"
#include "tests/ui/framework/ScreenStackFixture.h"
#include "ui/framework/UIMessageHelper.h"

namespace stacktest {
namespace {

// The camera is not handed to the screen stack anywhere in this fixture; the main camera tag set
// in SetUp is what marks it.
class ScreenStackSceneTest : public ScreenStackTest {
 protected:
  void SetUp() override {
    ScreenStackTest::SetUp();
    for (const char* name : {"SearchingUI", "MatchIngameUI", "EndlessGameoverUI"})
      RegisterProbe(std::string("Prefabs/screens/") + name);
    engine::SceneObject& cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject.setTag(std::string(engine::Camera::MainCameraTag));
    mainCamera = &cameraObject.AddComponent<engine::Camera>();
  }
  // A panel that has not been made yet counts as not showing, so the check can be used before any
  // screen has asked for a background.
  bool BackgroundShows() const {
    const UIBaseScreen* panel = screens->GetScreenFromCache("NotebookPanel");
    return panel && panel->isActive();
  }

  engine::Camera* mainCamera = nullptr;
};

TEST_F(ScreenStackSceneTest, TheBackgroundShowsBehindMenusAndTheWorldBehindTheRest) {
  struct Case {
    const char* screen;
    bool background;
  };
  // The rows run on one stack without a reset, so their order matters. EndlessGameoverUI has to
  // switch the background on after four screens without it, and the closing FrontUI has to switch
  // it off again after PauseUI and A.
  const Case cases[] = {{"FrontUI", false},     {"IngameUI", false},          {"SearchingUI", false},
                        {"MatchIngameUI", false}, {"EndlessGameoverUI", true}, {"PauseUI", true},
                        {"A", true},            {"FrontUI", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    Run(std::string("push ") + c.screen);
    EXPECT_EQ(BackgroundShows(), c.background);
    // The main camera is off exactly while the background shows.
    EXPECT_EQ(mainCamera->enabled(), !c.background);
  }
  // The panel is made once, under the background anchor.
  EXPECT_EQ(screens->GetScreenFromCache("NotebookPanel")->object().parent(), screens->backgroundAnchor.get());
}

TEST_F(ScreenStackSceneTest, PopupsLeaveTheBackgroundAndTheCameraAsTheScreenLeftThem) {
  // One screen without a background and one with it, so that a popup that switched the panel on
  // and one that switched it off would both be caught.
  for (const char* screen : {"FrontUI", "A"}) {
    SCOPED_TRACE(screen);
    Given({std::string("push ") + screen});
    // Taken after the push and before any popup, as the state that the popups must keep.
    const bool background = BackgroundShows();
    Run("queue P");
    Run("pushpopup Q");
    EXPECT_EQ(BackgroundShows(), background);
    EXPECT_EQ(mainCamera->enabled(), !background);
    // Two popups are open, Q over P, so two closes are needed to empty the queue and return to the
    // screen.
    Run("close");
    Run("close");
    EXPECT_EQ(BackgroundShows(), background);
  }
}

class ScreenStackToastTest : public ScreenStackTest {
 protected:
  void SetUp() override {
    ScreenStackTest::SetUp();
    engine::SceneObject& object = engine::SceneObject::Create("Toast");
    // The label and the message helper sit on the same object. The helper shows the toast, and the
    // label's enabled flag tells whether it is still visible.
    label = &object.AddComponent<engine::ui::Label>();
    toast = &object.AddComponent<UIMessageHelper>();
    screens->messageHelper.reset(toast);
  }
  // A toast on screen before each step.
  bool HiddenBy(const std::string& step) {
    // Shown afresh each time because a step that hides the toast leaves the label disabled, and
    // the next row that expects no hiding would then fail.
    toast->ShowMessage("Swipe up to jump", false);
    Run(step);
    return !label->enabled();
  }
  engine::ui::Label* label = nullptr;
  UIMessageHelper* toast = nullptr;
};

TEST_F(ScreenStackToastTest, QueuedPopupsAndScreensOtherThanTheRunsDisplayHideTheToast) {
  struct Case {
    const char* step;
    bool hides;
  };
  // Each row builds on the one before. Q hides the toast although it only waits behind P, while
  // the close that brings Q up does not. The last row replaces A with the run's display, so
  // neither the screen that goes nor the one that comes may hide it.
  const Case cases[] = {
      {"push IngameUI", false}, {"pushpopup P", false}, {"queue Q", true},
      {"close", false},         {"push A", true},       {"switch IngameUI", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    EXPECT_EQ(HiddenBy(c.step), c.hides);
  }
}

// The model controller's anchors and the runner models' idle loops answer through the hooks.
class ScreenStackModelsTest : public ScreenStackTest {
 protected:
  void SetUp() override {
    ScreenStackTest::SetUp();
    for (const char* name : {"HelmScreen", "MatchGameoverUI"}) RegisterProbe(std::string("Prefabs/screens/") + name);
    engine::SceneObject& models = engine::SceneObject::Create("MenuElements3D");
    screens->MenuElements3D.reset(&models);
    // A model that holds a model below it: the one below is visited first.
    engine::SceneObject& outer = engine::SceneObject::Create("Outer", &models);
    outer.AddComponent<CharacterModel>();
    engine::SceneObject& inner = engine::SceneObject::Create("Inner", &outer);
    inner.AddComponent<CharacterModel>();
    // Inner is inactive but still expected in the calls, so the search for models has to include
    // inactive objects.
    inner.SetActive(false);
    // It carries no CharacterModel, so its name must not turn up in the calls.
    engine::SceneObject::Create("Plain", &models);
    // Taken by reference, so the assignments below reach the controller's own hooks. The lambdas
    // capture this fixture and can be called only while it lives.
    UIScreenController::MenuModelHooks& hooks = UIScreenController::menuModelHooks();
    hooks.SetAnchorsActive = [this](bool active) { calls.push_back(active ? "anchors on" : "anchors off"); };
    hooks.StopIdleAnimations = [this](CharacterModel& m) { calls.push_back("stop " + m.name()); };
    hooks.StartIdleAnimations = [this](CharacterModel& m) { calls.push_back("start " + m.name()); };
    hooks.StopHelmetMenuModelAnimation = [this] { calls.push_back("stop board pose"); };
    hooks.StartHelmetMenuModelAnimation = [this] { calls.push_back("start board pose"); };
    hooks.StopMatchGameoverModelAnimation = [this] { calls.push_back("stop race pose"); };
    hooks.UpdateMatchGameoverModelAnimation = [this] { calls.push_back("update race pose"); };
  }
  std::vector<std::string> calls;
};

TEST_F(ScreenStackModelsTest, WhilePopupsShowTheModelsArePausedAndComeBackWhenTheQueueEmpties) {
  struct Case {
    const char* screen;
    std::vector<std::string> off, on;
  };
  // An ordinary screen stops and starts each model by name. The other two use their own pose hooks
  // instead, which appear twice, matching the two models in the scene, and the race screen resumes
  // through the update hook.
  const Case cases[] = {
      {"A", {"anchors off", "stop Inner", "stop Outer"}, {"anchors on", "start Inner", "start Outer"}},
      {"HelmScreen", {"anchors off", "stop board pose", "stop board pose"},
       {"anchors on", "start board pose", "start board pose"}},
      {"MatchGameoverUI", {"anchors off", "stop race pose", "stop race pose"},
       {"anchors on", "update race pose", "update race pose"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    Given({std::string("push ") + c.screen});
    // Drops the calls made while the screen was pushed, so only those of the next step are
    // compared.
    calls.clear();
    Run("queue P");
    EXPECT_EQ(calls, c.off);
    calls.clear();
    // Q waits behind P and is not activated, so no hook may be called.
    Run("queue Q");
    EXPECT_TRUE(calls.empty());
    Run("close");
    // The next head pauses them again, as every activation does.
    EXPECT_EQ(calls, c.off);
    calls.clear();
    // Q was the last popup, so this close empties the queue, and only now do the models come back.
    Run("close");
    EXPECT_EQ(calls, c.on);
  }
}

TEST_F(ScreenStackModelsTest, WithoutHooksTheModelsAreLeftAlone) {
  // Replaces the recording hooks with empty ones. The steps below go through both the pause and
  // the resume, so each has to cope with hooks that are not set.
  UIScreenController::menuModelHooks() = UIScreenController::MenuModelHooks();
  Given({"push A", "queue P"});
  Run("close");
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace stacktest
