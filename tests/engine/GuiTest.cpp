// Immediate-mode GUI: recorded passes, queued clicks and typing, colour, and a steady pass's cost.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Gui.h"
#include "support/AllocationCounter.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

// Runs GUI callbacks inside stepped frames and checks what they return and record. A test hands a
// draw function to a Panel, queues clicks or text, and steps, so that the next pass consumes the
// queue. Results come back through locals that the callback captured by reference, or through
// Gui::LastPass and Gui::Find. Input therefore has to be queued before the Step that is meant to
// see it.
struct Panel : Component {
  std::function<void()> draw;
  void OnGui() override {
    if (draw) draw();
  }
};

class GuiTest : public testsupport::RuntimeTest {
 protected:
  Panel& MakePanel(std::function<void()> draw) {
    Panel& p = SceneObject::Create("panel").AddComponent<Panel>();
    p.draw = std::move(draw);
    return p;
  }
};

TEST_F(GuiTest, AQueuedClickPressesTheMatchingButtonInTheNextPassOnly) {
  std::vector<bool> pressed;
  MakePanel([&] {
    Gui::Button({0, 0, 10, 10}, "Other");
    pressed.push_back(Gui::Button({10, 20, 100, 20}, "Go"));
  });
  // This pass runs with an empty queue and gives the first false. Of the two steps below, one uses
  // up the click and the other proves that it does not repeat.
  Step();
  Gui::QueueClick("Go");
  Gui::QueueClick("Nobody");  // no such button: dropped with the pass
  Step(2);
  EXPECT_EQ(pressed, (std::vector<bool>{false, true, false}));
}

TEST_F(GuiTest, TheLastPassRecordsEveryControlWithItsColour) {
  int selected = 1;
  bool toggled = false;
  std::string field = "12";
  MakePanel([&] {
    Gui::setColor(Color(1, 0, 0));
    Gui::Label({20, 20, 100, 20}, "SetDatas");
    field = Gui::TextField({60, 40, 60, 20}, field);
    const std::string_view names[] = {"a", "b", "c", "d", "e"};
    selected = Gui::SelectionGrid({20, 180, 400, 80}, selected, names, 4);
    toggled = Gui::Toggle({0, 300, 50, 20}, toggled, "Sound");
  });
  // The text finds its field by rectangle, so this must equal the one passed to TextField.
  Gui::QueueText({60, 40, 60, 20}, "345");
  Gui::QueueClick("e");
  Gui::QueueClick("Sound");
  Step();

  EXPECT_EQ(field, "345");
  EXPECT_EQ(selected, 4);
  EXPECT_TRUE(toggled);
  auto pass = Gui::LastPass();
  // The grid records one draw for each of its five cells, not one for the whole grid.
  ASSERT_EQ(pass.size(), 1u + 1u + 5u + 1u);
  EXPECT_EQ(pass[0].control, GuiControl::Label);
  EXPECT_EQ(pass[0].color, Color(1, 0, 0));
  EXPECT_EQ(pass[1].text, "345");
  // Four cells a row over two rows: 100 x 40 each; "e" opens the second row.
  const GuiDraw* e = Gui::Find("e");
  ASSERT_NE(e, nullptr);
  // Index 4 with four columns is row 1, column 0: x stays 20 and y is 180 + 40.
  EXPECT_EQ(e->rect, (Rect{20, 220, 100, 40}));
  EXPECT_TRUE(e->on);
  EXPECT_FALSE(Gui::Find("b")->on);

  Step();  // nothing queued: the field keeps its text, the pass is drawn afresh
  EXPECT_EQ(field, "345");
  EXPECT_EQ(Gui::LastPass().size(), 8u);
}

TEST_F(GuiTest, ASteadyPassAllocatesNothing) {
  MakePanel([] {
    Gui::Label({0, 0, 10, 10}, "A label long enough to leave the small-string buffer");
    Gui::Button({0, 10, 10, 10}, "A button long enough to leave the small-string buffer");
  });
  // Warm-up passes let reused buffers reach their size before counting starts.
  Step(3);
  testsupport::AllocationScope scope;
  Step(10);
  EXPECT_EQ(scope.Count(), 0u);
}

}  // namespace
