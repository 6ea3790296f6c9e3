// Screens and popups: the shop lists' row making.
#include "ui/shop/ShopListRow.h"

#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Events.h"

engine::SceneObject* ShopListRow::Make(const std::string& rowTemplate, engine::SceneObject& table,
                                       std::string_view name, engine::ui::ScrollView* view,
                                       const engine::Component& owner) {
  engine::SceneObject* row = rowTemplate.empty() ? nullptr : engine::Resources::Instantiate(rowTemplate, &table);
  if (!row) {
    engine::Log::Error("The row template \"" + rowTemplate + "\" could not be made", &owner.object());
    return nullptr;
  }
  row->setName(std::string(name));
  AttachToView(*row, view);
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
