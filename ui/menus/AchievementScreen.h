// Screens and popups: the achievement screen ("AchievementUI"): one row per achievement, those
// whose reward waits first, then those in progress, then the claimed ones.
#pragma once

#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Layout.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/menus/AchievementCell.h"

class AchievementScreen : public UIBaseScreen {
 public:
  void Init() override;
  void Show() override;

  // The rows, made once under the table.
  void InitCell();
  // Gives the rows, in their places, the achievements by state; within a state the order shown.
  void RefreshOrder();
  // The achievement indices in the order RefreshOrder gives them to the rows.
  static std::vector<int> OrderByState(const std::vector<int>& shown, const std::vector<int>& states);

  // Template setting: the row template, which carries an AchievementCell.
  std::string rowTemplate = "Prefabs/Achievements/AchievementCell";
  engine::Handle<engine::ui::Table> table;
  std::vector<engine::Handle<AchievementCell>> cells;

 private:
  engine::Routine LayOutTable();

  std::vector<int> _shown;
  std::vector<int> _states;
};
