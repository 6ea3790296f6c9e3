// Screens and popups: how the shop's two lists make a row: from its template under the table,
// named for its place, scrolled by the list's view, touched over its whole widget.
#pragma once

#include <string>
#include <string_view>

#include "engine/SceneObject.h"
#include "engine/ui/ScrollView.h"

class ShopListRow {
 public:
  // The row made from `rowTemplate` under `table`, named `name`; none (logged) when the template
  // cannot be made.
  static engine::SceneObject* Make(const std::string& rowTemplate, engine::SceneObject& table, std::string_view name,
                                   engine::ui::ScrollView* view, const engine::Component& owner);
  // A list title row made as Make does, its two texts set in the menus' font colour; a template
  // without a ListTitleComponentHelper is logged and left as made.
  static engine::SceneObject* MakeTitle(const std::string& rowTemplate, engine::SceneObject& table,
                                        std::string_view name, engine::ui::ScrollView* view,
                                        const engine::Component& owner, const std::string& title,
                                        const std::string& subtitle);
  // Points every drag-scroll part of the row at `view` and sizes its touch areas to their widgets.
  static void AttachToView(engine::SceneObject& row, engine::ui::ScrollView* view);
};
