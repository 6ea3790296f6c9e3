// Coin placers: straight lines, single coins and jump arcs take coins from the pool while their
// piece is laid and give them back; high lines are listed for the jet pack and the spring shoes.
#include <gtest/gtest.h>

#include "TrackScene.h"
#include "world/LineManager.h"
#include "world/ObjectJumpCurve.h"
#include "world/ObjectLine.h"
#include "world/ObjectPlaceholder.h"

namespace {

class CoinLineTest : public tracktest::TrackSceneTest {
 protected:
  void SetUp() override {
    TrackSceneTest::SetUp();
    Begin();
    MakeTrack();
    runner = &MakeRunner();
    engine::SceneObject::Create("LineManager").AddComponent<LineManager>();
    End();
    Step();
  }
  template <class P>
  P& Placer(float y = 0, float z = 100) {
    Begin();
    engine::SceneObject& o = engine::SceneObject::Create("placer");
    o.transform().setPosition({20, y, z});
    o.AddComponent<TrackObject>();
    P& p = o.AddComponent<P>();
    End();
    return p;
  }
  TrackObject& Notices(engine::Component& c) { return *c.GetComponent<TrackObject>(); }
  Character* runner = nullptr;
};

TEST_F(CoinLineTest, ALineHoldsItsCoinsWhileItsPieceIsLaid) {
  ObjectLine& line = Placer<ObjectLine>();
  Notices(line).Activate();
  ASSERT_EQ(line.ActiveObjects().size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    const engine::Vector3 p = line.ActiveObjects()[i]->transform().position();
    EXPECT_FLOAT_EQ(p.z, 100 + 15.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(p.x, 20);
    EXPECT_EQ(line.ActiveObjects()[i]->object().parent(), &line.object());
  }
  EXPECT_EQ(pool->ActiveCount(), 7u);
  Notices(line).Deactivate();
  EXPECT_TRUE(line.ActiveObjects().empty());
  EXPECT_EQ(pool->ActiveCount(), 0u);
  EXPECT_EQ(pool->IdleCount(), 7u);
  // The same coins serve the next laying.
  Notices(line).Activate();
  EXPECT_EQ(pool->MadeCount(), 7);
}

TEST_F(CoinLineTest, LinesAboveSeventyAreListedAndStartHiddenForARunnerBelow) {
  LineManager* lines = LineManager::Instance();
  ObjectLine& atSeventy = Placer<ObjectLine>(70);
  ObjectLine& high = Placer<ObjectLine>(100);
  int hidden = 0, shown = 0;
  Notices(atSeventy).Activate();
  Notices(high).Activate();
  for (const auto& coin : high.ActiveObjects()) {
    coin->OnDeactivate.Add([&] { ++hidden; });
    coin->OnActivate.Add([&] { ++shown; });
  }
  ASSERT_EQ(lines->TopLevelPlaced().size(), 1u);
  EXPECT_EQ(lines->TopLevelPlaced()[0].get(), &high);
  lines->ToggleLines(true);  // a spring jump shows them
  EXPECT_EQ(shown, 7);
  lines->ClearTopLevelLines();  // a flight takes their coins
  EXPECT_TRUE(high.ActiveObjects().empty());
  EXPECT_TRUE(lines->TopLevelPlaced().empty());
  EXPECT_EQ(hidden, 7);
  Notices(high).Deactivate();  // finds nothing more to take back
  EXPECT_EQ(pool->ActiveCount(), 7u);  // the line at 70 still holds its own
}

TEST_F(CoinLineTest, AHighLineLeavesTheListWhenClearedAfterItsPieceWasParkedBelow) {
  LineManager* lines = LineManager::Instance();
  ObjectLine& high = Placer<ObjectLine>(100);
  for (int laying = 0; laying < 3; ++laying) {
    high.transform().setPosition({20, 100, 100});
    Notices(high).Activate();
    ASSERT_EQ(lines->TopLevelPlaced().size(), 1u);
    // A restart parks the pieces far below before it clears them.
    high.transform().setPosition({20, -900, 100});
    Notices(high).Deactivate();
    EXPECT_TRUE(lines->TopLevelPlaced().empty());
    EXPECT_EQ(pool->ActiveCount(), 0u);
  }
}

TEST_F(CoinLineTest, APlaceholderHoldsOneCoin) {
  ObjectPlaceholder& single = Placer<ObjectPlaceholder>(5, 40);
  Notices(single).Activate();
  ASSERT_TRUE(single.spawnObject);
  EXPECT_FLOAT_EQ(single.spawnObject->transform().position().y, 5);
  Notices(single).Deactivate();
  EXPECT_FALSE(single.spawnObject);
  EXPECT_EQ(pool->IdleCount(), 1u);
}

TEST_F(CoinLineTest, AnArcFollowsTheJumpAndSpreadsItsCoinsWhenTheSpeedIsSet) {
  // A jump of length 160 at the runner's normal jump: speed = 160 / (2 * sqrt(2 * 20 * 200) / 200).
  const float speed = 160.0f / runner->JumpLength(1.0f, runner->jumpHeightNormal);
  runner->speed->currentLevelSpeed = speed;
  ObjectJumpCurve& arc = Placer<ObjectJumpCurve>(0, 100);
  Notices(arc).Activate();
  ASSERT_EQ(arc.Coins().size(), 11u);  // b = 0, 15, ... 150
  EXPECT_NEAR(arc.Coins()[1]->transform().position().z, 115, 1e-3);
  const engine::Vector3 top = arc.CalcJumpCurve(0.5f, speed);
  EXPECT_NEAR(top.y, runner->jumpHeightNormal, 1e-4);
  EXPECT_NEAR(top.z, 180, 1e-3);
  // The run's speed is set: the same coins lie at ratios 0, 0.1 ... 1 of the new jump.
  runner->speed->OnSpeedChanged.Raise(speed * 2);
  for (std::size_t i = 0; i < 11; ++i)
    EXPECT_NEAR(arc.Coins()[i]->transform().position().z, 100 + 320.0f * static_cast<float>(i) / 10.0f, 1e-2);
  Notices(arc).Deactivate();
  EXPECT_TRUE(arc.Coins().empty());
  runner->speed->OnSpeedChanged.Raise(speed);  // no longer heard
  EXPECT_EQ(pool->ActiveCount(), 0u);
}

TEST_F(CoinLineTest, AShortStretchHoldsOneCoinAndASecondActivationIsReported) {
  runner->speed->currentLevelSpeed = 180;
  ObjectJumpCurve& arc = Placer<ObjectJumpCurve>();
  arc.beginRatio = 0.5f;
  arc.endRatio = 0.52f;
  Notices(arc).Activate();
  ASSERT_EQ(arc.Coins().size(), 1u);
  runner->speed->OnSpeedChanged.Raise(200);  // a single coin keeps to the start of its stretch
  EXPECT_NEAR(arc.Coins()[0]->transform().position().y, runner->jumpHeightNormal, 1e-3);
  Notices(arc).Activate();
  EXPECT_TRUE(log->Contains("CoinJumpCurve has been activate twice. /placer", engine::LogLevel::Warning));
  EXPECT_EQ(arc.Activation(), 2);
  EXPECT_EQ(arc.Coins().size(), 2u);
  Notices(arc).Deactivate();
  Notices(arc).Deactivate();
  Notices(arc).Deactivate();  // a piece cleared at the menu and again at restart
  EXPECT_EQ(arc.Activation(), 0);
}

TEST_F(CoinLineTest, APlacerWithoutItsPoolWarnsAndStaysInert) {
  Begin();
  engine::SceneObject& o = engine::SceneObject::Create("lost");
  TrackObject& notices = o.AddComponent<TrackObject>();
  ObjectLine& line = o.AddComponent<ObjectLine>();
  line.poolName = "Gold";
  End();
  EXPECT_TRUE(log->Contains("The PoolManager has not a Gold spawnPool!!!", engine::LogLevel::Warning));
  notices.Activate();
  EXPECT_TRUE(line.ActiveObjects().empty());
}

}  // namespace
