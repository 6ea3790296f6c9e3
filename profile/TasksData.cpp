// Profile, tables and progression: loading and authoring the task sets and the task
// templates.
#include "profile/TasksData.h"

#include <utility>

#include "engine/Log.h"
#include "profile/DesignTable.h"
#include "profile/EnumText.h"

namespace {

// Turns the JSON task tables into the static tables of TasksData, and writes those tables back
// out. Both set tables share one loader and one writer, while the templates are keyed by task kind
// and have their own pair. A damaged set or template is logged and skipped, so one bad entry does
// not cost the rest. TasksManager copies the set tables when it is constructed, so they must be
// loaded before its first use.
constexpr std::string_view kTaskFolder = "Text/Task/";
constexpr std::string_view kTemplatesPath = "Text/Task/taskTemplates";
constexpr std::string_view kFileNotExist = "The file is not exist.";

// One set of the container: a text holding the record texts of its three tasks.
bool ReadTaskSet(const engine::Json& element, TasksData::TaskSet& set, std::string& error) {
  // The element is itself JSON text, so it is parsed again here; each task inside is a further
  // text that ApplyText reads.
  const std::optional<engine::Json> tasks = DesignTable::ParseNestedText(element, error);
  if (!tasks) return false;
  // More than three tasks pass this check, but only the first three are read.
  if (!tasks->is_array() || tasks->size() < TasksData::TASKS_PER_SET) {
    error = "a set needs an array of three task texts";
    return false;
  }
  set.assign(TasksData::TASKS_PER_SET, Task{});
  for (int k = 0; k < TasksData::TASKS_PER_SET; ++k) {
    if (!DesignTable::ApplyText((*tasks)[k], set[k], error)) {
      error = "task " + std::to_string(k) + ": " + error;
      return false;
    }
  }
  return true;
}

// The callback empties all three tables, whichever loader registered it.
void ClearTaskTablesWithRuntime() {
  DesignTable::ClearWithRuntime([] {
    TasksData::repeatableTasks.clear();
    TasksData::singleuseTasks.clear();
    TasksData::taskTemplates.clear();
  });
}

}  // namespace

void TasksData::LoadFiles() {
  LoadRepeatableTasks();
  LoadStorylineTasks();
  LoadTaskTemplates();
}

bool TasksData::LoadRepeatableTasks() { return LoadDyadicArrayFile(repeatableTasks, "repeatableTasks"); }

bool TasksData::LoadStorylineTasks() { return LoadDyadicArrayFile(singleuseTasks, "storylineTasks"); }

// The table is emptied before the text is read, so a failed load leaves it empty rather than
// holding its earlier sets. Returns true once at least one set was read, even if others were
// skipped.
bool TasksData::LoadDyadicArrayFile(std::vector<TaskSet>& table, std::string_view path) {
  const std::string asset = std::string(kTaskFolder) + std::string(path);
  ClearTaskTablesWithRuntime();
  table.clear();
  const std::optional<std::string> text = DesignTable::LoadText(asset);
  if (!text) {
    engine::Log::Error(kFileNotExist);
    return false;
  }
  const std::optional<engine::Json> json = DesignTable::Parse(*text);
  if (!json || !json->is_array() || json->empty()) {
    engine::Log::Error("The table " + asset + " holds no task sets.");
    return false;
  }
  // A damaged set is left out: the sets are played one after another, so the others still work.
  table.reserve(json->size());
  // Skipped sets leave no gap: with five elements and element 2 damaged, element 3 becomes set 2
  // and the table holds four sets.
  for (std::size_t i = 0; i < json->size(); ++i) {
    TaskSet set;
    std::string error;
    if (!ReadTaskSet((*json)[i], set, error)) {
      engine::Log::Error(asset + ": task set " + std::to_string(i) + " skipped: " + error);
      continue;
    }
    table.push_back(std::move(set));
  }
  if (table.empty()) {
    engine::Log::Error("The table " + asset + " holds no task sets.");
    return false;
  }
  return true;
}

// Builds the map locally and moves it in at the end, so unlike the set loader a failed load leaves
// the present templates untouched.
bool TasksData::LoadTaskTemplates() {
  const std::optional<std::string> text = DesignTable::LoadText(kTemplatesPath);
  if (!text) {
    engine::Log::Error(kFileNotExist);
    return false;
  }
  const std::optional<engine::Json> json = DesignTable::Parse(*text);
  if (!json || !json->is_object() || json->empty()) {
    engine::Log::Error("The table " + std::string(kTemplatesPath) + " holds no task templates.");
    return false;
  }
  std::map<TaskType, TaskTemplate> templates;
  for (const auto& [key, value] : json->items()) {
    // A key that names no kind, or a kind named twice, is dropped without a word.
    const std::optional<TaskType> type = ParseExactName(TaskTypeNames(), key);
    if (!type || templates.count(*type) > 0) continue;
    TaskTemplate taskTemplate;
    std::string error;
    if (!DesignTable::ApplyText(value, taskTemplate, error)) {
      engine::Log::Error(std::string(kTemplatesPath) + ": the template " + key + " skipped: " + error);
      continue;
    }
    templates.emplace(*type, std::move(taskTemplate));
  }
  // Kinds the file lacks, or whose template was skipped, get a default template; try_emplace
  // leaves those already read alone.
  for (int k = 0; k < static_cast<int>(TaskType::None); ++k) templates.try_emplace(static_cast<TaskType>(k));
  ClearTaskTablesWithRuntime();
  taskTemplates = std::move(templates);
  return true;
}

void TasksData::InitRepeatableTask() {
  repeatableTasks.assign(10, TaskSet(TASKS_PER_SET));
  SaveRepeatableTasks();
}

void TasksData::InitStorylineTask() {
  singleuseTasks.assign(10, TaskSet(TASKS_PER_SET));
  SaveStorylineTasks();
}

// The writers add the .json extension to the file name, while the loaders ask for the same asset
// without it.
bool TasksData::SaveRepeatableTasks() { return SaveDyadicArrayFile(repeatableTasks, "repeatableTasks.json"); }

bool TasksData::SaveStorylineTasks() { return SaveDyadicArrayFile(singleuseTasks, "storylineTasks.json"); }

// Mirrors the nesting ReadTaskSet expects: an outer array of strings, each the dumped text of an
// array of task texts.
bool TasksData::SaveDyadicArrayFile(const std::vector<TaskSet>& table, std::string_view fileName) {
  engine::Json sets = engine::Json::array();
  for (const TaskSet& set : table) {
    engine::Json tasks = engine::Json::array();
    for (std::size_t k = 0; k < set.size() && k < static_cast<std::size_t>(TASKS_PER_SET); ++k) {
      tasks.push_back(set[k].ToJson());
    }
    sets.push_back(engine::DumpJson(tasks));
  }
  return DesignTable::Write(std::string(kTaskFolder) + std::string(fileName), sets);
}

void TasksData::InitTaskTemplates() {
  taskTemplates.clear();
  // Stops before None, so the skeleton holds one default entry for each enum value from 0 up to
  // it.
  for (int k = 0; k < static_cast<int>(TaskType::None); ++k) taskTemplates.try_emplace(static_cast<TaskType>(k));
  SaveTaskTemplates();
}

bool TasksData::SaveTaskTemplates() {
  engine::Json templates = engine::Json::object();
  for (const auto& [type, taskTemplate] : taskTemplates) {
    // Keys are the kinds' names, which LoadTaskTemplates looks up in the same name table.
    templates[std::string(TaskTypeNames().NameOf(type))] = taskTemplate.ToJson();
  }
  return DesignTable::Write(std::string(kTemplatesPath) + ".json", templates);
}
