// Profile tests: a profile with small upgrade, chest, daily-login, outfit and board tables made by
// the test, and a meter of what the progression rules report to the task engine.
#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

#include "profile/CharacterThemes.h"
#include "profile/Chest.h"
#include "profile/DailyLandingAwards.h"
#include "profile/Helmets.h"
#include "profile/MenuLink.h"
#include "profile/Upgrades.h"
#include "tests/profile/TaskEngineFixture.h"

namespace profiletest {

inline Upgrade Row(std::vector<float> durations, std::optional<std::vector<std::int32_t>> ladder) {
  Upgrade row;
  row.name = "row";
  row.durations = std::move(durations);
  row.pricesLadder = std::move(ladder);
  return row;
}

// The four attribute rows last 10 to 20 s over tiers 0 to 5 and price tiers 0 to 4; the
// consumables cost coins; "gem" has no prices at all.
inline std::map<PropType, Upgrade> TestUpgrades() {
  const std::vector<float> tiers = {10, 12, 14, 16, 18, 20};
  const std::vector<std::int32_t> ladder = {1, 2, 4, 6, 10};
  std::map<PropType, Upgrade> rows;
  for (const PropType kind : {PropType::flypack, PropType::coinmagnet, PropType::doubleMultiplier, PropType::doubleCoins})
    rows[kind] = Row(tiers, ladder);
  rows[PropType::flypack].speed = 250;
  rows[PropType::flypack].landSpeed = 0.75f;
  rows[PropType::headsprint] = Row({8, 99}, std::vector<std::int32_t>{2000});
  rows[PropType::scorebooster] = Row({0}, std::vector<std::int32_t>{1500});
  rows[PropType::helmet] = Row({30}, std::vector<std::int32_t>{300});
  rows[PropType::sliverChest] = Row({0}, std::vector<std::int32_t>{5000});
  rows[PropType::gem] = Row({0}, std::nullopt);
  return rows;
}

inline Chest::Entry Item(CelebrationRewardType type, int min, int max) {
  Chest::Entry entry;
  entry.itemType = type;
  entry.min = min;
  entry.max = max;
  return entry;
}

inline Chest::PrizeEntry Prize(float weight, std::vector<Chest::Entry> entries) {
  Chest::PrizeEntry prize;
  prize.weight = weight;
  prize.entries = std::move(entries);
  return prize;
}

class ProgressionTest : public TaskEngineTest {
 protected:
  // The task kinds the meter counts, each on an achievement slot of its own.
  static constexpr TaskTarget kMetered[] = {
      TaskTarget::SpendCoin,          TaskTarget::SpendKeys,     TaskTarget::SpendCharacterToken,
      TaskTarget::SpendUpgradeToken,  TaskTarget::HaveCharacters, TaskTarget::CharacterAttributeFull,
      TaskTarget::DailyQuests,        TaskTarget::DailyQuestInRow,
  };

  void SetUp() override {
    savedUpgrades_ = Upgrades::upgrades;
    savedPrizes_ = Chest::prizeTables;
    savedChestData_ = Chest::chestData;
    savedAwards_ = DailyLandingAwards::awards;
    savedThemes_ = CharacterThemes::characterCustomThemes;
    savedHelms_ = Helmets::helmData;
    TaskEngineTest::SetUp();
    Upgrades::upgrades = TestUpgrades();
    Chest::chestData = {Chest::ChestData(Chest::Type::Copper, 4.5f), Chest::ChestData(Chest::Type::Sliver, 2.5f),
                        Chest::ChestData(Chest::Type::Gold, 0)};
    Chest::chestData[1].pricePerUnit = 2;
    Chest::chestData[1].unit = 30;
    Chest::prizeTables = {{Prize(1, {Item(CelebrationRewardType::coins, 100, 100)})},
                          {Prize(1, {Item(CelebrationRewardType::coins, 200, 200)})},
                          {Prize(1, {Item(CelebrationRewardType::keys, 3, 3)})}};
    DailyLandingAwards::awards.clear();
    CharacterThemes::characterCustomThemes.clear();
    Helmets::helmData.clear();
    for (std::size_t i = 0; i < std::size(kMetered); ++i) {
      const TaskTarget target = kMetered[i];
      const TaskType type = *TaskTypeNames().Parse(TaskTargetNames().NameOf(target));
      Define(type, target);
      SetAchievement(static_cast<int>(i), T(type, INT_MAX));
    }
  }
  void TearDown() override {
    TaskEngineTest::TearDown();
    Upgrades::upgrades = savedUpgrades_;
    Chest::prizeTables = savedPrizes_;
    Chest::chestData = savedChestData_;
    DailyLandingAwards::awards = savedAwards_;
    CharacterThemes::characterCustomThemes = savedThemes_;
    Helmets::helmData = savedHelms_;
  }

  // The sum of the magnitudes reported for `target` so far.
  std::int32_t Reported(TaskTarget target) {
    for (std::size_t i = 0; i < std::size(kMetered); ++i)
      if (kMetered[i] == target) {
        Engine();  // the meter counts from the engine's first report
        return Stored(TasksManager::TASK_SLOTS + static_cast<int>(i));
      }
    ADD_FAILURE() << "not metered";
    return -1;
  }

  // The shortage offers opened, as (price, owned, currency).
  struct Shortage {
    int price;
    int owned;
    InAppData::DataType type;
    bool operator==(const Shortage&) const = default;
  };
  std::vector<Shortage>& Shortages() {
    if (!MenuLink::hooks().SetupNativePopup) {
      MenuLink::hooks().SetupNativePopup = [this](int price, int owned, InAppData::DataType type) {
        shortages_.push_back({price, owned, type});
        events_.push_back("shortage");
      };
    }
    return shortages_;
  }
  // What happened, in order: "shortage", "success", "failure", and what tests add.
  std::vector<std::string> events_;

 private:
  std::map<PropType, Upgrade> savedUpgrades_;
  std::vector<std::vector<Chest::PrizeEntry>> savedPrizes_;
  std::vector<Chest::ChestData> savedChestData_;
  std::vector<DailyLandingAward> savedAwards_;
  std::map<Characters::CharacterType, std::vector<CharacterTheme>> savedThemes_;
  std::map<Helmets::HelmType, Helmets::Helm> savedHelms_;
  std::vector<Shortage> shortages_;
};

}  // namespace profiletest
