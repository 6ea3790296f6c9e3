// Platform layer: log output to the terminal and to the active captures.
#include "engine/Log.h"

#include <cstdio>

#include "engine/SceneObject.h"

namespace engine {
namespace {
// Sends every message through Log::Write, which appends it to each live capture and then may print
// it to stderr. Live captures form a linked list headed by g_capture: a LogCapture's constructor
// puts it in front and its destructor takes it off again. The list and the print level are shared
// by the whole process and have no lock.
LogCapture* g_capture = nullptr;
LogLevel g_printLevel = LogLevel::Info;

const char* LevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::Info(std::string_view m, const SceneObject* c) { Write(LogLevel::Info, m, c); }
void Log::Warning(std::string_view m, const SceneObject* c) { Write(LogLevel::Warning, m, c); }
void Log::Error(std::string_view m, const SceneObject* c) { Write(LogLevel::Error, m, c); }
void Log::SetPrintLevel(LogLevel level) { g_printLevel = level; }
LogLevel Log::PrintLevel() { return g_printLevel; }

void Log::Write(LogLevel level, std::string_view message, const SceneObject* context) {
  // Entries hold copies of the name and text, so they stay readable after the context object is
  // gone.
  std::string ctx = context ? context->name() : std::string();
  bool silent = false;
  for (LogCapture* c = g_capture; c; c = c->previous_) {
    c->entries_.push_back({level, std::string(message), ctx});
    // One silent capture at any depth stops the printing, yet the loop goes on so outer captures
    // still get the entry.
    silent = silent || c->silent_;
  }
  // Relies on LogLevel running from Info up to Error.
  if (silent || level < g_printLevel) return;
  if (ctx.empty())
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
  else
    std::fprintf(stderr, "[%s] %.*s (%s)\n", LevelName(level), static_cast<int>(message.size()), message.data(),
                 ctx.c_str());
}

LogCapture::LogCapture() : previous_(g_capture) { g_capture = this; }
LogCapture::~LogCapture() {
  // Captures end in reverse order of their start.
  g_capture = previous_;
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
  for (const auto& e : entries_)
    if (e.level == level && e.message.find(text) != std::string::npos) return true;
  return false;
}
bool LogCapture::Contains(std::string_view text) const {
  for (const auto& e : entries_)
    if (e.message.find(text) != std::string::npos) return true;
  return false;
}
int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (const auto& e : entries_) n += e.level == level ? 1 : 0;
  return n;
}

}  // namespace engine
