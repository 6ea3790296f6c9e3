// Real-time tracker: made on first use, kept across loads, delta clamped to 0..1 s, and made
// again after its object is destroyed.
#include <gtest/gtest.h>

#include <vector>

#include "core/util/RealTimeTracker.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "support/RuntimeFixture.h"

namespace {

class RealTimeTrackerTest : public testsupport::RuntimeTest {
 protected:
  std::vector<RealTimeTracker*> Trackers() {
    std::vector<RealTimeTracker*> all;
    rt().world.FindAll(all, true);
    return all;
  }
};

TEST_F(RealTimeTrackerTest, FirstUseMakesOneTrackerThatSurvivesASceneLoad) {
  // Frames pass before the first read, so a tracker that counted from its own creation would not
  // match the runtime's clock.
  Step(10);
  EXPECT_FLOAT_EQ(RealTimeTracker::time(), engine::Time::realtimeSinceStartup());
  EXPECT_EQ(RealTimeTracker::deltaTime(), 0.0f);  // no frame stepped yet
  ASSERT_EQ(Trackers().size(), 1u);
  EXPECT_EQ(Trackers()[0]->name(), "_RealTimeTracker");

  rt().resources.RegisterScene("Level", [](engine::Scene&) {});
  rt().resources.LoadScene("Level");
  Step(2);
  // This read would make a second tracker if the load had removed the first. A full frame's delta
  // afterwards also shows it is the old one, since a new tracker reports 0 until it has been
  // stepped.
  RealTimeTracker::time();
  ASSERT_EQ(Trackers().size(), 1u);
  EXPECT_FLOAT_EQ(RealTimeTracker::deltaTime(), static_cast<float>(kFrame));
}

TEST_F(RealTimeTrackerTest, RealDeltaGoesOnAtTimeScaleZero) {
  RealTimeTracker::time();
  Step(3);
  engine::Time::setTimeScale(0);
  const float before = RealTimeTracker::time();
  Step();
  EXPECT_FLOAT_EQ(RealTimeTracker::deltaTime(), static_cast<float>(kFrame));
  EXPECT_GT(RealTimeTracker::time(), before);
}

TEST_F(RealTimeTrackerTest, DeltaStaysWithinZeroAndOneSecond) {
  RealTimeTracker::time();
  Step(2);
  Step(1, 30.0);  // a long stall, or a return from the background
  EXPECT_EQ(RealTimeTracker::deltaTime(), 1.0f);
  // The next raw difference is about -100 s and is held at 0. The step after that measures from
  // the set-back clock, so the delta is one ordinary frame again.
  rt().time.realtimeSinceStartup -= 100;  // a clock that went back
  Step();
  EXPECT_EQ(RealTimeTracker::deltaTime(), 0.0f);
  Step();
  EXPECT_FLOAT_EQ(RealTimeTracker::deltaTime(), static_cast<float>(kFrame));
}

TEST_F(RealTimeTrackerTest, ReadingAfterTheTrackerWasDestroyedMakesANewOne) {
  RealTimeTracker::time();
  Step(5);
  engine::Destroy(Trackers()[0]->object());
  // Nothing reads the tracker during these frames, so none is made; only the time() call below
  // brings one back.
  Step(30);
  EXPECT_TRUE(Trackers().empty());
  EXPECT_FLOAT_EQ(RealTimeTracker::time(), engine::Time::realtimeSinceStartup());
  EXPECT_EQ(RealTimeTracker::deltaTime(), 0.0f);
  EXPECT_EQ(Trackers().size(), 1u);
}

}  // namespace
