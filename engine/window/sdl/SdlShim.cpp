// Window backend module: the one place that talks to SDL2, SDL2_ttf and SDL2_mixer, behind the
// plain table of ShimApi.h. It turns the library's events, pixels, fonts and voices into plain
// data and keeps no game logic.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/window/ShimApi.h"

#if defined(__SANITIZE_ADDRESS__)
#define RUNNER_SHIM_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RUNNER_SHIM_LEAK_CHECKED 1
#endif
#endif
#ifdef RUNNER_SHIM_LEAK_CHECKED
#include <dlfcn.h>
#include <link.h>
#endif

namespace {

using engine::Key;

// Under the leak checker, the system libraries the library loaded (display, GL, D-Bus) stay
// mapped when a subsystem quits: unloaded, what they still hold would read as leaks of an
// unknown module. A normal build unloads them as the library wants.
void QuitSubSystem(Uint32 flags) {
#ifdef RUNNER_SHIM_LEAK_CHECKED
  // Names are gathered during the walk and reopened only after it, so dlopen never runs inside the
  // loader's own callback.
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* out) {
        // An entry with an empty name, as the main program has on Linux, cannot be reopened by
        // name and is skipped.
        if (info->dlpi_name && *info->dlpi_name) static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
        return 0;
      },
      &names);
  // RTLD_NOLOAD limits this to libraries already mapped, so nothing new is loaded; RTLD_NODELETE
  // then marks each one to stay.
  for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
  // SDL counts the starts of a subsystem, so each successful SDL_InitSubSystem needs exactly one
  // quit; only the last one shuts it down.
  SDL_QuitSubSystem(flags);
}

// `why` is the library's reason, when there is one.
void WriteError(char* error, std::int32_t errorSize, const char* prefix, const char* why = nullptr) {
  // Callers may pass no buffer. With one, snprintf cuts a long message to the buffer's size and
  // still ends it with a zero.
  if (!error || errorSize <= 0) return;
  std::snprintf(error, static_cast<std::size_t>(errorSize), "%s%s", prefix,
                why ? (*why ? why : "unknown error") : "");
}

// These drivers run without showing anything. No driver name at all counts the same, which also
// keeps null away from strcmp.
bool IsStandInDriver(const char* driver) {
  return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// ---- Window ----

// Touch-screen fingers come with large arbitrary ids; the game wants small ones from 1.
constexpr int kFingerSlots = 10;

// One open window, handed out as an opaque pointer. ShimOpenWindow makes it and ShimCloseWindow
// frees it, also when it is only half built, so the three library pointers may still be null
// there.
struct ShimWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  // The texture's size in pixels, which ShimPresent compares with each frame; 0 by 0 while there
  // is no texture.
  int textureWidth = 0;
  int textureHeight = 0;
  bool textureSmooth = false;
  SDL_FingerID fingers[kFingerSlots] = {};
  // An id in `fingers` counts only while its flag here is set; a lifted finger leaves its old id
  // behind.
  bool fingerUsed[kFingerSlots] = {};
};

// The size in real pixels; when the renderer cannot tell, the window's size in points stands in
// for it.
void DrawableSize(ShimWindow* w, int* width, int* height) {
  *width = *height = 0;
  if (SDL_GetRendererOutputSize(w->renderer, width, height) != 0) SDL_GetWindowSize(w->window, width, height);
}

// Mouse positions come in window points; on a high-density screen the drawable has more pixels.
void ToDrawable(ShimWindow* w, float* x, float* y) {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(w->window, &ww, &wh);
  DrawableSize(w, &dw, &dh);
  // An unscaled window skips the work, and a zero size is never divided by. With an 800x600 window
  // over a 1600x1200 drawable, a click at (100, 50) becomes (200, 100).
  if (ww > 0 && wh > 0 && (ww != dw || wh != dh)) {
    *x *= static_cast<float>(dw) / static_cast<float>(ww);
    *y *= static_cast<float>(dh) / static_cast<float>(wh);
  }
}

std::int32_t ShimDisplayAvailable() {
  // The answer depends on the display the environment names, so it is kept per display.
  static std::string checkedFor;
  // -1 means not checked yet; after that it is 0 or 1.
  static std::int32_t answer = -1;
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  // The line breaks keep the three values apart, so the same text in another variable gives
  // another key.
  std::string key = std::string(x ? x : "") + '\n' + (wl ? wl : "") + '\n' + (driver ? driver : "");
  if (answer >= 0 && key == checkedFor) return answer;
  checkedFor = std::move(key);
  // With video already running, its driver gives the answer, and no start or quit is needed.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    answer = IsStandInDriver(SDL_GetCurrentVideoDriver()) ? 0 : 1;
    return answer;
  }
  answer = 0;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    answer = IsStandInDriver(SDL_GetCurrentVideoDriver()) ? 0 : 1;
    // The probe undoes its own start, so asking leaves no video subsystem running.
    QuitSubSystem(SDL_INIT_VIDEO);
  }
  return answer;
}

// Takes things down in reverse order of making, the texture before its renderer and the renderer
// before its window. It also gives back the video start taken in ShimOpenWindow, so every failure
// after the ShimWindow exists must end here, and a handle may be closed only once.
void ShimCloseWindow(void* handle) {
  auto* w = static_cast<ShimWindow*>(handle);
  if (!w) return;
  if (w->texture) SDL_DestroyTexture(w->texture);
  if (w->renderer) SDL_DestroyRenderer(w->renderer);
  if (w->window) SDL_DestroyWindow(w->window);
  delete w;
  QuitSubSystem(SDL_INIT_VIDEO);
}

// Returns a handle the caller must give to ShimCloseWindow, or null with the reason in `error`.
// The video subsystem stays started for as long as the handle lives.
void* ShimOpenWindow(std::int32_t width, std::int32_t height, std::int32_t fullScreen, const char* title, char* error,
                     std::int32_t errorSize) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    char why[200] = {};
    // The prefix opens a bracket, so the closing one is joined to the library's reason first.
    std::snprintf(why, sizeof why, "%s)", SDL_GetError());
    WriteError(error, errorSize, "no display to open a window on (", why);
    return nullptr;
  }
  // With no display the library falls back to a driver that shows nothing; that is only a
  // window when someone asked for it by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (IsStandInDriver(driver) && !(driver && asked && std::strcmp(driver, asked) == 0)) {
    const char* display = std::getenv("DISPLAY");
    // With DISPLAY set to :0 the message ends "(DISPLAY=:0 cannot be reached)"; unset, it ends
    // "(the display cannot be reached)".
    if (error && errorSize > 0)
      std::snprintf(error, static_cast<std::size_t>(errorSize), "no display to open a window on (%s%s cannot be reached)",
                    display ? "DISPLAY=" : "the display", display ? display : "");
    // There is no ShimWindow yet for ShimCloseWindow to take, so the video start is given back
    // directly.
    QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  auto* w = new ShimWindow;
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
  if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window = SDL_CreateWindow(title ? title : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, width),
                               std::max(1, height), flags);
  if (!w->window) {
    WriteError(error, errorSize, "the window cannot be made: ", SDL_GetError());
    ShimCloseWindow(w);
    return nullptr;
  }
  // No vsync: the game caps its own frame rate.
  w->renderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_ACCELERATED);
  // A machine without accelerated drawing still gets a window, drawn by the processor.
  if (!w->renderer) w->renderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer) {
    WriteError(error, errorSize, "the window has no renderer: ", SDL_GetError());
    ShimCloseWindow(w);
    return nullptr;
  }
  // The texture follows the drawable, not the size asked for: full screen or a high-density
  // display can make them differ. The floor of 1 keeps a zero size from failing the texture.
  int dw = 0, dh = 0;
  DrawableSize(w, &dw, &dh);
  w->texture = SDL_CreateTexture(w->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, std::max(1, dw),
                                 std::max(1, dh));
  if (!w->texture) {
    WriteError(error, errorSize, "the window's frame texture cannot be made: ", SDL_GetError());
    ShimCloseWindow(w);
    return nullptr;
  }
  w->textureWidth = std::max(1, dw);
  w->textureHeight = std::max(1, dh);
  return w;
}

// A null handle reads as 0 by 0, and either output may be left out.
void ShimWindowSize(void* handle, std::int32_t* width, std::int32_t* height) {
  auto* w = static_cast<ShimWindow*>(handle);
  int dw = 0, dh = 0;
  if (w) DrawableSize(w, &dw, &dh);
  if (width) *width = dw;
  if (height) *height = dh;
}

// The two range cases rely on Key having A to Z and F1 to F12 in unbroken runs, as SDL's codes do:
// SDLK_c is SDLK_a + 2, so it gives Key::A + 2. Reordering Key would break them silently.
// Key::None makes Translate drop the event.
Key KeyOf(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_UP: return Key::UpArrow;
    case SDLK_DOWN: return Key::DownArrow;
    case SDLK_LEFT: return Key::LeftArrow;
    case SDLK_RIGHT: return Key::RightArrow;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_AC_HOME: return Key::Home;
    default: return Key::None;
  }
}

// Finds the slot of a known finger or, with `claim`, takes the lowest free one. Returns -1 for an
// unknown finger without `claim`, or when all slots are taken; an eleventh finger is then ignored
// from touch to lift.
int FingerSlot(ShimWindow* w, SDL_FingerID id, bool claim) {
  for (int i = 0; i < kFingerSlots; ++i)
    if (w->fingerUsed[i] && w->fingers[i] == id) return i;
  if (!claim) return -1;
  for (int i = 0; i < kFingerSlots; ++i)
    if (!w->fingerUsed[i]) {
      w->fingerUsed[i] = true;
      w->fingers[i] = id;
      return i;
    }
  return -1;
}

// One library event as at most one shim event; false when the game has no use for it.
bool Translate(ShimWindow* w, const SDL_Event& e, RunnerShimEvent& out) {
  // Fields an event does not set stay 0, so the mouse has pointer id 0 and cannot be mistaken for
  // a finger, whose ids start at 1.
  out = RunnerShimEvent{0, 0, 0, 0.0f, 0.0f};
  switch (e.type) {
    case SDL_QUIT:
      out.type = kShimQuit;
      return true;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: out.type = kShimQuit; return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: out.type = kShimFocusLost; return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.type = kShimFocusGained; return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          // The size is asked for afresh because the event carries window points, while the game
          // is told pixels.
          int dw = 0, dh = 0;
          DrawableSize(w, &dw, &dh);
          out.type = kShimResized;
          out.x = static_cast<float>(dw);
          out.y = static_cast<float>(dh);
          return true;
        }
        default: return false;
      }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // The system repeats a held key; dropping the repeats leaves one down and one up per press.
      if (e.key.repeat) return false;
      const Key k = KeyOf(e.key.keysym.sym);
      if (k == Key::None) return false;
      out.type = e.type == SDL_KEYDOWN ? kShimKeyDown : kShimKeyUp;
      out.key = static_cast<std::int32_t>(k);
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as fingers already; the mouse copies the library makes of them would double them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      out.type = e.type == SDL_MOUSEBUTTONDOWN ? kShimPointerDown : kShimPointerUp;
      out.x = static_cast<float>(e.button.x);
      out.y = static_cast<float>(e.button.y);
      ToDrawable(w, &out.x, &out.y);
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      // Motion with the left button held is a drag of the pointer; without it, only a hover.
      out.type = (e.motion.state & SDL_BUTTON_LMASK) ? kShimPointerMove : kShimMouseMove;
      out.x = static_cast<float>(e.motion.x);
      out.y = static_cast<float>(e.motion.y);
      ToDrawable(w, &out.x, &out.y);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Only a touch may claim a slot, so a move or lift of a finger that never got one is
      // dropped.
      const int slot = FingerSlot(w, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (slot < 0) return false;
      // The slot is freed now but its number still names this lift below. If fingers 1 and 2 are
      // down and 1 lifts, the next touch becomes 1 again.
      if (e.type == SDL_FINGERUP) w->fingerUsed[slot] = false;
      int dw = 0, dh = 0;
      DrawableSize(w, &dw, &dh);
      out.type = e.type == SDL_FINGERDOWN ? kShimPointerDown : e.type == SDL_FINGERUP ? kShimPointerUp : kShimPointerMove;
      out.id = slot + 1;
      // Finger positions come as fractions of the window, so they scale straight to pixels without
      // ToDrawable: 0.5 across a 1600 pixel drawable is 800.
      out.x = e.tfinger.x * static_cast<float>(dw);
      out.y = e.tfinger.y * static_cast<float>(dh);
      return true;
    }
    default:
      return false;
  }
}

// Fills `out` from the start and returns how many entries count. A result equal to `max` can mean
// that more events are still queued.
std::int32_t ShimPollEvents(void* handle, RunnerShimEvent* out, std::int32_t max) {
  auto* w = static_cast<ShimWindow*>(handle);
  if (!w || !out || max <= 0) return 0;
  std::int32_t n = 0;
  SDL_Event e;
  // Each library event gives at most one shim event, so one is only taken when there is room.
  while (n < max && SDL_PollEvent(&e))
    if (Translate(w, e, out[n])) ++n;
  return n;
}

void ShimPresent(void* handle, const std::uint32_t* pixels, std::int32_t width, std::int32_t height) {
  auto* w = static_cast<ShimWindow*>(handle);
  if (!w || !pixels || width <= 0 || height <= 0) return;
  // The texture is remade only when the frame's size changes, or when an earlier attempt left
  // none.
  if (width != w->textureWidth || height != w->textureHeight || !w->texture) {
    if (w->texture) SDL_DestroyTexture(w->texture);
    w->texture = SDL_CreateTexture(w->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    // A failed creation records 0 by 0, and the next frame tries again.
    w->textureWidth = w->texture ? width : 0;
    w->textureHeight = w->texture ? height : 0;
    w->textureSmooth = false;  // a new texture starts unfiltered
    if (!w->texture) return;
  }
  // Frames are painted at the window's size, where filtering only costs; a frame of another
  // size (between a resize and the next paint) is stretched smoothly.
  int dw = 0, dh = 0;
  DrawableSize(w, &dw, &dh);
  const bool smooth = dw != width || dh != height;
  // The scale mode is touched only when it changes; `textureSmooth` must therefore always match
  // the texture in use.
  if (smooth != w->textureSmooth) {
    SDL_SetTextureScaleMode(w->texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    w->textureSmooth = smooth;
  }
  // The row length is in bytes: four per pixel, with no padding between the caller's rows.
  SDL_UpdateTexture(w->texture, nullptr, pixels, width * 4);
  // No rectangles means the whole texture over the whole output, which does the stretching.
  SDL_RenderCopy(w->renderer, w->texture, nullptr, nullptr);
  SDL_RenderPresent(w->renderer);
}

// ---- Fonts ----

bool EnsureTtf(char* error, std::int32_t errorSize) {
  // Set only after a successful start, so a failure is tried again with the next font.
  static bool ready = false;
  if (ready) return true;
  if (TTF_Init() != 0) {
    WriteError(error, errorSize, "the font library cannot start: ", TTF_GetError());
    return false;
  }
  ready = true;
  return true;
}

// Returns a font the caller must give to ShimCloseFont, or null with the reason in `error`. Bad
// arguments are refused before the font library is started.
void* ShimOpenFont(const char* path, std::int32_t pixelSize, char* error, std::int32_t errorSize) {
  if (!path || !*path) {
    WriteError(error, errorSize, "no font file given");
    return nullptr;
  }
  if (pixelSize <= 0) {
    WriteError(error, errorSize, "a font size must be above 0");
    return nullptr;
  }
  if (!EnsureTtf(error, errorSize)) return nullptr;
  TTF_Font* font = TTF_OpenFont(path, pixelSize);
  if (!font) WriteError(error, errorSize, "the font cannot be opened: ", TTF_GetError());
  return font;
}

void ShimCloseFont(void* font) {
  if (font) TTF_CloseFont(static_cast<TTF_Font*>(font));
}

void ShimFontMetrics(void* handle, std::int32_t* ascent, std::int32_t* descent) {
  auto* font = static_cast<TTF_Font*>(handle);
  if (ascent) *ascent = font ? TTF_FontAscent(font) : 0;
  // The library gives the descent as a negative height below the baseline; callers get the
  // distance, so -5 becomes 5.
  if (descent) *descent = font ? -TTF_FontDescent(font) : 0;
}

// Writes one byte of coverage per pixel, row after row without padding, and returns 1 when it is
// complete. A glyph without ink, such as a space, also returns 1, with size 0 and only its
// advance. A result of 0 can still leave the advance or the size filled in.
std::int32_t ShimRenderGlyph(void* handle, std::uint32_t code, std::uint8_t* coverage, std::int32_t room,
                             RunnerShimGlyph* glyph) {
  auto* font = static_cast<TTF_Font*>(handle);
  if (!glyph) return 0;
  *glyph = RunnerShimGlyph{0, 0, 0, 0, 0.0f};
  if (!font || !TTF_GlyphIsProvided32(font, code)) return 0;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, code, &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
  glyph->advance = static_cast<float>(advance);
  // Solid white puts the glyph's coverage in the alpha channel alone, which is all that is read
  // below.
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderGlyph32_Blended(font, code, white);
  if (!s) return 0;
  // alphaAt takes alpha from the top byte of a 32-bit pixel, so any other layout is converted
  // first.
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    s = converted;
    if (!s) return 0;
  }
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  const auto alphaAt = [s](int x, int y) {
    // The pitch is in bytes and may exceed the visible row, so rows are stepped on a byte pointer.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    return static_cast<std::uint8_t>(row[x] >> 24);
  };
  // Keep only the inked box: painting blank rows and columns costs every frame.
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (alphaAt(x, y)) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  // With no ink the box keeps its starting values, x1 = -1 below x0, and the block that measures
  // and copies is skipped.
  std::int32_t written = 1;
  if (x1 >= x0) {
    // The surface starts at the pen, or left of it by the glyph's overhang; its top is the
    // font's ascent line, or higher for a glyph that rises above it.
    const int surfaceLeft = std::min(0, minx);
    const int surfaceTop = std::max(TTF_FontAscent(font), maxy);
    // Both ends of the box are inked, hence the + 1: columns 3 to 7 are 5 wide.
    glyph->width = x1 - x0 + 1;
    glyph->height = y1 - y0 + 1;
    glyph->left = surfaceLeft + x0;
    // Measured up from the baseline: with a surface top of 20 and the first ink in row 6, the top
    // is 14.
    glyph->top = surfaceTop - y0;
    // The size is already set, so a caller short of room learns what to provide and can call
    // again. The product is taken in 64 bits so it cannot overflow before the comparison.
    if (!coverage || static_cast<long long>(glyph->width) * glyph->height > room) {
      written = 0;
    } else {
      for (int y = 0; y < glyph->height; ++y)
        for (int x = 0; x < glyph->width; ++x)
          coverage[y * glyph->width + x] = alphaAt(x0 + x, y0 + y);
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return written;
}

// ---- Sound ----

struct Audio {
  bool open = false;
  // How many voices the mixer really gave; valid voice numbers run from 0 to one below it.
  int voices = 0;
  // The chunks play straight from these buffers, so they live until the device closes.
  std::vector<std::unique_ptr<std::int16_t[]>> samples;
  // A sound's number is its index here, and `samples` holds its buffer at the same index, so both
  // grow and clear together.
  std::vector<Mix_Chunk*> chunks;
};

Audio& TheAudio() {
  static Audio audio;
  return audio;
}

// Each voice call passes through here: with the device closed or the number out of range, it does
// nothing.
bool VoiceOk(std::int32_t voice) {
  const Audio& a = TheAudio();
  return a.open && voice >= 0 && voice < a.voices;
}

// Clamps to 0..1 and rounds to the mixer's 0..128 scale: 0.7 gives 89.6 + 0.5, cut to 90.
int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// The order matters: voices stop first, then the chunks go, and only then the buffers they point
// into. Mix_FreeChunk leaves those buffers alone because the mixer did not allocate them. Sound
// numbers handed out before are void afterwards.
void ShimCloseAudio() {
  Audio& a = TheAudio();
  if (!a.open) return;
  Mix_HaltChannel(-1);
  for (Mix_Chunk* c : a.chunks)
    if (c) Mix_FreeChunk(c);
  a.chunks.clear();
  a.samples.clear();
  Mix_CloseAudio();
  QuitSubSystem(SDL_INIT_AUDIO);
  a.open = false;
  a.voices = 0;
}

std::int32_t ShimOpenAudio(std::int32_t frequency, std::int32_t voices, char* error, std::int32_t errorSize) {
  Audio& a = TheAudio();
  // Opening again starts afresh: the old device and its sounds go first, even if the new opening
  // then fails.
  if (a.open) ShimCloseAudio();
  if (frequency <= 0 || voices <= 0) {
    WriteError(error, errorSize, "sound needs a frequency and voices above 0");
    return 0;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    WriteError(error, errorSize, "the audio system cannot start: ", SDL_GetError());
    return 0;
  }
  // No format changes allowed: the samples are handed over raw, so the device must take mono
  // 16-bit at this rate (the library converts when the hardware differs).
  if (Mix_OpenAudioDevice(frequency, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
    WriteError(error, errorSize, "no audio device: ", Mix_GetError());
    QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
  }
  // The mixer's own count is kept rather than the number asked for, since VoiceOk relies on it.
  a.voices = Mix_AllocateChannels(voices);
  a.open = true;
  return 1;
}

std::int32_t ShimLoadSound(const std::int16_t* samples, std::int32_t count) {
  Audio& a = TheAudio();
  if (!a.open || !samples || count <= 0) return -1;
  // Mix_QuickLoad_RAW keeps the pointer it is given, so it gets a copy and the caller may free its
  // samples at once. `count` is in samples: 1000 of them are 2000 bytes.
  auto copy = std::make_unique<std::int16_t[]>(static_cast<std::size_t>(count));
  std::memcpy(copy.get(), samples, static_cast<std::size_t>(count) * sizeof(std::int16_t));
  Mix_Chunk* chunk =
      Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(copy.get()), static_cast<Uint32>(count) * sizeof(std::int16_t));
  if (!chunk) return -1;
  // Moving the owner does not move the buffer, so the chunk's pointer stays good, also when the
  // vector grows.
  a.samples.push_back(std::move(copy));
  a.chunks.push_back(chunk);
  return static_cast<std::int32_t>(a.chunks.size() - 1);
}

void ShimPlayVoice(std::int32_t voice, std::int32_t sound, std::int32_t loops, float volume) {
  Audio& a = TheAudio();
  if (!VoiceOk(voice) || sound < 0 || static_cast<std::size_t>(sound) >= a.chunks.size()) return;
  // The volume is set before the start, so the sound does not begin at the voice's previous level.
  Mix_Volume(voice, MixVolume(volume));
  // `loops` counts extra rounds: 0 plays once, 2 plays three times, and anything negative repeats
  // until stopped. A sound already on this voice is replaced.
  Mix_PlayChannel(voice, a.chunks[static_cast<std::size_t>(sound)], loops < 0 ? -1 : loops);
}

void ShimStopVoice(std::int32_t voice) {
  if (VoiceOk(voice)) Mix_HaltChannel(voice);
}

void ShimPauseVoice(std::int32_t voice, std::int32_t paused) {
  if (!VoiceOk(voice)) return;
  if (paused)
    Mix_Pause(voice);
  else
    Mix_Resume(voice);
}

void ShimVoiceVolume(std::int32_t voice, float volume) {
  if (VoiceOk(voice)) Mix_Volume(voice, MixVolume(volume));
}

// A paused voice still counts as playing, as the mixer reports it.
std::int32_t ShimVoicePlaying(std::int32_t voice) { return VoiceOk(voice) && Mix_Playing(voice) ? 1 : 0; }

// The entries are matched by position, so their order must follow the fields of RunnerShim.
const RunnerShim kShim = {
    kRunnerShimVersion, ShimDisplayAvailable, ShimOpenWindow, ShimCloseWindow, ShimWindowSize,  ShimPollEvents,
    ShimPresent,        ShimOpenFont,         ShimCloseFont,  ShimFontMetrics, ShimRenderGlyph, ShimOpenAudio,
    ShimCloseAudio,     ShimLoadSound,        ShimPlayVoice,  ShimStopVoice,   ShimPauseVoice,  ShimVoiceVolume,
    ShimVoicePlaying,
};

}  // namespace

// C linkage keeps the name plain and the visibility keeps it exported, so it can be looked up by
// name in the built module. The table is static; callers must not free it.
extern "C" __attribute__((visibility("default"))) const RunnerShim* runner_shim() { return &kShim; }
