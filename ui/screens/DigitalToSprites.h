// Screens and popups: a whole number drawn with one sprite per digit, centred, units rightmost:
// the game-over screen's total score.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Widget.h"

class DigitalToSprites : public engine::Component {
 public:
  // Makes sure there is a sprite for every digit of `value` (copies of `digital`), then disables
  // them all.
  void PrepareDigital(std::int32_t value);
  // Draws `value` (below 0: 0). Callers prepare for the largest value first; one that did not
  // gets the missing sprites here rather than a number cut short.
  void SetDigital(std::int32_t value);

  // Decimal digits of `value`; 0 has one.
  static int DigitCount(std::int32_t value);

  // Template settings: the first digit (the model of the others) and the sprite-name format with
  // one "{0}" for the digit.
  engine::Handle<engine::SceneObject> digital;
  std::string digitalFormat;
  // Index 0 is the units digit.
  std::vector<engine::Handle<engine::ui::Sprite>> digitalSprites;
  // The first digit's width, the spacing of the digits.
  int digitalSprWidth = 0;

  // The list starts with the sprite of `digital`, whose width sets the spacing.
  void OnCreated() override;

 private:
  // The first digit and the names, once `digital` and the format are known.
  void Ready();
  void AddSpritesFor(int digits);

  // The ten sprite names, made once per format: drawing a number every frame builds no text.
  std::array<std::string, 10> names_;
  std::string namesFormat_;
  bool namesMade_ = false;
};
