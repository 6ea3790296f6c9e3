// Run core tests: a fresh runtime with the run scene, and the player's fingers.
#pragma once

#include <gtest/gtest.h>

#include "core/Character.h"
#include "core/Game.h"
#include "core/Running.h"
#include "core/SwipeDir.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "tests/support/RunFixture.h"
#include "tests/support/RuntimeFixture.h"

namespace testsupport {

class RunTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
    BeforeScene();
    scene = BuildRunScene(Options());
  }

  virtual RunFixtureOptions Options() const { return {}; }
  // Things a test wants in the scene before the run scene is built.
  virtual void BeforeScene() {}

  Game& game() { return *scene.game; }
  Character& runner() { return *scene.runner; }
  engine::Vector3 RunnerPosition() const { return scene.runner->transform().position(); }

  // From launch through the top menu into the running state.
  void LaunchIntoRun() {
    Step();
    ASSERT_TRUE(game().IsInTopMenu.Value());
    game().StartNewRun();
    ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, 600));
  }

  // One finger down, one move of kSwipePixels in the direction, up: a frame each.
  void Swipe(SwipeDir direction, float pixels = kSwipePixels) {
    engine::Vector2 to = kScreenCentre;
    switch (direction) {
      case SwipeDir::Up: to.y += pixels; break;
      case SwipeDir::Down: to.y -= pixels; break;
      case SwipeDir::Left: to.x -= pixels; break;
      case SwipeDir::Right: to.x += pixels; break;
      case SwipeDir::None: break;
    }
    rt().input.FingerDown(0, kScreenCentre);
    Step();
    rt().input.FingerMove(0, to);
    Step();
    rt().input.FingerUp(0);
    Step();
  }

  // A finger down and up again: it begins in one frame and ends in the next.
  void Tap() {
    rt().input.FingerDown(0, kScreenCentre);
    rt().input.FingerUp(0);
    Step(2);
  }

  engine::LogCapture logs;
  RunScene scene;
};

}  // namespace testsupport
