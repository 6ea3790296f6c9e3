// Menus: filling an attribute cell from the character record and the profile's tier.
#include "ui/menus/AttributeCell.h"

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "profile/GameDataInfo.h"
#include "ui/framework/SlotsHelp.h"
#include "ui/menus/AttributeButton.h"

void AttributeCell::InitValue(const Characters::CharacterAttribute& attribute, bool force) {
  if (_inited) return;
  if (SlotsHelp* row = slots.get()) row->ChangeSlotsCount(attribute.max);
  type = attribute.type;
  if (engine::ui::Sprite* icon = iconSpr.get()) icon->setSpriteName(attribute.icon);
  // The table's text, shown as written.
  if (engine::ui::Label* describe = describeLbl.get()) describe->setText(attribute.decription);
  _inited = true;
  if (AttributeButton* button = upgradeButton.get()) button->InitValue(attribute, force);
  OnUpdate();
}

void AttributeCell::OnUpdate() {
  if (!_inited) return;
  if (SlotsHelp* row = slots.get()) {
    const int tier = GameDataInfo::Instance().GetTiersOfCurrentShowCharacter(type);
    if (tier > 0) {
      row->ChangeSelected(tier - 1);
    } else {
      // No tier yet: every slot dark, not the slots the character shown before left lit.
      for (const engine::Handle<engine::ui::Sprite>& slot : row->slots)
        if (engine::ui::Sprite* sprite = slot.get()) sprite->setSpriteName(row->slotDisableSpName);
    }
  }
  if (AttributeButton* button = upgradeButton.get()) button->Refresh();
}

void AttributeCell::OnChangeAttribute(const Characters::CharacterAttribute& attribute, bool force) {
  _inited = false;
  InitValue(attribute, force);
}
