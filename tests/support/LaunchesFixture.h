// Test support: launches of the real game one after another on one data folder, as a player's
// sessions on one phone: a first launch sets the profile up and its quit saves it; each later
// launch plays a script from the main menu.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/Driver.h"
#include "app/Script.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "profile/GameDataInfo.h"
#include "support/RuntimeFixture.h"

namespace testsupport {

class LaunchesTest : public ::testing::Test {
 protected:
  static constexpr double kLaunchFrame = 1.0 / 60.0;

  void SetUp() override {
    logs.Silence();
    folder = MakeTempDir("launches");
    options.dataDir = folder;
  }
  void TearDown() override {
    session.reset();
    runtime.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  template <class F>
  static bool StepUntil(DriverSession& s, F cond, int frames) {
    for (int i = 0; i < frames && !cond(); ++i)
      if (!s.Step()) break;
    return cond();
  }
  template <class F>
  bool StepUntil(F cond, int frames) {
    return StepUntil(*session, cond, frames);
  }

  // A first launch to the main menu; `prepare` sets its profile up, and its quit saves it.
  void SaveAProfile(const std::function<void(GameDataInfo&)>& prepare) {
    engine::Runtime first(options);
    DriverSession boot(first, kLaunchFrame);
    ASSERT_TRUE(boot.Boot()) << boot.failure();
    ASSERT_TRUE(StepUntil(boot, [&] { return boot.menuShown(); }, 600)) << boot.failure();
    prepare(GameDataInfo::Instance());
    first.Quit();
  }

  // The next launch, booted and played to the main menu under `scriptText`; `beforeBoot` runs on
  // the new runtime before it boots, and `screenLog` gets the session's screen changes. The last
  // launch goes first (its session before its runtime), as a phone ends one game before the next.
  void Launch(const std::string& scriptText, const std::function<void()>& beforeBoot = {},
              std::FILE* screenLog = nullptr) {
    session.reset();
    runtime.reset();
    runtime = std::make_unique<engine::Runtime>(options);
    if (beforeBoot) beforeBoot();
    std::string error;
    const std::optional<Script> script = ParseScript(scriptText, kLaunchFrame, error);
    ASSERT_TRUE(script) << error;
    session = std::make_unique<DriverSession>(*runtime, kLaunchFrame, *script);
    if (screenLog) session->SetScreenLog(screenLog);
    ASSERT_TRUE(session->Boot()) << session->failure();
    ASSERT_TRUE(StepUntil([this] { return session->menuShown(); }, 600)) << session->failure();
  }

  engine::LogCapture logs;
  std::filesystem::path folder;
  engine::RuntimeOptions options;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<DriverSession> session;
};

}  // namespace testsupport
