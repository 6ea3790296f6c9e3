// Screens and popups: the tier strip of a tiered upgrade row: one empty mark per tier of the
// upgrade and one filled mark per tier the shown character has reached.
#pragma once

#include <string>

#include "engine/Component.h"
#include "profile/AttributeType.h"
#include "profile/PropType.h"

class UITierHelper : public engine::Component {
 public:
  void SetupTiers(PropType type);
  // Draws the marks again; whether the shown character stands at the upgrade's top tier.
  bool ResetTiers();

  PropType _type = PropType::_notset;
  // The atlas of the marks "up1" and "up2".
  std::string usedAtlas = "Shop";
  AttributeType _attribute = AttributeType::NOTSET;

 private:
  void AddMark(const char* sprite, const std::string& name, int slot, int depth);
};
