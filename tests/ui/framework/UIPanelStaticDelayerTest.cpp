// UI framework tests: the static delay: redraw frames then static, again on each showing when
// asked, and the warnings off a panel or with a negative wait.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Panel.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/UIPanelStaticDelayer.h"

namespace {

// Follows a panel from its first showing to the frame in which its widgets become static, using
// refreshCount to tell how many redraws it was given. OnPanel builds the panel and the delayer
// together and keeps the newest panel in the field that the checks read. Because the panel starts
// out static, a test can tell a delayer that reopened it from one that never touched it.
class UIPanelStaticDelayerTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
  }
  UIPanelStaticDelayer& OnPanel(int frames, bool refreshOnEnable) {
    // The batch holds the new object back until the delayer's fields are set. Without it, the
    // delayer could start with its default wait instead of the one under test.
    rt().world.BeginBatch();
    engine::SceneObject& o = engine::SceneObject::Create("Task_popup");
    panel = &o.AddComponent<engine::ui::Panel>();
    panel->setWidgetsAreStatic(true);
    UIPanelStaticDelayer& delay = o.AddComponent<UIPanelStaticDelayer>();
    delay.framesToWait = frames;
    delay.refreshOnEnable = refreshOnEnable;
    rt().world.EndBatch();
    return delay;
  }
  engine::LogCapture logs;
  engine::ui::Panel* panel = nullptr;
};

TEST_F(UIPanelStaticDelayerTest, APanelRedrawsForItsFramesThenItsWidgetsAreStatic) {
  UIPanelStaticDelayer& delay = OnPanel(3, false);
  EXPECT_TRUE(delay.inited);
  for (int frame = 1; frame <= 3; ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_FALSE(panel->widgetsAreStatic());
    // The first redraw comes with the showing itself, before any Step, so the count equals the
    // frame number here. The third Step ends the wait without adding a fourth.
    EXPECT_EQ(panel->refreshCount(), frame);
    Step();
  }
  EXPECT_TRUE(panel->widgetsAreStatic());
  EXPECT_EQ(panel->refreshCount(), 3);

  // Shown again without the flag: static from the start.
  panel->object().SetActive(false);
  panel->object().SetActive(true);
  EXPECT_TRUE(panel->widgetsAreStatic());
}

TEST_F(UIPanelStaticDelayerTest, EachShowingRedrawsAgainWhenAskedAndAWaitOfZeroIsStaticAtOnce) {
  OnPanel(2, true);
  Step(5);
  ASSERT_TRUE(panel->widgetsAreStatic());
  // Redraws add up over the panel's life, so the second showing is measured as a difference: two
  // more than before.
  const int before = panel->refreshCount();
  panel->object().SetActive(false);
  panel->object().SetActive(true);
  EXPECT_FALSE(panel->widgetsAreStatic());
  Step(2);
  EXPECT_TRUE(panel->widgetsAreStatic());
  EXPECT_EQ(panel->refreshCount(), before + 2);

  // Points panel at a second, new object, so the count of 0 belongs to that one alone.
  OnPanel(0, false);
  EXPECT_TRUE(panel->widgetsAreStatic());
  EXPECT_EQ(panel->refreshCount(), 0);
}

TEST_F(UIPanelStaticDelayerTest, OffAPanelOrWithANegativeWaitItWarnsAndDoesNothing) {
  engine::SceneObject::Create("Plain").AddComponent<UIPanelStaticDelayer>();
  EXPECT_TRUE(logs.Contains("UIPanelStaticDelayer is not on a panel", engine::LogLevel::Warning));
  // A refused wait leaves inited false, and refreshOnEnable does not get round that: the panel
  // stays static without a redraw.
  UIPanelStaticDelayer& negative = OnPanel(-1, true);
  EXPECT_TRUE(logs.Contains("UIPanelStaticDelayer.framesToWait can not be less than 0", engine::LogLevel::Warning));
  EXPECT_FALSE(negative.inited);
  Step(3);
  EXPECT_TRUE(panel->widgetsAreStatic());
  EXPECT_EQ(panel->refreshCount(), 0);
}

}  // namespace
