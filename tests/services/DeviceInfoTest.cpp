// Platform services tests: the device classification from the device stand-in's answers (model,
// processors, memory, screen), and that the device id stays out of the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Storage.h"
#include "services/DeviceInfo.h"
#include "support/RuntimeFixture.h"

namespace {

namespace settings = engine::device_settings;
using Level = DeviceInfo::PerformanceLevel;

class DeviceInfoTest : public testsupport::RuntimeTest {
 protected:
  void Device(int processors, const std::string& type, int memory, int graphics) {
    rt().SetSetting(settings::ProcessorCount, std::to_string(processors));
    rt().SetSetting(settings::ProcessorType, type);
    rt().SetSetting(settings::SystemMemory, std::to_string(memory));
    rt().SetSetting(settings::GraphicsMemory, std::to_string(graphics));
  }
};

TEST(DeviceInfoClassTest, TheWeakDeviceTable) {
  struct Row {
    int processors;
    std::string type;
    int memory, graphics;
    bool low;
  };
  const std::vector<Row> rows = {
      {4, "", 128, 16, false},  // four processors: strong, whatever the memory
      {8, "ARMv7 Processor rev 1 (v7l)", 256, 64, false},
      {2, "ARM rev 7 ", 1024, 256, false},
      {2, "ARM rev 5 ", 1024, 256, true},
      {2, "ARM rev 6", 1024, 256, false},  // nothing after the number
      {2, "ARMv7 Processor rev 10 (v7l)", 1024, 256, false},
      {2, "Qualcomm Snapdragon", 4096, 1024, true},  // no revision
      {1, "ARM rev 7 ", 1024, 256, true},            // one processor
      {3, "ARM rev 7 ", 511, 256, true},             // memory just short
      {3, "ARM rev 7 ", 512, 249, true},             // graphics memory just short
      {3, "ARM rev 7 ", 512, 250, false},            // both just enough
      {2, "ARM rev x7 ", 1024, 256, true},           // no number after "rev"
      {2, "ARM rev", 1024, 256, true},
      {2, "rev 9 rev 1", 1024, 256, false},  // the first "rev" counts
  };
  for (const Row& row : rows)
    EXPECT_EQ(DeviceInfo::isDeviceLowPerformance(row.processors, row.type, row.memory, row.graphics), row.low)
        << row.processors << " \"" << row.type << "\" " << row.memory << "/" << row.graphics;
}

TEST_F(DeviceInfoTest, TheClassificationReadsTheDeviceOnceAndGivesOnlyHighOrLow) {
  rt().SetSetting(settings::DeviceModel, "Pixel Stand-in");
  Device(2, "ARMv7 Processor rev 5 (v7l)", 1024, 256);
  DeviceInfo& device = DeviceInfo::Instance();
  EXPECT_EQ(device.performanceLevel, Level::Low);
  EXPECT_EQ(device.deviceModel, "Pixel Stand-in");
  EXPECT_EQ(device.formFactor, DeviceInfo::FormFactor::small);
  EXPECT_FALSE(device.isHighres);
  EXPECT_FLOAT_EQ(device.dpi, engine::Screen::DefaultDpi);

  Device(8, "", 4096, 2048);
  EXPECT_EQ(&DeviceInfo::Instance(), &device);
  EXPECT_EQ(DeviceInfo::Instance().performanceLevel, Level::Low);  // classified once
}

TEST_F(DeviceInfoTest, TheHeadlessDefaultsAreAStrongDevice) {
  EXPECT_EQ(DeviceInfo::Instance().performanceLevel, Level::High);
  EXPECT_EQ(DeviceInfo::Instance().deviceModel, "Headless");
}

TEST_F(DeviceInfoTest, AnUnknownDensityCountsAs300AndTheScreenInPixels) {
  engine::Screen::setDpi(0);
  EXPECT_FLOAT_EQ(DeviceInfo::Instance().dpi, 300);
  EXPECT_TRUE(DeviceInfo::isTablet());  // 720 x 1280 "inches"

  engine::Screen::setDpi(320);  // a phone: 4.6 inches
  EXPECT_FALSE(DeviceInfo::isTablet());
  engine::Screen::SetResolution(1600, 2560, true);  // 9.4 inches
  EXPECT_TRUE(DeviceInfo::isTablet());
}

TEST_F(DeviceInfoTest, TheDeviceIdNeverReachesTheLog) {
  engine::LogCapture log;
  log.Silence();
  Device(2, "rev 5", 1024, 256);
  rt().SetSetting(settings::ProcessorCount, "two");  // a bad setting is logged, by its own text
  ASSERT_TRUE(engine::Storage::WriteText(dataDir() / engine::SystemInfo::DeviceIdFile, "0123456789abcdef0123\n"));
  DeviceInfo::Instance();
  const std::string id = engine::SystemInfo::deviceUniqueIdentifier();
  ASSERT_EQ(id.size(), 32u);
  for (const engine::LogEntry& entry : log.Entries()) EXPECT_EQ(entry.message.find(id), std::string::npos);
  EXPECT_TRUE(log.Contains("two", engine::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("damaged", engine::LogLevel::Error));  // a new id was made, and not shown
}

}  // namespace
