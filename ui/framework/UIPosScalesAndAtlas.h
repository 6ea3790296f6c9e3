// UI framework: the scene's table of UI constants. The free-video rewards stand here; the menu
// model poses, sprite formats and label colours come with the UI issue.
#pragma once

#include "engine/Component.h"

class UIPosScalesAndAtlas : public engine::Component {
 public:
  static constexpr int kFreeViewCoinReward = 500;
  static constexpr int kFreeViewGemReward = 2;

  // The scene's constants; a missing table is reported once.
  static UIPosScalesAndAtlas* Instance();

  int freeViewCoinReward = kFreeViewCoinReward;
  int freeViewGemReward = kFreeViewGemReward;
};
