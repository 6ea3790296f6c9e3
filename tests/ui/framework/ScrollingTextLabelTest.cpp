// UI framework tests: the floating text's glide, fade and end, a scroll during a scroll, a
// duration of 0, a fade of 0, and a deactivation mid-way.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/ScrollingTextLabel.h"

namespace {

// 1/64 s frames, so a 1 s scroll takes 64 steps exactly.
constexpr double kTick = 1.0 / 64;

// Steps a ScrollingTextLabel through a live runtime and reads the outcome off the label it drives:
// position, alpha, text and whether it is enabled. The fixture puts the scroller on a holder and
// its text on a child object. StartScrolling makes the first step itself, which is why the tick
// counts in the tests run one short of the step they expect. After an arrival one more frame is
// needed before the label hides or, for a destroying scroll, before the object goes.
class ScrollingTextLabelTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
    rt().world.BeginBatch();
    holder = &engine::SceneObject::Create("BoardCounter");
    engine::SceneObject& text = engine::SceneObject::Create("PlusOne", holder);
    label = &text.AddComponent<engine::ui::Label>();
    label->setColor({1, 0.8f, 0, 0.8f});
    scroll = &holder->AddComponent<ScrollingTextLabel>();
    scroll->label.reset(label);
    rt().world.EndBatch();
    Tick();
  }
  void Tick(int frames = 1) { rt().StepFrames(frames, kTick); }
  float Y() const { return label->transform().localPosition().y; }

  engine::LogCapture logs;
  engine::SceneObject* holder = nullptr;
  engine::ui::Label* label = nullptr;
  ScrollingTextLabel* scroll = nullptr;
};

TEST_F(ScrollingTextLabelTest, TheTextGlidesFadesOverItsLastPartAndHidesTheFrameAfterItArrives) {
  EXPECT_FALSE(label->enabled()) << "the label waits hidden";
  scroll->StartScrolling("+1", {0, 0, 5}, {0, 64, 5}, 1, 0.5f, false);
  // The first step comes in the frame of the start.
  EXPECT_TRUE(label->enabled());
  EXPECT_EQ(label->text(), "+1");
  EXPECT_FLOAT_EQ(Y(), 1);
  // The height follows the two end points, but the z of 5 given in both is not used: the label
  // sits at -1.
  EXPECT_FLOAT_EQ(label->transform().localPosition().z, -1);
  for (int step = 2; step <= 64; ++step) {
    Tick();
    SCOPED_TRACE(step);
    const float t = step / 64.0f;
    EXPECT_FLOAT_EQ(Y(), 64 * t);
    // Full 0.8 up to half way, then a straight line to 0: step 48 has t = 0.75 and gives 0.8 * (1
    // - 0.25 / 0.5) = 0.4.
    const float expected = t <= 0.5f ? 0.8f : 0.8f * (1 - (t - 0.5f) / 0.5f);
    EXPECT_NEAR(label->alpha(), expected, 1e-5f);
    EXPECT_TRUE(label->enabled());
  }
  EXPECT_FLOAT_EQ(label->alpha(), 0);
  Tick();
  EXPECT_FALSE(label->enabled());
  EXPECT_FALSE(scroll->_isScrolling);
  // The next scroll starts from the colour it was enabled with.
  scroll->StartScrolling("+2", {0, 0, 0}, {0, 64, 0}, 1, 0.5f, false);
  EXPECT_FLOAT_EQ(label->alpha(), 0.8f);
}

TEST_F(ScrollingTextLabelTest, AScrollStartedWhileOneRunsIsIgnoredAndADurationOfZeroIsAnError) {
  scroll->StartScrolling("+1", {0, 0, 0}, {0, 64, 0}, 1, 0.5f, false);
  Tick(10);
  scroll->StartScrolling("+5", {0, 500, 0}, {0, 600, 0}, 2, 0.5f, true);
  EXPECT_EQ(label->text(), "+1");
  Tick();
  // One step at the start, ten ticks and one more make 12 steps of one unit each; the refused
  // scroll would have put the text at 500 or above.
  EXPECT_FLOAT_EQ(Y(), 12);
  EXPECT_FALSE(scroll->_destroyOnDisable);

  ScrollingTextLabel& other = engine::SceneObject::Create("Other").AddComponent<ScrollingTextLabel>();
  other.StartScrolling("+1", {0, 0, 0}, {0, 64, 0}, 0, 0, false);
  EXPECT_TRUE(logs.Contains("Duration must be > 0", engine::LogLevel::Error));
  EXPECT_FALSE(other._isScrolling);
}

TEST_F(ScrollingTextLabelTest, WithoutAFadeTheTextStaysOpaqueAndIsGoneWhenItArrives) {
  scroll->StartScrolling("+1", {0, 0, 0}, {0, 64, 0}, 1, 0, false);
  Tick(62);
  // 63 steps are done, so t = 63/64: without a fade there is no dimming even one frame before the
  // arrival.
  EXPECT_FLOAT_EQ(label->alpha(), 0.8f);
  Tick();
  EXPECT_FLOAT_EQ(label->alpha(), 0);
  EXPECT_FALSE(std::isnan(label->alpha()));
}

TEST_F(ScrollingTextLabelTest, ADestroyingScrollTakesItsObjectOnArrivalOrWhenItComesBackAfterACut) {
  const engine::Handle<engine::SceneObject> first(holder);
  scroll->StartScrolling("+1", {0, 0, 0}, {0, 64, 0}, 1, 0.5f, true);
  // Arrived after 63 frames more; gone in the next.
  Tick(63);
  EXPECT_TRUE(first);
  Tick();
  EXPECT_FALSE(first);

  engine::SceneObject& again = engine::SceneObject::Create("Again");
  engine::ui::Label& text = engine::SceneObject::Create("Text", &again).AddComponent<engine::ui::Label>();
  // The scroller is added to an inactive object, so its label is set before it first becomes
  // active.
  again.SetActive(false);
  ScrollingTextLabel& cut = again.AddComponent<ScrollingTextLabel>();
  cut.label.reset(&text);
  again.SetActive(true);
  Tick();
  cut.StartScrolling("+1", {0, 0, 0}, {0, 64, 0}, 1, 0.5f, true);
  Tick(10);
  again.SetActive(false);
  EXPECT_FALSE(cut._isScrolling);
  Tick(100);
  const engine::Handle<engine::SceneObject> cutShort(&again);
  EXPECT_TRUE(cutShort);
  // The cut scroll's order to destroy outlasts the 100 inactive frames and is carried out within a
  // frame of coming back.
  again.SetActive(true);
  Tick();
  EXPECT_FALSE(cutShort);
}

}  // namespace
