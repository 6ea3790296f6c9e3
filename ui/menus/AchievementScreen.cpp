// Screens and popups: the achievement screen's rows and their order.
#include "ui/menus/AchievementScreen.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "profile/Achievements.h"

namespace {

constexpr int kLayoutDelayFrames = 2;

}  // namespace

void AchievementScreen::Init() {
  UIBaseScreen::Init();
  InitCell();
}

void AchievementScreen::Show() {
  UIBaseScreen::Show();
  RefreshOrder();
}

void AchievementScreen::InitCell() {
  // Rows already made are kept and refilled by RefreshOrder. If the very first row failed, cells
  // is still empty and a later call tries again.
  if (!cells.empty()) return;
  engine::SceneObject* holder = table ? &table->object() : &object();
  cells.reserve(Achievements::NUMBER_OF_ACHIEVEMENTS);
  for (int i = 0; i < Achievements::NUMBER_OF_ACHIEVEMENTS; ++i) {
    engine::SceneObject* made = engine::Resources::Instantiate(rowTemplate, holder);
    if (!made) {
      engine::Log::Error("AchievementScreen: the row template \"" + rowTemplate + "\" could not be made", &object());
      break;
    }
    // Padding to three digits makes row 7 "007", so names sorted as text follow the row numbers.
    made->setName(engine::Format("{0:D3}", i));
    AchievementCell* cell = made->GetComponent<AchievementCell>();
    if (!cell) {
      engine::Log::Error("AchievementScreen: the row template \"" + rowTemplate + "\" has no AchievementCell",
                         &object());
      // The object without a cell would otherwise stay under the holder as a blank row. Rows made
      // before it remain in use.
      engine::Destroy(*made);
      break;
    }
    cell->Init(i, false);
    cells.emplace_back(cell);
  }
  _shown.reserve(cells.size());
  _states.reserve(cells.size());
  StartRoutine(LayOutTable(), "LayOutTable");
}

engine::Routine AchievementScreen::LayOutTable() {
  co_yield engine::Wait::Frames(kLayoutDelayFrames);
  if (engine::ui::Table* layout = table.get()) layout->Reposition();
}

// Makes one pass per state, which keeps the shown order within a state. With shown {0,1,2,3} and
// states {2,1,3,1} the passes give {1,3}, then {0}, then {2}: {1,3,0,2}. An entry with a state
// outside the three would be dropped.
std::vector<int> AchievementScreen::OrderByState(const std::vector<int>& shown, const std::vector<int>& states) {
  std::vector<int> order;
  order.reserve(shown.size());
  for (const int wanted : {AchievementCell::Claimable, AchievementCell::InProgress, AchievementCell::Claimed})
    for (std::size_t j = 0; j < shown.size() && j < states.size(); ++j)
      if (states[j] == wanted) order.push_back(shown[j]);
  return order;
}

// Collects the indices and states of all live cells before changing a cell, because Init with
// force replaces the index that the first loop reads. The rows stay where they are in the table;
// only the achievements move between them.
void AchievementScreen::RefreshOrder() {
  _shown.clear();
  _states.clear();
  for (const engine::Handle<AchievementCell>& handle : cells)
    if (const AchievementCell* cell = handle.get()) {
      _shown.push_back(cell->index);
      _states.push_back(cell->GetState());
    }
  const std::vector<int> order = OrderByState(_shown, _states);
  std::size_t next = 0;
  for (const engine::Handle<AchievementCell>& handle : cells)
    if (AchievementCell* cell = handle.get()) {
      // Force is needed here, since each row already holds an index from InitCell or an earlier
      // refresh.
      if (next < order.size()) cell->Init(order[next++], true);
      cell->RefreshUI();
    }
}
