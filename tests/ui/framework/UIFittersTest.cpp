// UI framework tests: the fitters across screen sizes: resolution, UI height, clipping viewport,
// whole-unit panels, splash proportions, background height, render queues beside a widget.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/Widget.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/UIFitters.h"

namespace {

namespace ui = engine::ui;

// Each fitter is placed on a small scene and its result is compared with worked numbers. Fitters
// that act when their object is switched on are built on an inactive object, filled in and then
// activated; the others do their work in the frame that Step runs. Several tests then change an
// input and step again, to show what makes a fitter act a second time and what it leaves alone.
// Log lines are captured for the cases where something the fitter needs is absent.
class UIFittersTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
  }
  engine::LogCapture logs;
};

TEST_F(UIFittersTest, TheResolutionKeepsTheScreensProportions) {
  struct Case {
    int screenW, screenH, width, height, madeW, madeH;
  };
  // In the first row the wanted 720/1280 is 0.5625 against the screen's 0.5, so the height 1280 is
  // kept and the width becomes 1280 * 0.5 = 640. In the second, 720/1600 is 0.45 against 0.5625,
  // so the width is kept and the height becomes 720 / 0.5625 = 1280.
  const Case cases[] = {
      {1080, 2160, 720, 1280, 640, 1280},  // 0.5625 >= 0.5: the width follows the height
      {1080, 1920, 720, 1600, 720, 1280},  // 0.45 < 0.5625: the height follows the width
      {720, 1280, 720, 1280, 720, 1280},   // already the screen's size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screenW) + "x" + std::to_string(c.screenH));
    // The fitter changes the very screen size it reads, so each row has to put its starting size
    // back first.
    engine::Screen::SetResolution(c.screenW, c.screenH, true);
    engine::SceneObject& o = engine::SceneObject::Create("Resolution");
    // Inactive while the fields are filled in, so the fitter does not run on its default width and
    // height; SetActive(true) sets it off.
    o.SetActive(false);
    SetResolution& fit = o.AddComponent<SetResolution>();
    fit.width = c.width;
    fit.height = c.height;
    o.SetActive(true);
    EXPECT_EQ(engine::Screen::width(), c.madeW);
    EXPECT_EQ(engine::Screen::height(), c.madeH);
    EXPECT_TRUE(engine::Screen::fullScreen());
  }
}

TEST_F(UIFittersTest, TheUiHeightGrowsOnlyOnScreensTallerThanSixteenByNineAndAbove1280Pixels) {
  struct Case {
    int w, h, manual;
  };
  // The taller screens get the height that goes with 720 units of width: 2340 * 720 / 1080 = 1560
  // and 3200 * 720 / 1440 = 1600. At 16:9 the result is 1280. The 600x1280 screen is taller in
  // shape but not above 1280 pixels, so it keeps the height it had.
  const Case cases[] = {{1080, 2340, 1560}, {1080, 1920, 1280}, {720, 1280, 1280}, {600, 1280, 1000}, {1440, 3200, 1600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    engine::Screen::SetResolution(c.w, c.h, true);
    engine::SceneObject& o = engine::SceneObject::Create("UI Root");
    o.SetActive(false);
    ui::Root& root = o.AddComponent<ui::Root>();
    // A value that differs from 1280, so a height left alone can be told from one set to 1280.
    root.setManualHeight(1000);
    o.AddComponent<UIHeightScaler>();
    o.SetActive(true);
    EXPECT_EQ(root.manualHeight(), c.manual);
  }
}

TEST_F(UIFittersTest, TheClippingCameraNarrowsToTheScreensOrThePopupsWidth) {
  float x = 0, w = 0;
  // The results come back through x and w. The viewport is centred, so x is (1 - w) / 2: a width
  // of 1.111 gives -0.056, and 0.9 gives 0.05. A width above 1 therefore starts left of the
  // screen.
  UICameraScreenClipping::ClipFor(720, 1280, false, false, x, w);
  EXPECT_NEAR(w, 1.111f, 0.001f);
  EXPECT_NEAR(x, -0.056f, 0.001f);
  UICameraScreenClipping::ClipFor(720, 1280, false, true, x, w);
  EXPECT_NEAR(w, 0.981f, 0.001f);
  EXPECT_NEAR(x, 0.009f, 0.001f);
  UICameraScreenClipping::ClipFor(1080, 2340, true, false, x, w);
  EXPECT_FLOAT_EQ(x, 0.05f);
  EXPECT_FLOAT_EQ(w, 0.9f);
  UICameraScreenClipping::ClipFor(1080, 2340, true, true, x, w);
  EXPECT_FLOAT_EQ(x, 0.085f);
  EXPECT_FLOAT_EQ(w, 0.83f);

  // On a camera: the viewport's y and height stay; without a screen stack's root it says so.
  engine::Camera& cam = engine::SceneObject::Create("ClipCamera").AddComponent<engine::Camera>();
  // The y and height differ from a full rect, so overwriting them would be noticed. The absent
  // stack is logged as an error, yet the clip is still applied, with the numbers of the first
  // ClipFor call.
  cam.setRect({0, 0.1f, 1, 0.8f});
  cam.object().AddComponent<UICameraScreenClipping>();
  Step();
  EXPECT_NEAR(cam.rect().x, -0.056f, 0.001f);
  EXPECT_NEAR(cam.rect().width, 1.111f, 0.001f);
  EXPECT_FLOAT_EQ(cam.rect().y, 0.1f);
  EXPECT_FLOAT_EQ(cam.rect().height, 0.8f);
  EXPECT_TRUE(logs.Contains("UICameraScreenClipping: the screen stack has no UI root", engine::LogLevel::Error));

  engine::SceneObject::Create("NoCamera").AddComponent<UICameraScreenClipping>();
  Step();
  EXPECT_TRUE(logs.Contains("The UICameraScreenClipping script is not attached to a Camera", engine::LogLevel::Error));
}

TEST_F(UIFittersTest, APanelLandsOnWholeUnitsHalvesToTheEvenNeighbour) {
  engine::SceneObject& o = engine::SceneObject::Create("List");
  ui::Panel& panel = o.AddComponent<ui::Panel>();
  o.AddComponent<PanelPixelFix>().panel.reset(&panel);
  // 10.3 and 10.5 both become 10, because a half goes to the even neighbour; 11.5 becomes 12 by
  // the same rule. The depth of 0.25 is not rounded. The clip's -0.5 ends at zero, whose sign
  // makes no difference to the comparison.
  o.transform().setLocalPosition({10.3f, 10.5f, 0.25f});
  panel.setBaseClipRegion({11.5f, -0.5f, 300.4f, 199.6f});
  Step();
  EXPECT_EQ(o.transform().localPosition(), engine::Vector3(10, 10, 0.25f));
  EXPECT_EQ(panel.baseClipRegion(), (engine::Vector4{12, -0, 300, 200}));
}

TEST_F(UIFittersTest, TheSplashTakesItsProportionsOnceOrWhenAsked) {
  engine::SceneObject& o = engine::SceneObject::Create("Splash");
  o.transform().setLocalPosition({5, 5, 5});
  ui::Image& picture = engine::SceneObject::Create("Picture", &o).AddComponent<ui::Image>();
  // The height is 1.775 times the width: 720 gives 1278, and the later 800 gives 1420. The
  // starting height of 100 plays no part.
  picture.SetDimensions(720, 100);
  SplashScaler& splash = o.AddComponent<SplashScaler>();
  splash._textureToScale.reset(&picture);
  Step();
  EXPECT_EQ(picture.height(), 1278);
  EXPECT_EQ(o.transform().localPosition(), engine::Vector3(0, 0, 0));
  // A new width alone changes nothing, since the first frame's scaling is done; the height follows
  // after repositionNow is set.
  picture.setWidth(800);
  Step();
  EXPECT_EQ(picture.height(), 1278);
  splash.repositionNow = true;
  Step();
  EXPECT_EQ(picture.height(), 1420);
}

TEST_F(UIFittersTest, ABackgroundIsAsHighAsTheUiLessItsMargin) {
  engine::SceneObject& rootObject = engine::SceneObject::Create("UI Root");
  // The expected height is the root's 1560 less a margin of 84, which makes 1476. The width of 700
  // must not change.
  rootObject.AddComponent<ui::Root>().setManualHeight(1560);
  engine::SceneObject& o = engine::SceneObject::Create("Frame", &rootObject);
  o.SetActive(false);
  ui::Widget& background = o.AddComponent<ui::Widget>();
  background.SetDimensions(700, 100);
  o.AddComponent<UIWidgetResizer>()._anchorBackground.reset(&background);
  o.SetActive(true);
  EXPECT_EQ(background.height(), 1476);
  EXPECT_EQ(background.width(), 700);
}

TEST_F(UIFittersTest, ThreeDPiecesQueueJustInFrontOfOrBehindTheirWidgetAndOnlyOnChange) {
  engine::SceneObject& panelObject = engine::SceneObject::Create("Popup");
  ui::Panel& panel = panelObject.AddComponent<ui::Panel>();
  // The widget draws at the panel's starting queue, and the modifier goes two away from it: 3102
  // in front, 3098 with BACK. The Board is a child of the model, so the modifier has to reach
  // renderers below its own object too.
  panel.setStartingRenderQueue(3100);
  ui::Widget& frame = engine::SceneObject::Create("Frame", &panelObject).AddComponent<ui::Widget>();
  engine::SceneObject& model = engine::SceneObject::Create("Model", &panelObject);
  engine::MeshRenderer& body = model.AddComponent<engine::MeshRenderer>();
  body.setSharedMaterial(engine::Material::Create("Standard", "Body"));
  engine::MeshRenderer& board = engine::SceneObject::Create("Board", &model).AddComponent<engine::MeshRenderer>();
  board.setSharedMaterial(engine::Material::Create("Standard", "Board"));
  RenderQueueModifier& modifier = model.AddComponent<RenderQueueModifier>();
  modifier.m_target.reset(&frame);
  Step();
  EXPECT_EQ(body.material()->renderQueue(), 3102);
  EXPECT_EQ(board.material()->renderQueue(), 3102);
  EXPECT_EQ(body.sharedMaterial()->name(), "Body (Instance)") << "the own material, not the shared one";

  // Hand-set queues stay while nothing changes.
  body.material()->setRenderQueue(1);
  Step();
  EXPECT_EQ(body.material()->renderQueue(), 1);
  // A new type counts as a change, so both pieces are queued again and the hand-set 1 is
  // overwritten.
  modifier.m_type = RenderQueueModifier::RenderType::BACK;
  Step();
  EXPECT_EQ(body.material()->renderQueue(), 3098);
  // A widget not drawn has no draw call to follow.
  frame.setEnabled(false);
  // Following this queue would give 3998. The 3098 from before must stay, because the widget is
  // disabled.
  panel.setStartingRenderQueue(4000);
  Step();
  EXPECT_EQ(board.material()->renderQueue(), 3098);
}

}  // namespace
