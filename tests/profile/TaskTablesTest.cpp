// Tests of the task tables: the task sets, the task templates and the achievements, read from
// damaged, short and odd texts.
#include <gtest/gtest.h>

#include "profile/Achievements.h"
#include "profile/TasksData.h"
#include "tests/profile/TableFixture.h"

namespace {

using engine::Json;
using tabletest::TaskText;
using tabletest::Text;

// Feeds texts to the loaders of the task sets, the templates and the achievements, and checks what
// lands in their static tables, what the loader returns and what it logs. The three kinds of table
// treat damage differently: a bad set is skipped, a bad template becomes a default one, and a bad
// achievement cuts the row off at its place. A load that fails outright empties a set table but
// leaves the templates as they were. The last test writes all three kinds and reads them back.
class TaskTablesTest : public tabletest::TableTest {};

// One aim serves all three tasks, so a test can tell by the aim which set it is looking at.
Json Set(TaskType a, TaskType b, TaskType c, int aim = 10) {
  return Text(Json::array({TaskText(a, aim), TaskText(b, aim), TaskText(c, aim)}));
}

TEST_F(TaskTablesTest, MissingSetTableLogsAndLeavesAnEmptyTable) {
  // Sets left over from before make the check mean something: a failed load has to clear them, not
  // just add nothing.
  TasksData::repeatableTasks.assign(2, TasksData::TaskSet(3));
  EXPECT_FALSE(TasksData::LoadRepeatableTasks());
  EXPECT_TRUE(TasksData::repeatableTasks.empty());
  EXPECT_TRUE(Logged("The file is not exist."));
}

TEST_F(TaskTablesTest, SetTableThatHoldsNoSetsIsAnError) {
  for (const char* text : {"[]", "{}", "not json", ""}) {
    SCOPED_TRACE(text);
    // Clearing the log for each text ties the single error expected below to that text alone.
    log_.Clear();
    WriteText("Text/Task/storylineTasks", std::string_view(text));
    TasksData::singleuseTasks.assign(1, TasksData::TaskSet(3));
    EXPECT_FALSE(TasksData::LoadStorylineTasks());
    EXPECT_TRUE(TasksData::singleuseTasks.empty());
    EXPECT_EQ(Errors(), 1);
  }
}

TEST_F(TaskTablesTest, SetsLoadInOrderAndAFourthTaskIsIgnored) {
  // The fourth task, Helmet, is cut off and the set keeps Jump, Roll and Score. A set that is too
  // long is not an error, whereas one that is too short is.
  Json fourTasks = Json::array({TaskText(TaskType::Jump, 5), TaskText(TaskType::Roll, 6),
                                TaskText(TaskType::Score, 7), TaskText(TaskType::Helmet, 8)});
  WriteTable("Text/Task/repeatableTasks",
             Json::array({Set(TaskType::EarnCoin, TaskType::Jump, TaskType::Roll), Text(fourTasks)}));
  ASSERT_TRUE(TasksData::LoadRepeatableTasks());
  ASSERT_EQ(TasksData::repeatableTasks.size(), 2u);
  const TasksData::TaskSet& second = TasksData::repeatableTasks[1];
  ASSERT_EQ(second.size(), 3u);
  EXPECT_EQ(second[0].type, TaskType::Jump);
  EXPECT_EQ(second[1].aim, 6);
  EXPECT_EQ(second[2].type, TaskType::Score);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(TaskTablesTest, DamagedSetIsSkippedAndTheOthersLoad) {
  // Four of the six entries are bad in different ways: two tasks instead of three, a number in
  // place of a set, broken JSON, and a task whose aim is a word. Each costs one error and its own
  // set only.
  const Json twoTasks = Text(Json::array({TaskText(TaskType::Jump, 5), TaskText(TaskType::Roll, 6)}));
  const Json badRecord = Text(Json::array({TaskText(TaskType::Jump, 5), Json("{\"aim\": \"ten\"}"),
                                           TaskText(TaskType::Roll, 6)}));
  WriteTable("Text/Task/repeatableTasks",
             Json::array({Set(TaskType::Jump, TaskType::Roll, TaskType::Score, 1), twoTasks, Json(7), Json("[1,"),
                          badRecord, Set(TaskType::Helmet, TaskType::Roll, TaskType::Score, 2)}));
  ASSERT_TRUE(TasksData::LoadRepeatableTasks());
  // The sets at places 0 and 5 of the text survive and close up to indexes 0 and 1.
  ASSERT_EQ(TasksData::repeatableTasks.size(), 2u);
  EXPECT_EQ(TasksData::repeatableTasks[0][0].aim, 1);
  EXPECT_EQ(TasksData::repeatableTasks[1][0].type, TaskType::Helmet);
  EXPECT_EQ(Errors(), 4);
  // The number in the log is the place in the text, counted from 0, not the index in the loaded
  // table.
  EXPECT_TRUE(Logged("task set 4 skipped"));
}

// Built through the template's own writer, so the loader is given the same format that ToJson
// produces.
Json TemplateText(TaskTarget target, const char* description) {
  TaskTemplate t;
  t.taskTarget = target;
  t.description = description;
  t.singleRun = true;
  return Json(t.ToJson());
}

TEST_F(TaskTablesTest, TemplateKeysThatNameNoKindAreDroppedSilently) {
  Json templates = Json::object();
  // Walks the kinds by number up to None, which closes the list and is not a kind with a template.
  for (int k = 0; k < static_cast<int>(TaskType::None); ++k) {
    templates[std::string(TaskTypeNames().NameOf(static_cast<TaskType>(k)))] = TemplateText(TaskTarget::Jump, "x");
  }
  templates["NoSuchKind"] = TemplateText(TaskTarget::Roll, "y");
  templates["score"] = TemplateText(TaskTarget::Roll, "y");  // other letter case
  WriteTable("Text/Task/taskTemplates", templates);
  ASSERT_TRUE(TasksData::LoadTaskTemplates());
  // The two unknown keys added no entry.
  EXPECT_EQ(TasksData::taskTemplates.size(), 69u);
  // The key "score" carries the target Roll, so Jump here shows that it did not overwrite the
  // entry of "Score".
  EXPECT_EQ(TasksData::taskTemplates.at(TaskType::Score).taskTarget, TaskTarget::Jump);
  EXPECT_TRUE(log_.Entries().empty());
}

TEST_F(TaskTablesTest, KindsMissingFromTheTemplatesGetDefaults) {
  WriteTable("Text/Task/taskTemplates", Json{{"Score", TemplateText(TaskTarget::Score, "Score {0}")}});
  ASSERT_TRUE(TasksData::LoadTaskTemplates());
  ASSERT_EQ(TasksData::taskTemplates.size(), 69u);
  // One template was given and 68 were filled in, so looking up any kind below None finds an
  // entry; None itself gets none.
  EXPECT_EQ(TasksData::taskTemplates.count(TaskType::None), 0u);
  const TaskTemplate& score = TasksData::taskTemplates.at(TaskType::Score);
  EXPECT_EQ(score.description, "Score {0}");
  EXPECT_TRUE(score.singleRun);
  const TaskTemplate& jump = TasksData::taskTemplates.at(TaskType::Jump);
  EXPECT_EQ(jump, TaskTemplate{});
  EXPECT_EQ(jump.taskTarget, TaskTarget::EarnCoin);
}

TEST_F(TaskTablesTest, DamagedTemplateIsLoggedAndTheKindGetsTheDefault) {
  // singleRun is given as a number where a boolean belongs, which is enough to reject the whole
  // template instead of just that field.
  WriteTable("Text/Task/taskTemplates", Json{{"Jump", Json("{\"singleRun\": 1}")},
                                             {"Roll", TemplateText(TaskTarget::Roll, "Roll {0}")}});
  ASSERT_TRUE(TasksData::LoadTaskTemplates());
  EXPECT_EQ(TasksData::taskTemplates.at(TaskType::Jump), TaskTemplate{});
  EXPECT_EQ(TasksData::taskTemplates.at(TaskType::Roll).description, "Roll {0}");
  EXPECT_TRUE(Logged("the template Jump skipped"));
}

TEST_F(TaskTablesTest, TemplateTableThatFailsLeavesTheMapAsItWas) {
  // A marker entry. The map must still hold it, and nothing else, after a missing file, an array
  // in place of an object and an object without templates.
  TasksData::taskTemplates[TaskType::Jump].description = "kept";
  EXPECT_FALSE(TasksData::LoadTaskTemplates());
  EXPECT_TRUE(Logged("The file is not exist."));
  WriteText("Text/Task/taskTemplates", "[]");
  EXPECT_FALSE(TasksData::LoadTaskTemplates());
  WriteText("Text/Task/taskTemplates", "{}");
  EXPECT_FALSE(TasksData::LoadTaskTemplates());
  ASSERT_EQ(TasksData::taskTemplates.size(), 1u);
  EXPECT_EQ(TasksData::taskTemplates.at(TaskType::Jump).description, "kept");
}

TEST_F(TaskTablesTest, AchievementsMissingOrEmpty) {
  EXPECT_FALSE(Achievements::LoadFile());
  EXPECT_TRUE(Logged("The file is not exist."));
  for (const char* text : {"", "[]", "{\"a\": 1}", "[1,"}) {
    SCOPED_TRACE(text);
    // The message expected below has to come from this text, not from the one before it.
    log_.Clear();
    WriteText("Text/Task/Achievements", std::string_view(text));
    EXPECT_FALSE(Achievements::LoadFile());
    EXPECT_TRUE(Logged("Error, the file is empty."));
  }
}

TEST_F(TaskTablesTest, AllAchievementsLoadButOnlyTwentyAreCounted) {
  Json rows = Json::array();
  // Aims run from 1 to 25. Helmet stands only at place 22, past the twenty that count, so it is
  // loaded but the index lookup answers -1 for it.
  for (int i = 0; i < 25; ++i) rows.push_back(TaskText(i == 22 ? TaskType::Helmet : TaskType::Jump, i + 1));
  WriteTable("Text/Task/Achievements", rows);
  ASSERT_TRUE(Achievements::LoadFile());
  EXPECT_EQ(Achievements::achievementArray.size(), 25u);
  EXPECT_EQ(Achievements::achievementArray[24].aim, 25);
  EXPECT_EQ(Achievements::Instance().getAchievementIndexInArray(TaskType::Jump), 0);
  EXPECT_EQ(Achievements::Instance().getAchievementIndexInArray(TaskType::Helmet), -1);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(TaskTablesTest, DamagedAchievementEndsTheRowSoNoneMovesUp) {
  Json rows = Json::array();
  // Row 5 has a type and nothing else. Progress is kept by place in the row, so skipping it would
  // hand its progress to achievement 6; the loader keeps places 0 to 4 and drops the rest, yet
  // still reports success.
  for (int i = 0; i < 20; ++i) rows.push_back(i == 5 ? Json("{\"type\": \"Jump\"}") : TaskText(TaskType::Roll, i));
  WriteTable("Text/Task/Achievements", rows);
  EXPECT_TRUE(Achievements::LoadFile());
  EXPECT_EQ(Achievements::achievementArray.size(), 5u);
  EXPECT_TRUE(Logged("achievement 5 and those after it dropped"));
  EXPECT_TRUE(Logged("holds 5 achievements of the 20"));
}

TEST_F(TaskTablesTest, WritersRoundTripTheirTables) {
  TasksData::InitStorylineTask();
  // The values are set by hand so that a writer or reader that lost a field would show up in the
  // comparison.
  TasksData::singleuseTasks[3][1] = {TaskType::Roll, 12, RewardType::Key, 3, "icon"};
  ASSERT_TRUE(TasksData::SaveStorylineTasks());
  TasksData::InitTaskTemplates();
  TasksData::taskTemplates[TaskType::Jump].description = "Jump {0} times - {1} to go";
  ASSERT_TRUE(TasksData::SaveTaskTemplates());
  Achievements::Init();
  Achievements::achievementArray[19].rewardAmount = 50;
  ASSERT_TRUE(Achievements::SaveFile());

  // Copies are taken before the tables are cleared, so what is compared afterwards can only have
  // come from the written texts.
  const auto sets = TasksData::singleuseTasks;
  const auto templates = TasksData::taskTemplates;
  const auto achievements = Achievements::achievementArray;
  tabletest::ClearAllTables();
  ASSERT_TRUE(TasksData::LoadStorylineTasks());
  ASSERT_TRUE(TasksData::LoadTaskTemplates());
  ASSERT_TRUE(Achievements::LoadFile());
  EXPECT_EQ(TasksData::singleuseTasks, sets);
  EXPECT_EQ(TasksData::taskTemplates, templates);
  EXPECT_EQ(Achievements::achievementArray, achievements);
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
