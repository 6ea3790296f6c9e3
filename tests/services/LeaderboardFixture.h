// Platform services tests: a runtime whose leaderboard client points at a loopback server, with
// frames that wait briefly for the network so a reply arrives within a few of them.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Web.h"
#include "services/OxaCloud.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeFixture.h"

namespace servicestest {

// What a listener heard: one entry per call, nothing for a failed request.
struct Heard {
  std::vector<std::optional<std::string>> replies;
  OxaCloud::Listener Listener() {
    return [this](const OxaCloud::Reply& reply) { replies.push_back(reply); };
  }
  std::size_t count() const { return replies.size(); }
};

class LeaderboardTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
    rt().SetSetting(std::string(OxaCloud::UrlSetting), server.url());
    rt().SetSetting(std::string(OxaCloud::AppIdSetting), "app-7");
    rt().SetSetting(engine::device_settings::DeviceId, kDeviceId);
  }

  // One frame after waiting up to 5 ms for network activity.
  void Frame() {
    rt().Get<engine::WebSystem>().WaitForActivity(5);
    Step();
  }
  template <class F>
  bool Pump(F done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && !done(); ++i) Frame();
    return done();
  }
  // Frames until no transfer runs (the replies that will come have come).
  bool Settle(int maxFrames = 2000) {
    return Pump([&] { return rt().Get<engine::WebSystem>().RunningCount() == 0; }, maxFrames);
  }
  void Offline() { rt().SetSetting(engine::device_settings::Reachability, "none"); }

  static constexpr const char* kDeviceId = "0123456789abcdef0123456789abcdef";
  testsupport::LoopbackServer server;
  engine::LogCapture logs;
};

}  // namespace servicestest
