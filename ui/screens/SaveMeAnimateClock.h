// Screens and popups: the save-me popup's clock face: a sprite filled to the share of time left
// and the whole seconds beside it.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

class SaveMeAnimateClock : public engine::Component {
 public:
  // Draws the clock at `amount` (0 to 1 of the popup's duration); the label shows the whole part
  // of amount x 10. Without its sprite nothing is drawn and the lack is logged once.
  void FillSpriteAmount(float amount);

  engine::Handle<engine::ui::Sprite> clockSprite;
  engine::Handle<engine::ui::Label> timeLabel;

 private:
  // The clock draws every frame: a missing sprite is named once, not sixty times a second.
  bool missingSpriteLogged = false;
};
