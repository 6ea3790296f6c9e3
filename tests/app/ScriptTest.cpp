// Runner tests: input scripts: what each line means, the message a bad line gets, damaged texts,
// the fingers and keys a played script feeds the touch model frame by frame, and the commands it
// hands the session.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/Input.h"
#include "support/RuntimeFixture.h"

namespace {

// At 60 frames a second, 1.5 s is frame 90 and 60 s is frame 3600; the frame numbers expected
// below follow from this.
constexpr double kFrame = 1.0 / 60.0;

// For texts that must parse. A refusal is recorded with its message and an empty script is
// returned, so the caller never dereferences an empty optional; callers that index the commands
// check their number first.
Script Parse(const std::string& text) {
  std::string error;
  std::optional<Script> script = ParseScript(text, kFrame, error);
  EXPECT_TRUE(script) << error;
  return script ? *script : Script{};
}

TEST(ScriptParseTest, EachLineIsATimeAndACommand) {
  // Besides plain seconds this covers an "s" suffix, frames after "@", offsets after "+", tabs, a
  // carriage return before the line end, mixed case and trailing comments.
  const Script script = Parse(
      "# a run\n"
      "0 start\n"
      "1.5 swipe left      # dodge\n"
      "2s SWIPE Right\n"
      "\t@150\tswipe up\r\n"
      "+0.5 swipe down\n"
      "+@10 tap\n"
      "3 double tap\n"
      "3.5 key escape\n"
      "3.5 key F12\n"
      "3.5 key q\n"
      "\n"
      "60 quit\n");
  struct Expected {
    int line;
    bool relative;
    std::int64_t frame;
    ScriptAction action;
    engine::Key key;
  };
  const std::vector<Expected> expected = {
      {2, false, 0, ScriptAction::Start, engine::Key::None},
      {3, false, 90, ScriptAction::SwipeLeft, engine::Key::None},
      {4, false, 120, ScriptAction::SwipeRight, engine::Key::None},
      {5, false, 150, ScriptAction::SwipeUp, engine::Key::None},
      {6, true, 30, ScriptAction::SwipeDown, engine::Key::None},
      {7, true, 10, ScriptAction::Tap, engine::Key::None},
      {8, false, 180, ScriptAction::DoubleTap, engine::Key::None},
      {9, false, 210, ScriptAction::Key, engine::Key::Escape},
      {10, false, 210, ScriptAction::Key, engine::Key::F12},
      {11, false, 210, ScriptAction::Key, engine::Key::Q},
      {13, false, 3600, ScriptAction::Quit, engine::Key::None},
  };
  // A wrong count stops the test here, before the loop indexes past the end.
  ASSERT_EQ(script.commands.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ScriptCommand& c = script.commands[i];
    EXPECT_EQ(c.line, expected[i].line) << i;
    EXPECT_EQ(c.relative, expected[i].relative) << i;
    EXPECT_EQ(c.frame, expected[i].frame) << i;
    EXPECT_EQ(c.action, expected[i].action) << i;
    EXPECT_EQ(c.key, expected[i].key) << i;
  }
}

TEST(ScriptParseTest, ScreenCommandsTakeTheirPathTextOrName) {
  // Paths and typed text may contain spaces: those inside are kept, those at either end and a
  // trailing comment are dropped. Drag offsets take a sign and a bare fraction such as ".5".
  const Script script = Parse(
      "0 wait-screen FrontUI       # the main menu\n"
      "+0 press Endless\n"
      "+0.5 PRESS Panel/Buttons/Play\n"
      "+0 press  Shop Panel/Buy Now  \n"
      "+0 type  Mia  the  Runner   # spaces inside are kept\n"
      "+0 drag -120 40.5\n"
      "+0 drag +10 -5\n"
      "+0 drag 0 .5\n"
      "+0 focus lost\n"
      "+3 FOCUS Back\n");
  // A command leaves the fields it does not use empty: no text for a drag, a zero offset for the
  // others.
  struct Expected {
    ScriptAction action;
    const char* text;
    engine::Vector2 offset;
  };
  const Expected expected[] = {
      {ScriptAction::WaitScreen, "FrontUI", {}},
      {ScriptAction::Press, "Endless", {}},
      {ScriptAction::Press, "Panel/Buttons/Play", {}},
      {ScriptAction::Press, "Shop Panel/Buy Now", {}},
      {ScriptAction::Type, "Mia  the  Runner", {}},
      {ScriptAction::Drag, "", {-120, 40.5f}},
      {ScriptAction::Drag, "", {10, -5}},
      {ScriptAction::Drag, "", {0, 0.5f}},
      {ScriptAction::FocusLost, "", {}},
      {ScriptAction::FocusBack, "", {}},
  };
  ASSERT_EQ(script.commands.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const ScriptCommand& c = script.commands[i];
    EXPECT_EQ(c.action, expected[i].action) << i;
    EXPECT_EQ(c.text, expected[i].text) << i;
    // Exact comparison holds because 40.5 and 0.5 have exact float values.
    EXPECT_EQ(c.offset, expected[i].offset) << i;
  }
  // The timing rules are the other commands': relative to the one before.
  EXPECT_TRUE(script.commands[2].relative);
  EXPECT_EQ(script.commands[2].frame, 30);
}

TEST(ScriptParseTest, ABadLineIsNamedWithWhatIsWrong) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Order is checked in frames, whichever way a time is written: "3" is frame 180 and so comes
  // before "@200". Each message carries the line number, and the offending word where there is
  // one.
  const Case cases[] = {
      {"0 start\n1 jmup\n", "line 2: unknown command 'jmup'"},
      {"1 swipe\n", "line 1: 'swipe' needs a direction"},
      {"1 swipe sideways\n", "line 1: 'sideways' is no swipe direction"},
      {"1 key\n", "line 1: 'key' needs a key name"},
      {"1 key hyper\n", "line 1: unknown key 'hyper'"},
      {"1 key f13\n", "line 1: unknown key 'f13'"},
      {"1 double\n", "line 1: 'double' goes with 'tap'"},
      {"1 tap twice\n", "line 1: unexpected 'twice' after the command"},
      {"soon tap\n", "line 1: 'soon' is no time"},
      {"-1 tap\n", "line 1: '-1' is no time"},
      {"1,5 tap\n", "line 1: '1,5' is no time"},
      {"@1.5 tap\n", "line 1: '@1.5' is no time"},
      {"nan tap\n", "line 1: 'nan' is no time"},
      {"1e300 tap\n", "line 1: '1e300' is no time"},
      {"# only a time\n\n7\n", "line 3: a time needs a command after it"},
      {"2 tap\n1 tap\n", "line 2: '1' comes before the time of an earlier line"},
      {"@200 tap\n3 tap\n", "line 2: '3' comes before the time of an earlier line"},
      {"1 press\n", "line 1: 'press' needs the path of a button"},
      {"1 press   # a comment is no path\n", "line 1: 'press' needs the path of a button"},
      {"1 press /Endless\n", "line 1: '/Endless' is no button path"},
      {"1 press Panel/\n", "line 1: 'Panel/' is no button path"},
      {"1 press Panel//Play\n", "line 1: 'Panel//Play' is no button path"},
      {"1 type\n", "line 1: 'type' needs the text to type"},
      {"1 type    \n", "line 1: 'type' needs the text to type"},
      {"1 drag\n", "line 1: 'drag' needs two numbers of pixels"},
      {"1 drag 10\n", "line 1: 'drag' needs two numbers of pixels"},
      {"1 drag ten 5\n", "line 1: 'drag ten 5' needs two numbers of pixels"},
      {"1 drag 10 --5\n", "line 1: 'drag 10 --5' needs two numbers"},
      {"1 drag 1e9 0\n", "line 1: 'drag 1e9 0' needs two numbers"},
      {"1 drag 10 5 5\n", "line 1: unexpected '5' after the command"},
      {"1 wait-screen\n", "line 1: 'wait-screen' needs the name of a screen or popup"},
      {"1 wait-screen FrontUI IngameUI\n", "line 1: unexpected 'IngameUI' after the command"},
      {"1 wait FrontUI\n", "line 1: unknown command 'wait'"},
      {"1 focus\n", "line 1: 'focus' goes with 'lost' or 'back'"},
      {"1 focus gained\n", "line 1: 'focus' goes with 'lost' or 'back'"},
      {"1 focus lost now\n", "line 1: unexpected 'now' after the command"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseScript(c.text, kFrame, error)) << c.text;
    // Only a part of the message is compared, so it may say more, such as what would have been
    // accepted.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
  }
}

TEST(ScriptParseTest, DamagedTextsGiveAMessageNeverACrash) {
  std::string binary;
  // As 131 is odd, every 256 steps run through all byte values once, so the text holds each of
  // them 16 times, zero bytes and line ends included.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 131 + 7) % 256);
  // The text with a zero byte in it needs its length of 11 spelled out; built from the literal
  // alone it would stop at "1 tap", which is a valid line.
  const std::string texts[] = {
      binary,
      std::string(100000, 'x'),
      std::string("1 swipe ") + std::string(5000, 'q') + "\n",
      std::string("1 tap\0 tap\n", 11),
      "1 \x01\x02\xff\n",
  };
  for (const std::string& text : texts) {
    std::string error;
    EXPECT_FALSE(ParseScript(text, kFrame, error));
    // With start position 0, rfind can only match at the very beginning, which makes this a test
    // of the prefix.
    EXPECT_EQ(error.rfind("line ", 0), 0u) << error.substr(0, 80);
    // Messages quote at most a short, printable piece of the line.
    EXPECT_LT(error.size(), 300u);
    // Where char is signed, bytes from 128 up are negative and fail the lower bound; the upper
    // bound shuts out 127, a control character.
    for (char ch : error) EXPECT_TRUE(ch >= 32 && ch < 127) << static_cast<int>(ch);
  }
  // A text without commands is a valid, empty script, not an error.
  std::string error;
  EXPECT_TRUE(ParseScript("", kFrame, error));
  EXPECT_TRUE(ParseScript("# nothing\n   \n", kFrame, error));
  // A byte-order mark from an editor is no part of the first line.
  const std::optional<Script> marked = ParseScript("\xEF\xBB\xBF" "0 start\n", kFrame, error);
  // The literal above is split after the mark because a hex escape takes in every hex digit that
  // follows, and the 0 of "0 start" is one.
  ASSERT_TRUE(marked) << error;
  EXPECT_EQ(marked->commands.size(), 1u);
}

// Ties the documentation to the parser: the example in the README must stay a script that can be
// played.
TEST(ScriptParseTest, TheReadmeExampleReads) {
  // The README is looked up next to the resources folder, so the test does not depend on the
  // directory it is started from.
  const std::filesystem::path readme = std::filesystem::path(RUNNER_RESOURCES_DIR).parent_path() / "README.md";
  std::ifstream file(readme);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::size_t section = text.find("## Scripted runs");
  // Also catches a README that could not be opened, since its text is then empty.
  ASSERT_NE(section, std::string::npos);
  // The example is the first fenced block after the heading; the 4 steps over the three backquotes
  // and the line break.
  const std::size_t start = text.find("```\n", section) + 4;
  const std::size_t end = text.find("```", start);
  ASSERT_LT(start, end);
  const Script script = Parse(text.substr(start, end - start));
  // A change to the README's example has to change this number too.
  ASSERT_EQ(script.commands.size(), 14u);
  // It waits for the main menu and presses its start.
  EXPECT_EQ(script.commands[0].action, ScriptAction::WaitScreen);
  EXPECT_EQ(script.commands[0].text, "FrontUI");
  EXPECT_EQ(script.commands[1].action, ScriptAction::Press);
  EXPECT_EQ(script.commands[1].text, "Endless");
}

TEST(ScriptParseTest, AFileThatCannotBeReadIsNamed) {
  std::string error;
  EXPECT_FALSE(LoadScript("/nonexistent/run.txt", kFrame, error));
  EXPECT_NE(error.find("cannot read the script '/nonexistent/run.txt'"), std::string::npos) << error;
  // A folder is no script either.
  const std::string folder = std::filesystem::temp_directory_path().string();
  // A folder exists and still has to be refused, with the same wording as a missing file.
  EXPECT_FALSE(LoadScript(folder, kFrame, error));
  EXPECT_NE(error.find("cannot read the script '" + folder + "'"), std::string::npos) << error;
}

// Opening a pipe for reading waits for a writer that never comes: it is refused before that.
TEST(ScriptParseTest, APipeIsNoScriptAndIsRefusedWithoutWaitingForAWriter) {
  const std::filesystem::path folder = testsupport::MakeTempDir("fifo");
  const std::string pipe = (folder / "run.txt").string();
  // Without the pipe in place the load would fail for another reason, a missing file, and the test
  // would show nothing.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::string error;
  EXPECT_FALSE(LoadScript(pipe, kFrame, error));
  // Checks the reason as well as the path, so that a refusal on other grounds does not pass.
  EXPECT_NE(error.find("cannot read the script '" + pipe + "': it is not a regular file"), std::string::npos) << error;
  std::filesystem::remove_all(folder);
}

// Seconds become frames by dividing by the frame time: one too small to play at is refused by
// name, not turned into a frame number past any integer.
TEST(ScriptParseTest, AFrameTimeTooSmallOrTooLargeIsRefusedByName) {
  // Dividing 2.5 s by 1e-300 would give a frame number no integer holds, and zero or a negative
  // time gives no usable frame at all. NaN is listed because every ordering comparison with it is
  // false, so a check that only looks for values below or above the bounds lets it through.
  for (const double frameTime : {1e-300, 0.0, -1.0, 1e-5, 2.0, std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(frameTime);
    std::string error;
    EXPECT_FALSE(ParseScript("2.5 tap\n@10 tap\n", frameTime, error));
    // The message has to blame the frame time, not the script's lines, which are fine.
    EXPECT_NE(error.find("frame time"), std::string::npos) << error;
  }
  // The bounds themselves play, and the latest time there is still fits its frame number.
  for (const double frameTime : {kShortestFrameTime, kLongestFrameTime}) {
    // A fresh error string for each bound, so a message from one cannot show up under the other.
    std::string error;
    const std::optional<Script> script = ParseScript("31536000 tap\n", frameTime, error);
    ASSERT_TRUE(script) << error;
    // The expected frame is worked out in the same way, seconds over frame time, rounded to the
    // nearest; at the shortest frame time this is the largest frame number a script can hold.
    EXPECT_EQ(script->commands[0].frame, static_cast<std::int64_t>(std::llround(kLongestSeconds / frameTime)));
  }
}

// A played script, frame by frame, as the game's input sees it.
class ScriptPlayTest : public testsupport::RuntimeTest {
 protected:
  // What the game's input reported in one frame. With no touches the phase and position are only
  // defaults, and the default phase is Began, so check the count before reading anything into
  // them.
  struct Frame {
    int touches = 0;
    engine::TouchPhase phase = engine::TouchPhase::Began;
    engine::Vector2 position;
    bool escapeDown = false;
  };

  // Plays the text for the given number of frames and returns one entry per frame, so seen[n] is
  // frame n. The handler may stay empty here because the scripts passed in hold only finger and
  // key commands.
  std::vector<Frame> Play(const std::string& text, int frames, ScriptPlayer::CommandHandler handler = {}) {
    ScriptPlayer player(Parse(text));
    std::vector<Frame> seen;
    for (int f = 0; f < frames; ++f) {
      // The player feeds the input first and the step then takes it up, so a command due at frame
      // 2 shows in entry 2. Reading before the step would be one frame late.
      player.BeforeFrame(f, rt().input, handler);
      Step();
      Frame frame;
      frame.touches = rt().input.touchCount();
      if (frame.touches > 0) {
        frame.phase = rt().input.GetTouch(0).phase;
        frame.position = rt().input.GetTouch(0).position;
      }
      frame.escapeDown = rt().input.GetKeyDown(engine::Key::Escape);
      seen.push_back(frame);
    }
    // The player is local to this call, so whether it has finished is kept in the fixture for the
    // test to check.
    done = player.done();
    return seen;
  }

  // Meaningful only after Play; false until then.
  bool done = false;
};

TEST_F(ScriptPlayTest, ASwipeIsAFingerMovedOverThreeFramesAndLifted) {
  // Down in frame 2 at (360, 640), moved in 3, 4 and 5 by a third of 200 pixels each, to x 293.3,
  // 226.7 and 160, lifted in 6 and gone in 7.
  const std::vector<Frame> seen = Play("@2 swipe left\n", 9);
  using engine::TouchPhase;
  EXPECT_EQ(seen[1].touches, 0);
  EXPECT_EQ(seen[2].phase, TouchPhase::Began);
  EXPECT_EQ(seen[2].position, engine::Vector2(360, 640));
  EXPECT_EQ(seen[3].phase, TouchPhase::Moved);
  EXPECT_NEAR(seen[3].position.x, 360 - 200.0f / 3, 1e-3f);
  EXPECT_NEAR(seen[5].position.x, 160, 1e-3f);
  EXPECT_EQ(seen[6].phase, TouchPhase::Ended);
  EXPECT_EQ(seen[7].touches, 0);
  EXPECT_TRUE(done);
}

// Frame by frame: the swipe holds the finger from 0 to 4, the tap has 5 and 6, and the double tap
// 7 to 10. Both taps were due at frame 1, so they queue in script order instead of overlapping.
TEST_F(ScriptPlayTest, GesturesTakeTurnsOnTheFinger) {
  // The tap comes due while the swipe is still on the screen: it waits for the finger.
  const std::vector<Frame> seen = Play("@0 swipe up\n@1 tap\n@1 double tap\n", 14);
  using engine::TouchPhase;
  EXPECT_EQ(seen[4].phase, TouchPhase::Ended);
  // The lifted finger is gone in the next frame, where the tap begins.
  EXPECT_EQ(seen[5].touches, 1);
  EXPECT_EQ(seen[5].phase, TouchPhase::Began);
  EXPECT_EQ(seen[6].phase, TouchPhase::Ended);
  // The double tap: two more taps, each beginning and ending in one touch.
  for (int f : {7, 9}) {
    EXPECT_EQ(seen[static_cast<std::size_t>(f)].touches, 1) << f;
    EXPECT_EQ(seen[static_cast<std::size_t>(f)].phase, TouchPhase::Began) << f;
    EXPECT_EQ(seen[static_cast<std::size_t>(f) + 1].phase, TouchPhase::Ended) << f;
  }
  // The script is played out, and no finger may be left on the screen.
  EXPECT_EQ(seen[11].touches, 0);
}

TEST_F(ScriptPlayTest, ADragMovesTheFingerItsOffsetOverSixFramesAndLifts) {
  // Down in frame 1, six moves in 2 to 7, up in 8. Each move covers a sixth of the offset, -20 and
  // +10 pixels, so the finger ends at (240, 700).
  const std::vector<Frame> seen = Play("@1 drag -120 60\n+@0 tap\n", 12);
  using engine::TouchPhase;
  EXPECT_EQ(seen[0].touches, 0);
  EXPECT_EQ(seen[1].phase, TouchPhase::Began);
  EXPECT_EQ(seen[1].position, engine::Vector2(360, 640));
  // Every step is checked, not only the end, since a jump straight to the last position would end
  // in the same place.
  for (int move = 1; move <= 6; ++move) {
    const Frame& f = seen[static_cast<std::size_t>(1 + move)];
    EXPECT_EQ(f.phase, TouchPhase::Moved) << move;
    EXPECT_NEAR(f.position.x, 360 - 20.0f * static_cast<float>(move), 1e-3f) << move;
    EXPECT_NEAR(f.position.y, 640 + 10.0f * static_cast<float>(move), 1e-3f) << move;
  }
  EXPECT_EQ(seen[8].phase, TouchPhase::Ended);
  // The tap came due at once but waits for the finger.
  EXPECT_EQ(seen[9].phase, TouchPhase::Began);
  EXPECT_EQ(seen[10].phase, TouchPhase::Ended);
  EXPECT_TRUE(done);
}

// Both presses are due at frame 3, but a key has to come up before it can go down again. The
// second press therefore shows at 5, not at 4, and neither is lost.
TEST_F(ScriptPlayTest, AKeyIsDownForOneFrame) {
  const std::vector<Frame> seen = Play("@3 key escape\n+@0 key escape\n", 8);
  std::vector<int> downs;
  for (std::size_t f = 0; f < seen.size(); ++f)
    if (seen[f].escapeDown) downs.push_back(static_cast<int>(f));
  EXPECT_EQ(downs, (std::vector<int>{3, 5}));
}

// A command the handler refuses stays at the front and is offered again in the next frame. The
// quit counts its 2 frames from when the start really ran, frame 5, not from when it was due, and
// so comes at 7.
TEST_F(ScriptPlayTest, AHeldStartHoldsTheCommandsAfterIt) {
  int asked = 0;
  std::vector<int> ran;
  int frame = 0;
  // Reads the frame number by reference, which is why the loop below must count with the outer
  // variable and not declare its own.
  auto handler = [&](const ScriptCommand& command) {
    ++asked;
    // The menu shows at frame 5.
    if (command.action == ScriptAction::Start && frame < 5) return false;
    ran.push_back(frame);
    return true;
  };
  ScriptPlayer player(Parse("0 start\n+@2 quit\n"));
  for (frame = 0; frame < 10; ++frame) player.BeforeFrame(frame, rt().input, handler);
  EXPECT_EQ(ran, (std::vector<int>{5, 7}));
  // The start is offered in frames 0 to 5, six times, and the quit once, in 7: a command not yet
  // due is not offered.
  EXPECT_EQ(asked, 7);
  EXPECT_TRUE(player.done());
}

// The press is overdue when the wait ends at frame 4 and runs in that same frame; the typing
// follows one frame later, at 5. The drag then starts, and the quit, overdue since frame 2, does
// not wait for the finger to lift.
TEST_F(ScriptPlayTest, TheSessionsCommandsReachItInOrderAndAHeldWaitHoldsThoseAfterIt) {
  struct Ran {
    int frame;
    ScriptAction action;
    std::string text;
    // Lets whole lists be compared in one check, so a missing, extra or misplaced command fails it
    // alike.
    bool operator==(const Ran&) const = default;
  };
  std::vector<Ran> ran;
  int frame = 0;
  auto handler = [&](const ScriptCommand& command) {
    // The screen waited for comes on top at frame 4.
    if (command.action == ScriptAction::WaitScreen && frame < 4) return false;
    ran.push_back({frame, command.action, command.text});
    return true;
  };
  ScriptPlayer player(Parse("0 wait-screen FrontUI\n@1 press Endless\n+@1 type Mia\n+@0 drag 0 100\n@2 quit\n"));
  // The drag begins at frame 5, moves in 6 to 11 and lifts in 12, so 14 frames are enough for the
  // player to be done.
  for (frame = 0; frame < 14; ++frame) player.BeforeFrame(frame, rt().input, handler);
  // The drag is the finger's, not the session's; the quit was due long before and runs in turn.
  const std::vector<Ran> expected = {{4, ScriptAction::WaitScreen, "FrontUI"},
                                     {4, ScriptAction::Press, "Endless"},
                                     {5, ScriptAction::Type, "Mia"},
                                     {5, ScriptAction::Quit, ""}};
  EXPECT_EQ(ran, expected);
  EXPECT_TRUE(player.done());
}

}  // namespace
