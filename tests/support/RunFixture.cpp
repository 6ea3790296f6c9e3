// Test support: the run scene, through the game scene's own builder.
#include "tests/support/RunFixture.h"

namespace testsupport {

RunScene BuildRunScene(const RunFixtureOptions& options) {
  GameSceneOptions scene;
  scene.withLaunch = false;
  scene.withTrackPieces = false;
  scene.withScreens = false;
  // The flow tests add their own revive.
  scene.withRevive = false;
  scene.withSoundManager = options.withSoundManager;
  scene.withTheme = options.withTheme;
  scene.withUiConstants = options.withUiConstants;
  RunnerClipLengths& clips = scene.clips;
  clips.run = options.runLength;
  clips.jump = options.jumpLength;
  clips.hangtime = options.hangtimeLength;
  clips.landing = options.landingLength;
  clips.roll = options.rollLength;
  clips.dodge = options.dodgeLength;
  clips.introTurn = options.introTurnLength;
  clips.menuIdle = options.menuIdleLength;
  clips.startPan = options.startPanLength;
  return BuildGameScene(scene);
}

}  // namespace testsupport
