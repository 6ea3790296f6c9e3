// Platform services: the device classification and its weak-device test.
#include "services/DeviceInfo.h"

#include <cmath>
#include <memory>

#include "core/RuntimeReset.h"
#include "engine/Device.h"
#include "engine/Screen.h"
#include "engine/Text.h"

namespace {

// Classifies the device on the first use of Instance and keeps the answers in one object. The
// constructor sets defaults, then takes the tablet flag from isTablet and lowers the performance
// level if isDeviceLowPerformance says so. Both tests are static and ask the platform on each
// call, so they need no instance. The reset hook drops the object, and the next Instance call
// classifies again.
std::unique_ptr<DeviceInfo> instance;
bool instanceReset = false;

// A density the platform does not know is taken as a typical phone's.
constexpr float kFallbackDpi = 300;
constexpr double kTabletInches = 6;

}  // namespace

DeviceInfo& DeviceInfo::Instance() {
  if (!instance) {
    instance.reset(new DeviceInfo());
    RuntimeReset::Once(instanceReset, [] { instance.reset(); });
  }
  return *instance;
}

DeviceInfo::DeviceInfo() {
  performanceLevel = PerformanceLevel::High;
  deviceModel = engine::SystemInfo::deviceModel();
  formFactor = FormFactor::small;
  isHighres = false;
  const float platformDpi = engine::Screen::dpi();
  dpi = platformDpi > 0 ? platformDpi : kFallbackDpi;
  tablet = isTablet();
  if (isDeviceLowPerformance()) performanceLevel = PerformanceLevel::Low;
}

bool DeviceInfo::isTablet() {
  const float density = engine::Screen::dpi();
  double width = engine::Screen::width();
  double height = engine::Screen::height();
  // Also guards the division against a density of 0. At 400 dpi, 1080 by 1920 pixels become 2.7 by
  // 4.8 inches, a diagonal of about 5.5 and so no tablet.
  if (density > 0) {
    width /= density;
    height /= density;
  }
  const double diagonal = std::sqrt(width * width + height * height);
  return diagonal >= kTabletInches;
}

bool DeviceInfo::isDeviceLowPerformance() {
  return isDeviceLowPerformance(engine::SystemInfo::processorCount(), engine::SystemInfo::processorType(),
                                engine::SystemInfo::systemMemorySize(), engine::SystemInfo::graphicsMemorySize());
}

bool DeviceInfo::isDeviceLowPerformance(int processorCount, std::string_view processorType, int systemMemoryMB,
                                        int graphicsMemoryMB) {
  // Four or more processors settle the answer; revision and memory count only below that.
  if (processorCount > 3) return false;
  const std::size_t rev = processorType.find("rev");
  if (rev != std::string_view::npos) {
    // Skips the three letters of "rev" and keeps the text up to the next blank: "rev 10 (v7l)"
    // leaves "10".
    std::string revision = engine::Trim(processorType.substr(rev + 3));
    if (const std::size_t blank = revision.find(' '); blank != std::string::npos)
      revision = engine::Trim(std::string_view(revision).substr(0, blank));
    const std::optional<std::int32_t> version = engine::ParseInt32(revision);
    // Two or three processors pass only with revision 6 or higher and enough of both memories. A
    // type without "rev", or with no readable number after it, ends as low performance.
    if (version && processorCount > 1 && *version > 5 && systemMemoryMB >= 512 && graphicsMemoryMB >= 250)
      return false;
  }
  return true;
}
