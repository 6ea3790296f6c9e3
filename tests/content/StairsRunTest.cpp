// Stairs content: a run in the game scene down the authored stairs, along the lower floor and up
// again: the runner follows the steps, the running state knows it is on them, the sky dims below
// and brightens above, and the frames on the way allocate nothing.
#include <gtest/gtest.h>

#include <vector>

#include "AuthoredRun.h"
#include "content/GameScene.h"
// Character.h needs the piece type complete.
#include "world/TrackPiece.h"
#include "core/Character.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/Running.h"
#include "engine/Colliders.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Runtime.h"
#include "engine/Scheduler.h"
#include "presentation/InitAssets.h"
#include "support/AllocationCounter.h"
#include "support/RuntimeFixture.h"
#include "world/Track.h"
#include "world/Tunnel.h"

namespace {

class StairsRunTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    log.Silence();
    ASSERT_TRUE(testsupport::BuildAuthoredRunScene(scene));
    Step();
    scene.game->StartNewRun();
    ASSERT_TRUE(StepUntil([this] { return scene.game->IsInRunningMode(); }, 600));
  }

  // Lays the named piece next and makes every obstacle of the track let the runner through.
  TrackPiece& Lay(const char* name) {
    engine::SceneObject* found = scene.track->object().FindDescendant(name);
    EXPECT_NE(found, nullptr) << name;
    std::vector<engine::Collider*> colliders;
    scene.track->object().GetComponentsInChildren(colliders, true);
    for (engine::Collider* c : colliders)
      if (c->object().layer() != 0) c->setEnabled(false);
    TrackPiece& piece = *found->GetComponent<TrackPiece>();
    scene.track->LayTrackPiece(piece, false);
    Step();
    return piece;
  }
  bool RunTo(float z) {
    return StepUntil([&] { return scene.runner->z >= z || !scene.game->IsInGame.Value(); }) &&
           scene.game->IsInGame.Value();
  }

  engine::LogCapture log;
  GameScene scene;
};

TEST_F(StairsRunTest, EveryAuthoredTunnelAndStairCarriesItsVolumeAndMarkers) {
  std::vector<Tunnel*> volumes;
  rt().world.FindAll(volumes, true);
  int tunnels = 0, waysDown = 0, waysUp = 0;
  for (const Tunnel* v : volumes) {
    const engine::Collider* trigger = v->GetComponent<engine::Collider>();
    ASSERT_NE(trigger, nullptr) << v->object().name();
    EXPECT_TRUE(trigger->isTrigger());
    switch (v->type) {
      case Tunnel::TunnelType::Tunnel:
        ++tunnels;
        EXPECT_FLOAT_EQ(v->tunnelLength, trigger->bounds().Size().z);
        EXPECT_FLOAT_EQ(v->slope, 0);
        break;
      case Tunnel::TunnelType::Downstair:
      case Tunnel::TunnelType::Upstair: {
        const bool down = v->type == Tunnel::TunnelType::Downstair;
        ++(down ? waysDown : waysUp);
        ASSERT_TRUE(v->start && v->end && v->fadeInOut) << v->object().name();
        EXPECT_FLOAT_EQ(v->tunnelLength, 100);
        EXPECT_FLOAT_EQ(v->slope, down ? -0.2f : 0.2f);
        const engine::SceneObject* steps = v->object().FindDescendant("Steps");
        ASSERT_NE(steps, nullptr);
        EXPECT_TRUE(steps->CompareTag("Ground"));
        EXPECT_NE(steps->GetComponent<engine::RampCollider>(), nullptr);
        break;
      }
      case Tunnel::TunnelType::None:
        ADD_FAILURE() << v->object().name();
    }
  }
  EXPECT_GE(tunnels, 2);
  EXPECT_EQ(waysDown, 3);
  EXPECT_EQ(waysUp, 3);
}

TEST_F(StairsRunTest, ARunGoesDownTheStairsAlongTheLowerFloorAndUpAgain) {
  TrackPiece& piece = Lay("Stairs_Underpass00");
  const float start = piece.WorldZ();
  const InitAssets& theme = *InitAssets::Instance();
  struct Sample {
    float at;
    float y, tolerance;
    bool onStairs;
    float sky;  // the rate of the sky there, or below 0 for a stretch that fades
  };
  const Sample samples[] = {
      {100, 0, 0.1f, false, 1},    {200, -10, 1.5f, true, -1}, {300, -20, 0.1f, false, 0.5f},
      {430, -20, 0.1f, false, 0.5f}, {500, -10, 1.5f, true, -1}, {650, 0, 0.1f, false, 1},
  };
  int coinsBelow = 0;
  for (const Sample& s : samples) {
    const int coins = GameStats::Instance().coins;
    ASSERT_TRUE(RunTo(start + s.at));
    if (s.at > 250 && s.at < 450) coinsBelow += GameStats::Instance().coins - coins;
    const float y = scene.runner->transform().position().y;
    EXPECT_NEAR(y, s.y, s.tolerance) << "at " << s.at;
    EXPECT_EQ(scene.running->inStair, s.onStairs) << "at " << s.at;
    EXPECT_EQ(scene.running->tunnel.get() != nullptr, s.onStairs) << "at " << s.at;
    if (s.sky >= 0) {
      const engine::Color sky = engine::Shader::GetGlobalColor("_SkyGradientTopColor");
      EXPECT_NEAR(sky.b, theme.fogGradientTop.b * s.sky, 1e-4f) << "at " << s.at;
      EXPECT_NEAR(engine::Shader::GetGlobalFloat("_SkyGradientOffset"), theme.fogGradientOffset * s.sky, 1e-4f);
    }
  }
  // The coins of the lower floor lie below the ground's band, as the runner does there.
  EXPECT_GT(coinsBelow, 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(StairsRunTest, TheFramesOnTheStairsAllocateNothing) {
  TrackPiece& piece = Lay("Stairs_Underpass00");
  const float start = piece.WorldZ();
  ASSERT_TRUE(RunTo(start - 50));
  const engine::Scheduler& scheduler = rt().scheduler;
  int measured = 0;
  while (scene.runner->z < start + 600) {
    const bool onStairs = scene.running->inStair;
    const std::size_t routines = scheduler.RunningCount();
    const bool laying = scene.track->LayingInFlight() > 0;
    testsupport::AllocationScope scope;
    Step();
    const std::uint64_t n = scope.Count();
    ASSERT_TRUE(scene.game->IsInGame.Value());
    // Coming onto the stairs builds the camera's curve and starts the fade; the track sets up the
    // objects of the pieces beyond as it lays them.
    if (!onStairs || !scene.running->inStair || scheduler.RunningCount() != routines) continue;
    if (laying || scene.track->LayingInFlight() > 0) continue;
    ++measured;
    EXPECT_EQ(n, 0u) << "at " << scene.runner->z - start;
  }
  EXPECT_GT(measured, 60);
}

}  // namespace
