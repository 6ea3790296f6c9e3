// Device and application: the kept device id, settings in place of hardware, the URL opener and
// the quit request.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

// Reads device and application facts through static calls that answer from the current runtime's
// settings and data folder. The fixture supplies both, so a test can change a setting or inspect
// the id file and then ask again. An id comes from a setting if one is present, else from the
// stored file, else it is newly made and written. LogCapture is put in place before the calls
// whose messages are checked.
class DeviceTest : public testsupport::RuntimeTest {};

// Accepts exactly 32 hex digits in either case. The cast matters because isxdigit is undefined for
// negative char values.
bool LooksLikeId(const std::string& id) {
  if (id.size() != 32) return false;
  for (char c : id)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

TEST_F(DeviceTest, TheDeviceIdIsMadeOnceAndKeptInTheDataFolder) {
  const std::string id = SystemInfo::deviceUniqueIdentifier();
  EXPECT_TRUE(LooksLikeId(id)) << id;
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
  // With value_or a missing file shows up as a plain mismatch with the id instead of a bad
  // dereference.
  EXPECT_EQ(Storage::ReadText(dataDir() / "device.id").value_or(""), id);
  {
    // The next start on the same data folder reads the same id.
    RuntimeOptions opts;
    opts.dataDir = dataDir();
    // This runtime is the current one until the block ends, so the static call below reads through
    // it.
    Runtime next(opts);
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
  }
  rt().SetSetting(device_settings::DeviceId, "forced");
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "forced");
}

TEST_F(DeviceTest, ADamagedIdFileIsReplacedWithANewId) {
  ASSERT_TRUE(Storage::WriteText(dataDir() / "device.id", "not an id\n"));
  LogCapture log;
  log.Silence();
  const std::string id = SystemInfo::deviceUniqueIdentifier();
  EXPECT_TRUE(LooksLikeId(id));
  EXPECT_TRUE(log.Contains("damaged", LogLevel::Error));
  // The replacement has to reach the file too, or the next start would find the damage again and
  // make yet another id.
  EXPECT_EQ(Storage::ReadText(dataDir() / "device.id").value_or(""), id);
}

TEST_F(DeviceTest, HardwareAndApplicationAnswersComeFromSettingsWithFixedDefaults) {
  EXPECT_EQ(SystemInfo::deviceModel(), "Headless");
  EXPECT_EQ(SystemInfo::processorCount(), 4);
  EXPECT_EQ(SystemInfo::processorType(), "Headless CPU");
  EXPECT_EQ(SystemInfo::systemMemorySize(), 2048);
  EXPECT_EQ(SystemInfo::graphicsMemorySize(), 512);
  EXPECT_EQ(Application::identifier(), "com.endless.runner");
  EXPECT_EQ(Application::platform(), RuntimePlatform::Other);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(Application::persistentDataPath(), dataDir().string());

  // Settings are texts turned into numbers or enum values when asked for. A change after the first
  // read must show at once, so the answers cannot be cached.
  rt().SetSetting(device_settings::ProcessorCount, "2");
  rt().SetSetting(device_settings::ProcessorType, "ARMv7 Processor rev 7 (v7l)");
  rt().SetSetting(device_settings::Platform, "android");
  rt().SetSetting(device_settings::Reachability, "none");
  rt().SetSetting(device_settings::ApplicationId, "com.example.test");
  EXPECT_EQ(SystemInfo::processorCount(), 2);
  EXPECT_EQ(SystemInfo::processorType(), "ARMv7 Processor rev 7 (v7l)");
  EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
  EXPECT_EQ(Application::identifier(), "com.example.test");
  rt().SetSetting(device_settings::Platform, "iphone");
  rt().SetSetting(device_settings::Reachability, "carrier");
  EXPECT_EQ(Application::platform(), RuntimePlatform::iPhone);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);

  LogCapture log;
  log.Silence();
  rt().SetSetting(device_settings::SystemMemory, "lots");
  // A text that is not a number falls back to the default of 2048, and the warning names the
  // setting.
  EXPECT_EQ(SystemInfo::systemMemorySize(), 2048);
  EXPECT_TRUE(log.Contains("systemMemory", LogLevel::Warning));
}

TEST_F(DeviceTest, OpenUrlOnlyLogsAndQuitIsARequestForTheDriver) {
  LogCapture log;
  log.Silence();
  Application::OpenURL("market://details?id=com.endless.runner");
  EXPECT_TRUE(log.Contains("market://details?id=com.endless.runner", LogLevel::Info));
  EXPECT_EQ(Application::openedUrls(), (std::vector<std::string>{"market://details?id=com.endless.runner"}));
  EXPECT_FALSE(Application::quitRequested());
  Application::Quit();
  EXPECT_TRUE(Application::quitRequested());
  // Quit raises a flag and leaves the runtime running, so the code driving the frames decides when
  // to stop.
  EXPECT_FALSE(rt().quitting());
}

}  // namespace
