// Platform layer: the screen (size, density, full screen), the scene's fog and ambient light,
// and screenshots. All of it belongs to the current runtime's rendering.
#pragma once

#include <string_view>

#include "engine/Math.h"

namespace engine {

// Pixels and dots per inch. A fresh runtime starts as a phone held upright: 720 x 1280 at 320
// dpi, full screen; the driver sets what it has.
struct Screen {
  static constexpr int DefaultWidth = 720;
  static constexpr int DefaultHeight = 1280;
  static constexpr float DefaultDpi = 320;

  static int width();
  static int height();
  static float dpi();
  static bool fullScreen();
  static void setFullScreen(bool full);
  // A size below 1 pixel is logged and ignored.
  static void SetResolution(int width, int height, bool fullScreen);
  // Driver side; 0 means the density is not known.
  static void setDpi(float dpi);
};

struct RenderSettings {
  static bool fog();
  static void setFog(bool on);
  static Color fogColor();
  static void setFogColor(const Color& c);
  static float fogDensity();
  static void setFogDensity(float d);
  static float fogStartDistance();
  static void setFogStartDistance(float d);
  static float fogEndDistance();
  static void setFogEndDistance(float d);
  static Color ambientLight();
  static void setAmbientLight(const Color& c);
};

// A PNG of the screen's size times `superSize`: with a window, the frame painted as the window
// shows it; headless, where nothing is drawn, a picture of what would be cleared to, the main
// camera's background colour (black without a camera). `path` is a name inside the data folder ("screenshot1.png",
// "Captures/shot.png"); folders are made as needed. Returns false, with an error logged, for a
// refused name or a failed write.
struct ScreenCapture {
  static bool CaptureScreenshot(std::string_view path, int superSize = 1);
  // The last path written, and how many captures this runtime wrote.
  static std::string_view lastPath();
  static int captureCount();
};

}  // namespace engine
