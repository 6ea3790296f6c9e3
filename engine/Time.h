// Platform layer: game time (scaled), real time (unscaled), fixed steps and the frame count.
// The driver sets each frame's length: fixed in tests and headless runs, measured in a window.
#pragma once

#include <cstdint>

namespace engine {

// Summed frame times land a hair off the exact sum (thirty 1/60 s frames make 0.4999...); a moment
// counts as reached within this allowance, so a wait of N frames' worth of time ends in frame N.
inline constexpr double kTimeSlack = 1e-6;
inline bool TimeReached(double now, double target) { return now + kTimeSlack >= target; }

struct TimeState {
  double time = 0;               // game seconds since start
  double deltaTime = 0;          // game seconds of this frame
  double unscaledTime = 0;
  double unscaledDeltaTime = 0;
  double realtimeSinceStartup = 0;
  double fixedTime = 0;
  double fixedDeltaTime = 0.02;
  double timeScale = 1;
  double maximumDeltaTime = 1.0 / 3.0;
  std::int64_t frameCount = 0;
  int targetFrameRate = -1;
  int fixedStepsThisFrame = 0;

  // Advances one frame of `unscaledDt` real seconds.
  void Advance(double unscaledDt);
};

// Reads the current runtime's time.
struct Time {
  static float time();
  static float deltaTime();
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float realtimeSinceStartup();
  static float fixedTime();
  static float fixedDeltaTime();
  static float timeScale();
  static void setTimeScale(float s);
  static std::int64_t frameCount();
  static int targetFrameRate();
  static void setTargetFrameRate(int fps);
  static double timeExact();
};

}  // namespace engine
