// UI framework: the label and sprite shadows' copy steps; each value is written only when it
// differs, so a settled pair costs no label refit.
#include "ui/framework/UIShadowHelper.h"

void UITextShadowHelper::withUpdate() {
  engine::ui::Label* front = _front.get();
  engine::ui::Label* back = shadow.get();
  if (!front || !back) return;
  if (front->color() != frontColor) front->setColor(frontColor);
  if (front->effectColor() != shadowColor) front->setEffectColor(shadowColor);
  if (back->text() != front->text()) back->setText(front->text());
  if (back->color() != shadowColor) back->setColor(shadowColor);
}

void UISpriteShadowHelper::withUpdate() {
  engine::ui::Sprite* front = _front.get();
  engine::ui::Sprite* back = shadow.get();
  if (!front || !back) return;
  if (front->color() != frontColor) front->setColor(frontColor);
  if (back->color() != shadowColor) back->setColor(shadowColor);
  if (back->spriteName() != front->spriteName()) back->setSpriteName(front->spriteName());
}
