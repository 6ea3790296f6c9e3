// Platform layer, window backend: the desktop window over the shim, and the translation of its
// events into the runtime's input.
#include "engine/window/Window.h"

#include <cstdlib>

#include "engine/window/ShimApi.h"
#include "engine/window/ShimGlyphs.h"

namespace engine::window {

// Opens a desktop window through the shim's function table and turns its events into finger, mouse
// and key input. Open wraps the shim's handle in a ShimWindow, which owns it and closes it on
// destruction. Poll clears the caller's events once, then passes each batch through
// TranslateEvents, which also updates the stored size. Pointer positions are flipped by that
// height, so events must be translated in the order they came.
void ClearEvents(WindowEvents& events) {
  events.quit = false;
  events.focusLost = false;
  events.focusGained = false;
  events.focusLostFirst = false;
  events.resized = false;
  events.keys.clear();
}

void TranslateEvents(const RunnerShimEvent* shimEvents, int count, int& width, int& height, InputState& input,
                     WindowEvents& events) {
  for (int i = 0; i < count; ++i) {
    // The height is read anew for each event: after a resize from 960 to 800, a pointer at window
    // y 100 lands at 700, not 860.
    const RunnerShimEvent& e = shimEvents[i];
    // Screen pixels run up from the bottom, window pixels down from the top.
    const Vector2 at{e.x, static_cast<float>(height) - e.y};
    switch (e.type) {
      case kShimQuit:
        events.quit = true;
        break;
      case kShimFocusLost:
        events.focusLost = true;
        break;
      case kShimFocusGained:
        // Only the first gain can set this: lost then gained does, while gained, lost, gained does
        // not.
        if (events.focusLost && !events.focusGained) events.focusLostFirst = true;
        events.focusGained = true;
        break;
      case kShimKeyDown:
      case kShimKeyUp:
        // Codes outside the enum's open range are dropped before the cast.
        if (e.key > static_cast<int>(Key::None) && e.key < static_cast<int>(Key::Count))
          events.keys.push_back({static_cast<Key>(e.key), e.type == kShimKeyDown});
        break;
      case kShimPointerDown:
        input.FingerDown(e.id + 1, at);
        input.SetMousePosition(at);
        break;
      case kShimPointerMove:
        input.FingerMove(e.id + 1, at);
        input.SetMousePosition(at);
        break;
      case kShimPointerUp:
        // Where it lifted counts: a tap that moved in the same batch ends where it let go.
        input.FingerMove(e.id + 1, at);
        input.FingerUp(e.id + 1);
        input.SetMousePosition(at);
        break;
      case kShimMouseMove:
        input.SetMousePosition(at);
        break;
      case kShimResized:
        // A size under one pixel keeps the old one, so the flip still has a usable height; the
        // resize is reported either way.
        if (e.x >= 1 && e.y >= 1) {
          width = static_cast<int>(e.x);
          height = static_cast<int>(e.y);
        }
        events.resized = true;
        break;
      default:
        break;
    }
  }
}

namespace {

// Whether the environment names a display the library could reach.
bool DisplayNamed() {
  // A variable set to an empty string counts as unset.
  const auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

class ShimWindow final : public Window {
 public:
  ShimWindow(const RunnerShim& shim, void* handle, const WindowOptions& options) : shim_(shim), handle_(handle) {
    std::int32_t w = 0, h = 0;
    shim_.windowSize(handle_, &w, &h);
    // If the shim gives no positive size, the requested one stands in.
    width_ = w > 0 ? w : options.width;
    height_ = h > 0 ? h : options.height;
    glyphs_ = std::make_unique<ShimGlyphs>(shim_, options.fontPath, options.boldFontPath);
  }
  ~ShimWindow() override {
    // Members are destroyed after this body, so without the reset the glyphs would outlive the
    // window.
    glyphs_.reset();
    shim_.closeWindow(handle_);
  }

  int width() const override { return width_; }
  int height() const override { return height_; }

  void Poll(InputState& input, WindowEvents& events) override {
    ClearEvents(events);
    std::int32_t n = 0;
    // A full batch may leave more waiting: 70 events take two calls (64, then 6), and exactly 64
    // take a second that returns none.
    do {
      n = shim_.pollEvents(handle_, buffer_, kBatch);
      TranslateEvents(buffer_, n, width_, height_, input, events);
    } while (n == kBatch);
  }

  void Present(const draw::Canvas& frame) override {
    if (frame.width() <= 0 || frame.height() <= 0) return;
    shim_.present(handle_, frame.pixels(), frame.width(), frame.height());
  }

  draw::GlyphSource* glyphs() override { return glyphs_.get(); }

 private:
  static constexpr std::int32_t kBatch = 64;
  // Held by reference, so the table must outlive the window.
  const RunnerShim& shim_;
  void* handle_;
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<ShimGlyphs> glyphs_;
  RunnerShimEvent buffer_[kBatch] = {};
};

}  // namespace

bool Window::DisplayAvailable() {
  // Checked first, so the shim is not loaded when no display is named.
  if (!DisplayNamed()) return false;
  const RunnerShim* shim = LoadShim();
  return shim && shim->displayAvailable() != 0;
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  std::string why;
  const RunnerShim* shim = LoadShim(&why);
  if (!shim) {
    error = why;
    return nullptr;
  }
  if (!DisplayNamed()) {
    error = "no display to open a window on (DISPLAY is not set)";
    return nullptr;
  }
  char message[512] = {};
  void* handle = shim->openWindow(options.width, options.height, options.fullScreen ? 1 : 0, options.title.c_str(),
                                  message, sizeof message);
  // The buffer starts zeroed, so an empty first character means the shim gave no reason.
  if (!handle) {
    error = message[0] ? message : "the window cannot be opened";
    return nullptr;
  }
  return std::make_unique<ShimWindow>(*shim, handle, options);
}

}  // namespace engine::window
