// Screens and popups: a currency-pack row's texts and icon.
#include "ui/shop/DiscountButton.h"

#include "engine/Log.h"
#include "engine/Text.h"
#include "services/InAppData.h"

// Fills a row's icon and texts from the product table by key. ShowNoDiscount sets the description
// and then calls Common for the icon and price; both look the product up through Product, which
// logs an unknown key. Unbound widgets are skipped.
const InAppProfile* DiscountButton::Product(int productIndex) const {
  const auto& table = InAppData::inAppData();
  const auto found = table.find(productIndex);
  if (found != table.end()) return &found->second;
  engine::Log::Error("The product table has no product " + engine::ToText(productIndex), &object());
  return nullptr;
}

void DiscountButton::Common(int productIndex) {
  const InAppProfile* product = Product(productIndex);
  if (!product) return;
  if (engine::ui::Sprite* sprite = icon.get()) sprite->setSpriteName(product->iconName);
  if (engine::ui::Label* label = price.get()) label->setText(product->price);
}

void DiscountButton::ShowNoDiscount(int productIndex, const std::string& backupDescription) {
  const InAppProfile* product = Product(productIndex);
  if (engine::ui::Label* label = description.get()) {
    // The description is optional and an empty one counts as missing, so both cases show the
    // backup text.
    const bool own = product && product->description && !product->description->empty();
    label->setText(own ? *product->description : backupDescription);
  }
  Common(productIndex);
}
