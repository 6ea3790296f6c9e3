// Presentation: the scene's theme colours. The sky colours stand here; the glow materials, their
// copies and the white flash come with the theme issue.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

class InitAssets : public engine::Component {
 public:
  // The scene's theme; a missing one is reported once and callers skip the theme.
  static InitAssets* Instance();

  // The four global sky parameters, from the theme times `rate`.
  void ApplySkyColours(float rate);
  void ShineScreenWhite() {}

  engine::Color fogColor;
  engine::Color fogGradientTop;
  engine::Color fogGradientBottom;
  engine::Color fogSilhouetteColor;
  float fogGradientOffset = 0;
  float glowFalloff = 200;
};
