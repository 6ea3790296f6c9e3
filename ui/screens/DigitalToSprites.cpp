// Screens and popups: the digit-sprite number's copies, placing and naming.
#include "ui/screens/DigitalToSprites.h"

#include <algorithm>

#include "engine/Format.h"
#include "engine/Resources.h"

// Draws a number with one sprite per decimal digit, adding copies of a model digit as longer
// numbers need them. PrepareDigital makes enough sprites and disables them all; SetDigital then
// places, enables and names those it draws, from the units leftwards.
void DigitalToSprites::OnCreated() { Ready(); }

void DigitalToSprites::Ready() {
  // Skipped once the list has a sprite, so this takes effect on the first call that finds the
  // model.
  if (digitalSprites.empty())
    if (engine::SceneObject* first = digital.get())
      if (engine::ui::Sprite* sprite = first->GetComponent<engine::ui::Sprite>()) {
        digitalSprites.emplace_back(sprite);
        digitalSprWidth = sprite->width();
      }
  if (!namesMade_ || namesFormat_ != digitalFormat) {
    for (int digit = 0; digit < 10; ++digit) names_[digit] = engine::Format(digitalFormat, digit);
    namesFormat_ = digitalFormat;
    namesMade_ = true;
  }
}

int DigitalToSprites::DigitCount(std::int32_t value) {
  int digits = 1;
  // For 305 the rest goes 30, 3, 0, adding two to the starting one. For 0 the loop does not run,
  // which leaves one digit.
  for (std::int32_t rest = value / 10; rest != 0; rest /= 10) ++digits;
  return digits;
}

void DigitalToSprites::AddSpritesFor(int digits) {
  engine::SceneObject* model = digital.get();
  if (!model) return;
  while (static_cast<int>(digitalSprites.size()) < digits) {
    engine::SceneObject& copy = engine::Resources::Copy(*model, &object());
    engine::ui::Sprite* sprite = copy.GetComponent<engine::ui::Sprite>();
    // A copy without a sprite ends the filling, as the list would otherwise never reach its target
    // size; SetDigital then draws only what there is.
    if (!sprite) return;
    digitalSprites.emplace_back(sprite);
  }
}

void DigitalToSprites::PrepareDigital(std::int32_t value) {
  Ready();
  AddSpritesFor(DigitCount(std::max(value, 0)));
  // SetDigital disables nothing, so this is what removes the leading digits of a longer number
  // shown before.
  for (const engine::Handle<engine::ui::Sprite>& sprite : digitalSprites)
    if (sprite) sprite->setEnabled(false);
}

void DigitalToSprites::SetDigital(std::int32_t value) {
  Ready();
  value = std::max(value, 0);
  const int count = DigitCount(value);
  if (static_cast<int>(digitalSprites.size()) < count) AddSpritesFor(count);
  const int drawn = std::min(count, static_cast<int>(digitalSprites.size()));
  // Centred on the object: an odd count puts its middle digit at 0, an even one straddles it.
  const float middle = static_cast<float>(count / 2) - (count % 2 == 0 ? 0.5f : 0.0f);
  std::int32_t rest = value;
  // The rest is divided even when a sprite is gone, so the remaining digits keep their values and
  // places.
  for (int i = 0; i < drawn; ++i, rest /= 10) {
    engine::ui::Sprite* sprite = digitalSprites[static_cast<std::size_t>(i)].get();
    if (!sprite) continue;
    // With a width of 20, 305 has middle 1 and puts 5 at 20, 0 at 0 and 3 at -20. Four digits have
    // middle 1.5 and stand at 30, 10, -10 and -30.
    const float x = (middle - static_cast<float>(i)) * static_cast<float>(digitalSprWidth);
    sprite->transform().setLocalPosition({x, 0, 0});
    sprite->setEnabled(true);
    sprite->setSpriteName(names_[static_cast<std::size_t>(rest % 10)]);
  }
}
