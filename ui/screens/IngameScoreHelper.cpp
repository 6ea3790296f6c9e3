// Screens and popups: the multiplier read-out's digits, its size tweens and the closing-time pulse,
// each an iterator stepped once per frame on game time.
#include "ui/screens/IngameScoreHelper.h"

#include "core/GameStats.h"
#include "engine/Format.h"
#include "engine/Time.h"

void IngameScoreHelper::OnCreated() {
  // One axis stands for the whole scale, because SetScale writes the same value to all three.
  if (engine::SceneObject* node = multipleTrans.get()) origin = node->transform().localScale().x;
  if (engine::ui::Sprite* plate = scoreBg.get()) originWidth = plate->width();
}

const std::string& IngameScoreHelper::DigitName(int digit) {
  // The names are rebuilt only when the format differs from the one they were made with, so
  // changing digitalFormat at run time still takes effect.
  if (!namesMade_ || namesFormat_ != digitalFormat) {
    for (int d = 0; d < 10; ++d) digitNames_[static_cast<std::size_t>(d)] = engine::Format(digitalFormat, d);
    namesFormat_ = digitalFormat;
    namesMade_ = true;
  }
  return digitNames_[static_cast<std::size_t>(digit)];
}

void IngameScoreHelper::SetDigital(int multiple) {
  multiple_ = multiple;
  // The multiplier stays within 1 and 70; a digit past 9 would have no sprite.
  const int tens = multiple < 10 ? multiple : multiple / 10;
  // For a negative value this remainder may be negative, but the single-digit branch returns
  // before it is used as an index.
  const int units = multiple % 10;
  if (engine::ui::Sprite* left = tensSpr.get()) left->setSpriteName(DigitName(tens < 0 || tens > 9 ? 9 : tens));
  engine::ui::Sprite* right = unitsSpr.get();
  if (!right) return;
  // A single digit sits in the tens sprite with the units hidden: 7 shows there alone, while 47
  // shows 4 and 7.
  if (multiple < 10) {
    right->setEnabled(false);
    return;
  }
  right->setEnabled(true);
  right->setSpriteName(DigitName(units));
}

float IngameScoreHelper::Scale() const {
  const engine::SceneObject* node = multipleTrans.get();
  return node ? node->transform().localScale().x : origin;
}

int IngameScoreHelper::PlateWidth() const {
  const engine::ui::Sprite* plate = scoreBg.get();
  return plate ? plate->width() : originWidth;
}

void IngameScoreHelper::SetScale(float scale) {
  if (engine::SceneObject* node = multipleTrans.get()) node->transform().setLocalScale({scale, scale, scale});
}

void IngameScoreHelper::SetPlateWidth(int width) {
  if (engine::ui::Sprite* plate = scoreBg.get()) plate->setWidth(width);
}

void IngameScoreHelper::GoToScoreBoosterLarge(float lerpFactor) {
  SetScale(origin + (scoreBoosterLarge - origin) * lerpFactor);
}

void IngameScoreHelper::GoToLarge() { StartRoutine(Tween(large, bgLargeWidth)); }

void IngameScoreHelper::GoToNormal() {
  // With the booster on, the plate width shrinks in proportion to the scale: 1.2 / 1.5 * 280 gives
  // 224 with the default settings.
  if (GameStats::Instance().scoreBoosterActivated)
    StartRoutine(Tween(scoreBoosterLarge, static_cast<int>(scoreBoosterLarge / large * static_cast<float>(bgLargeWidth))));
  else
    StartRoutine(Tween(origin, originWidth));
}

void IngameScoreHelper::StartAnimating() { StartRoutine(Pulse()); }

void IngameScoreHelper::Reset() {
  SetPlateWidth(originWidth);
  SetScale(1);
  isAnimating = false;
}

// Earlier tweens are not stopped: the latest one started writes last each frame. The step is not
// clamped, so the last frame before the end may overshoot a little.
engine::Routine IngameScoreHelper::Tween(float endScale, int endWidth) {
  // Starting from the current size lets a new tween take over from an unfinished one without a
  // jump.
  const float startScale = Scale();
  const int startWidth = PlateWidth();
  float t = 0;
  while (t < 1) {
    // A duration of 0 or less goes straight to the end instead of dividing by zero.
    t = duration > 0 ? t + engine::Time::deltaTime() / duration : 1.0f;
    SetScale(startScale + (endScale - startScale) * t);
    SetPlateWidth(static_cast<int>(static_cast<float>(startWidth) + t * static_cast<float>(endWidth - startWidth)));
    co_yield nullptr;
  }
  SetScale(endScale);
  SetPlateWidth(endWidth);
}

engine::Routine IngameScoreHelper::Pulse() {
  const float start = Scale();
  const float end = start - kPulseShrink;
  isAnimating = true;
  // The flag is read only between shrinks, so after StopAnimating the current one still runs out,
  // up to 0.5 s.
  while (isAnimating) {
    float scale = start;
    SetScale(scale);
    while (scale > end) {
      // The scale falls 0.2 in 0.5 s, so from 1.5 it reaches 1.3 and then jumps back to 1.5.
      scale -= engine::Time::deltaTime() / kPulseSeconds * kPulseShrink;
      SetScale(scale);
      co_yield nullptr;
    }
    SetScale(end);
  }
  // The closing tween starts from the shrunken size set just above and picks its target by the
  // booster state at this moment.
  GoToNormal();
}
