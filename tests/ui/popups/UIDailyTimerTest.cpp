// Popup tests: the daily-word countdown label: hours, minutes and seconds left after its prefix,
// rewritten only when a second passes; at the end 00:00:00, and the refresh asked of its parents
// once after a return from the background.
#include <gtest/gtest.h>

#include <any>

#include "engine/DateTime.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "profile/GameDataInfo.h"
#include "support/RuntimeFixture.h"
#include "ui/popups/UIDailyTimer.h"

namespace testsupport {
namespace {

class Refreshes : public engine::Component {
 public:
  void OnCreated() override {
    OnMessage(UIDailyTimer::kRefreshMessage, [this](const std::any&) { ++count; });
  }
  int count = 0;
};

class UIDailyTimerTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    engine::WallClock::SetFixed(kCreated);
    // The profile's daily word expires the moment the profile is made.
    GameDataInfo::Instance();
    parent = &engine::SceneObject::Create("Challenge");
    refreshes = &parent->AddComponent<Refreshes>();
    engine::SceneObject& labelObject = engine::SceneObject::Create("Timer", parent);
    label = &labelObject.AddComponent<engine::ui::Label>();
    timer = &labelObject.AddComponent<UIDailyTimer>();
    timer->prefix = "Ends in";
  }
  const engine::DateTime kCreated{2027, 3, 3, 12, 0, 0, engine::DateTimeKind::Utc};
  engine::SceneObject* parent = nullptr;
  Refreshes* refreshes = nullptr;
  engine::ui::Label* label = nullptr;
  UIDailyTimer* timer = nullptr;
};

TEST_F(UIDailyTimerTest, ItCountsTheTimeLeftAndRewritesOnlyOnANewSecond) {
  engine::WallClock::SetFixed(kCreated.AddHours(-25).AddMinutes(-2).AddSeconds(-3));
  Step();
  EXPECT_EQ(label->text(), "Ends in 01:02:03");
  label->setText("untouched");
  Step();
  EXPECT_EQ(label->text(), "untouched");
  engine::WallClock::SetFixed(kCreated.AddSeconds(-59));
  Step();
  EXPECT_EQ(label->text(), "Ends in 00:00:59");
}

TEST_F(UIDailyTimerTest, AtTheEndItShowsZeroAndAsksForARefreshOnceAfterAResume) {
  Step();
  EXPECT_EQ(label->text(), "Ends in 00:00:00");
  EXPECT_EQ(refreshes->count, 0);
  timer->OnPause(true);
  timer->OnPause(false);
  engine::WallClock::SetFixed(kCreated.AddSeconds(2));
  Step();
  EXPECT_EQ(refreshes->count, 1);
  EXPECT_FALSE(timer->doARefresh);
  engine::WallClock::SetFixed(kCreated.AddSeconds(3));
  Step();
  EXPECT_EQ(refreshes->count, 1);
}

}  // namespace
}  // namespace testsupport
