// UI framework tests: the list helpers as templates name them, in the real game scene: a carousel
// dragged and tapped with fingers centres its cells and moves its dots; a list fits the UI root.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/UiComponents.h"
#include "content/UiTemplates.h"
#include "core/LoadScene.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Events.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Spring.h"
#include "engine/ui/UiSystem.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/CenterOnChild.h"
#include "ui/framework/ScrollPanelPixelPerfect.h"
#include "ui/framework/ScrollViewHeightResizer.h"
#include "ui/framework/SlotsHelp.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UIScrollClick.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
namespace ui = engine::ui;

// A carousel screen as the board screen uses the helpers: a tap goes to the centring component,
// and the dot row follows the centred cell.
struct CarouselScreen : engine::Component {
  engine::Handle<CenterOnChild> centerer;
  engine::Handle<SlotsHelp> dots;
  // One entry per tap, holding what the centring call returned: false for a tap that starts a move
  // to the cell, true for a tap on the cell already centred.
  std::vector<bool> answers;
  // The cell the dot row was last told about, so that OnFrame calls ChangeSelected on a change
  // only and not on each frame.
  engine::SceneObject* shown = nullptr;

  void OnCreated() override {
    ui::Binder bind(object());
    bind.Get(centerer, "Window/Grid");
    bind.Get(dots, "Dots");
    dots->Init();
    // The template lists a single slot, Dot0, and the row is grown here to one dot per grid child,
    // so five cells give five slots.
    dots->ChangeSlotsCount(static_cast<int>(centerer->object().childCount()));
    // The Touch widget's UIScrollClick names "/" as its target, which resolves to the template's
    // root, so its message arrives at this object. The payload has to be a Vector2, since any_cast
    // throws on any other type.
    OnMessage(UIScrollClick::kMessage, [this](const std::any& at) {
      answers.push_back(centerer->CenterOnClosestChildAtPosition(std::any_cast<Vector2>(at)));
    });
  }
  void OnFrame() override {
    SceneObject* centred = centerer->centeredObject();
    // There may be no centred cell yet, and then the dots are left as they are.
    if (!centred || centred == shown) return;
    shown = centred;
    // The sibling index serves as the dot index, which holds as long as the grid has nothing but
    // cells as children.
    dots->ChangeSelected(centred->siblingIndex());
  }
};

// The cells stand 150 apart from x = 0, so cell i is centred when the window has moved to x = -150
// * i, for instance -300 for Cell2. Touch covers the same 720 by 200 area as the clip region and
// passes its drags to the window, while the cells themselves are not marked for touch.
constexpr const char* kCarousel = R"({
  "name": "TestCarousel", "kind": "panel", "depth": 100,
  "components": [{"type": "CarouselScreen"}],
  "children": [
    {"name": "Window", "kind": "panel", "depth": 101, "clipping": "Clip", "clipRegion": [0, 0, 720, 200],
     "scroll": {"movement": "Horizontal"}, "components": [{"type": "ScrollPanelPixelPerfect"}],
     "children": [{"name": "Grid", "components": [{"type": "CenterOnChild"}], "children": [
       {"name": "Cell0", "kind": "sprite", "size": [140, 140], "position": [0, 0]},
       {"name": "Cell1", "kind": "sprite", "size": [140, 140], "position": [150, 0]},
       {"name": "Cell2", "kind": "sprite", "size": [140, 140], "position": [300, 0]},
       {"name": "Cell3", "kind": "sprite", "size": [140, 140], "position": [450, 0]},
       {"name": "Cell4", "kind": "sprite", "size": [140, 140], "position": [600, 0]}
     ]}]},
    {"name": "Touch", "kind": "widget", "size": [720, 200], "touch": true, "dragScroll": {"view": "/Window"},
     "components": [{"type": "UIScrollClick", "target": "/"}]},
    {"name": "Dots", "position": [-30, -150],
     "components": [{"type": "SlotsHelp", "slots": ["Dot0"], "select": "Marker", "selectType": "Single",
                     "willInit": true, "prepareSlotsCount": 3, "offset": [12, 0, 0]}],
     "children": [{"name": "Dot0", "kind": "sprite", "sprite": "dot_off"},
                  {"name": "Marker", "kind": "sprite", "sprite": "dot_on"}]}
  ]
})";

// The starting values are chosen so that the resizer's work shows. The grid begins at y = 55 and
// must end at 0, the clip region and the track begin 300 high, and Drag is 1 high so that its y
// scale can be read directly as a height.
constexpr const char* kTable = R"({
  "name": "TestTable", "kind": "panel",
  "components": [{"type": "ScrollViewHeightResizer", "_scrollBar": "Bar", "_scrollCollider": "Drag",
                  "_scrollPanel": "Window", "_grid": "Window/Grid", "_staticObjectsHeight": 280,
                  "_centerOffset": -40}],
  "children": [
    {"name": "Window", "kind": "panel", "clipping": "Clip", "clipRegion": [0, 0, 600, 300],
     "scroll": {"movement": "Vertical"}, "children": [{"name": "Grid", "position": [0, 55]}]},
    {"name": "Drag", "touch": {"size": [600, 1]}},
    {"name": "Bar", "scrollBar": {"foreground": "Thumb", "background": "Track", "direction": "TopToBottom"},
     "children": [{"name": "Track", "kind": "sprite", "size": [10, 300]},
                  {"name": "Thumb", "kind": "sprite", "size": [10, 300]}]}
  ]
})";

class ListHelpersGameSceneTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
    registry = GameUiComponents();
    // The screen type is added to the fixture's own registry, which Make hands to its templates.
    // It must be registered before a template that names "CarouselScreen" is built.
    registry.Register<CarouselScreen>("CarouselScreen");
    RegisterContent(rt().resources);
    ASSERT_NE(rt().resources.LoadScene(kGameSceneName), nullptr);
    // The tests hang their templates under the screen controller's anchor, so the controller must
    // exist and have its first screen up before a test body runs. A failed assertion here makes
    // gtest skip the body.
    ASSERT_TRUE(StepUntil(
        [] {
          return UIScreenController::isInstanced() && UIScreenController::Instance()->GetTopScreenName() == "FrontUI";
        },
        120));
    // What the scene logged while starting is dropped, so Errors() speaks only of what the test
    // itself causes.
    logs.Clear();
  }
  // Makes the template under the screen stack's screens, as the stack makes its screens.
  SceneObject* Make(const char* name, const char* text) {
    // The lambda below keeps a raw pointer to the template, so the template has to live as long as
    // it can be instantiated. Holding unique_ptrs keeps that address stable when the vector grows.
    // The "test/<name>.json" label is what error messages carry to tell which template they came
    // from.
    templates.push_back(std::make_unique<UiTemplate>(text, std::string("test/") + name + ".json", registry));
    UiTemplate* made = templates.back().get();
    const std::string path = std::string("Prefabs/screens/") + name;
    rt().resources.RegisterTemplate(path, [made](SceneObject& root) { made->Build(root); });
    return rt().resources.Instantiate(path, UIScreenController::Instance()->screenAnchor.get());
  }
  // Returns the messages rather than a count, so that comparing with an empty list prints the
  // unexpected errors when a test fails.
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const engine::LogEntry& e : logs.Entries())
      if (e.level == engine::LogLevel::Error) errors.push_back(e.message);
    return errors;
  }

  engine::LogCapture logs;
  UiComponentRegistry registry;
  std::vector<std::unique_ptr<UiTemplate>> templates;
};

TEST_F(ListHelpersGameSceneTest, FingersSettleTheCarouselOnACellAndTheDotRowFollows) {
  SceneObject* made = Make("TestCarousel", kCarousel);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
  auto& screen = *made->GetComponent<CarouselScreen>();
  SceneObject& window = *made->FindChild("Window");
  SceneObject& grid = *made->FindChild("Window/Grid");
  SlotsHelp& dots = *screen.dots;
  EXPECT_EQ(made->FindChild("Touch")->GetComponent<UIScrollClick>()->target.get(), made);
  // The asserted count is fatal on failure because the dot checks below depend on one slot for
  // each cell.
  ASSERT_EQ(dots.slots.size(), 5u);
  EXPECT_NE(window.GetComponent<ScrollPanelPixelPerfect>(), nullptr);

  ui::UiSystem& system = ui::Ui::System();
  // At rest means both that no spring is pulling the window, whether its component is missing or
  // switched off, and that the scroll view has no momentum left. Either one alone could still move
  // the list.
  auto settled = [&] {
    const ui::SpringPanel* spring = window.GetComponent<ui::SpringPanel>();
    return !(spring && spring->enabled()) && window.GetComponent<ui::ScrollView>()->currentMomentum() == Vector3{};
  };
  // Finds the selected dot by where the marker lies, not by asking SlotsHelp. The positions are
  // compared exactly, so a marker that stands between two dots gives -1.
  auto dotUnderMarker = [&] {
    for (std::size_t i = 0; i < dots.slots.size(); ++i)
      if (dots.slots[i]->transform().position() == dots.select->transform().position()) return static_cast<int>(i);
    return -1;
  };
  ASSERT_TRUE(StepUntil(settled, 600));
  // Cell0 lies at x = 0, the middle of the window, so it is the one centred before a finger has
  // touched anything.
  EXPECT_EQ(screen.centerer->springFinishedOn(), grid.FindChild("Cell0"));
  EXPECT_EQ(dotUnderMarker(), 0);

  // A slow drag two cells' worth less a bit to the left, held, then lifted.
  Vector2 start;
  ASSERT_TRUE(system.ScreenCenterOf(*made->FindChild("Touch"), start));
  // Checks that the touch really lands on the drag area. If another widget lay in front, the
  // gestures below would test something else.
  ASSERT_EQ(system.Raycast(start).object, made->FindChild("Touch"));
  rt().input.FingerDown(0, start);
  Step();
  // Twenty-five moves of 10 pixels make 250 to the left. At one UI unit per pixel that is 100 past
  // Cell1 at 150 but only 50 short of Cell2 at 300, so Cell2 is the nearest. Stepping after each
  // move makes it a gradual drag, not one jump.
  for (int i = 1; i <= 25; ++i) {
    rt().input.FingerMove(0, start + Vector2{-10.0f * static_cast<float>(i), 0});
    Step();
  }
  // Holding the finger still before the lift keeps the release from acting as a flick, so the cell
  // is chosen by where the list lies.
  Step(30);
  rt().input.FingerUp(0);
  // A list under a resting finger may already count as settled, so the lift has to be processed
  // before the wait below means anything.
  Step();
  ASSERT_TRUE(StepUntil(settled, 600));
  EXPECT_EQ(screen.centerer->springFinishedOn(), grid.FindChild("Cell2"));
  // Cell2 sits at x = 300 in the grid, so the window has to stand at -300 to bring it to the
  // middle. The small tolerance allows for a spring that stops just short.
  EXPECT_NEAR(window.transform().localPosition().x, -300, 0.06f);
  // Gives the screen's OnFrame one more frame to notice the new centred cell and move the marker.
  Step();
  EXPECT_EQ(dotUnderMarker(), 2);

  // A tap on the cell to the right: springs there, and a second tap says it was chosen.
  Vector2 right;
  // With Cell2 centred, Cell3 lies 150 to the right, well inside the window's half width of 360,
  // so it can be tapped.
  ASSERT_TRUE(system.ScreenCenterOf(*grid.FindChild("Cell3"), right));
  for (int tap = 0; tap < 2; ++tap) {
    rt().input.FingerDown(0, right);
    Step();
    rt().input.FingerUp(0);
    Step();
    ASSERT_TRUE(StepUntil(settled, 600));
    // The first tap moves Cell3 to the middle, so its screen position is measured again. With the
    // old position the second tap would land where Cell4 now is.
    ASSERT_TRUE(system.ScreenCenterOf(*grid.FindChild("Cell3"), right));
  }
  // The first tap found Cell3 off centre and set it moving, and the second found it centred
  // already.
  EXPECT_EQ(screen.answers, (std::vector<bool>{false, true}));
  EXPECT_EQ(screen.centerer->springFinishedOn(), grid.FindChild("Cell3"));
  EXPECT_EQ(dotUnderMarker(), 3);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ListHelpersGameSceneTest, AVerticalListFitsTheGameUiRootsHeight) {
  const ui::Root* root = ui::Root::First();
  ASSERT_NE(root, nullptr);
  SceneObject* made = Make("TestTable", kTable);
  ASSERT_NE(made, nullptr);
  Step();
  EXPECT_EQ(Errors(), std::vector<std::string>{});
  ScrollViewHeightResizer& fit = *made->GetComponent<ScrollViewHeightResizer>();
  EXPECT_TRUE(fit.isCalculated);
  // The list gets the root's height less the 280 the template reserves for fixed objects. A root
  // 1280 high, for example, would leave 1000.
  const float listHeight = static_cast<float>(root->manualHeight()) - 280;
  // The region is written x, y, width, height, so w is its height.
  EXPECT_EQ(made->FindChild("Window")->GetComponent<ui::Panel>()->baseClipRegion().w, listHeight);
  EXPECT_EQ(made->FindChild("Window/Grid")->transform().localPosition().y, 0);
  const SceneObject& drag = *made->FindChild("Drag");
  // The drag area's y is the template's centre offset plus half the root's height. With the 1280
  // of the example above that is -40 + 640 = 600.
  EXPECT_EQ(drag.transform().localPosition().y, -40 + static_cast<float>(root->manualHeight() / 2));
  // Drag is 1 unit high in the template, so a scale equal to the list height stretches it over the
  // whole list.
  EXPECT_EQ(drag.transform().localScale().y, listHeight);
  // The track's height is compared as a rounded whole number, unlike the clip region and the
  // scale, which carry the float itself.
  EXPECT_EQ(made->FindChild("Bar/Track")->GetComponent<ui::Sprite>()->height(), engine::math::RoundToInt(listHeight));
}

TEST_F(ListHelpersGameSceneTest, APathThatNamesNothingOrTheWrongPartIsReportedWithItsTemplate) {
  SceneObject* made = Make("TestBroken", R"({
    "name": "TestBroken",
    "components": [{"type": "ScrollViewHeightResizer", "_scrollBar": "Nowhere", "_scrollPanel": "Plain"},
                   {"type": "UIScrollClick", "target": ""}],
    "children": [{"name": "Plain"}]
  })");
  // Bad references do not stop the build: the object is still made and each mistake is reported in
  // the log.
  ASSERT_NE(made, nullptr);
  // Copied before the step below, so these are the errors from building the template, without the
  // one the component logs when it runs.
  const std::vector<std::string> errors = Errors();
  // Both pieces must be in the same message: the complaint about the field and the template's
  // label, without which a reader could not tell which file to mend.
  auto has = [&](const std::string& text) {
    for (const std::string& e : errors)
      if (e.find(text) != std::string::npos && e.find("test/TestBroken.json") != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("'_scrollBar': no object at \"Nowhere\""));
  EXPECT_TRUE(has("'_scrollPanel': \"Plain\" has no engine::ui::Panel"));
  EXPECT_TRUE(has("'target' names no object"));
  // The resizer was built without its panel. Its own complaint is looked for after a step, on top
  // of the template's.
  Step();
  EXPECT_TRUE(logs.Contains("ScrollPanel not set in ScrollViewHeightResizer", engine::LogLevel::Error));
}

}  // namespace
