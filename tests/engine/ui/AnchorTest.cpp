// UI toolkit: anchors: screen sides at several screen sizes with pixel and relative offsets,
// container widgets, when they place their object, and placing once.
#include <gtest/gtest.h>

#include <string>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Events.h"
#include "engine/ui/Root.h"
#include "engine/ui/Widget.h"
#include "UiTestScene.h"
#include "support/AllocationCounter.h"
#include "support/RuntimeFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A UI root 1280 units high with its camera; one frame lets the root fit the camera to the screen.
class UiAnchorTest : public uitest::UiSceneTest {
 protected:
  Anchor& MakeAnchored(const std::string& name, Anchor::Side side, Vector2 pixels = {}) {
    SceneObject& o = SceneObject::Create(name, rootObject);
    o.transform().setLocalPosition({0, 0, 5});
    Anchor& a = o.AddComponent<Anchor>();
    a.setSide(side);
    a.setPixelOffset(pixels);
    return a;
  }
  static Vector3 Where(const Anchor& a) { return a.transform().position(); }

};

struct SideCase {
  Anchor::Side side;
  Vector2 share;  // of the screen from its bottom left
};
constexpr SideCase kSideCases[] = {
    {Anchor::Side::BottomLeft, {0, 0}},   {Anchor::Side::Left, {0, 0.5f}},   {Anchor::Side::TopLeft, {0, 1}},
    {Anchor::Side::Top, {0.5f, 1}},       {Anchor::Side::TopRight, {1, 1}},  {Anchor::Side::Right, {1, 0.5f}},
    {Anchor::Side::BottomRight, {1, 0}},  {Anchor::Side::Bottom, {0.5f, 0}}, {Anchor::Side::Center, {0.5f, 0.5f}},
};

TEST_F(UiAnchorTest, EverySideFollowsTheScreenWithItsPixelOffset) {
  const Vector2 pixels{24, -36};
  std::vector<Anchor*> anchors;
  for (const SideCase& c : kSideCases) anchors.push_back(&MakeAnchored("a", c.side, pixels));
  struct Size {
    int width, height;
  };
  // The root keeps 1280 units of height: a pixel is 1280 / height units.
  for (const Size s : {Size{720, 1280}, Size{1080, 1920}, Size{1920, 1080}}) {
    SCOPED_TRACE(testing::Message() << s.width << " x " << s.height);
    Screen::SetResolution(s.width, s.height, true);
    Step();
    const float unit = 1280.0f / static_cast<float>(s.height);
    const float halfW = s.width * unit / 2, halfH = 640;
    for (std::size_t i = 0; i < anchors.size(); ++i) {
      SCOPED_TRACE(static_cast<int>(kSideCases[i].side));
      const Vector3 p = Where(*anchors[i]);
      EXPECT_NEAR(p.x, -halfW + kSideCases[i].share.x * 2 * halfW + pixels.x * unit, 1e-2f);
      EXPECT_NEAR(p.y, -halfH + kSideCases[i].share.y * 2 * halfH + pixels.y * unit, 1e-2f);
      EXPECT_EQ(p.z, 5);
    }
  }
}

TEST_F(UiAnchorTest, RelativeOffsetIsAShareOfTheScreen) {
  Anchor& a = MakeAnchored("a", Anchor::Side::Bottom);
  a.setRelativeOffset({0.25f, 0.1f});
  EXPECT_NEAR(Where(a).x, 0.25f * 720, 1e-2f);
  EXPECT_NEAR(Where(a).y, -640 + 0.1f * 1280, 1e-2f);
}

TEST_F(UiAnchorTest, SettingsPlaceAtOnceAndNothingMovesItBetweenLayouts) {
  Anchor& a = MakeAnchored("a", Anchor::Side::TopRight);
  EXPECT_NEAR(Where(a).x, 360, 1e-2f);
  a.setPixelOffset({-10, -10});
  EXPECT_NEAR(Where(a).x, 350, 1e-2f);
  EXPECT_NEAR(Where(a).y, 630, 1e-2f);
  a.setSide(Anchor::Side::BottomLeft);
  EXPECT_NEAR(Where(a).x, -370, 1e-2f);
  Step();  // it places once more as it starts
  // Not per frame: moved by hand, it stays until the layout changes.
  a.transform().setPosition({1, 2, 3});
  Step(5);
  EXPECT_EQ(Where(a), (Vector3{1, 2, 3}));
  Screen::SetResolution(1080, 1920, true);
  Step();
  EXPECT_NEAR(Where(a).x, -360 - 10 * 1280.0f / 1920, 1e-2f);
  EXPECT_EQ(Where(a).z, 3);
}

TEST_F(UiAnchorTest, ADisabledAnchorIgnoresLayoutsAndPlacesWhenEnabledAgain) {
  Anchor& a = MakeAnchored("a", Anchor::Side::Left);
  a.setEnabled(false);
  Screen::SetResolution(1920, 1080, true);
  Step();
  EXPECT_NEAR(Where(a).x, -360, 1e-2f);  // where the old screen put it
  a.setEnabled(true);
  EXPECT_NEAR(Where(a).x, -1280.0f * 1920 / 1080 / 2, 1e-2f);
}

TEST_F(UiAnchorTest, RunOnlyOncePlacesWhenItStartsAndNoMore) {
  // Set up as a builder does: added first, then told what to do.
  SceneObject& o = SceneObject::Create("once", rootObject);
  Anchor& a = o.AddComponent<Anchor>();
  a.runOnlyOnce = true;
  a.setSide(Anchor::Side::TopLeft);
  EXPECT_NEAR(Where(a).x, -360, 1e-2f);
  EXPECT_NEAR(Where(a).y, 640, 1e-2f);
  Step();  // it starts
  Screen::SetResolution(1080, 1920, true);
  Step();
  a.setPixelOffset({50, 50});
  a.setEnabled(false);
  a.setEnabled(true);
  EXPECT_NEAR(Where(a).x, -360, 1e-2f);
  EXPECT_NEAR(Where(a).y, 640, 1e-2f);
  // Asked outright, it still places.
  EXPECT_TRUE(a.Apply());
  EXPECT_NEAR(Where(a).x, -360 + 50 * 1280.0f / 1920, 1e-2f);
}

TEST_F(UiAnchorTest, ContainerWidgetTakesThePlaceOfTheScreen) {
  SceneObject& box = SceneObject::Create("box", rootObject);
  box.transform().setLocalPosition({100, 50, 0});
  Sprite& frame = box.AddComponent<Sprite>();
  frame.SetDimensions(400, 200);
  Anchor& a = MakeAnchored("a", Anchor::Side::TopRight, {-10, -10});
  a.setContainer(&frame);
  EXPECT_NEAR(Where(a).x, 300 - 10, 1e-2f);
  EXPECT_NEAR(Where(a).y, 150 - 10, 1e-2f);
  a.setRelativeOffset({-0.5f, 0});
  EXPECT_NEAR(Where(a).x, 100 - 10, 1e-2f);
  // The container's rectangle in pixels: on a larger screen the pixel offset is fewer units.
  Screen::SetResolution(1080, 1920, true);
  Step();
  EXPECT_NEAR(Where(a).x, 100 - 10 * 1280.0f / 1920, 1e-2f);
  EXPECT_NEAR(Where(a).y, 150 - 10 * 1280.0f / 1920, 1e-2f);
}

TEST_F(UiAnchorTest, WithoutACameraNothingIsPlacedUntilTheLayoutFindsOne) {
  SceneObject& otherRoot = SceneObject::Create("Other Root");
  otherRoot.AddComponent<Root>();
  SceneObject& o = SceneObject::Create("a", &otherRoot);
  o.setLayer(7);
  camera->setCullingMask(1u << 0);
  o.transform().setPosition({5, 5, 0});
  Anchor& a = o.AddComponent<Anchor>();
  a.setSide(Anchor::Side::TopLeft);
  EXPECT_FALSE(a.Apply());
  EXPECT_EQ(Where(a), (Vector3{5, 5, 0}));
  SceneObject& cam = SceneObject::Create("Camera", &otherRoot);
  cam.AddComponent<Camera>().setCullingMask(1u << 7);
  cam.AddComponent<EventCamera>();
  Screen::SetResolution(1080, 1920, true);
  Step();
  EXPECT_NEAR(Where(a).x, -360, 1e-2f);
  EXPECT_NEAR(Where(a).y, 640, 1e-2f);
}

TEST_F(UiAnchorTest, AnchorsBuiltBeforeTheirCameraArePlacedBeforeTheFirstFrame) {
  // The camera comes after the anchor, as a builder may make them.
  camera->setCullingMask(1u << 0);
  SceneObject& other = SceneObject::Create("Late Root");
  other.AddComponent<Root>();
  SceneObject& o = SceneObject::Create("a", &other);
  o.setLayer(9);
  Anchor& a = o.AddComponent<Anchor>();
  a.setSide(Anchor::Side::Right);
  EXPECT_EQ(Where(a), (Vector3{0, 0, 0}));
  SceneObject& cam = SceneObject::Create("Camera", &other);
  Camera& c = cam.AddComponent<Camera>();
  c.setCullingMask(1u << 9);
  c.setOrthographic(true);
  c.setOrthographicSize(640);
  cam.AddComponent<EventCamera>();
  Step();
  EXPECT_NEAR(Where(a).x, 360, 1e-2f);
  EXPECT_NEAR(Where(a).y, 0, 1e-2f);
}

TEST_F(UiAnchorTest, ADestroyedAnchorLeavesTheLayoutToTheOthers) {
  Anchor& gone = MakeAnchored("gone", Anchor::Side::Top);
  Anchor& kept = MakeAnchored("kept", Anchor::Side::Right);
  Destroy(gone.object());
  Step();
  Screen::SetResolution(1920, 1080, true);
  Step();  // a dead listener here would be a use after free
  EXPECT_NEAR(Where(kept).x, 1280.0f * 1920 / 1080 / 2, 1e-2f);
}

// An anchor switched on and off many times between two layouts (a power-up indicator in a long
// run) needs no more room each time, and still follows the next layout.
TEST_F(UiAnchorTest, AnAnchorSwitchedOnAndOffForeverTakesNoMoreRoom) {
  Anchor& other = MakeAnchored("other", Anchor::Side::Top);
  Anchor& a = MakeAnchored("a", Anchor::Side::Left);
  for (int i = 0; i < 4; ++i) {
    a.setEnabled(false);
    a.setEnabled(true);
  }
  testsupport::AllocationScope scope;
  for (int i = 0; i < 1000; ++i) {
    a.setEnabled(false);
    a.setEnabled(true);
  }
  EXPECT_EQ(scope.Count(), 0u);
  Screen::SetResolution(1920, 1080, true);
  Step();
  EXPECT_NEAR(Where(a).x, -1280.0f * 1920 / 1080 / 2, 1e-2f);
  EXPECT_NEAR(Where(other).y, 640, 1e-2f);
}

TEST(UiAnchorSides, ParseByName) {
  Anchor::Side s = Anchor::Side::Center;
  for (const auto& [name, side] : {std::pair{"BottomLeft", Anchor::Side::BottomLeft}, std::pair{"Left", Anchor::Side::Left},
                                   std::pair{"TopLeft", Anchor::Side::TopLeft}, std::pair{"Top", Anchor::Side::Top},
                                   std::pair{"TopRight", Anchor::Side::TopRight}, std::pair{"Right", Anchor::Side::Right},
                                   std::pair{"BottomRight", Anchor::Side::BottomRight},
                                   std::pair{"Bottom", Anchor::Side::Bottom}, std::pair{"Center", Anchor::Side::Center}}) {
    EXPECT_TRUE(ParseAnchorSide(name, s)) << name;
    EXPECT_EQ(s, side) << name;
  }
  s = Anchor::Side::Top;
  EXPECT_FALSE(ParseAnchorSide("Middle", s));
  EXPECT_EQ(s, Anchor::Side::Top);
}

}  // namespace
