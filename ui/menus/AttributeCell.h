// Menus: one attribute of the shown character: its icon, description, tier slots and upgrade button.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "profile/AttributeType.h"
#include "profile/Characters.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
class AttributeButton;
class SlotsHelp;

class AttributeCell : public engine::Component {
 public:
  // Ignored while the cell is set up; OnChangeAttribute sets it up anew.
  void InitValue(const Characters::CharacterAttribute& attribute, bool force);
  // Lights the slots up to the shown character's tier and refreshes the button.
  void OnUpdate();
  void OnChangeAttribute(const Characters::CharacterAttribute& attribute, bool force);
  ::AttributeType AttributeType() const { return type; }

  // ---- Template settings ----
  engine::Handle<engine::ui::Sprite> iconSpr;
  engine::Handle<engine::ui::Label> describeLbl;
  engine::Handle<SlotsHelp> slots;
  engine::Handle<AttributeButton> upgradeButton;

  // ---- Run-time state ----
  ::AttributeType type = ::AttributeType::NOTSET;
  bool _inited = false;
};
