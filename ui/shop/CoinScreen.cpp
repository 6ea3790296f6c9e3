// Screens and popups: the coin tab's rows and their order.
#include "ui/shop/CoinScreen.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "services/InAppData.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/shop/ShopListRow.h"

// Builds and maintains the rows of the coin tab under TableObject. Init, Show and
// RefreshCurrencyEarners all lead to FillTable, which can run repeatedly because rows with a live
// handle are reused and only an empty handle leads to a new row. New rows come from ShopListRow
// and are then given their bill id or product key. The pack handles are rebuilt in _nextCoins and
// swapped into coins at the end.
void CoinScreen::Init() {
  FillTable();
  if (!UIBaseScreen::IsOutOfProportion()) return;
  const engine::ui::ScrollView* view = _parentDragPanel.get();
  if (engine::SceneObject* holder = view ? view->object().parent() : nullptr) {
    engine::Vector3 at = holder->transform().localPosition();
    at.y = 0;
    holder->transform().setLocalPosition(at);
  }
}

// Without a bound table the rows go under this screen's own object, and FillTable skips its final
// Reposition.
engine::SceneObject& CoinScreen::TableObject() { return _table ? _table->object() : object(); }

void CoinScreen::MakeOffer(engine::Handle<PayButtonHelper>& row, const std::string& rowTemplate, const char* name,
                           int billId) {
  if (row) return;
  engine::SceneObject* made = ShopListRow::Make(rowTemplate, TableObject(), name, _parentDragPanel.get(), *this);
  if (!made) return;
  PayButtonHelper* helper = made->GetComponentInChildren<PayButtonHelper>(true);
  if (!helper) {
    engine::Log::Error("The offer row \"" + rowTemplate + "\" has no PayButtonHelper", &object());
    return;
  }
  helper->Init(billId);
  row.reset(helper);
}

void CoinScreen::FillTable() {
  MakeOffer(removeAd, RemoveAdPrefab, "000", PayButtonHelper::kRemoveAds);
  MakeOffer(doubleCoin, DoubleCoinPrefab, "001", PayButtonHelper::kDoubleCoins);
  MakeOffer(valuePack, ValuePackPrefab, "002", PayButtonHelper::kValuePack);

  if (ListTitleComponentHelper* title = listTitle.get()) {
    // Index 3 counts on the three offers holding places 0 to 2.
    title->object().setSiblingIndex(kListTitleIndex);
  } else if (engine::SceneObject* made =
                 ShopListRow::MakeTitle(listTitleComponent, TableObject(), engine::Format("{0:000}", kListTitleIndex),
                                        _parentDragPanel.get(), *this, "Store", "Get coins and gems")) {
    listTitle.reset(made->GetComponentInChildren<ListTitleComponentHelper>(true));
  }

  // Rows are kept by product key and only made for keys that have none yet.
  const int products = static_cast<int>(InAppData::inAppData().size());
  _nextCoins.assign(static_cast<std::size_t>(products), {});
  // The loop index doubles as the product key handed to Init, so the keys must run from 0 without
  // gaps. Product 2, for example, gets place 6 and the name "006".
  for (int i = 0; i < products; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (at < coins.size() && coins[at]) {
      coins[at]->object().setSiblingIndex(i + kFirstPackIndex);
      _nextCoins[at] = coins[at];
      continue;
    }
    engine::SceneObject* made = ShopListRow::Make(coinPrefab, TableObject(), engine::Format("{0:000}", i + kFirstPackIndex),
                                                  _parentDragPanel.get(), *this);
    if (!made) break;
    CoinButtonHelper* helper = made->GetComponentInChildren<CoinButtonHelper>(true);
    if (!helper) {
      engine::Log::Error("The currency-pack row \"" + coinPrefab + "\" has no CoinButtonHelper", &object());
      // No slot would hold this row, so no later fill could reorder or destroy it.
      engine::Destroy(*made);
      break;
    }
    helper->Init(i);
    _nextCoins[at] = engine::Handle<CoinButtonHelper>(helper);
  }
  // Entered only when the product table has shrunk: going from 6 products to 4 destroys the rows
  // at 4 and 5.
  for (std::size_t i = _nextCoins.size(); i < coins.size(); ++i)
    if (CoinButtonHelper* old = coins[i].get()) engine::Destroy(old->object());
  coins.swap(_nextCoins);

  if (engine::ui::Table* table = _table.get()) table->Reposition();
}
