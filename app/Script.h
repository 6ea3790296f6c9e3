// The runner executable: the scripted input of a headless run: a text of timed commands (swipes,
// taps, drags, keys, presses and typing on screens, waits, focus, quit), read once and played by frame.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"

enum class ScriptAction {
  SwipeUp, SwipeDown, SwipeLeft, SwipeRight, Tap, DoubleTap, Drag, Key,
  // Run by the session, which may hold them (and those after them) to a later frame.
  Start, Press, Type, WaitScreen, Quit,
  // The application losing and regaining focus, as when the player switches away from the game.
  FocusLost, FocusBack,
};

struct ScriptCommand {
  int line = 0;
  // An absolute frame, or a number of frames after the previous command ran.
  bool relative = false;
  std::int64_t frame = 0;
  ScriptAction action = ScriptAction::Tap;
  engine::Key key = engine::Key::None;
  // A drag's offset in pixels, y up.
  engine::Vector2 offset;
  // What a press, type or wait-screen names: a button's path, the text, a screen's name.
  std::string text;
};

struct Script {
  std::vector<ScriptCommand> commands;
};

// The frame times a script can be played at, and the latest time it may name (beyond a year of
// play a time is taken for a typo); the runner holds its options to the same bounds.
inline constexpr double kShortestFrameTime = 1e-4;
inline constexpr double kLongestFrameTime = 1;
inline constexpr double kLongestSeconds = 365.0 * 24 * 3600;

// Reads a script; seconds become frames of `frameTime`, which must lie within the bounds above.
// A bad line gives none and an error that names the line ("line 3: unknown command 'jmup'").
std::optional<Script> ParseScript(std::string_view text, double frameTime, std::string& error);
// As ParseScript, from a regular file (a pipe or a device is refused unopened, since reading one
// may wait for ever); the error names the file.
std::optional<Script> LoadScript(const std::string& path, double frameTime, std::string& error);

// The format, for the usage text.
const char* ScriptFormatHelp();

// One finger's gestures, queued at frames and fed to the touch model before each frame: a swipe
// is a finger down at the screen's centre, three moves to its full length and a lift; a drag the
// same with its own offset over six moves; a tap is a finger down and up. Gestures take turns on
// the finger. The queue reuses its room once drained, so a player that keeps a few gestures in
// flight allocates nothing after the first.
class FingerGestures {
 public:
  // Which finger of the input it moves (the window's keyboard uses one of its own).
  explicit FingerGestures(int finger = 0) : finger_(finger) {}
  // Room for that many of the longest gesture, a drag.
  void Reserve(std::size_t gestures) { events_.reserve(gestures * (kDragMoves + 2)); }
  // direction: a unit step on the screen ({0, 1} up, {-1, 0} left ...).
  void QueueSwipe(std::int64_t frame, engine::Vector2 direction);
  // offset: pixels from the screen's centre, y up.
  void QueueDrag(std::int64_t frame, engine::Vector2 offset);
  void QueueTap(std::int64_t frame);
  // Feeds the finger the events due by `frame`.
  void Feed(std::int64_t frame, engine::InputState& input);
  // Nothing queued or on the screen.
  bool idle() const { return next_ >= events_.size(); }
  // The first frame a new gesture could begin.
  std::int64_t FreeAt(std::int64_t frame) const { return frame > fingerFree_ ? frame : fingerFree_; }

  // A swipe: down at the centre, three moves to the full length, up: five frames.
  static constexpr int kSwipeMoves = 3;
  // Share of the screen's height a swipe travels (200 pixels on a 1280-pixel screen).
  static constexpr float kSwipeShare = 0.15625f;
  // A drag moves slower than a swipe, so what it lands on sees a drag rather than a flick.
  static constexpr int kDragMoves = 6;

 private:
  void QueueStroke(std::int64_t frame, engine::Vector2 offset, int moves);

  enum class FingerStep : std::uint8_t { Down, Move, Up };
  struct FingerEvent {
    std::int64_t frame;
    FingerStep step;
    engine::Vector2 position;
  };

  int finger_;
  std::vector<FingerEvent> events_;
  std::size_t next_ = 0;
  std::int64_t fingerFree_ = 0;
};

// Plays a script: before each frame it runs the commands that are due, in order, and feeds the
// fingers and keys of the gestures in progress. Gestures take turns on one finger.
class ScriptPlayer {
 public:
  // Runs a command of the session's (start, press, type, wait-screen, quit, focus); false holds it
  // (and those after it) to the next frame.
  using CommandHandler = std::function<bool(const ScriptCommand&)>;
  static bool RunBySession(ScriptAction action) { return action >= ScriptAction::Start; }

  ScriptPlayer() = default;
  explicit ScriptPlayer(Script script);

  void BeforeFrame(std::int64_t frame, engine::InputState& input, const CommandHandler& handler);
  // Every command has run and every gesture is done.
  bool done() const;

  static constexpr int kSwipeMoves = FingerGestures::kSwipeMoves;
  static constexpr float kSwipeShare = FingerGestures::kSwipeShare;

 private:
  struct KeyEvent {
    std::int64_t frame;
    engine::Key key;
    bool down;
  };

  void Run(const ScriptCommand& command, std::int64_t frame);

  std::vector<ScriptCommand> commands_;
  std::size_t next_ = 0;
  std::int64_t lastRun_ = 0;
  FingerGestures finger_;
  std::vector<KeyEvent> keys_;
  std::size_t nextKey_ = 0;
  std::int64_t keyFree_ = 0;
};
