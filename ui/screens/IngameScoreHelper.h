// Screens and popups: the score multiplier of the heads-up display: one or two digit sprites on a
// plate that swells while a score power-up runs, and pulses in double score's closing seconds.
#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Widget.h"

class IngameScoreHelper : public engine::Component {
 public:
  // Shows a multiplier value: one digit below 10, two from 10 up.
  void SetDigital(int multiple);
  // The digits' scale part way from their resting size towards the booster size.
  void GoToScoreBoosterLarge(float lerpFactor);
  // Tweens to the double-score size and plate width.
  void GoToLarge();
  // Tweens back to the resting size for the booster state of the run.
  void GoToNormal();
  // Double score's last seconds: the digits shrink and jump back until StopAnimating; then they
  // ease back to the resting size.
  void StartAnimating();
  void StopAnimating() { isAnimating = false; }
  // Plate width and scale back to the template's, no pulse.
  void Reset();

  int Multiple() const { return multiple_; }
  bool IsAnimating() const { return isAnimating; }
  float Scale() const;
  int PlateWidth() const;

  // Template settings.
  engine::Handle<engine::ui::Sprite> scoreBg;
  engine::Handle<engine::SceneObject> multipleTrans;
  engine::Handle<engine::ui::Sprite> tensSpr;
  engine::Handle<engine::ui::Sprite> unitsSpr;
  // The digit sprites' name, with "{0}" for the digit.
  std::string digitalFormat = "{0}";
  float scoreBoosterLarge = 1.2f;
  float large = 1.5f;
  int bgLargeWidth = 280;
  float duration = 1;

  // Taken from the template when the component is created.
  float origin = 1;
  int originWidth = 0;

  static constexpr float kPulseShrink = 0.2f;
  static constexpr float kPulseSeconds = 0.5f;

 protected:
  void OnCreated() override;

 private:
  void SetScale(float scale);
  void SetPlateWidth(int width);
  // Scale and width from where they are to the ends over `duration` of game time, then exactly the
  // ends.
  engine::Routine Tween(float endScale, int endWidth);
  engine::Routine Pulse();

  // The ten digit sprite names, made from the format once (again only if it changes), so a
  // count-up builds no text.
  const std::string& DigitName(int digit);
  std::array<std::string, 10> digitNames_;
  std::string namesFormat_;
  bool namesMade_ = false;
  bool isAnimating = false;
  int multiple_ = 0;
};
