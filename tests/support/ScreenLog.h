// Test support: the runner's screen log ("   12.30 s  screen FrontUI") kept in memory, and what
// a log's text shows.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace testsupport {

class ScreenLog {
 public:
  ScreenLog() : file_(::open_memstream(&buffer_, &size_)) {}
  ~ScreenLog() {
    std::fclose(file_);
    std::free(buffer_);
  }
  ScreenLog(const ScreenLog&) = delete;
  ScreenLog& operator=(const ScreenLog&) = delete;

  std::FILE* file() const { return file_; }
  std::string Text() const {
    std::fflush(file_);
    return std::string(buffer_, size_);
  }
  // The names of the lines ("screen FrontUI"), without their times.
  std::vector<std::string> Changes() const {
    std::vector<std::string> out;
    const std::string text = Text();
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find('\n', at);
      const std::string line = text.substr(at, end - at);
      at = end == std::string::npos ? text.size() : end + 1;
      const std::size_t seconds = line.find(" s  ");
      EXPECT_EQ(seconds, 8u) << line;  // the time, right-aligned in eight characters
      out.push_back(seconds == std::string::npos ? line : line.substr(seconds + 4));
    }
    return out;
  }

 private:
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};

// The screen or popup `name` showed at some time of a screen log's text.
inline bool Shown(const std::string& name, const std::string& screenLog) {
  return screenLog.find("screen " + name + "\n") != std::string::npos ||
         screenLog.find("popup " + name + "\n") != std::string::npos;
}

// Shown, or asked for and named in the log as having no template yet.
inline bool Asked(const std::string& name, const std::string& screenLog, const engine::LogCapture& logs) {
  return Shown(name, screenLog) || logs.Contains("\"" + name + "\" has no template");
}

}  // namespace testsupport
