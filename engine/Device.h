// Platform layer: what the game may ask about the device and the application: identifiers,
// hardware, platform kind, network reachability, the data folder, the store-page opener, quit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Runtime.h"

namespace engine {

enum class RuntimePlatform { Android, iPhone, Other };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Runtime settings that stand in for the device; each is read when asked, so a test can change
// it at any time.
namespace device_settings {
inline const std::string ApplicationId = "applicationId";    // default "com.endless.runner"
inline const std::string Platform = "platform";               // "android", "iphone", else Other
inline const std::string Reachability = "reachability";       // "none", "carrier", "wifi" (default)
inline const std::string DeviceId = "deviceId";               // replaces the stored id
inline const std::string DeviceModel = "deviceModel";         // default "Headless"
inline const std::string ProcessorCount = "processorCount";   // default 4
inline const std::string ProcessorType = "processorType";     // default "Headless CPU"
inline const std::string SystemMemory = "systemMemory";       // MB, default 2048
inline const std::string GraphicsMemory = "graphicsMemory";   // MB, default 512
}  // namespace device_settings

// Headless there is no device, so the hardware answers are fixed, plausible phone values that
// the settings above replace (deterministic on every machine).
struct SystemInfo {
  static constexpr std::string_view DeviceIdFile = "device.id";

  // 32 hexadecimal digits, made once per data folder and kept in "device.id" there (a damaged
  // file is logged and replaced by a new id).
  static std::string deviceUniqueIdentifier();
  static std::string deviceModel();
  static int processorCount();
  static std::string processorType();
  // Megabytes.
  static int systemMemorySize();
  static int graphicsMemorySize();
};

struct Application {
  static std::string identifier();
  static RuntimePlatform platform();
  static NetworkReachability internetReachability();
  // The data folder (Storage::DataPath) as text.
  static std::string persistentDataPath();
  // Headless: logs the URL and keeps it in openedUrls().
  static void OpenURL(std::string_view url);
  static const std::vector<std::string>& openedUrls();
  // Asks the driver to end the game; the driver gives the quit notices (Runtime::Quit) and
  // stops stepping.
  static void Quit();
  static bool quitRequested();
};

// The device state of one runtime.
class DeviceSystem : public Module {
 public:
  // The id of this data folder, loaded or made on first use.
  const std::string& StoredDeviceId();

  std::vector<std::string> openedUrls;
  bool quitRequested = false;

 private:
  std::string deviceId_;
};

}  // namespace engine
