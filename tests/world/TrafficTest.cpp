// Menu street: the light clock and the lights, the roads' pools and releases, cars braking for the
// stop line and queueing, following the car ahead, leaving at the road's end, and the road cleared.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/TrafficContent.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "support/RuntimeFixture.h"
#include "world/CarSpawner.h"
#include "world/OpenSceneCar.h"
#include "world/TrafficCar.h"
#include "world/TrafficLight.h"
#include "world/TrafficSystem.h"

namespace {

using engine::SceneObject;
using State = TrafficCar::State;
using Light = TrafficSystem::State;

// Plays a street through frame by frame: Road builds the clock, the spawner and its markers,
// Release sends out a pooled car, and the test steps until the car reaches the state it wants.
// Cars stop at Green and drive on at Red. A braking car reserves 60 units in the road's
// DistanceAdded, which moves the stopping place of the next one back, and the reservation must be
// returned when the queue dissolves or the road is cleared. The clock runs by itself only after
// SetActive; most tests leave it off and set the phase by hand.
constexpr float kStopLineX = 400;

class TrafficTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    log.Silence();
    // The car template has to be known before Road ends its batch, because the road fills its pool
    // from it then.
    RegisterTrafficContent(rt().resources);
  }

  // The clock and one road along +x from the origin: its stop line at x 400 and its end at `endX`.
  // Its releases are left to the test unless `timed`.
  CarSpawner& Road(float endX = 800, bool timed = false, int pool = 5) {
    // The batch holds the road's start back until the template name, pool size and both markers
    // are set. Otherwise the pool would be filled from the defaults.
    rt().world.BeginBatch();
    clock = &SceneObject::Create("TrafficSystem").AddComponent<TrafficSystem>();
    SceneObject& road = SceneObject::Create("Road");
    // A yaw of 90 turns the road's forward direction onto world +x, so x alone tells how far a car
    // has driven.
    road.transform().setLocalRotation(engine::Quaternion::Euler(0, 90, 0));
    CarSpawner& s = road.AddComponent<CarSpawner>();
    s.carPrefab = std::string(kTrafficCarTemplate);
    s.maxAmount = pool;
    // Puts the timed releases far beyond the length of any test here, so only explicit Spawn calls
    // send cars out.
    if (!timed) s.delay = s.duation = 100000;
    SceneObject& stopLine = SceneObject::Create("StopLine");
    stopLine.transform().setPosition({kStopLineX, 0, 0});
    SceneObject& end = SceneObject::Create("End");
    end.transform().setPosition({endX, 0, 0});
    s.waitPoint.reset(&stopLine);
    s.endPoint.reset(&end);
    rt().world.EndBatch();
    spawner = &s;
    return s;
  }

  // Starts the road and releases one car at `topSpeed`.
  TrafficCar& Release(float topSpeed = 20) {
    // Starts the road only once, so a later Release adds a car to those already driving.
    if (!spawner->isActive) spawner->StartSpawn();
    spawner->Spawn();
    TrafficCar& car = *spawner->curCar;
    // Replaces the random top speed, so that distances and closing times can be worked out.
    // Setting both values lets the car drive at that speed from its first frame.
    car.curMaxSpeed = car.curSpeed = topSpeed;
    return car;
  }
  // The moving part is `train`, the car's first child, so the position is read there and not from
  // the car object.
  static float BodyX(const TrafficCar& car) { return car.train->transform().position().x; }
  bool StepUntilStopped(TrafficCar& car) {
    // Sixty frames make a second, so this waits at most two minutes.
    return StepUntil([&] { return car.state == State::Idle; }, 60 * 120);
  }
  // Counts the visible children instead of reading activeCars, which gives a check that does not
  // depend on the spawner's own lists.
  int CarsOnTheRoad() const {
    int on = 0;
    for (std::size_t i = 0; i < spawner->object().childCount(); ++i)
      on += spawner->object().child(i).activeSelf() ? 1 : 0;
    return on;
  }

  engine::LogCapture log;
  // Both pointers are null until Road has run, so Release and the clock calls need it first.
  TrafficSystem* clock = nullptr;
  CarSpawner* spawner = nullptr;
};

// ---- The clock and the lights ---------------------------------------------------------------

TEST_F(TrafficTest, TheClockTurnsRedOnItsNextFrameThenAlternatesThirtyRedAndTenGreen) {
  Road();
  std::vector<std::pair<Light, float>> changes;
  clock->OnTrafficLightChange.Add([&](Light s) { changes.emplace_back(s, engine::Time::time()); });
  Step();
  EXPECT_TRUE(changes.empty()) << "a clock that is not switched on stands still";
  clock->SetActive();
  Step();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, Light::Red);
  const float red = changes[0].second;
  // Red for 30 seconds and green for 10 take 40, so the limit of 45 leaves room for both changes.
  ASSERT_TRUE(StepUntil([&] { return changes.size() == 3; }, 60 * 45));
  EXPECT_EQ(changes[1].first, Light::Green);
  // A change is noticed only on a frame, so each length may be off by about one frame; half a
  // frame more covers rounding.
  EXPECT_NEAR(changes[1].second - red, 30, 1.5 * kFrame);
  EXPECT_EQ(changes[2].first, Light::Red);
  EXPECT_NEAR(changes[2].second - changes[1].second, 10, 1.5 * kFrame);
  EXPECT_EQ(clock->state, Light::Red);
}

TEST_F(TrafficTest, ASwitchedOffClockKeepsItsPhaseAndRunsItOnToItsEndWhenSwitchedOnAgain) {
  Road();
  clock->SetActive();
  Step();
  ASSERT_EQ(clock->state, Light::Red);
  // The clock's `time` is the moment at which the running phase ends, not the time that has
  // passed.
  const float redEnds = clock->time;
  Step(60 * 10);
  clock->SetDisactive();
  // Ten seconds on and forty off lead well past the end of the 30-second red. The change is
  // therefore overdue when the clock is switched on again, and green comes within the short limit
  // below.
  Step(60 * 40);
  EXPECT_EQ(clock->state, Light::Red);
  clock->SetActive();
  // Twenty seconds of the red phase were left when it stopped; its end time stays where it was.
  ASSERT_TRUE(StepUntil([&] { return clock->state == Light::Green; }, 60 * 5));
  // Green is timed from the frame of the change, not from the missed end of red; otherwise it
  // would already be over.
  EXPECT_FLOAT_EQ(clock->time - TrafficSystem::greenTime, engine::Time::time());
  EXPECT_GT(engine::Time::time(), redEnds);
}

TEST_F(TrafficTest, SettingThePhaseThatRunsTellsNobody) {
  Road();
  int told = 0;
  clock->OnTrafficLightChange.Add([&](Light) { ++told; });
  // SetState works on a clock that is not switched on. The second call finds Green already set and
  // must not tell the listeners again.
  clock->SetState(Light::Green);
  clock->SetState(Light::Green);
  EXPECT_EQ(told, 1);
  EXPECT_FLOAT_EQ(clock->time, engine::Time::time() + 10);
}

TEST_F(TrafficTest, WithoutAClockInTheSceneOneIsMadeOnFirstAsking) {
  // Road is left out here because it would put a clock into the scene.
  TrafficSystem* made = TrafficSystem::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->object().name(), "TrafficSystem");
  EXPECT_EQ(TrafficSystem::Instance(), made);
  EXPECT_EQ(rt().world.FindObject("TrafficSystem"), &made->object());
}

TEST_F(TrafficTest, ALightShowsTheLampOfThePhaseWhileEnabled) {
  Road();
  SceneObject& pole = SceneObject::Create("Light");
  SceneObject& red = SceneObject::Create("Red", &pole);
  SceneObject& green = SceneObject::Create("Green", &pole);
  TrafficLight& light = pole.AddComponent<TrafficLight>();
  light.redLight.reset(&red);
  light.greenLight.reset(&green);
  struct Case {
    Light phase;
    bool red, green;
  };
  // None leaves the lamps as the phase before left them.
  const Case cases[] = {{Light::Green, false, true}, {Light::Red, true, false}, {Light::None, true, false}};
  for (const Case& c : cases) {
    // The cases build on each other: None comes last so that it has the red lamp of the case
    // before to preserve.
    clock->SetState(c.phase);
    EXPECT_EQ(red.activeSelf(), c.red) << static_cast<int>(c.phase);
    EXPECT_EQ(green.activeSelf(), c.green) << static_cast<int>(c.phase);
  }
  // The lamps stand at red from the cases above. A disabled light misses the change to Green, so
  // they stay that way.
  light.setEnabled(false);
  clock->SetState(Light::Green);
  EXPECT_TRUE(red.activeSelf());
  EXPECT_FALSE(green.activeSelf());
}

// ---- The road's pool and its releases -------------------------------------------------------

TEST_F(TrafficTest, ARoadFillsItsPoolOnceWithHiddenCarsAtItsStart) {
  CarSpawner& road = Road();
  ASSERT_EQ(road.inactiveCars.size(), 5u);
  EXPECT_TRUE(road.activeCars.empty());
  for (std::size_t i = 0; i < road.inactiveCars.size(); ++i) {
    const SceneObject& car = *road.inactiveCars[i];
    EXPECT_EQ(car.name(), "car00" + std::to_string(i));
    EXPECT_EQ(car.parent(), &road.object());
    EXPECT_FALSE(car.activeSelf());
    EXPECT_EQ(car.transform().localPosition(), engine::Vector3());
  }
  // The pool is already full from the road's start, so filling it again must not add a second set
  // of five.
  road.PreSpawn();
  EXPECT_EQ(road.object().childCount(), 5u);
}

TEST_F(TrafficTest, AMissingCarTemplateOrStopLineLeavesTheRoadEmptyWithAnError) {
  rt().world.BeginBatch();
  CarSpawner& noCars = SceneObject::Create("NoCars").AddComponent<CarSpawner>();
  noCars.carPrefab = "Prefabs/Traffic/NoSuchCar";
  rt().world.EndBatch();
  EXPECT_TRUE(noCars.inactiveCars.empty());
  EXPECT_TRUE(log.Contains("NoSuchCar", engine::LogLevel::Error));
  // With an empty pool, starting and releasing simply leave no active car.
  noCars.StartSpawn();
  noCars.Spawn();
  EXPECT_TRUE(noCars.activeCars.empty());

  CarSpawner& road = Road();
  // The stop line is removed after the pool was filled, so cars are available and it is the
  // release that gets refused. None of them may be left visible.
  road.waitPoint = nullptr;
  road.StartSpawn();
  road.Spawn();
  EXPECT_TRUE(road.activeCars.empty());
  EXPECT_EQ(CarsOnTheRoad(), 0);
  EXPECT_TRUE(log.Contains("stop line", engine::LogLevel::Error));
}

TEST_F(TrafficTest, TheFirstCarComesThreeToSixSecondsAfterTheStartAndAFullRoadReleasesNoMore) {
  // The end is so far away that no car leaves during the test; otherwise the road would never stay
  // full.
  CarSpawner& road = Road(100000, true);
  road.StartSpawn();
  const float start = engine::Time::time();
  std::vector<float> releases;
  std::vector<TrafficCar*> order;
  // At the longest gaps the fifth car comes after 6 + 4 * 18 = 78 seconds, so the limit of 120
  // stops only a road that does not release.
  while (releases.size() < 5 && engine::Time::time() - start < 120) {
    Step();
    // A longer active list means a car came out in this frame, and curCar is that newest car.
    if (road.activeCars.size() > releases.size()) {
      releases.push_back(engine::Time::time());
      order.push_back(road.curCar.get());
    }
  }
  ASSERT_EQ(releases.size(), 5u);
  EXPECT_GE(releases[0] - start, 3 - 1e-3);
  EXPECT_LE(releases[0] - start, 6 + 1.5 * kFrame);
  for (std::size_t i = 1; i < releases.size(); ++i) {
    EXPECT_GE(releases[i] - releases[i - 1], 15 - 1e-3) << i;
    EXPECT_LE(releases[i] - releases[i - 1], 18 + 1.5 * kFrame) << i;
    // Each car knows the one released before it, which knows it back.
    EXPECT_EQ(order[i]->preCar.get(), order[i - 1]);
    EXPECT_EQ(order[i - 1]->nextCar.get(), order[i]);
  }
  // Forty seconds are more than two of the longest gaps, so a sixth release would have shown by
  // now.
  Step(60 * 40);
  EXPECT_EQ(road.activeCars.size(), 5u);
  EXPECT_TRUE(road.inactiveCars.empty());
}

// ---- Braking, queueing and driving on -------------------------------------------------------

TEST_F(TrafficTest, CarsBrakingInTurnQueueSixtyApartAndDriveOnAtRedGivingTheQueueBack) {
  CarSpawner& road = Road();
  clock->SetState(Light::Green);
  std::vector<TrafficCar*> queue;
  for (int i = 0; i < 3; ++i) {
    TrafficCar& car = Release();
    // Each car has to stand before the next is released, so the places are taken in order.
    ASSERT_TRUE(StepUntilStopped(car)) << i;
    queue.push_back(&car);
  }
  // The first car aims 30 before the line and each further one 60 behind the last, which gives x
  // 370, 310 and 250.
  const float aimedBefore[] = {30, 90, 150};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(BodyX(*queue[i]), kStopLineX - aimedBefore[i], 2) << i;
    // A car keeps the road's total from before it joined: 0, 60 and 120. Its own 60 then raises
    // the total, which ends at 180.
    EXPECT_FLOAT_EQ(queue[i]->DistanceAdded, 60.0f * i);
  }
  EXPECT_EQ(road.DistanceAdded(), 180);

  clock->SetState(Light::Red);
  EXPECT_EQ(road.DistanceAdded(), 0);
  for (TrafficCar* car : queue) {
    EXPECT_EQ(car->state, State::Speedingup);
    EXPECT_FLOAT_EQ(car->DistanceAdded, 0);
  }
  // With the first car past the line, a quick green and red must not give back more than was
  // taken, so the total has to end at 0 again.
  ASSERT_TRUE(StepUntil([&] { return BodyX(*queue[0]) > kStopLineX; }, 60 * 30));
  clock->SetState(Light::Green);
  clock->SetState(Light::Red);
  EXPECT_EQ(road.DistanceAdded(), 0);
  // The setter stops at 0. A negative total would move the next car's stopping place past its
  // normal one.
  road.setDistanceAdded(-60);
  EXPECT_EQ(road.DistanceAdded(), 0);
}

TEST_F(TrafficTest, ACarReleasedAtGreenBrakesForTheStopLineAndOneReleasedAtRedDrivesThrough) {
  Road();
  clock->SetState(Light::Green);
  TrafficCar& atGreen = Release();
  ASSERT_TRUE(StepUntilStopped(atGreen));
  EXPECT_NEAR(BodyX(atGreen), kStopLineX - 30, 2);

  // Red also sets the waiting car going again, so it does not block the line for the second one.
  clock->SetState(Light::Red);
  TrafficCar& atRed = Release();
  ASSERT_TRUE(StepUntil([&] { return BodyX(atRed) > kStopLineX + 10; }, 60 * 60));
  EXPECT_EQ(atRed.state, State::Moving);
  EXPECT_FLOAT_EQ(atRed.curSpeed, atRed.curMaxSpeed);
}

TEST_F(TrafficTest, ACarCloseBehindASlowerOneTakesItsTopSpeedAndRightBehindItsSpeed) {
  // The long road keeps the slow car from leaving before the other has caught up, and with no
  // phase set neither brakes for the line.
  Road(2000);
  TrafficCar& ahead = Release(10);
  // The head start of 250 is longer than the following distance of 200, so the second car begins
  // at its own speed.
  ASSERT_TRUE(StepUntil([&] { return BodyX(ahead) > 250; }, 60 * 60));
  TrafficCar& behind = Release(20);
  Step();
  EXPECT_FLOAT_EQ(behind.curSpeed, 20) << "more than 200 behind it keeps its own speed";
  // The gap closes by 20 - 10 = 10 units a second, so 250 shrinks to 200 in about five seconds.
  // One frame closes only a sixth of a unit, hence the narrow bounds of 199 and 200.
  ASSERT_TRUE(StepUntil([&] { return behind.curSpeed < 20; }, 60 * 60));
  EXPECT_FLOAT_EQ(behind.curSpeed, 10);
  EXPECT_LT(BodyX(ahead) - BodyX(behind), 200);
  EXPECT_GT(BodyX(ahead) - BodyX(behind), 199);
  Step(60 * 5);
  EXPECT_FLOAT_EQ(behind.curSpeed, 10) << "it holds the gap";
  // Only the current speed drops; the top speed of the car ahead stays 10. The follower therefore
  // keeps 10 until the gap is under 80, and only there takes over the actual 3.
  ahead.curSpeed = 3;
  ASSERT_TRUE(StepUntil([&] { return behind.curSpeed < 10; }, 60 * 60));
  EXPECT_FLOAT_EQ(behind.curSpeed, 3);
  EXPECT_LT(BodyX(ahead) - BodyX(behind), 80);
  EXPECT_GT(BodyX(ahead) - BodyX(behind), 79);
}

// ---- Leaving the road -----------------------------------------------------------------------

TEST_F(TrafficTest, ACarAtTheRoadsEndGoesBackToThePoolAndTheCarBehindForgetsIt) {
  CarSpawner& road = Road(600);
  TrafficCar& first = Release();
  // The second car starts more than 200 behind, so it does not yet adapt its speed to the first.
  ASSERT_TRUE(StepUntil([&] { return BodyX(first) > 300; }, 60 * 60));
  TrafficCar& second = Release();
  ASSERT_EQ(second.preCar.get(), &first);
  ASSERT_TRUE(StepUntil([&] { return !first.isActive; }, 60 * 60));
  // The end is checked once a frame, so the car may overshoot by one frame of travel, at speed 20
  // about a third of a unit.
  EXPECT_NEAR(BodyX(first), 600, first.curMaxSpeed * kFrame + 1e-3);
  EXPECT_FALSE(first.object().activeSelf());
  EXPECT_EQ(road.activeCars.size(), 1u);
  EXPECT_EQ(road.inactiveCars.size(), 4u);
  EXPECT_EQ(road.inactiveCars.back().get(), &first.object());
  // The link must be cut: a pooled car can be released again, and the second would then be
  // following a car that is behind it.
  EXPECT_EQ(second.preCar.get(), nullptr);

  // A car that gets past its end within one frame still leaves there.
  second.curSpeed = 100000;
  // At this speed one frame covers over 1600 units, far beyond the end at 600, so the check must
  // catch cars past the end and not just near it.
  Step(2);
  EXPECT_FALSE(second.isActive);
  EXPECT_TRUE(road.activeCars.empty());
}

TEST_F(TrafficTest, AReleasedCarShowsOneBodyAndStartsAtTheRoadsStart) {
  Road();
  TrafficCar& car = Release();
  EXPECT_TRUE(car.object().activeSelf());
  EXPECT_EQ(car.train.get(), &car.object().child(0));
  EXPECT_EQ(car.train->transform().localPosition(), engine::Vector3());
  int shown = 0;
  // The children of `train` are the alternative bodies, and a release must leave exactly one of
  // them switched on.
  for (std::size_t i = 0; i < car.train->childCount(); ++i) shown += car.train->child(i).activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(car.waitPoint, engine::Vector3(kStopLineX, 0, 0));
  Step();
  EXPECT_GT(BodyX(car), 0) << "the road runs along +x";
}

TEST_F(TrafficTest, TopSpeedsOfReleasedCarsLieBetweenTwoThirdsOfTheMaximumAndIt) {
  // The pool matches the forty releases below, which come without a frame between them, so no car
  // has to return first.
  CarSpawner& road = Road(600, false, 40);
  road.StartSpawn();
  for (int i = 0; i < 40; ++i) {
    // Spawn is called directly because Release would overwrite the random speed that is checked
    // here.
    road.Spawn();
    const TrafficCar& car = *road.curCar;
    EXPECT_GE(car.curMaxSpeed, 0.66f * car.maxSpeed - 1e-4f);
    EXPECT_LE(car.curMaxSpeed, car.maxSpeed);
    EXPECT_FLOAT_EQ(car.curSpeed, car.curMaxSpeed);
    EXPECT_EQ(car.state, State::Moving);
  }
}

TEST_F(TrafficTest, EndingTheSpawnDuringAQueueClearsTheRoadAndTheQueueWithIt) {
  CarSpawner& road = Road();
  clock->SetState(Light::Green);
  TrafficCar& first = Release();
  ASSERT_TRUE(StepUntilStopped(first));
  TrafficCar& second = Release();
  ASSERT_TRUE(StepUntil([&] { return second.state == State::Slowingdown; }, 60 * 60));
  // The standing car and the braking one hold 60 each; a place is taken when braking begins, not
  // when the car stands.
  ASSERT_EQ(road.DistanceAdded(), 120);

  road.EndSpawn();
  EXPECT_FALSE(road.isActive);
  EXPECT_TRUE(road.activeCars.empty());
  EXPECT_EQ(road.inactiveCars.size(), 5u);
  EXPECT_EQ(road.curCar.get(), nullptr);
  EXPECT_EQ(CarsOnTheRoad(), 0);
  // The stopped car's place goes back too: the next menu's first car stops at the line again.
  EXPECT_EQ(road.DistanceAdded(), 0);
  // Positions are noted after the clearing, to show that cars back in the pool no longer drive.
  const float firstX = BodyX(first), secondX = BodyX(second);
  Step(60);
  EXPECT_FLOAT_EQ(BodyX(first), firstX);
  EXPECT_FLOAT_EQ(BodyX(second), secondX);
  // Cars in the pool must ignore the phases: green would make them reserve places again. It also
  // leaves the clock at Green, so the next car brakes.
  clock->SetState(Light::Red);
  clock->SetState(Light::Green);
  EXPECT_EQ(road.DistanceAdded(), 0);

  TrafficCar& next = Release();
  ASSERT_TRUE(StepUntilStopped(next));
  // The car stops at x 370 as on an empty road. With the old 120 still reserved it would stop at
  // 250.
  EXPECT_NEAR(BodyX(next), kStopLineX - 30, 2);
}

// ---- The other car kind -----------------------------------------------------------------------

TEST_F(TrafficTest, AnOpenSceneCarRampsDownToAStopWaitsAndRampsUpAgain) {
  CarSpawner& road = Road();
  // This car is made by hand under the road and handed over with OnSpawn, since the road's pool
  // holds the other kind.
  SceneObject& carObject = SceneObject::Create("OpenCar", &road.object());
  SceneObject::Create("Body", &carObject);
  OpenSceneCar& car = carObject.AddComponent<OpenSceneCar>();
  car.OnSpawn(road);
  EXPECT_TRUE(car.isActive);
  EXPECT_EQ(car.state, OpenSceneCar::State::Moving);
  EXPECT_FLOAT_EQ(car.curSpeed, car.maxSpeed);
  car.curSpeed = car.curMaxSpeed;

  car.SetState(OpenSceneCar::State::Slowingdown);
  const float before = car.curSpeed;
  Step();
  // Down at the car's acceleration, then standing for its wait.
  EXPECT_NEAR(before - car.curSpeed, kFrame * car.acceleration, 1e-3);
  ASSERT_TRUE(StepUntil([&] { return car.state == OpenSceneCar::State::Idle; }, 60 * 10));
  EXPECT_FLOAT_EQ(car.curSpeed, 0);
  // On stopping, the car's `time` is set to the moment its wait ends, so it lies waitTime ahead,
  // give or take a frame.
  EXPECT_NEAR(car.time, engine::Time::time() + car.waitTime, 1.5 * kFrame);

  // Sets the car going by hand instead of sitting out the wait, then lets it climb back to its
  // full speed.
  car.SetState(OpenSceneCar::State::Speedingup);
  ASSERT_TRUE(StepUntil([&] { return car.state == OpenSceneCar::State::Moving; }, 60 * 10));
  EXPECT_FLOAT_EQ(car.curSpeed, car.maxSpeed);
}

}  // namespace
