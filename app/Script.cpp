// The runner executable: reading and playing input scripts.
#include "app/Script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/Screen.h"

namespace {

// A script is typed by hand; anything this large is some other file.
constexpr std::uintmax_t kLargestScript = 16u * 1024 * 1024;
// A drag much longer than any screen is taken for a typo.
constexpr double kLongestDrag = 100000;

// The cast to unsigned char is needed because tolower is undefined for negative values other than
// EOF, which bytes above 0x7f can be.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A word of the script as it may appear in a message: short, printable.
std::string Shown(std::string_view word) {
  // Counted in bytes. A longer word is cut here and gets "..." appended, so one message can't be
  // flooded by a long line.
  constexpr std::size_t kLongest = 40;
  std::string out;
  for (char c : word.substr(0, kLongest)) out += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
  if (word.size() > kLongest) out += "...";
  return out;
}

// The words are views into `line`, not copies, so they last only as long as its text. RestAfter
// depends on this to find where a word stands in the line.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    std::size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Reads an unsigned, finite number that takes up the whole text. The test of the first character
// turns down what strtod would accept by itself: leading spaces, signs, "inf" and "nan". `out` may
// have been written even when the result is false.
bool Number(std::string_view text, double& out) {
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.')) return false;
  // strtod needs a terminated string, which a view does not promise.
  std::string copy(text);
  char* end = nullptr;
  out = std::strtod(copy.c_str(), &end);
  // Text left over, as in "12px", fails the first test; "1e999" overflows to infinity and fails
  // the second.
  return *end == '\0' && std::isfinite(out);
}

bool SignedNumber(std::string_view text, double& out) {
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
  if (!Number(text, out)) return false;
  if (negative) out = -out;
  return true;
}

// The line after the word `word` (a view into it), without the spaces around it.
std::string_view RestAfter(std::string_view line, std::string_view word) {
  // `word` must be a view into this same `line`: the offset comes from subtracting their data
  // pointers, which has no meaning across two strings.
  std::string_view rest = line.substr(static_cast<std::size_t>(word.data() + word.size() - line.data()));
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.remove_suffix(1);
  return rest;
}

// "2.5", "2.5s", "@150", "+0.5", "+0.5s", "+@10".
bool ParseTime(std::string_view word, double frameTime, ScriptCommand& command) {
  // With a '+' the frame is an offset from the command before, otherwise an absolute frame number;
  // BeforeFrame tells them apart by this flag. Taking the sign off first lets "+@10" and "@10"
  // share the code below.
  command.relative = !word.empty() && word[0] == '+';
  if (command.relative) word.remove_prefix(1);
  double value = 0;
  // With the frame time in its bounds, a year of frames is far inside an int64.
  if (!word.empty() && word[0] == '@') {
    // A frame has to be a whole number, so "@2.5" is refused. The limit is checked before the
    // cast, since converting a double too large for the integer is undefined.
    if (!Number(word.substr(1), value) || value != std::floor(value) || value > kLongestSeconds / frameTime)
      return false;
    command.frame = static_cast<std::int64_t>(value);
    return true;
  }
  // Only times in seconds may carry the suffix, and only one: "@150s" and "2.5ss" both fail in
  // Number.
  if (!word.empty() && (word.back() == 's' || word.back() == 'S')) word.remove_suffix(1);
  // The accepted time is then rounded up to a frame: at 0.02 s a frame, 2.5 gives frame 125 and
  // 2.51, at 125.5 frames, gives 126. The small amount subtracted there keeps a quotient such as
  // 125.0000000001, a mere rounding error, from becoming 126.
  if (!Number(word, value) || value > kLongestSeconds) return false;
  // A command at time t runs before the first frame that starts at or after t.
  command.frame = static_cast<std::int64_t>(std::ceil(value / frameTime - 1e-6));
  return true;
}

struct KeyName {
  const char* name;
  engine::Key key;
};
// The names must be in lower case, because ParseKey lowers the word before comparing.
constexpr KeyName kKeyNames[] = {
    {"escape", engine::Key::Escape}, {"home", engine::Key::Home},         {"back", engine::Key::Back},
    {"space", engine::Key::Space},   {"return", engine::Key::Return},     {"up", engine::Key::UpArrow},
    {"down", engine::Key::DownArrow}, {"left", engine::Key::LeftArrow},   {"right", engine::Key::RightArrow},
};

// Written by hand for the error messages; keep it in step with the table above and with the letter
// and function key ranges in ParseKey.
constexpr const char* kKeyList = "(escape, home, back, space, return, up, down, left, right, a-z, f1-f12)";

// Tries the named keys, then a single letter, then the function keys. A lone "f" is thus the
// letter, and only a longer word starting with 'f' is read as a function key.
std::optional<engine::Key> ParseKey(std::string_view word) {
  const std::string name = Lower(word);
  for (const KeyName& k : kKeyNames)
    if (name == k.name) return k.key;
  // Counts on engine::Key holding A to Z in a row: 'c' is A + 2. The function keys below need the
  // same of F1 to F12, so that "f5" is F1 + 4.
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
    return static_cast<engine::Key>(static_cast<int>(engine::Key::A) + (name[0] - 'a'));
  if (name.size() >= 2 && name[0] == 'f') {
    double n = 0;
    if (Number(name.substr(1), n) && n >= 1 && n <= 12 && n == std::floor(n))
      return static_cast<engine::Key>(static_cast<int>(engine::Key::F1) + static_cast<int>(n) - 1);
  }
  return std::nullopt;
}

// Names in a button's path are separated by single slashes.
bool WellFormedPath(std::string_view path) {
  // A stray slash is reported while the script is read, as PathEndsWith would not match it: for
  // "/Play" in "Panel/Play" the character before the tail is 'l', not a slash.
  return !path.starts_with('/') && !path.ends_with('/') && path.find("//") == std::string_view::npos;
}

// Fills the command's action from the words after the time; an error text otherwise.
std::string ParseAction(std::string_view line, const std::vector<std::string_view>& words, ScriptCommand& command) {
  // The caller has made sure that there is a second word. From the third on, each branch checks
  // the count before it reads.
  const std::string verb = Lower(words[1]);
  // The number of words the command has taken, time and verb included. Each branch that reads more
  // raises it, and the check at the end refuses whatever is left over.
  std::size_t used = 2;
  if (verb == "swipe") {
    if (words.size() < 3) return "'swipe' needs a direction: up, down, left or right";
    const std::string direction = Lower(words[2]);
    if (direction == "up")
      command.action = ScriptAction::SwipeUp;
    else if (direction == "down")
      command.action = ScriptAction::SwipeDown;
    else if (direction == "left")
      command.action = ScriptAction::SwipeLeft;
    else if (direction == "right")
      command.action = ScriptAction::SwipeRight;
    else
      return "'" + Shown(words[2]) + "' is no swipe direction (up, down, left or right)";
    used = 3;
  } else if (verb == "tap") {
    command.action = ScriptAction::Tap;
  } else if (verb == "double") {
    if (words.size() < 3 || Lower(words[2]) != "tap") return "'double' goes with 'tap': double tap";
    command.action = ScriptAction::DoubleTap;
    used = 3;
  } else if (verb == "key") {
    if (words.size() < 3) return std::string("'key' needs a key name ") + kKeyList;
    const std::optional<engine::Key> key = ParseKey(words[2]);
    if (!key) return "unknown key '" + Shown(words[2]) + "' " + kKeyList;
    command.action = ScriptAction::Key;
    command.key = *key;
    used = 3;
  } else if (verb == "drag") {
    double dx = 0, dy = 0;
    if (words.size() < 4) return "'drag' needs two numbers of pixels: drag DX DY";
    // The limit applies to each axis by itself, in both directions, before the values are narrowed
    // to float.
    if (!SignedNumber(words[2], dx) || !SignedNumber(words[3], dy) || std::fabs(dx) > kLongestDrag ||
        std::fabs(dy) > kLongestDrag)
      return "'drag " + Shown(words[2]) + " " + Shown(words[3]) + "' needs two numbers of pixels: drag DX DY";
    command.action = ScriptAction::Drag;
    command.offset = {static_cast<float>(dx), static_cast<float>(dy)};
    used = 4;
  } else if (verb == "press") {
    // The path is the rest of the line, so a name may hold a space.
    const std::string_view path = RestAfter(line, words[1]);
    if (path.empty()) return "'press' needs the path of a button (Endless, Panel/Buttons/Play)";
    if (!WellFormedPath(path)) return "'" + Shown(path) + "' is no button path (names between single slashes)";
    command.action = ScriptAction::Press;
    // Returns at once, skipping the check for leftover words, since the path may consist of
    // several. `type` does the same with its text.
    command.text.assign(path);
    return {};
  } else if (verb == "type") {
    const std::string_view text = RestAfter(line, words[1]);
    if (text.empty()) return "'type' needs the text to type";
    command.action = ScriptAction::Type;
    command.text.assign(text);
    return {};
  } else if (verb == "wait-screen") {
    if (words.size() < 3) return "'wait-screen' needs the name of a screen or popup";
    command.action = ScriptAction::WaitScreen;
    // The name is one word with its case kept, so a second word is reported as unexpected.
    command.text.assign(words[2]);
    used = 3;
  } else if (verb == "focus") {
    // A missing word becomes an empty state, which ends in the same message as a wrong one.
    const std::string state = words.size() < 3 ? std::string() : Lower(words[2]);
    if (state == "lost")
      command.action = ScriptAction::FocusLost;
    else if (state == "back")
      command.action = ScriptAction::FocusBack;
    else
      return "'focus' goes with 'lost' or 'back': focus lost, focus back";
    used = 3;
  } else if (verb == "start") {
    command.action = ScriptAction::Start;
  } else if (verb == "quit") {
    command.action = ScriptAction::Quit;
  } else {
    return "unknown command '" + Shown(words[1]) +
           "' (swipe, tap, double tap, drag, key, start, press, type, wait-screen, focus, quit)";
  }
  // "2.0 tap tap" has three words and uses two, so the second "tap" is reported.
  if (words.size() > used) return "unexpected '" + Shown(words[used]) + "' after the command";
  return {};
}

}  // namespace

// Kept by hand: a change to the verbs in ParseAction or to the forms in ParseTime has to be
// repeated here.
const char* ScriptFormatHelp() {
  return "script: one command per line, '#' starts a comment:\n"
         "  TIME swipe up|down|left|right | tap | double tap | drag DX DY | key NAME\n"
         "  TIME start | press PATH | type TEXT | wait-screen NAME | focus lost | focus back | quit\n"
         "  TIME: 2.5 or 2.5s (simulated seconds), @150 (frame), +0.5 or +@10 (after the previous command)\n"
         "  drag moves the finger DX, DY pixels (y up) from the screen's centre and lifts it;\n"
         "  start waits for the main menu or the game-over screen, then starts an endless run;\n"
         "  press clicks the enabled button whose path under the top screen or popup ends with PATH;\n"
         "  type types TEXT (the rest of the line) into the selected text input;\n"
         "  wait-screen holds what follows until NAME is the top screen or popup (at most 30 s);\n"         "  focus lost / focus back: the application loses focus and is paused, as when the player\n"
         "  switches away, and comes back;\n"
         "  quit ends the session\n";
}

// Stops at the first bad line and returns no commands at all, with `error` naming the line. An
// empty text, or one of comments only, is a valid script without commands.
std::optional<Script> ParseScript(std::string_view text, double frameTime, std::string& error) {
  // Written as a negated range so that a NaN, for which both comparisons are false, is refused
  // too. ParseTime divides by this value.
  if (!(frameTime >= kShortestFrameTime && frameTime <= kLongestFrameTime)) {
    char text[96];
    std::snprintf(text, sizeof text, "a frame time of %g s is outside what a script plays at (%g to %g s)", frameTime,
                  kShortestFrameTime, kLongestFrameTime);
    error = text;
    return std::nullopt;
  }
  // Some editors start a text with a byte-order mark.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  Script script;
  // Only absolute times are compared with each other, as the frame of a relative command is known
  // only in play. "@100", "+@50", "@120" is therefore accepted, and the last command runs in frame
  // 150, right after the second.
  std::int64_t lastAbsolute = 0;
  int lineNumber = 0;
  std::size_t at = 0;
  // A last line without a newline ends at the text's size, which moves `at` one past it and stops
  // the loop.
  while (at <= text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    // Counted before blank and comment lines are skipped, so the numbers agree with an editor's.
    ++lineNumber;
    // The comment is cut off before anything is parsed, so neither a typed text nor a button path
    // can contain '#'. A carriage return at the end needs no such step: it counts as a space in
    // Words and RestAfter.
    if (const std::size_t comment = line.find('#'); comment != std::string_view::npos) line = line.substr(0, comment);
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    ScriptCommand command;
    command.line = lineNumber;
    if (!ParseTime(words[0], frameTime, command)) {
      error = where + "'" + Shown(words[0]) +
              "' is no time (2.5 or 2.5s for seconds, @150 for a frame, +0.5 or +@10 after the previous command)";
      return std::nullopt;
    }
    if (words.size() < 2) {
      error = where + "a time needs a command after it";
      return std::nullopt;
    }
    if (std::string problem = ParseAction(line, words, command); !problem.empty()) {
      error = where + problem;
      return std::nullopt;
    }
    if (!command.relative) {
      // Equal frames are allowed; such commands run in the order of their lines.
      if (command.frame < lastAbsolute) {
        error = where + "'" + Shown(words[0]) + "' comes before the time of an earlier line";
        return std::nullopt;
      }
      lastAbsolute = command.frame;
    }
    script.commands.push_back(command);
  }
  return script;
}

std::optional<Script> LoadScript(const std::string& path, double frameTime, std::string& error) {
  // Opened without waiting, so a pipe with no writer is turned down rather than waited on.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot read the script '" + path + "': " + std::strerror(errno);
    return std::nullopt;
  }
  // Closes the descriptor on every way out, the error returns included.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  // Asks about the open descriptor rather than the path, so the file checked is the one that is
  // read even if the path changes in between. Directories, pipes and devices end here.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "cannot read the script '" + path + "': it is not a regular file";
    return std::nullopt;
  }
  // Turns down a large file before any of it is read. The loop below checks again, because a file
  // can grow while it is read or report a smaller size than it delivers.
  if (static_cast<std::uintmax_t>(info.st_size) > kLargestScript) {
    error = "the script '" + path + "' is larger than " + std::to_string(kLargestScript / (1024 * 1024)) + " MB";
    return std::nullopt;
  }
  std::string text;
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    // A signal interrupted the read before any data came; it is simply tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = "cannot read the script '" + path + "': " + std::strerror(errno);
      return std::nullopt;
    }
    if (n == 0) break;
    text.append(chunk, static_cast<std::size_t>(n));
    if (text.size() > kLargestScript) {
      error = "the script '" + path + "' is larger than " + std::to_string(kLargestScript / (1024 * 1024)) + " MB";
      return std::nullopt;
    }
  }
  std::optional<Script> script = ParseScript(text, frameTime, error);
  if (!script) error = "script '" + path + "' " + error;
  return script;
}

// ---- Fingers --------------------------------------------------------------------------------

void FingerGestures::QueueSwipe(std::int64_t frame, engine::Vector2 direction) {
  // The length is a share of the screen's height for sideways swipes as well, so all four
  // directions cover the same number of pixels.
  QueueStroke(frame, direction * (kSwipeShare * static_cast<float>(engine::Screen::height())), kSwipeMoves);
}

void FingerGestures::QueueDrag(std::int64_t frame, engine::Vector2 offset) { QueueStroke(frame, offset, kDragMoves); }

// Spreads a stroke over successive frames. With the finger down in frame 10 and 4 moves, the moves
// fall in frames 11 to 14, the lift in 15, and the finger is free again in 17.
void FingerGestures::QueueStroke(std::int64_t frame, engine::Vector2 offset, int moves) {
  const engine::Vector2 centre(static_cast<float>(engine::Screen::width()) / 2,
                               static_cast<float>(engine::Screen::height()) / 2);
  // Feed stops at the first event that is not due, so events_ has to stay in frame order: a
  // gesture must not begin before the previous one's fingerFree_.
  const std::int64_t down = FreeAt(frame);
  events_.push_back({down, FingerStep::Down, centre});
  for (int i = 1; i <= moves; ++i) {
    // Runs from 1/moves up to exactly 1, so the last move lands on the full offset.
    const float share = static_cast<float>(i) / static_cast<float>(moves);
    events_.push_back({down + i, FingerStep::Move, centre + offset * share});
  }
  // The position is only a filler here: Feed does not pass it on for a lift.
  events_.push_back({down + moves + 1, FingerStep::Up, centre});
  // The lifted finger is reported ended in the frame it lifts and gone in the next.
  fingerFree_ = down + moves + 2;
}

// Puts both the touch and the lift in one frame, with no move between them.
void FingerGestures::QueueTap(std::int64_t frame) {
  const engine::Vector2 centre(static_cast<float>(engine::Screen::width()) / 2,
                               static_cast<float>(engine::Screen::height()) / 2);
  const std::int64_t down = FreeAt(frame);
  events_.push_back({down, FingerStep::Down, centre});
  events_.push_back({down, FingerStep::Up, centre});
  // It begins in one frame and ends in the next.
  fingerFree_ = down + 2;
}

void FingerGestures::Feed(std::int64_t frame, engine::InputState& input) {
  // Takes events of earlier frames as well, so a skipped frame number delays its events instead of
  // losing them.
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
    const FingerEvent& event = events_[next_];
    switch (event.step) {
      case FingerStep::Down: input.FingerDown(finger_, event.position); break;
      case FingerStep::Move: input.FingerMove(finger_, event.position); break;
      case FingerStep::Up: input.FingerUp(finger_); break;
    }
  }
  // The list is emptied only when all of it has been played, together with the index into it.
  // fingerFree_ is left alone, so a gesture queued next still keeps its distance from the last
  // one.
  if (next_ >= events_.size()) {
    events_.clear();
    next_ = 0;
  }
}

// ---- Playing ------------------------------------------------------------------------------

ScriptPlayer::ScriptPlayer(Script script) : commands_(std::move(script.commands)) {
  finger_.Reserve(commands_.size());
  // Each key command adds two events, a press and a release.
  keys_.reserve(commands_.size() * 2);
}

// Having run the last command is not enough: its stroke or key release may still be waiting for
// later frames.
bool ScriptPlayer::done() const { return next_ >= commands_.size() && finger_.idle() && nextKey_ >= keys_.size(); }

// Call once a frame with a rising frame number. Commands run strictly in order, so one that is not
// due or not finished holds back all behind it, while strokes and keys already queued go on below.
void ScriptPlayer::BeforeFrame(std::int64_t frame, engine::InputState& input, const CommandHandler& handler) {
  while (next_ < commands_.size()) {
    const ScriptCommand& command = commands_[next_];
    // A relative time counts from the frame in which the previous command really ran. If a
    // wait-screen due in frame 100 is met only in 160, a following "+@10" runs in 170, while an
    // "@120" runs at once in 160.
    const std::int64_t due = command.relative ? lastRun_ + command.frame : command.frame;
    if (due > frame) break;
    // False from the handler means "not yet": the same command is offered again next frame, so the
    // handler must expect repeated calls. A missing handler counts as false.
    if (RunBySession(command.action) && !(handler && handler(command)))
      break;
    Run(command, frame);
    lastRun_ = frame;
    ++next_;
  }
  // Fed after the commands have run, so a gesture queued in this frame can already put the finger
  // down in it.
  finger_.Feed(frame, input);
  for (; nextKey_ < keys_.size() && keys_[nextKey_].frame <= frame; ++nextKey_) {
    const KeyEvent& event = keys_[nextKey_];
    if (event.down)
      input.PressKey(event.key);
    else
      input.ReleaseKey(event.key);
  }
}

void ScriptPlayer::Run(const ScriptCommand& command, std::int64_t frame) {
  switch (command.action) {
    case ScriptAction::SwipeUp: finger_.QueueSwipe(frame, {0, 1}); break;
    case ScriptAction::SwipeDown: finger_.QueueSwipe(frame, {0, -1}); break;
    case ScriptAction::SwipeLeft: finger_.QueueSwipe(frame, {-1, 0}); break;
    case ScriptAction::SwipeRight: finger_.QueueSwipe(frame, {1, 0}); break;
    case ScriptAction::Drag: finger_.QueueDrag(frame, command.offset); break;
    case ScriptAction::Tap: finger_.QueueTap(frame); break;
    // Both taps are asked for in the same frame. If the first goes down in frame 30 it leaves
    // fingerFree_ at 32, the earliest frame for the second.
    case ScriptAction::DoubleTap:
      finger_.QueueTap(frame);
      finger_.QueueTap(frame);
      break;
    case ScriptAction::Key: {
      // A key is held for one frame; the next press waits for its release to be seen.
      const std::int64_t down = frame > keyFree_ ? frame : keyFree_;
      // All keys share one timeline. Two key commands run in frame 20, with no key pending, give a
      // press in 20, a release in 21, the next press in 22 and its release in 23.
      keys_.push_back({down, command.key, true});
      keys_.push_back({down + 1, command.key, false});
      keyFree_ = down + 2;
      break;
    }
    // The handler has already carried these out by the time Run is called, so there is nothing to
    // queue. A new action of this kind must also be known to RunBySession, or it would pass here
    // without effect.
    case ScriptAction::Start:
    case ScriptAction::Press:
    case ScriptAction::Type:
    case ScriptAction::WaitScreen:
    case ScriptAction::Quit:
    case ScriptAction::FocusLost:
    case ScriptAction::FocusBack:
      break;
  }
}
