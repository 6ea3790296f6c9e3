// Platform layer, window backend: a desktop window that shows the painted frame, turns the
// keyboard, mouse and touch screen into the runtime's input, and renders glyphs from a font
// file. Nothing of the library behind it shows here; a build without it has no window (Open
// says so).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Glyphs.h"

struct RunnerShimEvent;

namespace engine::window {

struct WindowOptions {
  int width = 540;
  int height = 960;
  bool fullScreen = false;
  std::string title = "Endless Runner";
  // The TrueType font the labels are drawn with.
  std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string boldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

struct KeyEvent {
  Key key = Key::None;
  bool down = true;
};

// What happened since the last poll besides the pointers.
struct WindowEvents {
  bool quit = false;         // the window was closed
  bool focusLost = false;    // in the order they came: lost then back is a return
  bool focusGained = false;
  bool focusLostFirst = false;
  bool resized = false;
  std::vector<KeyEvent> keys;  // keeps its room from poll to poll
};

class Window {
 public:
  // Whether a build with a window backend can reach a display now.
  static bool DisplayAvailable();
  // None with `error` filled when there is no display, no window support in this build, or the
  // window cannot be made.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  virtual ~Window() = default;

  // The window's drawable size in pixels (the game's screen size).
  virtual int width() const = 0;
  virtual int height() const = 0;

  // Reads the window's events: the mouse's left button and each touch-screen finger become
  // fingers of `input` (finger ids from 1: the driver's gestures own finger 0), the mouse's
  // position the input's mouse position; keys and the rest are reported in `events` (cleared
  // first), for the driver to map.
  virtual void Poll(InputState& input, WindowEvents& events) = 0;
  // Shows the frame (stretched when its size differs from the window's).
  virtual void Present(const draw::Canvas& frame) = 0;
  // The font's glyphs; a font that cannot be opened is logged once and text is left out.
  virtual draw::GlyphSource* glyphs() = 0;
};

// What Poll does with a batch of the shim's events (window pixels from the top left): pointers
// become fingers of `input` (id + 1) at screen pixels from the bottom left, every pointer and
// plain mouse motion moves the input's mouse position, the rest is added to `events` in order.
// A resize updates `width` and `height`, which later events of the batch are flipped by.
void TranslateEvents(const RunnerShimEvent* shimEvents, int count, int& width, int& height, InputState& input,
                     WindowEvents& events);
// Clears `events` for the next poll, keeping the keys' room.
void ClearEvents(WindowEvents& events);

}  // namespace engine::window
