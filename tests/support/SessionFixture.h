// Test support: a runner session on the real game scene, booted from a script's text, with the
// log captured and silenced.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/Driver.h"
#include "app/Script.h"
#include "engine/Log.h"
#include "support/RuntimeFixture.h"

namespace testsupport {

class SessionTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
  }

  // A script that does not parse or a boot that fails fails the test.
  void Boot(const std::string& scriptText, DriverSession::ContentRegistrar registrar = {},
            std::FILE* screenLog = nullptr) {
    std::string error;
    std::optional<Script> script = ParseScript(scriptText, kFrame, error);
    ASSERT_TRUE(script) << error;
    session = std::make_unique<DriverSession>(rt(), kFrame, *script, nullptr, std::move(registrar));
    if (screenLog) session->SetScreenLog(screenLog);
    ASSERT_TRUE(session->Boot()) << session->failure();
  }

  // Plays until `cond` holds, the session ends or `maxFrames` pass; true when it held.
  template <class F>
  bool StepUntil(F cond, int maxFrames) {
    for (int i = 0; i < maxFrames && !cond(); ++i)
      if (!session->Step()) break;
    return cond();
  }

  std::string FirstError() const {
    for (const engine::LogEntry& e : logs.Entries())
      if (e.level == engine::LogLevel::Error) return e.message;
    return {};
  }

  engine::LogCapture logs;
  std::unique_ptr<DriverSession> session;
};

}  // namespace testsupport
