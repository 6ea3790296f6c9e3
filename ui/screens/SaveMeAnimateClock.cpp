// Screens and popups: the save-me clock's drawing.
#include "ui/screens/SaveMeAnimateClock.h"

#include <cmath>

#include "engine/Log.h"

// Sets the sprite's fill and writes ten times the amount, rounded down: 0.57 shows 5, and 10 shows
// only at a full 1. A missing sprite leaves the label untouched too.
void SaveMeAnimateClock::FillSpriteAmount(float amount) {
  engine::ui::Sprite* sprite = clockSprite.get();
  if (!sprite) {
    if (!missingSpriteLogged) engine::Log::Error("ClockSprite == NULL", &object());
    missingSpriteLogged = true;
    return;
  }
  sprite->setFillAmount(amount);
  if (engine::ui::Label* label = timeLabel.get()) label->SetNumber(static_cast<std::int64_t>(std::floor(amount * 10)));
}
