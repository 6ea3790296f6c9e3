// The window's side of the runner without a display: its options, the keys' gestures, and a
// window standing in for the real one that plays the real game: a click on the menu's start,
// arrow keys that change lanes, and a switch away that brings up the pause screen.
#include "app/WindowPlay.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/ScreenInspector.h"
#include "core/Character.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiSystem.h"
#include "support/SessionFixture.h"
#include "ui/framework/UIScreenController.h"

namespace {

std::optional<DriverOptions> Parse(std::vector<std::string> args, std::string& error) {
  args.insert(args.begin(), "runner");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return ParseDriverOptions(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(WindowOptionsParseTest, TheWindowIsAskedForRefusedOrSized) {
  using D = DriverOptions::Display;
  struct Case {
    std::vector<std::string> args;
    D display;
    int width, height;
    bool fullScreen, autoplayImplied;
  };
  const Case cases[] = {
      {{}, D::Auto, 540, 960, false, true},
      {{"--window"}, D::Window, 540, 960, false, true},
      {{"--headless", "--frames", "10"}, D::Headless, 540, 960, false, false},
      {{"--window", "--window-size", "1280x720", "--fullscreen"}, D::Window, 1280, 720, true, true},
      {{"--window", "--autoplay"}, D::Window, 540, 960, false, false},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto o = Parse(c.args, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->display, c.display) << testing::PrintToString(c.args);
    EXPECT_EQ(o->windowWidth, c.width);
    EXPECT_EQ(o->windowHeight, c.height);
    EXPECT_EQ(o->fullScreen, c.fullScreen);
    EXPECT_EQ(o->autoplayImplied, c.autoplayImplied) << testing::PrintToString(c.args);
  }
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--window", "--headless"}, {"--window-size", "1280"}, {"--window-size", "10x10"},
        {"--window-size", "1280x9000"}, {"--window-size", "-5x100"}, {"--window-size"}}) {
    std::string error;
    EXPECT_FALSE(Parse(bad, error)) << testing::PrintToString(bad);
    EXPECT_FALSE(error.empty());
  }
}

TEST(WindowKeysTest, ArrowsAndWasdSwipeSpaceDoubleTapsTheRestAreKeys) {
  using engine::Key;
  const std::pair<Key, KeyGesture> cases[] = {
      {Key::UpArrow, KeyGesture::SwipeUp},       {Key::W, KeyGesture::SwipeUp},
      {Key::DownArrow, KeyGesture::SwipeDown},   {Key::S, KeyGesture::SwipeDown},
      {Key::LeftArrow, KeyGesture::SwipeLeft},   {Key::A, KeyGesture::SwipeLeft},
      {Key::RightArrow, KeyGesture::SwipeRight}, {Key::D, KeyGesture::SwipeRight},
      {Key::Space, KeyGesture::DoubleTap},       {Key::Escape, KeyGesture::Key},
      {Key::F9, KeyGesture::Key},                {Key::Q, KeyGesture::Key},
  };
  for (const auto& [key, gesture] : cases) EXPECT_EQ(GestureFor(key), gesture) << static_cast<int>(key);
}

// Stands in for the desktop window: each poll hands over what the test queued for that frame.
class StandInWindow : public engine::window::Window {
 public:
  int width() const override { return 540; }
  int height() const override { return 960; }
  void Poll(engine::InputState& input, engine::window::WindowEvents& events) override {
    events.keys.clear();
    events.quit = events.focusLost = events.focusGained = events.focusLostFirst = events.resized = false;
    if (onPoll) onPoll(polls, input, events);
    ++polls;
  }
  void Present(const engine::draw::Canvas& frame) override {
    ++presented;
    lastWidth = frame.width();
  }
  engine::draw::GlyphSource* glyphs() override { return nullptr; }

  std::function<void(int poll, engine::InputState&, engine::window::WindowEvents&)> onPoll;
  int polls = 0;
  int presented = 0;
  int lastWidth = 0;
};

class WindowPlayGameTest : public testsupport::SessionTest {};

TEST_F(WindowPlayGameTest, AClickStartsTheRunArrowsChangeLanesAndASwitchAwayPauses) {
  Boot("");  // the person plays: no script, no bot
  StandInWindow window;
  WindowPlay play(rt(), *session, window);
  play.SetFrameCap(0);
  play.FixFrameTime(kFrame);
  EXPECT_EQ(engine::Screen::width(), 540);
  EXPECT_EQ(engine::Screen::height(), 960);

  // To the main menu, then a mouse click (finger 1) on its start button.
  play.Play(600, -1);
  ASSERT_EQ(UIScreenController::Instance()->GetTopScreenName(), "FrontUI");
  engine::SceneObject* root = TopScreenRoot(CurrentTopScreen());
  ASSERT_NE(root, nullptr);
  engine::SceneObject* start = root->FindChild("Endless");
  ASSERT_NE(start, nullptr);
  engine::Vector2 at;
  ASSERT_TRUE(engine::ui::Ui::System().ScreenCenterOf(*start, at));
  const int clickAt = window.polls;
  window.onPoll = [clickAt, at](int poll, engine::InputState& input, engine::window::WindowEvents&) {
    if (poll == clickAt) input.FingerDown(1, at);
    if (poll == clickAt + 2) input.FingerUp(1);
  };
  play.Play(session->frames() + 30, -1);
  EXPECT_EQ(UIScreenController::Instance()->GetTopScreenName(), "IngameUI");
  EXPECT_GT(window.presented, 600);
  EXPECT_EQ(window.lastWidth, 540);

  // Into the tutorial's first stretch: left arrow, then D (right) twice.
  window.onPoll = nullptr;
  play.Play(session->frames() + 110, -1);
  ASSERT_NE(Character::Instance(), nullptr);
  const float middle = Character::Instance()->transform().position().x;
  const int from = window.polls;
  window.onPoll = [from](int poll, engine::InputState&, engine::window::WindowEvents& events) {
    if (poll == from) events.keys.push_back({engine::Key::LeftArrow, true});
    if (poll == from + 1) events.keys.push_back({engine::Key::LeftArrow, false});
  };
  play.Play(session->frames() + 30, -1);
  EXPECT_NEAR(Character::Instance()->transform().position().x, middle - 20, 1e-3f);

  // A switch away and back, as the desktop tells it: the pause screen on return.
  const int away = window.polls;
  window.onPoll = [away](int poll, engine::InputState&, engine::window::WindowEvents& events) {
    if (poll == away) events.focusLost = true;
    if (poll == away + 5) events.focusGained = true;
  };
  play.Play(session->frames() + 20, -1);
  EXPECT_EQ(UIScreenController::Instance()->GetTopScreenName(), "PauseUI");

  // Closing the window ends the play.
  window.onPoll = [](int, engine::InputState&, engine::window::WindowEvents& events) { events.quit = true; };
  const auto before = session->frames();
  play.Play(-1, -1);
  EXPECT_TRUE(play.closed());
  EXPECT_EQ(session->frames(), before);
}

}  // namespace
