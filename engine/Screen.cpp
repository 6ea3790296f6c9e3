// Platform layer: the screen, the scene's fog and ambient light, and screenshots (painted by a
// window backend, else a PNG of the background colour).
#include "engine/Screen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/RenderSystem.h"
#include "engine/Storage.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Png.h"

namespace engine {

// Gives static access to screen, fog and ambient settings that all live in the one RenderSystem,
// so the accessors hold no state and a change shows at the next read. Screenshots use the same
// state: CaptureScreenshot resolves the path, sizes the image from the screen, paints or fills it,
// then writes the file. The last path and the count are updated only when that write succeeds.
int Screen::width() { return Rendering().screenWidth; }
int Screen::height() { return Rendering().screenHeight; }
float Screen::dpi() { return Rendering().dpi; }
bool Screen::fullScreen() { return Rendering().fullScreen; }
void Screen::setFullScreen(bool full) { Rendering().fullScreen = full; }
// Anything not above zero, including NaN, is stored as 0.
void Screen::setDpi(float dpi) { Rendering().dpi = dpi > 0 ? dpi : 0; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  // A bad size rejects the whole request, so the full-screen flag stays as it was too.
  if (width < 1 || height < 1) {
    Log::Error("Screen::SetResolution " + std::to_string(width) + " x " + std::to_string(height) + " ignored");
    return;
  }
  RenderSystem& r = Rendering();
  r.screenWidth = width;
  r.screenHeight = height;
  r.fullScreen = fullScreen;
}

bool RenderSettings::fog() { return Rendering().fog; }
void RenderSettings::setFog(bool on) { Rendering().fog = on; }
Color RenderSettings::fogColor() { return Rendering().fogColor; }
void RenderSettings::setFogColor(const Color& c) { Rendering().fogColor = c; }
float RenderSettings::fogDensity() { return Rendering().fogDensity; }
void RenderSettings::setFogDensity(float d) { Rendering().fogDensity = d; }
float RenderSettings::fogStartDistance() { return Rendering().fogStartDistance; }
void RenderSettings::setFogStartDistance(float d) { Rendering().fogStartDistance = d; }
float RenderSettings::fogEndDistance() { return Rendering().fogEndDistance; }
void RenderSettings::setFogEndDistance(float d) { Rendering().fogEndDistance = d; }
Color RenderSettings::ambientLight() { return Rendering().ambientLight; }
void RenderSettings::setAmbientLight(const Color& c) { Rendering().ambientLight = c; }

bool ScreenCapture::CaptureScreenshot(std::string_view path, int superSize) {
  const std::filesystem::path file = Storage::PathOf(path);
  if (file.empty()) return false;
  // An out-of-range factor is corrected with a warning and does not fail the capture: 0 becomes 1
  // and 40 becomes 16.
  if (superSize < 1 || superSize > 16) {
    Log::Warning("ScreenCapture: super size " + std::to_string(superSize) + " clamped to 1..16");
    superSize = std::clamp(superSize, 1, 16);
  }
  RenderSystem& r = Rendering();
  // The factor applies to each side, so 1920 x 1080 at 2 gives 3840 x 2160, four times the pixels.
  const int width = r.screenWidth * superSize, height = r.screenHeight * superSize;
  std::vector<std::uint8_t> bytes;
  if (r.capturePainter) {
    draw::Canvas canvas(width, height);
    // The painter gets the enlarged canvas together with the factor, so it can scale its drawing
    // to match.
    r.capturePainter(canvas, static_cast<float>(superSize));
    bytes = draw::EncodePng(canvas);
  } else {
    // The fill colour comes from the main camera, else from the first of the cameras, else it
    // stays black. The count is checked first because front() needs a list that is not empty.
    Color background = Color::Black();
    if (Camera* cam = Camera::main())
      background = cam->backgroundColor();
    else if (r.cameras().count() > 0)
      background = Camera::allCameras().front()->backgroundColor();
    const Color32 c(background);
    // The callback fills one row of three bytes per pixel, so pixel 2 takes bytes 6 to 8. It
    // ignores the row number because the rows are all alike.
    bytes = draw::EncodePng(width, height, [&](int, std::uint8_t* rgb) {
      for (int x = 0; x < width; ++x) {
        rgb[3 * x] = c.r;
        rgb[3 * x + 1] = c.g;
        rgb[3 * x + 2] = c.b;
      }
    });
  }
  std::error_code ec;
  // The error code is tested and not the return value, which is also false when the folder already
  // exists.
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    Log::Error("ScreenCapture: cannot make the folder of \"" + file.string() + "\": " + ec.message());
    return false;
  }
  if (!Storage::WriteAll(file, bytes)) return false;
  r.lastCapturePath = file.string();
  ++r.captureCount;
  return true;
}

std::string_view ScreenCapture::lastPath() { return Rendering().lastCapturePath; }
int ScreenCapture::captureCount() { return Rendering().captureCount; }

}  // namespace engine
