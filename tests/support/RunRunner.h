// Test support: runs the runner executable as a player would start it and keeps what it printed.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace testsupport {

struct RunResult {
  int status = -1;
  std::string out;
};

// Runs a shell command line and keeps what it printed.
inline RunResult RunCommand(const std::string& command) {
  RunResult run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// `arguments` go to the runner as given; its error stream joins the output unless left out.
inline RunResult RunRunner(const std::string& arguments, bool withErrors = true) {
  // Headless whatever display the tests run under.
  return RunCommand(std::string(RUNNER_EXE) + " --headless " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null"));
}

}  // namespace testsupport
