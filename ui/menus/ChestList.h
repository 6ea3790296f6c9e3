// Screens and popups: the silver chest holder's slot list: eight cells in a centred, scrolled
// row with two arrows; the slots hold the chests waiting behind the one in the container.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Events.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "ui/framework/CenterOnChild.h"
#include "ui/menus/ChestCell.h"

class ChestList : public engine::Component {
 public:
  static constexpr int max = 8;
  // The cells a centring may settle on: the first and last only pad the row's ends.
  static constexpr int kFirstCentred = 1;
  static constexpr int kLastCentred = max - 2;
  static constexpr int kBackgroundWidth = 1516;

  // Once: the cells made from `cell`, laid out and centred on cell 1.
  void Init();
  // The cells' states from the holder's capacity and the silver chests owned.
  void Refresh();
  // The cells' states for a capacity and a count of silver chests owned (the one in the
  // container included).
  static ChestCell::State CellState(int index, int capacity, int owned);

  int CurrentIndex() const { return firstId; }
  void CurrentIndex(int index);
  void OnCenter(engine::SceneObject* centred);
  void OnLeftClick();
  void OnRightClick();

  engine::Handle<engine::ui::Sprite> bg;
  // Template path of the cell.
  std::string cell;
  engine::Handle<engine::ui::Grid> grid;
  engine::Handle<CenterOnChild> center;
  engine::Handle<engine::ui::Sprite> leftArrow;
  engine::Handle<engine::ui::TouchArea> leftArrowCollider;
  engine::Handle<engine::ui::Sprite> rightArrow;
  engine::Handle<engine::ui::TouchArea> rightArrowCollider;
  std::string arrowEnable;
  std::string arrowDisable;
  std::vector<engine::Handle<ChestCell>> cells;
  int firstId = kFirstCentred;
  bool hasInit = false;

 private:
  void Step(int by);
  static void SetArrow(engine::ui::Sprite* arrow, engine::ui::TouchArea* collider, const std::string& sprite, bool on);
};
