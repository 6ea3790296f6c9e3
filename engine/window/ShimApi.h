// Platform layer, window backend: the plain C table between the game and the desktop library
// shim (engine/window/sdl/), a module loaded only when a window or sound is wanted, so the
// headless runner neither links nor loads the library (it adds 16 ms and 11 MB to every start).
// Everything that crosses is plain data; the game keeps the logic (painting, input mapping,
// which sound plays where), the shim only talks to the library.
#pragma once

#include <cstdint>
#include <string>

extern "C" {

enum RunnerShimEventType : std::int32_t {
  kShimQuit = 1,
  kShimFocusLost = 2,
  kShimFocusGained = 3,
  kShimKeyDown = 4,     // key: an engine::Key number
  kShimKeyUp = 5,
  kShimPointerDown = 6, // id: 0 the mouse's left button, 1 and up touch-screen fingers
  kShimPointerMove = 7,
  kShimPointerUp = 8,
  kShimMouseMove = 9,   // the mouse moved with no button down
  kShimResized = 10,    // x, y: the new drawable size
};

struct RunnerShimEvent {
  std::int32_t type;
  std::int32_t key;
  std::int32_t id;
  // Window pixels from the top left, as the library gives them.
  float x;
  float y;
};

struct RunnerShimGlyph {
  std::int32_t width;   // of the coverage image written
  std::int32_t height;
  std::int32_t left;    // pen to image's left edge
  std::int32_t top;     // baseline up to the image's top edge
  float advance;
};

struct RunnerShim {
  std::int32_t version;  // kRunnerShimVersion

  // Window. Functions that can fail write a message of at most errorSize - 1 bytes into error.
  std::int32_t (*displayAvailable)();
  void* (*openWindow)(std::int32_t width, std::int32_t height, std::int32_t fullScreen, const char* title, char* error,
                      std::int32_t errorSize);
  void (*closeWindow)(void* window);
  void (*windowSize)(void* window, std::int32_t* width, std::int32_t* height);
  // Up to max events; returns how many were written (call again while it returns max).
  std::int32_t (*pollEvents)(void* window, RunnerShimEvent* out, std::int32_t max);
  // 0xAARRGGBB pixels, width x height, rows top first; stretched to the window.
  void (*present)(void* window, const std::uint32_t* pixels, std::int32_t width, std::int32_t height);

  // Fonts (no display needed).
  void* (*openFont)(const char* path, std::int32_t pixelSize, char* error, std::int32_t errorSize);
  void (*closeFont)(void* font);
  void (*fontMetrics)(void* font, std::int32_t* ascent, std::int32_t* descent);
  // Renders one glyph's coverage (0..255, width bytes a row) into `coverage` of `room` bytes;
  // 0 when the font lacks it or the room is too small (glyph->width and height then say what
  // it needs).
  std::int32_t (*renderGlyph)(void* font, std::uint32_t code, std::uint8_t* coverage, std::int32_t room,
                              RunnerShimGlyph* glyph);

  // Sound: mono 16-bit samples at `frequency`, on `voices` voices.
  std::int32_t (*openAudio)(std::int32_t frequency, std::int32_t voices, char* error, std::int32_t errorSize);
  void (*closeAudio)();
  // The shim copies the samples; returns a sound id (from 0), or -1.
  std::int32_t (*loadSound)(const std::int16_t* samples, std::int32_t count);
  // loops: 0 once, -1 for ever. volume 0..1.
  void (*playVoice)(std::int32_t voice, std::int32_t sound, std::int32_t loops, float volume);
  void (*stopVoice)(std::int32_t voice);
  void (*pauseVoice)(std::int32_t voice, std::int32_t paused);
  void (*voiceVolume)(std::int32_t voice, float volume);
  std::int32_t (*voicePlaying)(std::int32_t voice);
};

inline constexpr std::int32_t kRunnerShimVersion = 1;

// The one symbol the module exports.
typedef const RunnerShim* (*RunnerShimEntry)();
const RunnerShim* runner_shim();
}

namespace engine::window {

// The shim module, loaded on first ask; none (with the reason in `error`, logged once) when this
// build has none or it cannot be loaded.
const RunnerShim* LoadShim(std::string* error = nullptr);

}  // namespace engine::window
