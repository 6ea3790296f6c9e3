// Profile, tables and progression: loading and authoring the achievements, and finding one
// by its kind.
#include "profile/Achievements.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "profile/DesignTable.h"

namespace {
// Loads the achievement table from the resources into one static array shared by all callers,
// finds an achievement's position by its kind, and writes the table back for authoring. LoadFile
// fills a separate vector first and replaces the array only at the end, so a missing, unparsable
// or empty file leaves the current row as it was. A lookup sees only what the last load or Init
// put there; on an empty array it finds nothing.
constexpr std::string_view kPath = "Text/Task/Achievements";
}  // namespace

Achievements& Achievements::Instance() {
  static Achievements instance;
  return instance;
}

bool Achievements::LoadFile() {
  const std::optional<std::string> text = engine::Resources::LoadText(kPath);
  if (!text) {
    engine::Log::Error("The file is not exist.");
    return false;
  }
  const std::optional<engine::Json> json = DesignTable::Parse(*text);
  if (!json || !json->is_array() || json->empty()) {
    engine::Log::Error("Error, the file is empty.");
    return false;
  }
  std::vector<Task> tasks;
  tasks.reserve(json->size());
  for (std::size_t i = 0; i < json->size(); ++i) {
    Task task;
    std::string error;
    // Progress and collected rewards are kept by position: an achievement left out would hand
    // its neighbours' progress on, so the row ends at the first damaged one.
    if (!DesignTable::ApplyText((*json)[i], task, error)) {
      // The index counts from 0: damage at entry 3 keeps entries 0 to 2 and drops entry 3 and the
      // rest.
      engine::Log::Error(std::string(kPath) + ": achievement " + std::to_string(i) +
                         " and those after it dropped: " + error);
      break;
    }
    tasks.push_back(std::move(task));
  }
  DesignTable::ClearWithRuntime([] { achievementArray.clear(); });
  // If the very first entry was damaged, the new row is empty: it still replaces the old one, and
  // the function returns false.
  achievementArray = std::move(tasks);
  // A short table is reported but accepted: 15 entries log this error and the load still returns
  // true.
  if (achievementArray.size() < static_cast<std::size_t>(NUMBER_OF_ACHIEVEMENTS)) {
    engine::Log::Error("The table " + std::string(kPath) + " holds " + std::to_string(achievementArray.size()) +
                       " achievements of the " + std::to_string(NUMBER_OF_ACHIEVEMENTS) + " the task engine counts.");
  }
  return !achievementArray.empty();
}

int Achievements::getAchievementIndexInArray(TaskType type) const {
  // The smaller of the two sizes bounds the search: of 25 loaded entries the last 5 are not
  // searched, and with 12 the loop stops at the end of the array.
  const int counted = std::min(static_cast<int>(achievementArray.size()), NUMBER_OF_ACHIEVEMENTS);
  for (int i = 0; i < counted; ++i) {
    if (achievementArray[static_cast<std::size_t>(i)].type == type) return i;
  }
  return -1;
}

void Achievements::Init() {
  // This replaces the loaded row in memory as well as the written table.
  achievementArray.assign(NUMBER_OF_ACHIEVEMENTS, Task{});
  SaveFile();
}

bool Achievements::SaveFile() {
  engine::Json tasks = engine::Json::array();
  for (const Task& task : achievementArray) tasks.push_back(task.ToJson());
  return DesignTable::Write(std::string(kPath) + ".json", tasks);
}
