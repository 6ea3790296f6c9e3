// Platform layer: device and application information, headless: settings in place of hardware,
// a device id kept in the data folder, and a URL opener that only logs.
#include "engine/Device.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <random>

#include "engine/Log.h"
#include "engine/Storage.h"

namespace engine {
namespace {

// Answers what the game asks about device and application from the current runtime's settings,
// looked up again on each call with a fallback for missing or unusable values. What has to last
// between calls (the device id, the opened URLs, the quit request) sits in that runtime's
// DeviceSystem module. An id comes from the setting first, then from memory, then from the id
// file, and is made only when these give none.
DeviceSystem& Devices() { return Runtime::Current().Get<DeviceSystem>(); }

std::string SettingOr(const std::string& key, const char* fallback) { return Runtime::Current().Setting(key, fallback); }

// The whole text must be one int: "8" gives 8, while "8x", "+8" and a number too large for int are
// logged and give the fallback. An empty setting counts as unset and logs nothing.
int IntSetting(const std::string& key, int fallback) {
  const std::string text = Runtime::Current().Setting(key);
  if (text.empty()) return fallback;
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) {
    Log::Warning("The setting \"" + key + "\" is not a whole number: \"" + text + "\"");
    return fallback;
  }
  return value;
}

// Accepts capital hexadecimal digits too, though NewDeviceId writes small ones; an accepted id
// keeps its spelling.
bool IsDeviceId(std::string_view text) {
  if (text.size() != 32) return false;
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string NewDeviceId() {
  // Unique per installation, not reproducible: a seeded game must not give every device one id.
  std::random_device entropy;
  // The standard lets random_device be deterministic, so the clock count is mixed in as well.
  std::seed_seq seed{entropy(), entropy(), entropy(), entropy(),
                     static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())};
  std::mt19937_64 gen(seed);
  static constexpr char digits[] = "0123456789abcdef";
  std::string id(32, '0');
  // Each 64-bit draw fills 16 digits, lowest four bits first, so two draws make the 32 digits.
  for (std::size_t i = 0; i < id.size(); i += 16) {
    std::uint64_t v = gen();
    for (std::size_t k = 0; k < 16; ++k, v >>= 4) id[i + k] = digits[v & 0xF];
  }
  return id;
}

}  // namespace

// An empty deviceId_ means not loaded yet. After the first call the file is not read again by this
// module.
const std::string& DeviceSystem::StoredDeviceId() {
  if (!deviceId_.empty()) return deviceId_;
  const auto file = Storage::PathOf(SystemInfo::DeviceIdFile);
  if (Storage::Exists(file)) {
    // A failed read becomes empty text, which fails the check below and leads to a new id.
    // Trailing white space is trimmed, so a final line break does no harm.
    std::string text = Storage::ReadText(file).value_or("");
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    if (IsDeviceId(text)) {
      deviceId_ = text;
      return deviceId_;
    }
    Log::Error("The device id file \"" + file.string() + "\" is damaged; a new id replaces it");
  }
  deviceId_ = NewDeviceId();
  // The id is already in memory here, so a failed write still leaves one stable id for this
  // runtime.
  if (!Storage::WriteAtomic(file, std::span(reinterpret_cast<const std::uint8_t*>(deviceId_.data()), deviceId_.size())))
    Log::Warning("The device id could not be kept; the next start makes another");
  return deviceId_;
}

// A forced id is returned as it stands: its form is not checked, and the id file is neither read
// nor written.
std::string SystemInfo::deviceUniqueIdentifier() {
  std::string forced = Runtime::Current().Setting(device_settings::DeviceId);
  return forced.empty() ? Devices().StoredDeviceId() : forced;
}
std::string SystemInfo::deviceModel() { return SettingOr(device_settings::DeviceModel, "Headless"); }
int SystemInfo::processorCount() { return IntSetting(device_settings::ProcessorCount, 4); }
std::string SystemInfo::processorType() { return SettingOr(device_settings::ProcessorType, "Headless CPU"); }
int SystemInfo::systemMemorySize() { return IntSetting(device_settings::SystemMemory, 2048); }
int SystemInfo::graphicsMemorySize() { return IntSetting(device_settings::GraphicsMemory, 512); }

std::string Application::identifier() { return SettingOr(device_settings::ApplicationId, "com.endless.runner"); }

// Only these exact spellings match; "ANDROID", for one, gives Other.
RuntimePlatform Application::platform() {
  const std::string p = Runtime::Current().Setting(device_settings::Platform);
  if (p == "android" || p == "Android") return RuntimePlatform::Android;
  if (p == "iphone" || p == "iPhone") return RuntimePlatform::iPhone;
  return RuntimePlatform::Other;
}

NetworkReachability Application::internetReachability() {
  const std::string r = Runtime::Current().Setting(device_settings::Reachability);
  // A headless machine counts as on line: whether a request then reaches anything is the
  // configured addresses' business.
  if (r == "none") return NetworkReachability::NotReachable;
  if (r == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
  return NetworkReachability::ReachableViaLocalAreaNetwork;
}

std::string Application::persistentDataPath() { return Storage::DataPath().string(); }

void Application::OpenURL(std::string_view url) {
  Log::Info("Application::OpenURL " + std::string(url) + " (headless: not opened)");
  Devices().openedUrls.emplace_back(url);
}

const std::vector<std::string>& Application::openedUrls() { return Devices().openedUrls; }

// Only records the request and returns, so the caller's code runs on.
void Application::Quit() {
  Log::Info("Application::Quit requested");
  Devices().quitRequested = true;
}

bool Application::quitRequested() { return Devices().quitRequested; }

}  // namespace engine
