// Platform layer: info, warning and error messages, with a capture that tests use to read them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
  std::string context;  // the context object's name, or empty
};

class Log {
 public:
  static void Info(std::string_view message, const SceneObject* context = nullptr);
  static void Warning(std::string_view message, const SceneObject* context = nullptr);
  static void Error(std::string_view message, const SceneObject* context = nullptr);
  static void Write(LogLevel level, std::string_view message, const SceneObject* context = nullptr);

  // Messages below this level are not printed (they still reach captures).
  static void SetPrintLevel(LogLevel level);
  static LogLevel PrintLevel();
};

// While alive, every message is also appended here; captures nest.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  bool Contains(std::string_view text, LogLevel level) const;
  bool Contains(std::string_view text) const;
  int Count(LogLevel level) const;
  void Clear() { entries_.clear(); }
  // Stop printing captured messages to the terminal (default: printing continues).
  void Silence(bool silent = true) { silent_ = silent; }

 private:
  friend class Log;
  std::vector<LogEntry> entries_;
  LogCapture* previous_ = nullptr;
  bool silent_ = false;
};

}  // namespace engine
