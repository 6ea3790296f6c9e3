// UI framework tests: centring a scrolled list on an item after a drag (a fling picks further), on
// request and under a tap with the tap's answer, the whole gesture also played with fingers.
#include <gtest/gtest.h>

#include <any>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Events.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Spring.h"
#include "engine/ui/Widget.h"
#include "engine/ui/UiTestScene.h"
#include "ui/framework/CenterOnChild.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UIScrollClick.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
namespace ui = engine::ui;

// Items sit kCell units apart along a horizontal window as wide as the UI (a carousel), the
// first in the window's middle.
constexpr float kCell = 150;
constexpr int kItems = 8;

// Answers "ScrollClicked" as the board screen does: the tap goes to the centring component.
struct Carousel : engine::Component {
  CenterOnChild* centerer = nullptr;
  std::vector<bool> answers;
  void OnCreated() override {
    OnMessage(UIScrollClick::kMessage, [this](const std::any& at) {
      answers.push_back(centerer->CenterOnClosestChildAtPosition(std::any_cast<Vector2>(at)));
    });
  }
};

class CenterOnChildTest : public uitest::UiSceneTest {
 protected:
  void SetUp() override {
    UiSceneTest::SetUp();
    logs.Silence();
    // The screen stack holds the root the taps are measured by.
    rootObject->AddComponent<UIScreenController>().root = root;
    rt().world.BeginBatch();
    window = &SceneObject::Create("Window", rootObject);
    panel = &window->AddComponent<ui::Panel>();
    panel->setClipping(ui::Panel::Clipping::Clip);
    panel->setBaseClipRegion({0, 0, 720, 200});
    view = &window->AddComponent<ui::ScrollView>();
    view->movement = ui::ScrollView::Movement::Horizontal;
    // The carousel's items show no touch areas: one area over the window, standing still while
    // the list moves, takes drags and taps.
    SceneObject& touch = SceneObject::Create("Touch", rootObject);
    touch.AddComponent<ui::Widget>().SetDimensions(720, 200);
    touch.AddComponent<ui::TouchArea>();
    touch.AddComponent<ui::DragScroll>().scrollView = view;
    click = &touch.AddComponent<UIScrollClick>();
    grid = &SceneObject::Create("Grid", window);
    for (int i = 0; i < kItems; ++i) {
      SceneObject& item = SceneObject::Create("Item" + std::to_string(i), grid);
      item.transform().setLocalPosition({kCell * static_cast<float>(i), 0, 0});
      item.AddComponent<ui::Sprite>().SetDimensions(140, 140);
      items.push_back(&item);
    }
    centerer = &grid->AddComponent<CenterOnChild>();
    SceneObject& screen = SceneObject::Create("Screen", rootObject);
    carousel = &screen.AddComponent<Carousel>();
    carousel->centerer = centerer;
    click->target = &screen;
    rt().world.EndBatch();
    // Enabling centres the first item.
    Settle();
  }

  ui::SpringPanel* spring() const { return window->GetComponent<ui::SpringPanel>(); }
  bool Springing() const { return spring() && spring()->enabled(); }
  void Settle() { ASSERT_TRUE(StepUntil([this] { return !Springing() && view->currentMomentum() == Vector3{}; }, 600)); }
  float listX() const { return window->transform().localPosition().x; }
  // Where an item shows on screen now, in pixels.
  Vector2 OnScreen(int item) {
    const Vector3 world = items[static_cast<std::size_t>(item)]->transform().position();
    return At(world.x, world.y);
  }
  // The list as moved by `x` units, the scroll following the panel.
  void MoveListTo(float x) { view->MoveRelative({x - listX(), 0, 0}); }

  engine::LogCapture logs;
  SceneObject* window = nullptr;
  SceneObject* grid = nullptr;
  ui::Panel* panel = nullptr;
  ui::ScrollView* view = nullptr;
  UIScrollClick* click = nullptr;
  CenterOnChild* centerer = nullptr;
  Carousel* carousel = nullptr;
  std::vector<SceneObject*> items;
};

TEST_F(CenterOnChildTest, EnablingCentresTheNearestItemAndItsSpringMarksItCentred) {
  EXPECT_EQ(centerer->centeredObject(), items[0]);
  EXPECT_EQ(centerer->springFinishedOn(), items[0]);
  EXPECT_EQ(centerer->scrollView(), view);
  EXPECT_NEAR(listX(), 0, 1e-4f);
}

// --- Taps ------------------------------------------------------------------------------------

struct TapStep {
  const char* what;
  int item;
  bool settleFirst;
  bool answer;     // the tap was on the item already chosen
  bool springs;    // a spring carries the list after the tap
  float restsAt;   // the list's x once everything has stopped
};

TEST_F(CenterOnChildTest, ATapAnswersWhetherItsItemWasAlreadyChosenAndSpringsOnlyWhenItHasTo) {
  const TapStep steps[] = {
      {"second tap on the centred selected item", 0, true, true, false, 0},
      {"another item", 2, true, false, true, -300},
      {"the selected item while its spring runs", 2, false, true, true, -300},
      {"the same item once centred", 2, true, true, false, -300},
      {"back to a nearer item", 1, true, false, true, -150},
  };
  const std::size_t count = std::size(steps);
  for (std::size_t i = 0; i < count; ++i) {
    const TapStep& s = steps[i];
    SCOPED_TRACE(s.what);
    if (s.settleFirst)
      Settle();
    else
      Step(3);
    ASSERT_EQ(Springing(), !s.settleFirst);
    centerer->CharacterFocusedFromClick();
    const float before = listX();
    EXPECT_EQ(centerer->CenterOnClosestChildAtPosition(OnScreen(s.item)), s.answer);
    EXPECT_EQ(centerer->centeredObject(), items[static_cast<std::size_t>(s.item)]);
    EXPECT_EQ(Springing(), s.springs);
    EXPECT_EQ(centerer->characterWasClicked, s.springs);
    // A spring under way has not centred anything yet.
    EXPECT_EQ(centerer->springFinishedOn() == nullptr, s.springs);
    if (!s.springs) {
      Step(10);
      EXPECT_FLOAT_EQ(listX(), before);
    }
    if (i + 1 < count && !steps[i + 1].settleFirst) continue;
    Settle();
    EXPECT_NEAR(listX(), s.restsAt, 0.06f);
    EXPECT_EQ(centerer->springFinishedOn(), items[static_cast<std::size_t>(s.item)]);
  }
}

// --- After a drag ----------------------------------------------------------------------------

struct RecenterCase {
  const char* name;
  float momentumX;  // units per 1/60 s, as the view keeps it
  int picked;
};
void PrintTo(const RecenterCase& c, std::ostream* os) { *os << c.name; }

class CenterOnChildRecenterTest : public CenterOnChildTest, public testing::WithParamInterface<RecenterCase> {};

// The list ends a drag 220 units along, between items 1 (70 left of the middle) and 2 (80 right).
TEST_P(CenterOnChildRecenterTest, TheMomentumCarriesThePickAlongTheFling) {
  const RecenterCase& c = GetParam();
  MoveListTo(-220);
  view->setCurrentMomentum({c.momentumX, 4, 0});
  centerer->Recenter();
  EXPECT_EQ(view->currentMomentum(), Vector3{});
  ASSERT_EQ(centerer->centeredObject(), items[static_cast<std::size_t>(c.picked)]);
  ASSERT_TRUE(Springing());
  // The spring aims the item at the middle along x only, as the list moves no other way.
  EXPECT_NEAR(spring()->target.x, -kCell * static_cast<float>(c.picked), 1e-3f);
  EXPECT_FLOAT_EQ(spring()->target.y, 0);
  EXPECT_EQ(spring()->strength, CenterOnChild::kSpringStrength);
  Settle();
  EXPECT_EQ(centerer->springFinishedOn(), items[static_cast<std::size_t>(c.picked)]);
  EXPECT_NEAR(panel->clipOffset().x, kCell * static_cast<float>(c.picked), 0.06f);
}

// The pick point is the middle less the momentum times 3.5 (a momentum amount of 35).
INSTANTIATE_TEST_SUITE_P(
    Picks, CenterOnChildRecenterTest,
    testing::Values(RecenterCase{"AtRestTheNearerItem", 0, 1}, RecenterCase{"ASlowGlideStaysWithTheNearer", -0.5f, 1},
                    RecenterCase{"AFlingLeftGoesOnToTheNext", -40, 2},
                    RecenterCase{"AHardFlingLeftGoesTwoFurther", -100, 4},
                    RecenterCase{"AFlingBackComesBack", 50, 0}),
    [](const testing::TestParamInfo<RecenterCase>& info) { return std::string(info.param.name); });

TEST_F(CenterOnChildTest, ADragEndingWhileDisabledLeavesTheListWhereItIs) {
  centerer->setEnabled(false);
  MoveListTo(-220);
  view->onDragFinished.Raise();
  EXPECT_FALSE(Springing());
  EXPECT_EQ(centerer->centeredObject(), items[0]);
}

// --- On request ------------------------------------------------------------------------------

TEST_F(CenterOnChildTest, CentringAtOnceMovesTheListNowAndLeavesTheCentredItemAsItWas) {
  centerer->CenterOnTransform(&items[3]->transform(), true);
  EXPECT_FLOAT_EQ(listX(), -450);
  EXPECT_FLOAT_EQ(panel->clipOffset().x, 450);
  EXPECT_EQ(centerer->centeredObject(), items[3]);
  EXPECT_EQ(centerer->springFinishedOn(), items[0]);
  EXPECT_FALSE(Springing());

  // A spring under way to another item is stopped, or it would carry the list back there.
  centerer->CenterOnClosestChildAtPosition(OnScreen(2));
  Step(2);
  centerer->CenterOnTransform(&items[4]->transform(), true);
  EXPECT_FLOAT_EQ(listX(), -600);
  EXPECT_FALSE(Springing());
  Step(60);
  EXPECT_FLOAT_EQ(listX(), -600);
  EXPECT_EQ(centerer->centeredObject(), items[4]);

  // By a spring it centres the item when the spring arrives.
  centerer->CenterOnTransform(&items[5]->transform(), false);
  EXPECT_TRUE(Springing());
  Settle();
  EXPECT_NEAR(listX(), -750, 0.06f);
  EXPECT_EQ(centerer->springFinishedOn(), items[5]);

  // What is not one of the list's items changes nothing.
  centerer->CenterOnTransform(&window->transform(), true);
  centerer->CenterOnTransform(nullptr, true);
  EXPECT_EQ(centerer->centeredObject(), items[5]);
  EXPECT_NEAR(listX(), -750, 0.06f);
}

TEST_F(CenterOnChildTest, AnotherSpringOfThePanelCentresNothing) {
  centerer->CenterOnClosestChildAtPosition(OnScreen(3));
  // The view pulls the panel elsewhere before the centring spring arrives.
  ui::SpringPanel::Begin(*window, {-10, 0, 0}, 8);
  Settle();
  EXPECT_EQ(centerer->springFinishedOn(), nullptr);
  EXPECT_EQ(centerer->centeredObject(), items[3]);
}

// --- Without a scroll view -------------------------------------------------------------------

TEST_F(CenterOnChildTest, WithoutAScrollViewAboveItWarnsAndSwitchesItselfOff) {
  SceneObject& loose = SceneObject::Create("Loose", rootObject);
  SceneObject::Create("Item", &loose);
  CenterOnChild& lost = loose.AddComponent<CenterOnChild>();
  EXPECT_TRUE(logs.Contains("CenterOnChild requires engine::ui::ScrollView on a parent object in order to work",
                            engine::LogLevel::Warning));
  EXPECT_FALSE(lost.enabled());
  EXPECT_FALSE(lost.CenterOnClosestChildAtPosition({360, 640}));
  EXPECT_EQ(lost.centeredObject(), nullptr);
}

// --- With fingers ----------------------------------------------------------------------------

TEST_F(CenterOnChildTest, FingersDragTheListAndItSettlesOnAnItemOrOnTheTappedOne) {
  const Vector2 start = At(0, 0);
  // A slow drag 220 pixels left, held still before lifting: the nearer item.
  rt().input.FingerDown(0, start);
  Step();
  for (int i = 1; i <= 22; ++i) {
    rt().input.FingerMove(0, start + Vector2{-10.0f * static_cast<float>(i), 0});
    Step();
  }
  Step(30);
  rt().input.FingerUp(0);
  Step();
  Settle();
  EXPECT_NEAR(listX(), -150, 0.06f);
  EXPECT_EQ(centerer->springFinishedOn(), items[1]);

  // The same distance flung in two frames goes further.
  rt().input.FingerDown(0, start);
  Step();
  rt().input.FingerMove(0, start + Vector2{-110, 0});
  Step();
  rt().input.FingerMove(0, start + Vector2{-220, 0});
  Step();
  rt().input.FingerUp(0);
  Step();
  Settle();
  EXPECT_LT(listX(), -150 - 220 - 75);
  EXPECT_NEAR(listX(), -kCell * static_cast<float>(centerer->springFinishedOn()->siblingIndex()), 0.06f);

  // A tap on the item left of the middle reaches the screen, which centres it.
  const int left = centerer->springFinishedOn()->siblingIndex() - 1;
  Tap(OnScreen(left));
  ASSERT_EQ(carousel->answers, std::vector<bool>{false});
  Settle();
  EXPECT_EQ(centerer->springFinishedOn(), items[static_cast<std::size_t>(left)]);
  Tap(OnScreen(left));
  EXPECT_EQ(carousel->answers, (std::vector<bool>{false, true}));
  EXPECT_FALSE(Springing());
}

}  // namespace
