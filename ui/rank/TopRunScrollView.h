// Screens and popups: the rank screen's high-score tab: the player's own row, the week's best
// twenty grouped under their medal headers, and the time left in the week. Rows and headers are
// made once and reused; their texts change only when a list arrives.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "services/TopRunListAdapter.h"
#include "ui/rank/RankCell.h"

class TopRunScrollView : public engine::Component {
 public:
  // Board rows below the own row: the service answers the best twenty.
  static constexpr int kRankSlots = 20;
  static constexpr const char* kEmptyTimeText = "--:--:-- LEFT";
  static constexpr const char* kTitleText = "HIGH SCORE";
  static constexpr const char* kUpdateTimeLabel = "UpdateTimeLabel";

  // Builds the board from the profile's stored list.
  void FillTable();
  void UpdateTimeLabel();
  // Destroys every cell of the last fill, from the last; nothing calls it.
  void ClearTableList();

  // A cell made from `templatePath` under `parent`, at its origin and natural size; none, with
  // an error, when the template cannot be made or has no T.
  template <class T>
  T* InstantCell(const std::string& templatePath, engine::SceneObject* parent);

  // Template.
  engine::Handle<engine::ui::Label> titleLbl;
  engine::Handle<engine::ui::Label> timeLbl;
  engine::Handle<engine::SceneObject> timeLeft;
  std::string myRankCellTemplate = "Prefabs/Rank/MyRankCell";
  std::string topRunTipCellTemplate = "Prefabs/Rank/TopRunTipCell";
  std::string topRunCellTemplate = "Prefabs/Rank/TopRunCell";
  engine::Handle<engine::SceneObject> myRankParent;
  engine::Handle<engine::ui::Table> table;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  MyRankCell* OwnRow();
  TopRunCell* BoardRow(int slot);
  TopRunTipCell* Header(int which);
  void PutAwayHeaders(int fromHeader);
  void PutAwayRows(int fromSlot);
  void StartTimeLabel();

  TopRunListAdapter _topList;
  std::vector<engine::Handle<RankCell>> _cacheCells;
  std::array<engine::Handle<engine::SceneObject>, kRankSlots> _cacheRankCell;
  engine::Handle<engine::SceneObject> _cacheMyRankGo;
  std::array<engine::Handle<engine::SceneObject>, 3> _cacheRankTipGo;
  // The last fill had rows, so the time left in the week is worth showing.
  bool _hasRows = false;
};

template <class T>
T* TopRunScrollView::InstantCell(const std::string& templatePath, engine::SceneObject* parent) {
  engine::SceneObject* made = engine::Resources::Instantiate(templatePath, parent ? parent : &object());
  if (!made) {
    engine::Log::Error("TopRunScrollView: the cell template \"" + templatePath + "\" could not be made", &object());
    return nullptr;
  }
  made->transform().setLocalPosition(engine::Vector3::Zero());
  made->transform().setLocalScale(engine::Vector3::One());
  T* cell = made->GetComponent<T>();
  if (!cell) {
    engine::Log::Error("TopRunScrollView: the cell template \"" + templatePath + "\" has the wrong cell", &object());
    engine::Destroy(*made);
  }
  return cell;
}
