// Screens and popups: the upgrade tab's rows and their layout.
#include "ui/shop/UpgradeScreen.h"

#include "core/RuntimeReset.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "profile/Upgrades.h"
#include "ui/framework/UIScreenController.h"
#include "ui/shop/ShopListRow.h"

namespace {
// Builds the tab's list and lays it out at each show. Init resets the row cache and the counter,
// then FillTable adds the title and the rows through MakeBuyable, with the counter naming each of
// them. The scroll-back request is a flag shared by all instances, which Show uses up before it
// starts the delayed layout.
bool scrollBack = false;
bool scrollBackReset = false;
}  // namespace

bool UpgradeScreen::forceScrollRearange() { return scrollBack; }

void UpgradeScreen::forceScrollRearange(bool value) {
  RuntimeReset::Once(scrollBackReset, [] { scrollBack = false; });
  scrollBack = value;
}

void UpgradeScreen::Init() {
  cachedUpgradeHelpers.clear();
  cachedUpgradeHelpers.reserve(Upgrades::upgrades.size());
  numberOfObjects = 0;
  FillTable();
  screenController.reset(UIScreenController::Instance());
}

engine::SceneObject& UpgradeScreen::TableObject() { return _table ? _table->object() : object(); }

void UpgradeScreen::FillTable() {
  // The counter moves on only when something was made: with a title the first row is named "001",
  // without one "000".
  if (ShopListRow::MakeTitle(listTitleComponent, TableObject(), engine::Format("{0:000}", numberOfObjects),
                             _parentDragPanel.get(), *this, "Single Use", "Can be used only once"))
    ++numberOfObjects;
  for (const PropType kind : powerupSingleUse)
    if (MakeBuyable(kind, false)) ++numberOfObjects;
}

engine::SceneObject* UpgradeScreen::MakeBuyable(PropType powerupType, bool permanent) {
  // A kind the table cannot price gets no row, so the list has no gap and nothing sells at -1.
  if (!UpgradeHelper::IsSellable(powerupType)) {
    engine::Log::Error("UpgradeScreen: the upgrades table has no price for " +
                           std::string(PropTypeNames().NameOf(powerupType)) + "; no row for it",
                       &object());
    return nullptr;
  }
  const std::string& rowTemplate = permanent ? PermanentPrefab : ConsumablePrefab;
  engine::SceneObject* row = ShopListRow::Make(rowTemplate, TableObject(), engine::Format("{0:000}", numberOfObjects),
                                               _parentDragPanel.get(), *this);
  if (!row) return nullptr;
  UpgradeHelper* helper = row->GetComponentInChildren<UpgradeHelper>(true);
  // The init that matches the template also checks the price; a row that fails it is destroyed at
  // once, and the null result keeps the caller from using up a number.
  const bool ready = helper && (permanent ? helper->InitPermanent(powerupType) : helper->InitSingle(powerupType));
  if (!ready) {
    if (!helper) engine::Log::Error("The upgrade row \"" + rowTemplate + "\" has no UpgradeHelper", &object());
    engine::DestroyImmediate(*row);
    return nullptr;
  }
  cachedUpgradeHelpers.emplace_back(helper);
  return row;
}

void UpgradeScreen::Show() {
  if (scrollBack) {
    // Cleared here so that one request scrolls one show only.
    scrollBack = false;
    if (engine::ui::ScrollView* view = _parentDragPanel.get()) view->ResetPosition();
  }
  StartRoutine(RefreshTable(), "RefreshTable");
}

engine::Routine UpgradeScreen::RefreshTable() {
  // The layout waits for the end of two frames, and the table handle is read only afterwards,
  // since the table may be gone by then.
  co_yield engine::Wait::EndOfFrame();
  co_yield engine::Wait::EndOfFrame();
  if (engine::ui::Table* table = _table.get()) table->Reposition();
}
