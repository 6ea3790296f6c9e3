// Screens and popups: the shop's coin tab: the three paid offers, the list title and one row per
// product of the product table, made once and only reordered on later shows.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "ui/menus/ListTitleComponentHelper.h"
#include "ui/shop/CoinButtonHelper.h"
#include "ui/shop/PayButtonHelper.h"

class CoinScreen : public engine::Component {
 public:
  // The list title's place among the rows; the currency packs follow it.
  static constexpr int kListTitleIndex = 3;
  static constexpr int kFirstPackIndex = 4;

  // Fills the table; on a screen taller than 16:9 the list's holder moves up to y 0.
  void Init();
  void Show() { FillTable(); }
  void RefreshCurrencyEarners() { FillTable(); }
  // Makes the rows that do not exist yet and puts every row in its place.
  void FillTable();

  // Template settings: the rows' templates.
  std::string RemoveAdPrefab = "Prefabs/Shop/RemoveAdRow";
  std::string DoubleCoinPrefab = "Prefabs/Shop/DoubleCoinRow";
  std::string ValuePackPrefab = "Prefabs/Shop/ValuePackRow";
  std::string coinPrefab = "Prefabs/Shop/CoinPackRow";
  std::string listTitleComponent = "Prefabs/Menu/ListTitle";
  engine::Handle<engine::ui::Table> _table;
  engine::Handle<engine::ui::ScrollView> _parentDragPanel;

  engine::Handle<PayButtonHelper> removeAd;
  engine::Handle<PayButtonHelper> doubleCoin;
  engine::Handle<PayButtonHelper> valuePack;
  engine::Handle<ListTitleComponentHelper> listTitle;
  std::vector<engine::Handle<CoinButtonHelper>> coins;

 private:
  void MakeOffer(engine::Handle<PayButtonHelper>& row, const std::string& rowTemplate, const char* name, int billId);
  engine::SceneObject& TableObject();

  std::vector<engine::Handle<CoinButtonHelper>> _nextCoins;
};
