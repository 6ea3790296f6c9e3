// Runner tests: scripts on the real game's screens through the driver's session: waiting for the
// main menu and pressing its endless start, the screen log, a popup on top, typing into a field,
// and the failures a press, a type or a wait names.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/ScreenInspector.h"
#include "core/Character.h"
#include "core/Game.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Events.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Widget.h"
#include "support/ScreenLog.h"
#include "support/SessionFixture.h"
#include "ui/framework/MessageCenter.h"
#include "ui/framework/UIScreenController.h"

namespace {

using testsupport::ScreenLog;

// Each test boots a session with a script, steps it frame by frame and may change the game's
// screens between two steps. The session ends either by the script's quit or by a failure with a
// message, and the tests tell the two apart.
class ScreenScriptTest : public testsupport::SessionTest {
 protected:
  // Hides the fixture's own Boot so that each session here writes its screen changes to the log
  // the test reads afterwards.
  void Boot(const std::string& scriptText) { SessionTest::Boot(scriptText, {}, log.file()); }

  // Steps until the session says it is over. The cap, 3600 frames or a minute at 60 a second,
  // keeps a script that never ends from hanging the test; running into it fails the check below.
  void RunToEnd(int maxFrames = 60 * 60) {
    for (int i = 0; i < maxFrames && session->Step(); ++i) {
    }
    EXPECT_TRUE(session->ended());
  }

  // Dereferences the instance unchecked, so call it only once the session has booted.
  static UIScreenController& Screens() { return *UIScreenController::Instance(); }

  ScreenLog log;
};

TEST_F(ScreenScriptTest, AScriptWaitsForTheMainMenuAndPressesItsEndlessStart) {
  // A time with a plus counts from the moment the command before it ran, so the press follows the
  // wait at once, however long the menu took to come.
  Boot("0 wait-screen FrontUI\n+0 press Endless\n+0 wait-screen IngameUI\n+2 quit\n");
  RunToEnd();
  // Ending is not enough, as a failed command ends the session too; the failure text then says
  // which one.
  ASSERT_TRUE(session->quit()) << session->failure();
  EXPECT_EQ(log.Changes(), (std::vector<std::string>{"screen FrontUI", "screen IngameUI"}));
  EXPECT_EQ(Screens().GetTopScreenName(), "IngameUI");
  EXPECT_TRUE(Game::Instance()->IsInGame.Value());
}

TEST_F(ScreenScriptTest, APopupTakesTheTopFromItsScreenUntilItCloses) {
  // The script first waits for a popup that the test itself queues, which ties the script's
  // progress to the steps below.
  Boot("0 wait-screen NotEnoughPopup\n+0 wait-screen FrontUI\n+0.5 press Endless\n+0 quit\n");
  ASSERT_TRUE(StepUntil([this] { return session->menuShown(); }, 600)) << session->failure();
  Screens().QueuePopup("NotEnoughPopup");
  ASSERT_TRUE(StepUntil([] { return CurrentTopScreen().popup; }, 10));
  // The script holds on the screen below until the popup goes.
  for (int i = 0; i < 30; ++i) session->Step();
  // This name leaves popups out and still gives the screen below, while CurrentTopScreen reports
  // the popup. The script goes by the latter, or it would have pressed Endless by now.
  EXPECT_EQ(Screens().GetTopScreenName(), "FrontUI");
  Screens().ClosePopup(nullptr);
  RunToEnd();
  ASSERT_TRUE(session->quit()) << session->failure();
  EXPECT_EQ(log.Changes(),
            (std::vector<std::string>{"screen FrontUI", "popup NotEnoughPopup", "screen FrontUI", "screen IngameUI"}));
}

// The run's pause button and the pause screen's resume button, pressed as a player would, and a
// trip away from the game in the middle of the run, which stands still until it is resumed.
TEST_F(ScreenScriptTest, ARunIsPausedByItsButtonAndByLeavingTheGame) {
  // Rough timeline in seconds: pause at 3, resume at 4, focus lost at 6 and back at 8, resume at
  // 9, quit at 12. The gaps after each resume leave time for the run to move again.
  Boot("0 wait-screen FrontUI\n+0 press Endless\n+0 wait-screen IngameUI\n"
       "3 press PauseButton\n+0 wait-screen PauseUI\n+1 press Resume\n+0 wait-screen IngameUI\n"
       "6 focus lost\n+2 focus back\n+0 wait-screen PauseUI\n+1 press Resume\n+0 wait-screen IngameUI\n"
       "+3 quit\n");
  // Builds a condition on the unscaled clock, which goes on while the run stands still. The
  // seconds are captured by value, since the condition outlives this call.
  auto past = [this](double seconds) { return [this, seconds] { return rt().time.unscaledTime >= seconds; }; };
  ASSERT_TRUE(StepUntil([this] { return session->menuShown(); }, 600)) << session->failure();
  // The scene's stack: the hub on its root, the menu cameras on while the menu shows.
  EXPECT_TRUE(MessageCenter::IsInstanced());
  // Fatal, because the lines after it dereference these objects.
  ASSERT_TRUE(Screens().Camera3D && Screens().CameraOverlay2d && Screens().Camera2DNormal && Screens().MenuElements3D);
  EXPECT_TRUE(Screens().Camera3D->enabled());
  EXPECT_FLOAT_EQ(Screens().uiCamera->touchClickThreshold, 32);
  // Just after the focus is lost at 6 s, so the position taken below is that of a run already
  // stopped.
  ASSERT_TRUE(StepUntil(past(6.05), 60 * 7)) << session->failure();
  EXPECT_FALSE(Screens().Camera3D->enabled());
  EXPECT_FALSE(Screens().CameraOverlay2d->enabled());
  const Character& runner = *Game::Instance()->Character();
  const float away = runner.transform().position().z;
  // Between the return at 8 s and the second resume at 9 s, while the pause screen is still on
  // top.
  ASSERT_TRUE(StepUntil(past(8.5), 60 * 3)) << session->failure();
  EXPECT_EQ(Screens().GetTopScreenName(), "PauseUI");
  EXPECT_FLOAT_EQ(runner.transform().position().z, away);
  RunToEnd();
  ASSERT_TRUE(session->quit()) << session->failure();
  EXPECT_EQ(log.Changes(), (std::vector<std::string>{"screen FrontUI", "screen IngameUI", "screen PauseUI",
                                                     "screen IngameUI", "screen PauseUI", "screen IngameUI"}));
  // The second resume sets the runner going again; without this check a run stuck for good would
  // pass.
  EXPECT_GT(runner.transform().position().z, away + 1);
}

TEST_F(ScreenScriptTest, APressLooksOnlyAtThePopupOnTop) {
  // Endless does exist on the menu beneath the popup, so a press that searched further down would
  // wrongly succeed.
  Boot("0 wait-screen NotEnoughPopup\n+0 press Endless\n");
  ASSERT_TRUE(StepUntil([this] { return session->menuShown(); }, 600)) << session->failure();
  Screens().QueuePopup("NotEnoughPopup");
  RunToEnd(60);
  ASSERT_TRUE(session->failed());
  EXPECT_NE(session->failure().find("line 2: press 'Endless': no enabled button on the popup NotEnoughPopup"),
            std::string::npos)
      << session->failure();
}

TEST_F(ScreenScriptTest, APressOfAPathNotOnTheScreenNamesItAndTheButtonsThere) {
  // The menu has an Endless button, but not under a parent called Panel: the whole tail given must
  // match, not just its last name.
  Boot("0 wait-screen FrontUI\n+0 press Panel/Endless\n");
  RunToEnd();
  ASSERT_TRUE(session->failed());
  const std::string& failure = session->failure();
  EXPECT_NE(failure.find("line 2: press 'Panel/Endless': no enabled button on the screen FrontUI"), std::string::npos)
      << failure;
  // Searching from here on matters: "Endless" also occurs earlier in the message, in the path that
  // was asked for.
  const std::size_t listed = failure.find("its buttons: ");
  ASSERT_NE(listed, std::string::npos) << failure;
  EXPECT_NE(failure.find("Endless", listed), std::string::npos) << failure;
}

TEST_F(ScreenScriptTest, APressedTextInputTakesTheTypedText) {
  // The one frame between the wait and the press gives the test its chance to add the field after
  // the menu has come up.
  Boot("0 wait-screen FrontUI\n+@1 press Name\n+0 type Mia  Runner\n+0 quit\n");
  ASSERT_TRUE(StepUntil([this] { return session->menuShown(); }, 600)) << session->failure();
  // Placed under the top screen's root, where a press looks. The touch area makes it pressable by
  // its name, and the text input receives what is typed.
  engine::SceneObject& field = engine::SceneObject::Create("Name", TopScreenRoot(CurrentTopScreen()));
  field.AddComponent<engine::ui::Widget>();
  field.AddComponent<engine::ui::TouchArea>();
  engine::ui::TextInput& input = field.AddComponent<engine::ui::TextInput>();
  RunToEnd();
  ASSERT_TRUE(session->quit()) << session->failure();
  EXPECT_EQ(input.value(), "Mia  Runner");
}

TEST_F(ScreenScriptTest, TypingWithNoTextInputSelectedEndsTheSession) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"0 wait-screen FrontUI\n+0 type Mia\n", "line 2: type: no text input is selected"},
      // A pressed button is selected, but it takes no text.
      {"0 wait-screen FrontUI\n+0 press Endless\n+0 type Mia\n", "line 3: type: no text input is selected"},
  };
  // Every case gets its own runtime and data folder, so nothing selected or saved in one carries
  // over to the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    engine::RuntimeOptions options;
    options.dataDir = testsupport::MakeTempDir("type");
    {
      engine::Runtime runtime(options);
      std::string error;
      DriverSession typed(runtime, kFrame, *ParseScript(c.script, kFrame, error));
      ASSERT_TRUE(typed.Boot());
      for (int i = 0; i < 60 * 20 && typed.Step();) ++i;
      ASSERT_TRUE(typed.failed());
      EXPECT_NE(typed.failure().find(c.message), std::string::npos) << typed.failure();
    }
    std::filesystem::remove_all(options.dataDir);
  }
}

TEST_F(ScreenScriptTest, AWaitForAScreenThatNeverShowsEndsThirtySecondsAfterItBegan) {
  struct Case {
    const char* script;
    double endsAt;
  };
  // The 30 s count from the frame the wait begins, not from the start of the session: frame 600 is
  // at 10 s, so that wait gives up at 40 s.
  const Case cases[] = {
      {"0 wait-screen ShopUI\n", 30},
      {"@600 wait-screen ShopUI\n+0 quit\n", 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    engine::RuntimeOptions options;
    options.dataDir = testsupport::MakeTempDir("wait");
    {
      engine::Runtime runtime(options);
      std::string error;
      DriverSession waiting(runtime, kFrame, *ParseScript(c.script, kFrame, error));
      ASSERT_TRUE(waiting.Boot());
      // At most 60 s of frames, well past the later of the two expected ends.
      for (int i = 0; i < 60 * 60 && waiting.Step();) ++i;
      ASSERT_TRUE(waiting.failed());
      // The clock is a sum of many frame times, so it is compared with a tolerance.
      EXPECT_NEAR(runtime.time.unscaledTime, c.endsAt, 1e-6);
      EXPECT_NE(waiting.failure().find("wait-screen 'ShopUI': it did not come on top in 30 s (on top: screen FrontUI)"),
                std::string::npos)
          << waiting.failure();
    }
    std::filesystem::remove_all(options.dataDir);
  }
}

}  // namespace
