// Screens and popups: the shop's upgrade tab: a list title and one row per single-use power-up
// sold for coins, made once when the shop is first made.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "profile/PropType.h"
#include "ui/shop/UpgradeHelper.h"

class UIScreenController;

class UpgradeScreen : public engine::Component {
 public:
  void Init();
  // The list title, then one row per kind of powerupSingleUse that the upgrades table can sell.
  void FillTable();
  // The row of a kind, named by numberOfObjects; none (logged) when the kind cannot be sold.
  engine::SceneObject* MakeBuyable(PropType powerupType, bool permanent);
  void Show();

  // The next show scrolls back to the list's start (cleared with every runtime).
  static bool forceScrollRearange();
  static void forceScrollRearange(bool value);

  // Template settings.
  std::string ConsumablePrefab = "Prefabs/Shop/UpgradeRow";
  std::string PermanentPrefab = "Prefabs/Shop/TieredUpgradeRow";
  std::string listTitleComponent = "Prefabs/Menu/ListTitle";
  engine::Handle<engine::ui::Table> _table;
  engine::Handle<engine::ui::ScrollView> _parentDragPanel;
  std::vector<PropType> powerupSingleUse{PropType::helmet, PropType::scorebooster, PropType::headsprint};

  std::vector<engine::Handle<UpgradeHelper>> cachedUpgradeHelpers;
  bool _isReturningFromCelebration = false;
  bool _isSubscribedToChangedScreen = false;
  int numberOfObjects = 0;
  engine::Handle<UIScreenController> screenController;

 private:
  engine::Routine RefreshTable();
  engine::SceneObject& TableObject();
};
