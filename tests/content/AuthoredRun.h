// Content tests: the game scene with every authored piece as a returning player past the tutorial
// meets it, without the launch, the UI root or the revive.
#pragma once

#include "content/GameScene.h"
#include "profile/GameDataInfo.h"
#include "profile/Upgrades.h"

namespace testsupport {

// False when the design tables that the launch would have loaded are missing.
inline bool BuildAuthoredRunScene(GameScene& scene) {
  if (!Upgrades::LoadFile()) return false;
  GameDataInfo::Instance().tutorialCompleted(true);
  GameSceneOptions options;
  options.withLaunch = false;
  options.withScreens = false;
  options.withRevive = false;
  scene = BuildGameScene(options);
  return true;
}

}  // namespace testsupport
