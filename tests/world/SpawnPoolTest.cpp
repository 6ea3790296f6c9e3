// Object pools: instances made only when none is idle, handed out and returned, parked at y -2000,
// trimmed by the periodic clean-up, and told of a change of the pooled look.
#include <gtest/gtest.h>

#include "TrackScene.h"

namespace {

// Takes coins from the pool with Get, gives them back with Put and checks the counts of handed-out
// and idle instances that follow. Get reuses idle instances from the front of the list, while the
// clean-up removes them from the end as game time passes. A fresh scene is built for each test, so
// the counts start from zero.
class SpawnPoolTest : public tracktest::TrackSceneTest {
 protected:
  void SetUp() override {
    TrackSceneTest::SetUp();
    Begin();
    MakeTrack();
    End();
  }
  std::vector<SpawnObject*> Take(int n) {
    std::vector<SpawnObject*> out;
    for (int i = 0; i < n; ++i) out.push_back(pool->Get());
    return out;
  }
};

TEST_F(SpawnPoolTest, InstancesAreMadeOnlyWhenNoneIsIdleAndReusedAfterReturn) {
  SpawnObject* first = pool->Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(pool->MadeCount(), 1);
  const engine::Vector3 made = first->transform().position();
  // A new instance stands at y -1000 and a returned one at -2000, so the heights below tell the
  // two states apart.
  EXPECT_FLOAT_EQ(made.y, -1000);
  first->transform().setPosition({20, 5, 340});
  pool->Put(*first);
  EXPECT_EQ(pool->ActiveCount(), 0u);
  EXPECT_EQ(pool->IdleCount(), 1u);
  // Parked below the track, x and z kept, still active and a child of the pool.
  EXPECT_FLOAT_EQ(first->transform().position().x, 20);
  EXPECT_FLOAT_EQ(first->transform().position().y, -2000);
  EXPECT_FLOAT_EQ(first->transform().position().z, 340);
  EXPECT_EQ(first->object().parent(), &pool->object());
  EXPECT_EQ(pool->Get(), first);
  EXPECT_EQ(pool->MadeCount(), 1);
}

TEST_F(SpawnPoolTest, AGetSwitchesAnInactiveInstanceOn) {
  SpawnObject* coin = pool->Get();
  pool->Put(*coin);
  // A return leaves the instance active, so it has to be switched off by hand to reach this case.
  coin->object().SetActive(false);
  EXPECT_EQ(pool->Get(), coin);
  EXPECT_TRUE(coin->object().activeInHierarchy());
}

TEST_F(SpawnPoolTest, HandedOutInstancesHearTheFrameAndTheLookChange) {
  std::vector<SpawnObject*> coins = Take(40);
  int updates = 0, changes = 0;
  for (SpawnObject* c : coins) {
    c->onUpdate.Add([&] { ++updates; });
    c->onSpawnedObjectChange.Add([&](bool active) { changes += active ? 1 : 0; });
  }
  pool->Put(*coins[0]);
  Step();
  // Forty were taken and one returned: an idle instance hears neither the frame nor the look
  // change.
  EXPECT_EQ(updates, 39);
  PoolManager::Instance()->ResetSpawnedObjects("Coin", true);
  EXPECT_EQ(changes, 39);
  PoolManager::Instance()->ResetSpawnedObjects("NoSuchPool", true);  // nothing happens
}

TEST_F(SpawnPoolTest, ASecondReturnIsRefusedAndReportedSoNoInstanceIsHandedOutTwice) {
  std::vector<SpawnObject*> coins = Take(2);
  pool->Put(*coins[0]);
  coins[0]->transform().setPosition({20, 5, 340});  // the pool still owns where it parks
  pool->Put(*coins[0]);
  EXPECT_TRUE(log->Contains("given back twice", engine::LogLevel::Error));
  // Carrying out the second return would have parked the coin at -2000 again; y 5 shows that it
  // was refused before anything moved.
  EXPECT_FLOAT_EQ(coins[0]->transform().position().y, 5);
  // A list with the same instance twice returns it once.
  std::vector<engine::Handle<SpawnObject>> twice{coins[1], coins[1]};
  pool->Put(twice);
  EXPECT_EQ(pool->IdleCount(), 2u);
  EXPECT_EQ(pool->ActiveCount(), 0u);
  std::vector<SpawnObject*> again = Take(3);
  // Idle instances come back in the order of their return. The third Get finds none left and makes
  // the third instance.
  EXPECT_EQ(again[0], coins[0]);
  EXPECT_EQ(again[1], coins[1]);
  EXPECT_NE(again[2], coins[0]);
  EXPECT_NE(again[2], coins[1]);
  EXPECT_EQ(pool->MadeCount(), 3);
}

// How many instances lie idle before one pass, and how many of them that pass destroys.
struct CleanUpCase {
  int idle;
  int destroyed;
};

class SpawnPoolCleanUpTest : public SpawnPoolTest, public ::testing::WithParamInterface<CleanUpCase> {};

TEST_P(SpawnPoolCleanUpTest, OnePassDestroysOneMoreThanItsSettingFromTheEnd) {
  // The pool's first pass ran when it was switched on, with nothing idle.
  std::vector<SpawnObject*> coins = Take(GetParam().idle);
  for (SpawnObject* c : coins) pool->Put(*c);
  // Copied before the pass, because the pool's own list shrinks: with 12 idle and 5 destroyed, the
  // first seven must survive in order. The destroyed count must not exceed the idle count, or the
  // range would end before it begins.
  std::vector<engine::Handle<SpawnObject>> kept(pool->IdleObjects().begin(),
                                                pool->IdleObjects().end() - GetParam().destroyed);
  // Five seconds in frames, cut to a whole number; the two extra frames make up for the cut.
  Step(static_cast<int>(5.0 / kFrame) + 2);
  EXPECT_EQ(pool->IdleCount(), static_cast<std::size_t>(GetParam().idle - GetParam().destroyed));
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(pool->IdleObjects()[i].get(), kept[i].get());
}

// A pass takes five, or all when fewer are idle: 12 leaves 7, while 5, 3 and 0 leave nothing.
INSTANTIATE_TEST_SUITE_P(Passes, SpawnPoolCleanUpTest,
                         ::testing::Values(CleanUpCase{3, 3}, CleanUpCase{12, 5}, CleanUpCase{5, 5}, CleanUpCase{0, 0}));

TEST_F(SpawnPoolTest, TheCleanUpRepeatsEveryIntervalOfGameTime) {
  std::vector<SpawnObject*> coins = Take(12);
  for (SpawnObject* c : coins) pool->Put(*c);
  const int interval = static_cast<int>(5.0 / kFrame);
  Step(interval + 2);
  EXPECT_EQ(pool->IdleCount(), 7u);
  Step(interval);
  EXPECT_EQ(pool->IdleCount(), 2u);
  rt().time.timeScale = 0;  // paused: no pass
  // Three intervals' worth of frames would empty the pool if the pass counted frames instead of
  // game time.
  Step(interval * 3);
  EXPECT_EQ(pool->IdleCount(), 2u);
  rt().time.timeScale = 1;
  Step(interval + 2);
  // Only two were left, fewer than a full pass takes, so both go.
  EXPECT_EQ(pool->IdleCount(), 0u);
}

TEST_F(SpawnPoolTest, ASecondPoolOfTheSameNameReplacesTheFirst) {
  Begin();
  auto& other = engine::SceneObject::Create("Coin2").AddComponent<SpawnPool>();
  other.poolName = "Coin";
  End();
  EXPECT_EQ(PoolManager::Instance()->GetSpawnPool("Coin"), &other);
  EXPECT_EQ(PoolManager::Instance()->GetSpawnPool("Gem"), nullptr);
}

}  // namespace
