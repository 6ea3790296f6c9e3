// Test support: a fresh runtime per test with a fixed frame time, a seed and a temporary data folder.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/Runtime.h"

namespace testsupport {

inline std::filesystem::path MakeTempDir(const std::string& tag = "t") {
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("runner-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

class RuntimeTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    dataDir_ = MakeTempDir("data");
    engine::RuntimeOptions opts;
    opts.seed = 1234;
    opts.dataDir = dataDir_;
    runtime_ = std::make_unique<engine::Runtime>(opts);
  }
  void TearDown() override {
    runtime_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }

  engine::Runtime& rt() { return *runtime_; }
  void Step(int frames = 1, double dt = kFrame) { runtime_->StepFrames(frames, dt); }
  // Steps until `cond` holds or `maxFrames` pass; true when it held.
  template <class F>
  bool StepUntil(F cond, int maxFrames = 6000, double dt = kFrame) {
    for (int i = 0; i < maxFrames; ++i) {
      if (cond()) return true;
      runtime_->Step(dt);
    }
    return cond();
  }
  const std::filesystem::path& dataDir() const { return dataDir_; }

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace testsupport
