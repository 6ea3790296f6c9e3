// Tests of the authored design tables under Resources/Text: each loads without a logged word,
// has the size the game needs, and holds values the rules can work with.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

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
#include "tests/profile/TableFixture.h"

namespace {

using Type = Characters::CharacterType;

// The shipped tables, loaded in the launch order.
class AuthoredTablesTest : public testsupport::RuntimeTest {
 protected:
  // The capture lives just as long as this function, so the messages are copied into logged_
  // before it ends. The && chain stops at the first loader that fails: the tables after it stay
  // empty, and the tests that need them fail as well.
  void SetUp() override {
    RuntimeTest::SetUp();
    // The tables are static, so rows left by an earlier test would otherwise distort the sizes
    // checked below.
    tabletest::ClearAllTables();
    engine::LogCapture log;
    log.Silence();
    loaded_ = TasksData::LoadRepeatableTasks() && TasksData::LoadStorylineTasks() && TasksData::LoadTaskTemplates() &&
              Achievements::LoadFile() && Upgrades::LoadFile() && Characters::LoadFile() &&
              Chest::LoadPrizeTables() && Chest::LoadChestData() && CharacterThemes::LoadFile() &&
              DailyLandingAwards::LoadFile() && Helmets::Load();
    for (const engine::LogEntry& entry : log.Entries()) logged_ += entry.message + "\n";
  }
  // Empties the static tables again, so that later tests in the same program don't find the
  // shipped rows.
  void TearDown() override {
    RuntimeTest::TearDown();
    tabletest::ClearAllTables();
  }

  bool loaded_ = false;
  std::string logged_;
};

// Actions that some part of the game reports to the task engine.
bool IsReported(TaskTarget target) {
  // A task on one of these targets could not make progress, so the tables must not use them. A
  // target newly added to the enum counts as reported until it is listed here.
  return target != TaskTarget::Fragments && target != TaskTarget::WinRace && target != TaskTarget::GuardJump &&
         target != TaskTarget::None;
}

TEST_F(AuthoredTablesTest, EveryTableLoadsWithoutAWord) {
  // Two separate checks: a loader could return true and still have logged a complaint about a row.
  EXPECT_TRUE(loaded_);
  EXPECT_EQ(logged_, "");
}

TEST_F(AuthoredTablesTest, EveryKindHasATemplateWithItsTexts) {
  ASSERT_EQ(TasksData::taskTemplates.size(), 69u);
  for (const auto& [type, t] : TasksData::taskTemplates) {
    const std::string name(TaskTypeNames().NameOf(type));
    SCOPED_TRACE(name);
    // The plural texts need {0}, where the number goes. The single forms are written out in full
    // and may hold no brace at all, or the player would see the raw placeholder.
    EXPECT_NE(t.description.find("{0}"), std::string::npos);
    EXPECT_NE(t.ultraShortDescription.find("{0}"), std::string::npos);
    EXPECT_FALSE(t.descriptionSingle.empty());
    EXPECT_FALSE(t.ultraShortDescriptionSingle.empty());
    EXPECT_EQ(t.descriptionSingle.find('{'), std::string::npos);
    EXPECT_NE(t.taskTarget, TaskTarget::None);
    // Works one way: a name with this ending must carry the flag, while a flagged kind with
    // another name is not reported.
    if (name.ends_with("SingleRun")) {
      EXPECT_TRUE(t.singleRun);
    }
    // A stay-under or exact task has no "still missing" amount to show.
    if (t.completeIfLess || t.completeIfEqual) {
      EXPECT_EQ(t.description.find("{1}"), std::string::npos);
    }
  }
  // Names one kind for each flag, because the condition in the loop would pass unnoticed if no
  // template had either of them set.
  EXPECT_TRUE(TasksData::taskTemplates.at(TaskType::GetExactlyAmountOfCoins).completeIfEqual);
  EXPECT_TRUE(TasksData::taskTemplates.at(TaskType::BumpBarrierSingleRun).completeIfLess);
}

TEST_F(AuthoredTablesTest, TaskSetsAskForThingsThePlayerCanDoAndGrow) {
  ASSERT_GE(TasksData::singleuseTasks.size(), 10u);
  ASSERT_GE(TasksData::repeatableTasks.size(), 10u);
  for (const auto* table : {&TasksData::singleuseTasks, &TasksData::repeatableTasks}) {
    // Kept per table, as each has its own progression. A kind seen for the first time reads as 0
    // here, so its first aim passes. After that an aim may repeat or rise: 10 followed by 10 is
    // fine, 10 followed by 8 fails.
    std::map<TaskType, int> lastAim;
    std::set<TaskTarget> targets;
    for (std::size_t s = 0; s < table->size(); ++s) {
      const TasksData::TaskSet& set = (*table)[s];
      ASSERT_EQ(set.size(), 3u);
      std::set<TaskType> kinds;
      for (const Task& task : set) {
        const std::string name(TaskTypeNames().NameOf(task.type));
        SCOPED_TRACE("set " + std::to_string(s) + " " + name);
        // at() throws for a kind without a template, so a task that could not be described fails
        // the test here.
        const TaskTemplate& t = TasksData::taskTemplates.at(task.type);
        EXPECT_TRUE(IsReported(t.taskTarget));
        EXPECT_GT(task.aim, 0);
        // insert() reports false in second when the kind is already in this set of three.
        EXPECT_TRUE(kinds.insert(task.type).second) << "a kind twice in one set";
        EXPECT_GE(task.aim, lastAim[task.type]) << "a later set asks for less";
        lastAim[task.type] = task.aim;
        targets.insert(t.taskTarget);
      }
    }
    // Keeps the table varied: with three tasks to a set, ten sets offer 30 tasks, and these must
    // cover at least 20 different actions.
    EXPECT_GE(targets.size(), 20u);
  }
}

TEST_F(AuthoredTablesTest, TwentyAchievementsThatPay) {
  // Tied to the constant, so a row added to or taken from the table needs the constant changed
  // with it.
  ASSERT_EQ(Achievements::achievementArray.size(), static_cast<std::size_t>(Achievements::NUMBER_OF_ACHIEVEMENTS));
  for (const Task& a : Achievements::achievementArray) {
    SCOPED_TRACE(TaskTypeNames().NameOf(a.type));
    EXPECT_TRUE(IsReported(TasksData::taskTemplates.at(a.type).taskTarget));
    EXPECT_GT(a.aim, 0);
    EXPECT_NE(a.rewardType, RewardType::Notset);
    EXPECT_GT(a.rewardAmount, 0);
    EXPECT_FALSE(a.icon.empty());
  }
}

TEST_F(AuthoredTablesTest, UpgradableKindsLastLongerAndCostMoreByTier) {
  for (PropType kind : {PropType::flypack, PropType::coinmagnet, PropType::doubleMultiplier, PropType::doubleCoins}) {
    SCOPED_TRACE(PropTypeNames().NameOf(kind));
    const Upgrade* row = Upgrades::TryGet(kind);
    ASSERT_NE(row, nullptr);
    ASSERT_GT(row->numberOfTiers, 0);
    // Both lists are optional and are dereferenced from here on, so a row without them has to end
    // the test at this point.
    ASSERT_TRUE(row->durations && row->pricesLadder);
    // Durations have one entry more than prices, since tier 0 lasts for a time without being
    // bought. A kind with 6 tiers needs 7 durations and 6 prices.
    ASSERT_EQ(row->durations->size(), static_cast<std::size_t>(row->numberOfTiers) + 1);
    ASSERT_EQ(row->pricesLadder->size(), static_cast<std::size_t>(row->numberOfTiers));
    // is_sorted accepts equal neighbours, so a tier may match the one before but not fall below
    // it. It also makes the front the smallest value, which is why checking the front for more
    // than 0 covers the whole list.
    EXPECT_TRUE(std::is_sorted(row->durations->begin(), row->durations->end()));
    EXPECT_TRUE(std::is_sorted(row->pricesLadder->begin(), row->pricesLadder->end()));
    EXPECT_GT(row->durations->front(), 0);
    EXPECT_GT(row->pricesLadder->front(), 0);
    EXPECT_GT(row->spawnProbability, 0);
    EXPECT_FALSE(row->GetName().empty());
    EXPECT_FALSE(row->iconName.empty());
  }
  // These kinds are held to a price at tier 0 and to no ladder of durations or prices.
  for (PropType kind : {PropType::helmet, PropType::scorebooster, PropType::headsprint, PropType::sliverChest}) {
    SCOPED_TRACE(PropTypeNames().NameOf(kind));
    ASSERT_NE(Upgrades::TryGet(kind), nullptr);
    EXPECT_GT(Upgrades::TryGet(kind)->getPrice(0), 0);
  }
  for (PropType kind : {PropType::gem, PropType::sliverChest}) EXPECT_GT(Upgrades::GetSpawnProbability(kind), 0);
  EXPECT_GT(Upgrades::GetDuration(PropType::helmet, 0), 0);
  // The headstart flies past its take-off of 1.5 seconds.
  EXPECT_GT(Upgrades::GetDuration(PropType::headsprint, 0), 1.5f);
  EXPECT_GT(Upgrades::GetSpeed(PropType::headsprint), 0);
  EXPECT_GT(Upgrades::GetLandSpeed(PropType::headsprint), 0);
}

TEST_F(AuthoredTablesTest, NineCharactersWhoseTiersTheUpgradesCover) {
  ASSERT_EQ(Characters::characterData.size(), 9u);
  ASSERT_EQ(Characters::characterOrder.size(), 9u);
  EXPECT_EQ(Characters::GetCharacterCount(), 9);
  // The first character in menu order has to be free, so there is one that needs no purchase.
  EXPECT_EQ(Characters::characterData.at(Characters::characterOrder[0]).unlockType, Characters::UnlockType::free);
  // The second character is earned by six rewarded videos.
  const Characters::Model& second = Characters::characterData.at(Characters::characterOrder[1]);
  EXPECT_EQ(second.unlockType, Characters::UnlockType::ad);
  EXPECT_EQ(second.Price, 6);
  // Ordered by attribute number: attribute 0 raises the coin magnet, 3 the flypack. The loop below
  // indexes it with the attribute, so the order must match AttributeType.
  const PropType kinds[] = {PropType::coinmagnet, PropType::doubleMultiplier, PropType::doubleCoins, PropType::flypack};
  for (const auto& [type, model] : Characters::characterData) {
    SCOPED_TRACE(Characters::CharacterTypeNames().NameOf(type));
    EXPECT_FALSE(model.name.empty());
    EXPECT_FALSE(model.modelName.empty());
    if (model.unlockType != Characters::UnlockType::free) {
      EXPECT_GT(model.Price, 0);
    }
    // An auto-revive ability with a count of 0 would do nothing.
    if (model.ability == Characters::CharacterAbility::AutoRevive) {
      EXPECT_GT(model.reviveCount, 0);
    }
    for (int a = 0; a < Characters::NUMBER_OF_ATTRIBUTES; ++a) {
      const Characters::CharacterAttribute& attribute = model.attributes[static_cast<std::size_t>(a)];
      // The place in the array has to equal the enum value, because code that indexes by attribute
      // would otherwise read another one's range.
      EXPECT_EQ(attribute.type, static_cast<AttributeType>(a));
      EXPECT_LE(attribute.min, attribute.max);
      EXPECT_GE(attribute.min, 0);
      // Together with the two checks above this gives 0 <= min <= max <= numberOfTiers. Each tier
      // a character can reach then has an entry in the durations, which run from 0 to
      // numberOfTiers.
      EXPECT_LE(attribute.max, Upgrades::TryGet(kinds[a])->numberOfTiers);
      EXPECT_FALSE(attribute.icon.empty());
    }
  }
}

TEST_F(AuthoredTablesTest, EveryCharacterHasOutfitsForSale) {
  ASSERT_EQ(CharacterThemes::characterCustomThemes.size(), 9u);
  for (const auto& [type, model] : Characters::characterData) {
    SCOPED_TRACE(Characters::CharacterTypeNames().NameOf(type));
    // Also protects the loop below, which dereferences the character's theme list: one without
    // themes stops here.
    ASSERT_GE(CharacterThemes::GetThemeCount(type), 2);
    for (const CharacterTheme& theme : *CharacterThemes::TryGetCustomThemesForChar(type)) {
      EXPECT_GT(theme.price, 0);
      // Outfits are sold for these three currencies. Another unlock type would leave the price
      // above without a meaning.
      EXPECT_TRUE(theme.unlockType == Characters::UnlockType::fragments ||
                  theme.unlockType == Characters::UnlockType::coins || theme.unlockType == Characters::UnlockType::keys);
      EXPECT_FALSE(theme.title.empty());
      // Fully opaque, so a colour given without its alpha shows up here.
      EXPECT_EQ(theme.buttonBgColor.a, 255);
    }
  }
}

TEST_F(AuthoredTablesTest, SixBoardsInMenuOrder) {
  using Helm = Helmets::HelmType;
  EXPECT_EQ(Helmets::helmData.size(), 6u);
  // Compares the exact sequence, so moving a board in the table fails just as a missing one does.
  EXPECT_EQ(Helmets::helmOrder,
            (std::vector<Helm>{Helm::normal, Helm::monster, Helm::snowhelm, Helm::miami, Helm::bouncer, Helm::rome}));
  EXPECT_EQ(Helmets::TryGetHelm(Helm::normal)->unlockType, Helmets::UnlockType::alwaysUnlocked);
  for (const auto& [type, helm] : Helmets::helmData) {
    SCOPED_TRACE(helm.name);
    EXPECT_FALSE(helm.helmModelName.empty());
    // A price is required where the board is bought. Other unlock types may leave it at 0.
    if (helm.unlockType == Helmets::UnlockType::coins || helm.unlockType == Helmets::UnlockType::keys) {
      EXPECT_GT(helm.price, 0);
    }
  }
}

TEST_F(AuthoredTablesTest, ThreeChestGradesWithPayablePrizes) {
  ASSERT_EQ(Chest::prizeTables.size(), 3u);
  ASSERT_EQ(Chest::chestData.size(), 3u);
  for (std::size_t grade = 0; grade < 3; ++grade) {
    SCOPED_TRACE(grade);
    // A grade's number is also its index, in the chest data as in the prize tables, so the rows
    // must stand in enum order.
    EXPECT_EQ(Chest::chestData[grade].type, static_cast<Chest::Type>(grade));
    ASSERT_FALSE(Chest::prizeTables[grade].empty());
    for (const Chest::PrizeEntry& prize : Chest::prizeTables[grade]) {
      // An entry with weight 0 could not be drawn.
      EXPECT_GT(prize.weight, 0);
      ASSERT_FALSE(prize.entries.empty());
      for (const Chest::Entry& entry : prize.entries) {
        EXPECT_GE(entry.min, 1);
        EXPECT_LE(entry.min, entry.max);
        // Relies on the order of the enum: kinds up to fragment may come from a chest, those after
        // it may not. A kind inserted before fragment would be let through.
        EXPECT_LE(static_cast<int>(entry.itemType), static_cast<int>(CelebrationRewardType::fragment));
        if (entry.itemType == CelebrationRewardType::powerup) {
          EXPECT_TRUE(entry.propType == PropType::headsprint || entry.propType == PropType::scorebooster);
        }
        if (entry.itemType == CelebrationRewardType::AttributeToken) {
          // NOTSET stands after the real attributes, so "less than" means that an actual attribute
          // was named.
          EXPECT_LT(static_cast<int>(entry.upgradeTokenType), static_cast<int>(AttributeType::NOTSET));
        }
      }
    }
  }
  EXPECT_GT(Chest::TryGetChestData(Chest::Type::Gold)->GetTotalPrice(), 0);
  const Chest::ChestData& silver = *Chest::TryGetChestData(Chest::Type::Sliver);
  EXPECT_GT(silver.hours, 0);
  // Asks for the price with the full waiting time left, as it is when the chest has just begun to
  // open.
  EXPECT_GT(silver.CalcPriceForOpenInmmediately(engine::TimeSpan::FromHours(silver.hours)), 0);
}

TEST_F(AuthoredTablesTest, AWeekOfDailyAwards) {
  // At least one award for each day of a week. A longer list is accepted too.
  ASSERT_GE(DailyLandingAwards::awards.size(), 7u);
  for (const DailyLandingAward& award : DailyLandingAwards::awards) EXPECT_GT(award.Amount, 0);
}

}  // namespace
