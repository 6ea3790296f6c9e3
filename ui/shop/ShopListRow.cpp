// Screens and popups: the shop lists' row making.
#include "ui/shop/ShopListRow.h"

#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Events.h"
#include "ui/framework/UIPosScalesAndAtlas.h"
#include "ui/menus/ListTitleComponentHelper.h"

// Makes list rows from templates and connects them to the view that scrolls them. Make
// instantiates, names and attaches a row; MakeTitle builds on Make and then sets the title's texts
// and colour. AttachToView does the wiring, and Make runs it before the caller gets the row.
engine::SceneObject* ShopListRow::Make(const std::string& rowTemplate, engine::SceneObject& table,
                                       std::string_view name, engine::ui::ScrollView* view,
                                       const engine::Component& owner) {
  // An empty template name skips Instantiate and ends in the same logged failure as a template
  // that could not be made.
  engine::SceneObject* row = rowTemplate.empty() ? nullptr : engine::Resources::Instantiate(rowTemplate, &table);
  if (!row) {
    engine::Log::Error("The row template \"" + rowTemplate + "\" could not be made", &owner.object());
    return nullptr;
  }
  row->setName(std::string(name));
  AttachToView(*row, view);
  return row;
}

// Null means only that the row itself was not made. A returned row may still lack a
// ListTitleComponentHelper, so a caller that wants the helper has to look for it and check.
engine::SceneObject* ShopListRow::MakeTitle(const std::string& rowTemplate, engine::SceneObject& table,
                                            std::string_view name, engine::ui::ScrollView* view,
                                            const engine::Component& owner, const std::string& title,
                                            const std::string& subtitle) {
  engine::SceneObject* row = Make(rowTemplate, table, name, view, owner);
  if (!row) return nullptr;
  ListTitleComponentHelper* helper = row->GetComponentInChildren<ListTitleComponentHelper>(true);
  if (!helper) {
    engine::Log::Error("The list title \"" + rowTemplate + "\" has no ListTitleComponentHelper", &owner.object());
    return row;
  }
  helper->Setup(title, subtitle, UIPosScalesAndAtlas::InstanceOrDefaults().fontColor);
  return row;
}

void ShopListRow::AttachToView(engine::SceneObject& row, engine::ui::ScrollView* view) {
  std::vector<engine::ui::DragScroll*> drags;
  row.GetComponentsInChildren(drags, true);
  for (engine::ui::DragScroll* drag : drags) drag->scrollView.reset(view);
  std::vector<engine::ui::TouchArea*> areas;
  row.GetComponentsInChildren(areas, true);
  for (engine::ui::TouchArea* area : areas) area->FitToWidget();
}
