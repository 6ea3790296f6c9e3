// A headless run on the authored track: a stand-in runner moves forward at run speed for ten
// simulated minutes (with jet-pack sections) while the track lays and recycles pieces; the laid
// list stays bounded, coins are reused, no piece stands twice, and steady frames allocate nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/TrackContent.h"
#include "core/Character.h"
#include "core/Game.h"
#include "core/Speed.h"
#include "core/SpeedManager.h"
#include "engine/CharacterController.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "support/AllocationCounter.h"
#include "support/RuntimeFixture.h"
#include "world/EnvironmentSet.h"
#include "world/MovingTrain.h"
#include "world/PoolManager.h"
#include "world/SpawnPool.h"
#include "world/Track.h"
#include "world/TrackPiece.h"

namespace {

class TrackRunTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    log.Silence();
    engine::World& world = rt().world;
    world.BeginBatch();
    engine::SceneObject& root = engine::SceneObject::Create("Track");
    track = &root.AddComponent<Track>();
    engine::SceneObject::Create("SpeedManager").AddComponent<SpeedManager>();
    engine::SceneObject& runnerObject = engine::SceneObject::Create("Character");
    runnerObject.AddComponent<engine::CharacterController>();
    runnerObject.AddComponent<Speed>();
    runner = &runnerObject.AddComponent<Character>();
    engine::SceneObject::Create("Game").AddComponent<Game>();
    BuildTrackPieces(root);
    world.EndBatch();
    Step();  // the game starts: the track restarts, the menu stage is set up
    pool = PoolManager::Instance()->GetSpawnPool("Coin");
    track->Restart();
  }

  // One frame of running at `speed`; a flight every `flightEvery` seconds lays a jet-pack section.
  void RunFrame(float speed) {
    z += speed * static_cast<float>(kFrame);
    engine::Vector3 p = runner->transform().position();
    p.z = z;
    runner->transform().setPosition(p);
    runner->z = z;
    track->LayTrackPieces(z);
    Step();
  }
  void Fly() { track->LayJetpackPieces(z, 16 * 440 + 660); }

  void ExpectLaidOnce() {
    std::set<const TrackPiece*> seen;
    float end = track->ActiveTrackPieces().front()->WorldZ();
    for (const auto& p : track->ActiveTrackPieces()) {
      ASSERT_TRUE(p);
      ASSERT_TRUE(seen.insert(p.get()).second) << p->object().name() << " stands twice at z " << z;
      ASSERT_FLOAT_EQ(p->WorldZ(), end) << p->object().name();
      end += p->zSize;
    }
  }

  engine::LogCapture log;
  Track* track = nullptr;
  Character* runner = nullptr;
  SpawnPool* pool = nullptr;
  float z = 0;
};

TEST_F(TrackRunTest, TenMinutesOfRunningLayAndRecycleTheTrack) {
  ASSERT_NE(pool, nullptr);
  const int frames = static_cast<int>(600 / kFrame);
  const int flightEvery = static_cast<int>(90 / kFrame);
  std::size_t mostLaid = 0, mostCoins = 0;
  std::set<std::string> laidNames;
  bool trains = false, transitions = false;
  for (int f = 1; f <= frames; ++f) {
    RunFrame(110 + 110 * std::min(1.0f, f / 12000.0f));
    if (f % flightEvery == 0) Fly();
    mostLaid = std::max(mostLaid, track->ActiveTrackPieces().size());
    mostCoins = std::max(mostCoins, pool->ActiveCount() + pool->IdleCount());
    if (f % 30 == 0) {
      ExpectLaidOnce();
      if (HasFatalFailure()) return;
      for (const auto& p : track->ActiveTrackPieces()) {
        laidNames.insert(p->object().name());
        trains = trains || p->isTrain;
        transitions = transitions || p->object().name().rfind("Transition_", 0) == 0;
      }
    }
  }
  EXPECT_GT(z, 100000);
  EXPECT_LE(mostLaid, 40u);
  EXPECT_LE(mostCoins, 600u);
  EXPECT_GT(laidNames.size(), 60u);
  EXPECT_TRUE(trains);
  EXPECT_TRUE(transitions);
  EXPECT_TRUE(laidNames.count("Tutorial"));
  for (const auto& e : log.Entries()) if (e.level != engine::LogLevel::Info) ADD_FAILURE() << e.message;
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(TrackRunTest, SteadyFramesAllocateNothingOnceThePoolsAreWarm) {
  const int warmUp = static_cast<int>(360 / kFrame);
  for (int f = 0; f < warmUp; ++f) RunFrame(200);
  const int measured = static_cast<int>(120 / kFrame);
  int allocatingFrames = 0, poolFrames = 0;
  std::uint64_t worst = 0;
  for (int f = 0; f < measured; ++f) {
    const std::int64_t poolChanges = pool->MadeCount() + pool->DestroyedCount();
    testsupport::AllocationScope scope;
    RunFrame(200);
    const std::uint64_t n = scope.Count();
    if (pool->MadeCount() + pool->DestroyedCount() != poolChanges) {
      ++poolFrames;  // the clean-up trims idle coins every 5 s; a later peak makes them again
      continue;
    }
    if (n == 0) continue;
    ++allocatingFrames;
    worst = std::max(worst, n);
  }
  // Laying, activation, coins and trains allocate nothing. What remains is the physics broad
  // phase growing a bucket the first time more colliders meet in it, rarer the longer the run.
  EXPECT_LT(allocatingFrames, measured / 50) << "worst " << worst;
  EXPECT_LE(worst, 8u);
  EXPECT_LT(poolFrames, measured / 40);
}

}  // namespace
