// Screens and popups: the tier strip's marks.
#include "ui/shop/UITierHelper.h"

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/ui/Widget.h"
#include "profile/GameDataInfo.h"
#include "profile/Upgrades.h"

namespace {
// Draws the strip as child sprites in two layers, the filled marks at depth 13 over the empty ones
// at 12. SetupTiers only adds marks and remembers the kind; ResetTiers clears the children and
// then runs it again for that remembered kind, so SetupTiers has to come first.
constexpr float kMarkStep = 20;
constexpr int kMarkWidth = 15;
constexpr int kMarkHeight = 30;
}  // namespace

void UITierHelper::AddMark(const char* sprite, const std::string& name, int slot, int depth) {
  engine::SceneObject& mark = engine::SceneObject::Create(name, &object());
  mark.setLayer(object().layer());
  // Slots count from 1: slot 1 stands at x 0, slot 3 at 20 * 2 = 40.
  mark.transform().setLocalPosition({kMarkStep * static_cast<float>(slot - 1), 0, 0});
  engine::ui::Sprite& widget = mark.AddComponent<engine::ui::Sprite>();
  widget.setAtlas(usedAtlas);
  widget.setSpriteName(sprite);
  widget.setPivot(engine::ui::Pivot::BottomLeft);
  widget.setWidth(kMarkWidth);
  widget.setHeight(kMarkHeight);
  widget.setDepth(depth);
  widget.MakePixelPerfect();
}

void UITierHelper::SetupTiers(PropType type) {
  _type = type;
  _attribute = GameDataInfo::ConvertPropTypeToAttributeType(type);
  const Upgrade* row = Upgrades::TryGet(type);
  const int tiers = row ? row->numberOfTiers : 0;
  const int reached = GameDataInfo::Instance().GetTiersOfCurrentShowCharacter(_attribute);
  for (int i = 1; i <= tiers; ++i) AddMark("up1", "slot" + engine::ToText(i), i, 12);
  for (int i = 1; i <= reached; ++i) AddMark("up2", "ActiveSlot" + engine::ToText(i), i, 13);
}

bool UITierHelper::ResetTiers() {
  // Every child goes, marks or not; counting down keeps the remaining indexes valid while the list
  // shrinks.
  for (std::size_t i = object().childCount(); i-- > 0;) engine::DestroyImmediate(object().child(i));
  SetupTiers(_type);
  const Upgrade* row = Upgrades::TryGet(_type);
  // Without a table row the limit is 0, so reaching 0 tiers already counts as the top.
  return GameDataInfo::Instance().GetTiersOfCurrentShowCharacter(_attribute) >= (row ? row->numberOfTiers : 0);
}
