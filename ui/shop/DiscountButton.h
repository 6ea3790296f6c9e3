// Screens and popups: a currency-pack row's face: the product's icon, description and price
// text from the product table.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Events.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

struct InAppProfile;

class DiscountButton : public engine::Component, public engine::ui::EventHandler {
 public:
  // The product's icon and price; nothing for a key the table does not have.
  void Common(int productIndex);
  // The product's description, or `backupDescription` when it has none; then Common.
  virtual void ShowNoDiscount(int productIndex, const std::string& backupDescription);

  // The product of that key, or none (logged).
  const InAppProfile* Product(int productIndex) const;

  engine::Handle<engine::ui::Sprite> icon;
  engine::Handle<engine::ui::Label> description;
  engine::Handle<engine::ui::Label> price;
};
