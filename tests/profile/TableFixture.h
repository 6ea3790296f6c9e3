// Tests of the design tables: a fresh runtime whose resources are a temporary folder that each
// test fills with the table texts it needs, and builders of those texts.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/Json.h"
#include "engine/Log.h"
#include "profile/Achievements.h"
#include "profile/CharacterThemes.h"
#include "profile/Characters.h"
#include "profile/Chest.h"
#include "profile/DailyLandingAwards.h"
#include "profile/Helmets.h"
#include "profile/TasksData.h"
#include "profile/Upgrades.h"
#include "support/RuntimeFixture.h"

namespace tabletest {

inline void ClearAllTables() {
  TasksData::repeatableTasks.clear();
  TasksData::singleuseTasks.clear();
  TasksData::taskTemplates.clear();
  Achievements::achievementArray.clear();
  Upgrades::upgrades.clear();
  Characters::characterData.clear();
  Characters::characterOrder.clear();
  CharacterThemes::characterCustomThemes.clear();
  Helmets::helmData.clear();
  Helmets::helmOrder.clear();
  Chest::prizeTables.clear();
  Chest::chestData.clear();
  DailyLandingAwards::awards.clear();
}

// A JSON string holding the compact text of `json`: how the containers nest their records.
inline engine::Json Text(const engine::Json& json) { return engine::Json(engine::DumpJson(json)); }

// A record text of a task.
inline engine::Json TaskText(TaskType type, int aim) {
  Task task;
  task.type = type;
  task.aim = aim;
  return engine::Json(task.ToJson());
}

class TableTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    ClearAllTables();
    root_ = testsupport::MakeTempDir("tables");
    rt().resources.SetRoot(root_);
    log_.Silence();
  }
  void TearDown() override {
    RuntimeTest::TearDown();
    ClearAllTables();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  // Writes Resources/<relativePath>.json and re-reads the folder.
  void WriteText(std::string_view relativePath, std::string_view text) {
    const std::filesystem::path file = root_ / (std::string(relativePath) + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    rt().resources.SetRoot(root_);
  }
  void WriteTable(std::string_view relativePath, const engine::Json& json) {
    WriteText(relativePath, engine::DumpJson(json));
  }

  int Errors() const { return log_.Count(engine::LogLevel::Error); }
  bool Logged(std::string_view text, engine::LogLevel level = engine::LogLevel::Error) const {
    return log_.Contains(text, level);
  }
  const std::filesystem::path& root() const { return root_; }

  engine::LogCapture log_;

 private:
  std::filesystem::path root_;
};

}  // namespace tabletest
