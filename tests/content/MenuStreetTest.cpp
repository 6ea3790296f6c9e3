// Content tests: the street behind the top menu and the chasing guard as the game scene holds
// them: the roads, their pools and lights, traffic that runs with the menu and stops for a run,
// and steady menu frames that allocate nothing.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/TrafficContent.h"
#include "core/Game.h"
#include "core/RunTestBase.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "tests/support/AllocationCounter.h"
#include "ui/framework/UIScreenController.h"
#include "world/CarSpawner.h"
#include "world/FollowingGuard.h"
#include "world/RandomizerOne.h"
#include "world/TrafficCar.h"
#include "world/TrafficLight.h"
#include "world/TrafficSystem.h"

namespace testsupport {
namespace {

// Brings up the menu street in two ways and checks that its parts stay in step with the game's
// mode. The boot test loads the start scene by name and looks at what stands there: roads, car
// pools, lights and guard. The other tests start from a ready run scene and drive it from menu to
// run and back, reading the roads through game().carSpawners. Those roads and the traffic clock
// switch on and off together, and each test steps frames before it looks.
class MenuStreetTest : public RunTest {
 protected:
  // Builds a new vector of borrowed pointers at each call; the game keeps ownership. The call
  // itself allocates, so it has no place inside a measured AllocationScope.
  std::vector<CarSpawner*> Roads() {
    std::vector<CarSpawner*> roads;
    for (const auto& road : game().carSpawners) roads.push_back(road.get());
    return roads;
  }
  int CarsOnRoads() {
    int on = 0;
    for (CarSpawner* road : Roads()) on += static_cast<int>(road->activeCars.size());
    return on;
  }
};

class MenuStreetBootTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
    RegisterContent(rt().resources);
  }
  engine::LogCapture logs;
};

TEST_F(MenuStreetBootTest, TheGameBootsWithTheStreetRunningBehindTheMainMenu) {
  ASSERT_NE(rt().resources.LoadScene(kStartSceneName), nullptr);
  // isInstanced() comes first so that Instance() is not asked for before a controller exists. The
  // wait is bounded at 120 steps, so a menu that never opens fails the test instead of hanging it.
  ASSERT_TRUE(StepUntil([] {
    return UIScreenController::isInstanced() && UIScreenController::Instance()->GetTopScreenName() == "FrontUI";
  }, 120));
  TrafficSystem* clock = TrafficSystem::Instance();
  ASSERT_NE(clock, nullptr);
  EXPECT_TRUE(clock->isActive);
  EXPECT_EQ(clock->state, TrafficSystem::State::Red);
  std::vector<TrafficSystem*> clocks;
  rt().world.FindAll(clocks, true);
  EXPECT_EQ(clocks.size(), 1u) << "the scene's own clock, not a made one";
  ASSERT_EQ(Game::Instance()->carSpawners.size(), 2u);
  for (const auto& road : Game::Instance()->carSpawners) {
    ASSERT_TRUE(road);
    EXPECT_TRUE(road->isActive);
    // A car sits in one list or the other, so the sum holds however many are out at this moment: 2
    // active and 3 inactive still make 5.
    EXPECT_EQ(road->activeCars.size() + road->inactiveCars.size(), 5u);
    // The stop line lies ahead of the road's start, the end beyond it.
    const engine::Vector3 forward = road->transform().forward();
    const engine::Vector3 start = road->transform().position();
    // The dot product with forward gives a signed distance along the road, whichever way the road
    // faces. With the start at z 100, forward (0, 0, -1) and a stop line at z 40, the offset is
    // -60 and the result is 60.
    const float stop = engine::Vector3::Dot(road->waitPoint->transform().position() - start, forward);
    const float end = engine::Vector3::Dot(road->endPoint->transform().position() - start, forward);
    EXPECT_GT(stop, 0);
    EXPECT_GT(end, stop);
    for (const auto& car : road->inactiveCars) {
      ASSERT_NE(car->GetComponent<TrafficCar>(), nullptr);
      const RandomizerOne* bodies = car->GetComponentInChildren<RandomizerOne>(true);
      ASSERT_NE(bodies, nullptr);
      EXPECT_EQ(&bodies->object(), &car->child(0));
      EXPECT_EQ(bodies->object().childCount(), 3u);
    }
  }
  std::vector<TrafficLight*> lights;
  rt().world.FindAll(lights);
  ASSERT_EQ(lights.size(), 2u);
  for (const TrafficLight* light : lights) {
    EXPECT_TRUE(light->redLight->activeSelf());
    EXPECT_FALSE(light->greenLight->activeSelf());
  }

  // The guard stands by, switched off and out of sight, with the clips it plays by name.
  FollowingGuard* guard = FollowingGuard::Instance();
  ASSERT_NE(guard, nullptr);
  EXPECT_FALSE(guard->enabled());
  EXPECT_EQ(guard->enemies.size(), 2u);
  for (const auto& enemy : guard->enemies) EXPECT_FALSE(enemy->child(0).activeSelf());
  ASSERT_TRUE(guard->guardAnimation);
  EXPECT_TRUE(guard->guardAnimation->HasClip(FollowingGuard::kDeathMovingClip));
  EXPECT_TRUE(guard->guardAnimation->HasClip(FollowingGuard::kFallIntoWaterClip));
  ASSERT_EQ(guard->defaultAnimations.runGuard.size(), 1u);
  EXPECT_EQ(guard->defaultAnimations.runGuard[0]->name(), FollowingGuard::kRunClip);
  EXPECT_EQ(guard->caughtPair.size(), 2u);
  EXPECT_NE(guard->GetComponent<engine::AudioSource>(), nullptr);
}

TEST_F(MenuStreetTest, TheTopMenuStartsTheTrafficAndARunsIntroTakesEveryCarOffTheRoad) {
  Step();
  ASSERT_TRUE(game().IsInTopMenu.Value());
  ASSERT_EQ(Roads().size(), 2u);
  for (CarSpawner* road : Roads()) EXPECT_TRUE(road->isActive);
  EXPECT_TRUE(scene.traffic->isActive);
  // 6.1 seconds turned into a whole number of frames. Both roads must have a car out in the same
  // frame, as the predicate gives up at the first empty road.
  ASSERT_TRUE(StepUntil([this] {
    for (CarSpawner* road : Roads())
      if (road->activeCars.empty()) return false;
    return true;
  }, static_cast<int>(6.1 / kFrame)));

  game().StartNewRun();
  Step(2);
  EXPECT_FALSE(scene.traffic->isActive);
  for (CarSpawner* road : Roads()) {
    EXPECT_FALSE(road->isActive);
    EXPECT_TRUE(road->activeCars.empty());
    for (const auto& car : road->inactiveCars) EXPECT_FALSE(car->activeSelf());
  }
  ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, 600));
  // The long stretch of running gives a road that was still releasing cars the time to show one
  // before the count.
  Step(60 * 10);
  EXPECT_EQ(CarsOnRoads(), 0);

  game().StartTopMenu();
  Step();
  EXPECT_TRUE(scene.traffic->isActive);
  for (CarSpawner* road : Roads()) EXPECT_TRUE(road->isActive);
}

TEST_F(MenuStreetTest, SteadyMenuFramesWithTheStreetAndTheGuardAllocateNothing) {
  Step();
  // The guard boots switched off, so it is set up and enabled by hand; otherwise its own frame
  // work would be missing from the measured frames.
  scene.guard->Initialize();
  scene.guard->setEnabled(true);
  // A first release and a first green on each road make their room; the street then runs
  // through releases, queues and light changes.
  Step(60 * 40);
  AllocationScope scope;
  Step(60 * 45);
  // Read before the checks below, because CarsOnRoads() builds a vector through Roads() and would
  // add to the count.
  EXPECT_EQ(scope.Count(), 0u);
  EXPECT_TRUE(game().IsInTopMenu.Value());
  EXPECT_NE(scene.traffic->state, TrafficSystem::State::None);
  // Cars on the road show that the measured street was busy, so a count of zero does not come from
  // a street standing still.
  EXPECT_GT(CarsOnRoads(), 0);
}

}  // namespace
}  // namespace testsupport
