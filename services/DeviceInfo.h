// Platform services: device classification, made once per process from the platform's device
// information, so that effects and images can be scaled down on weak hardware.
#pragma once

#include <string>
#include <string_view>

class DeviceInfo {
 public:
  enum class PerformanceLevel : int { Low = 0, Medium = 1, High = 2 };
  enum class FormFactor : int {
    iPhone = 0,
    iPad = 1,
    small = 2,
    medium = 3,
    large = 4,
    iPhone5 = 5,
    iPhone6 = 6,
    iPhone6Plus = 7,
  };

  // The classification, made on first use (and again for each new runtime, whose device it is).
  static DeviceInfo& Instance();

  // Whether the screen's diagonal is at least 6 inches (counted in pixels when the density is not
  // known, which makes every screen a tablet).
  static bool isTablet();
  // The weak-device test: few processors, an old processor revision or little memory.
  static bool isDeviceLowPerformance();
  // The test on given answers; the processor type is read as "... rev N ...".
  static bool isDeviceLowPerformance(int processorCount, std::string_view processorType, int systemMemoryMB,
                                     int graphicsMemoryMB);

  PerformanceLevel performanceLevel = PerformanceLevel::High;  // High or Low; Medium is never given
  std::string deviceModel;
  float dpi = 300;
  FormFactor formFactor = FormFactor::small;
  bool isHighres = false;
  bool tablet = false;  // what isTablet said at construction; nothing reads it

 private:
  DeviceInfo();
};
