// Test support: the saved profile of a data folder as `runner --dump-profile` prints it, read by
// the runner executable itself: what the next launch of the game would load.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/Json.h"
#include "support/RunRunner.h"

namespace testsupport {

// A dump that fails or does not parse fails the test and reads as null.
inline engine::Json SavedProfile(const std::filesystem::path& dataDir) {
  const RunResult run = RunRunner("--dump-profile --data-dir " + dataDir.string(), false);
  EXPECT_EQ(run.status, 0);
  const std::optional<engine::Json> json = engine::ParseJson(run.out);
  EXPECT_TRUE(json) << run.out;
  return json ? *json : engine::Json();
}

}  // namespace testsupport
