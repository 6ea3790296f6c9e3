// Test support: the text of a script the game ships in app/scripts/.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

inline std::string ScriptFileText(const std::string& name) {
  std::ifstream file(std::string(RUNNER_RESOURCES_DIR) + "/../app/scripts/" + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace testsupport
