// Screens and popups: the chest family's small looks: a chest's wiggle (a rotation tween) on and
// off, objects shown or hidden through handles that may be empty, and price labels.
#pragma once

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"

namespace chestlooks {

using engine::SetActive;

// The chest wiggles: the tween enabled and played forward.
inline void Wiggle(const engine::Handle<engine::ui::TweenRotation>& tween) {
  if (engine::ui::TweenRotation* t = tween.get()) {
    t->setEnabled(true);
    t->PlayForward();
  }
}

// The chest stands still: the tween stopped and disabled, the chest back at rest.
inline void Rest(const engine::Handle<engine::ui::TweenRotation>& tween) {
  if (engine::ui::TweenRotation* t = tween.get()) {
    t->ResetToBeginning();
    t->setEnabled(false);
    t->transform().setLocalRotation(engine::Quaternion::Identity());
  }
}

// A price on its label; without a price from the tables (below zero) the label stays empty.
inline void ShowPrice(const engine::Handle<engine::ui::Label>& label, int price) {
  if (engine::ui::Label* l = label.get()) {
    if (price >= 0)
      l->SetNumber(price);
    else
      l->setText("");
  }
}

}  // namespace chestlooks
