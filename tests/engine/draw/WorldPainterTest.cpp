// World painter: small scenes of coloured boxes before a camera, painted and read back by pixel.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "engine/Rendering.h"
#include "engine/SceneObject.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/WorldPainter.h"
#include "support/AllocationCounter.h"
#include "support/RuntimeFixture.h"

using namespace engine;
using engine::draw::Argb;
using engine::draw::Canvas;
using engine::draw::Pack;
using engine::draw::WorldPainter;

namespace {

// The tests build a small scene of boxes and cameras, paint it into an 80 by 60 canvas and compare
// pixels with colours worked out by hand. The fixture makes the cameras and boxes, paints, and
// maps a world point to its pixel through the main camera, so a test places its objects, paints,
// and only then reads pixels or the painter's counts. Expected colours go through the same face
// light and packing as the painter's, which lets most checks ask for exact equality; blends and
// fog allow a few levels for rounding.
constexpr int kWidth = 80;
constexpr int kHeight = 60;
const Color kSky{0.1f, 0.2f, 0.6f, 0};  // a camera's background alpha does not make the sky see-through
const Color kRed{0.9f, 0.1f, 0.1f, 1};
const Color kGreen{0.1f, 0.8f, 0.2f, 1};

class WorldPainterTest : public testsupport::RuntimeTest {
 protected:
  // The resolution equals the canvas size at scale 1, so a camera's screen points are canvas
  // pixels, save for the flip of y.
  void SetUp() override {
    RuntimeTest::SetUp();
    Screen::SetResolution(kWidth, kHeight, false);
  }

  // The main camera at `position` looking along +z, pitched down by `pitch` degrees.
  Camera& MakeCamera(const Vector3& position = {}, float pitch = 0) {
    SceneObject& o = SceneObject::Create("Main Camera");
    // PixelUnder looks through Camera::main(), which goes by this tag.
    o.setTag("MainCamera");
    o.transform().setPosition(position);
    o.transform().setEulerAngles({pitch, 0, 0});
    Camera& c = o.AddComponent<Camera>();
    c.setBackgroundColor(kSky);
    return c;
  }
  // The size goes into the renderer's local bounds while the transform only carries the place, so
  // a box reaches half its size either side of `centre`: centre z 10 and size 2 put the front face
  // at z 9. Each box has a material of its own, so a test can recolour one without touching the
  // others.
  MeshRenderer& MakeBox(const Vector3& centre, const Vector3& size, const Color& color, int layer = 0) {
    SceneObject& o = SceneObject::Create("Box");
    o.setLayer(layer);
    o.transform().setPosition(centre);
    MeshRenderer& r = o.AddComponent<MeshRenderer>();
    r.setLocalBounds(Bounds({}, size));
    auto m = Material::Create("Standard", "Box");
    m->setColor(color);
    r.setSharedMaterial(m);
    return r;
  }

  void Paint(float scale = 1) {
    canvas.Resize(static_cast<int>(kWidth * scale), static_cast<int>(kHeight * scale));
    painter.Paint(canvas, scale);
  }
  // The canvas pixel under a world point, as the main camera sees it.
  Argb PixelUnder(const Vector3& world, float scale = 1) const {
    // Screen y counts up from the bottom and canvas rows count down from the top. At scale 1 the
    // screen point (40, 30) is therefore read at column 40, row 60 - 1 - 30 = 29.
    const Vector3 s = Camera::main()->WorldToScreenPoint(world);
    return canvas.At(static_cast<int>(s.x * scale), canvas.height() - 1 - static_cast<int>(s.y * scale));
  }
  // `axis` is 0, 1 or 2 for x, y or z and `side` is -1 or 1 for the face's direction along it.
  // Light scales red, green and blue but leaves alpha alone.
  static Argb Lit(const Color& c, int axis, int side) {
    const float l = WorldPainter::FaceLight(axis, side);
    return Pack(Color(c.r * l, c.g * l, c.b * l, c.a));
  }
  // The cameras look along +z, so the face they meet is the one turned to -z.
  static Argb Front(const Color& c) { return Lit(c, 2, -1); }
  static Argb Top(const Color& c) { return Lit(c, 1, 1); }
  static Argb SkyPixel() { return Pack(Color(kSky.r, kSky.g, kSky.b, 1)); }
  int CountOf(Argb color) const {
    int n = 0;
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width(); ++x) n += canvas.At(x, y) == color;
    return n;
  }
  // Sum of the differences in red, green and blue, from 0 to 765; alpha does not count.
  static int ChannelDistance(Argb a, Argb b) {
    return std::abs(draw::RedOf(a) - draw::RedOf(b)) + std::abs(draw::GreenOf(a) - draw::GreenOf(b)) +
           std::abs(draw::BlueOf(a) - draw::BlueOf(b));
  }

  Canvas canvas;
  WorldPainter painter;
};

TEST_F(WorldPainterTest, ABoxInFrontShowsItsColourAndTheSkyElsewhere) {
  MakeCamera();
  MakeBox({0, 0, 10}, {2, 2, 2}, kRed);
  Paint();
  EXPECT_EQ(PixelUnder({0, 0, 9}), Front(kRed));
  EXPECT_EQ(canvas.At(0, 0), SkyPixel());
  EXPECT_EQ(canvas.At(kWidth - 1, kHeight - 1), SkyPixel());
  // Only the face towards the camera shows: the box straight ahead is a square of that colour.
  const int front = CountOf(Front(kRed));
  EXPECT_GT(front, 20);
  // Nothing but the two colours adds up to the whole canvas, so no side face or blended edge has
  // crept in.
  EXPECT_EQ(front + CountOf(SkyPixel()), kWidth * kHeight);
  EXPECT_EQ(painter.stats().cameras, 1);
  EXPECT_EQ(painter.stats().boxes, 1);
  EXPECT_EQ(painter.stats().faces, 1);
}

TEST_F(WorldPainterTest, WithoutACameraTheCanvasIsBlack) {
  MakeBox({0, 0, 10}, {2, 2, 2}, kRed);
  Paint();
  EXPECT_EQ(CountOf(Pack(0, 0, 0)), kWidth * kHeight);
  EXPECT_EQ(painter.stats().cameras, 0);
}

// Every case must leave a canvas of pure sky and a box count of zero. In the pool case the box
// stands straight ahead of its camera, so its place far below the world is what keeps it out.
TEST_F(WorldPainterTest, BoxesTheCameraDoesNotSeeAreNotDrawn) {
  struct Case {
    const char* what;
    Vector3 cameraAt;
    Vector3 boxAt;
    // Null where the placing alone hides the box.
    void (*change)(Camera&, MeshRenderer&);
  };
  const Case cases[] = {
      {"behind the camera", {}, {0, 0, -10}, nullptr},
      {"off to the side", {}, {40, 0, 10}, nullptr},
      {"past the far plane", {}, {0, 0, 60}, [](Camera& c, MeshRenderer&) { c.setFarClipPlane(50); }},
      {"layer outside the mask", {}, {0, 0, 10}, [](Camera& c, MeshRenderer& r) {
         r.object().setLayer(5);
         // All layers but 5, the one the box has just been moved to.
         c.setCullingMask(~(1u << 5));
       }},
      {"renderer disabled", {}, {0, 0, 10}, [](Camera&, MeshRenderer& r) { r.setEnabled(false); }},
      {"object inactive", {}, {0, 0, 10}, [](Camera&, MeshRenderer& r) { r.object().SetActive(false); }},
      {"transparent colour", {}, {0, 0, 10}, [](Camera&, MeshRenderer& r) {
         // Red stays at 1 because a colour of all zeros counts as unset, and the painter would
         // then look further for a colour to use.
         r.sharedMaterial()->setColor({1, 0, 0, 0});
         r.sharedMaterial()->SetColor("_MainColor", {1, 0, 0, 0});
       }},
      {"waiting in the pool", {0, -1000, 0}, {0, -1000, 10}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Camera& camera = MakeCamera(c.cameraAt);
    MeshRenderer& box = MakeBox(c.boxAt, {2, 2, 2}, kRed);
    if (c.change) c.change(camera, box);
    Paint();
    EXPECT_EQ(CountOf(SkyPixel()), kWidth * kHeight);
    EXPECT_EQ(painter.stats().boxes, 0);
    // Gone at once, so that the next case has one camera and one box again.
    DestroyImmediate(camera.object());
    DestroyImmediate(box.object());
  }
}

TEST_F(WorldPainterTest, TheNearerBoxHidesTheFartherWhateverTheirOrder) {
  for (bool nearFirst : {true, false}) {
    SCOPED_TRACE(nearFirst ? "near one made first" : "far one made first");
    Camera& camera = MakeCamera();
    MeshRenderer* a = nullptr;
    MeshRenderer* b = nullptr;
    if (nearFirst) {
      a = &MakeBox({0, 0, 6}, {1, 1, 1}, kRed);
      b = &MakeBox({0, 0, 12}, {4, 4, 4}, kGreen);
    } else {
      b = &MakeBox({0, 0, 12}, {4, 4, 4}, kGreen);
      a = &MakeBox({0, 0, 6}, {1, 1, 1}, kRed);
    }
    Paint();
    EXPECT_EQ(PixelUnder({0, 0, 5.5f}), Front(kRed));
    // The far box's front is at z 10 and reaches 2 units out. Seen from the origin this point lies
    // at a slope of 0.18, clear of the near box, whose edge is at 0.5 / 5.5, about 0.09.
    EXPECT_EQ(PixelUnder({1.8f, 1.8f, 10}), Front(kGreen));
    EXPECT_EQ(painter.stats().boxes, 2);
    DestroyImmediate(camera.object());
    DestroyImmediate(a->object());
    DestroyImmediate(b->object());
  }
}

// A ground piece whose centre is nearer than a train standing on it, but which reaches past it:
// the train must still show in front of the ground's top.
TEST_F(WorldPainterTest, ATrainOnALongGroundPieceShowsOverTheGround) {
  MakeCamera({0, 4, 0}, 10);
  MakeBox({0, 3, 30}, {2, 6, 8}, kRed);        // z 26..34, centre 30
  MakeBox({0, -0.5f, 25}, {6, 1, 40}, kGreen);  // z 5..45, centre 25
  Paint();
  // The line from the eye at height 4 through this point would meet the ground at about z 35,
  // still on the green piece, so painting by nearest centre would show green here.
  EXPECT_EQ(PixelUnder({0, 1, 26}), Front(kRed));
  EXPECT_EQ(PixelUnder({2.5f, 0, 15}), Top(kGreen));
}

TEST_F(WorldPainterTest, AFloorFromBehindTheCameraFarAheadFillsTheLowerScreen) {
  struct Case {
    float width;
    float pitch;
  };
  // A floor wider than the view and one as narrow as a lane, looking ahead and down.
  for (const Case c : {Case{400, 0}, Case{400, 25}, Case{4, 0}, Case{4, 25}}) {
    SCOPED_TRACE(testing::Message() << "width " << c.width << " pitch " << c.pitch);
    Camera& camera = MakeCamera({0, 2, 0}, c.pitch);
    // The floor runs through the camera's own plane, so some of its corners lie behind the eye and
    // cannot simply be projected.
    MeshRenderer& floor = MakeBox({0, -0.5f, 50}, {c.width, 1, 200}, kGreen);  // z -50..150
    Paint();
    // Where a screen point's ray meets the floor's top: floor or sky, as the painter must show it.
    auto hitsFloor = [&](float sx, float sy) {
      const Ray ray = camera.ScreenPointToRay(Vector2(sx, sy));
      // A level or rising ray never comes down to the floor; this also keeps the division below
      // away from zero.
      if (ray.direction.y >= 0) return false;
      // The floor's top is at y 0, so this is the distance at which the ray's height runs out:
      // from height 2 with a direction y of -0.5 it is 4.
      const Vector3 hit = ray.GetPoint(-ray.origin.y / ray.direction.y);
      return std::abs(hit.x) <= c.width / 2 && hit.z <= 150;
    };
    int floorPixels = 0, checked = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // Canvas row 0 is the top of the screen and covers screen y 59 to 60; the four corners of
        // that square are tested.
        const float sx = static_cast<float>(x), sy = static_cast<float>(kHeight - 1 - y);
        const bool corners[4] = {hitsFloor(sx, sy), hitsFloor(sx + 1, sy), hitsFloor(sx, sy + 1), hitsFloor(sx + 1, sy + 1)};
        if (corners[0] != corners[1] || corners[0] != corners[2] || corners[0] != corners[3]) continue;  // an edge pixel
        ++checked;
        floorPixels += corners[0];
        ASSERT_EQ(canvas.At(x, y), corners[0] ? Top(kGreen) : SkyPixel()) << "x " << x << " y " << y;
      }
    }
    // At least nine tenths must really be compared, so that skipping edge pixels cannot empty the
    // test.
    EXPECT_GT(checked, kWidth * kHeight * 9 / 10);
    // More than 1600 pixels for the wide floor and 240 for the narrow one, which shows that the
    // floor was in view at all.
    EXPECT_GT(floorPixels, c.width > 100 ? kWidth * kHeight / 3 : kWidth * 3);
    DestroyImmediate(camera.object());
    DestroyImmediate(floor.object());
  }
}

TEST_F(WorldPainterTest, FogBringsAFarBoxTowardsTheFogColour) {
  const Color fog{0.8f, 0.8f, 0.8f, 1};
  RenderSettings::setFogColor(fog);
  RenderSettings::setFogStartDistance(10);
  RenderSettings::setFogEndDistance(100);
  MakeCamera();
  MakeBox({-3, 0, 7}, {1, 1, 2}, kRed);   // nearest face at 6: before the fog starts
  // Half way because (55 - 10) / (100 - 10) = 0.5.
  MakeBox({6, 0, 56}, {4, 4, 2}, kRed);   // nearest face at 55: half way
  MakeBox({-30, 0, 150}, {8, 8, 2}, kRed);  // past the fog's end

  Paint();
  const Argb nearClear = PixelUnder({-3, 0, 6}), midClear = PixelUnder({6, 0, 55});
  // Colour and distances alone change nothing until fog is switched on.
  EXPECT_EQ(nearClear, Front(kRed));
  EXPECT_EQ(midClear, Front(kRed));

  RenderSettings::setFog(true);
  Paint();
  EXPECT_EQ(PixelUnder({-3, 0, 6}), Front(kRed));
  const float l = WorldPainter::FaceLight(2, -1);
  // Light comes first and fog after it: the fog colour itself is not darkened by the face light.
  const Color lit{kRed.r * l, kRed.g * l, kRed.b * l, 1};
  EXPECT_LE(ChannelDistance(PixelUnder({6, 0, 55}), Pack(Color::Lerp(lit, fog, 0.5f))), 3);
  EXPECT_EQ(PixelUnder({-30, 0, 149}), Pack(fog));
}

TEST_F(WorldPainterTest, TheSkyIsTheGlobalGradientWhenBothEndsAreSet) {
  MakeCamera();
  const Color top{1, 0.5f, 0, 1}, bottom{0, 0.5f, 1, 1};
  Shader::SetGlobalColor("_SkyGradientTopColor", top);
  Paint();
  EXPECT_EQ(canvas.At(0, 0), SkyPixel());  // one end alone is no gradient

  Shader::SetGlobalColor("_SkyGradientBottomColor", bottom);
  Paint();
  EXPECT_EQ(canvas.At(0, 0), Pack(top));
  EXPECT_EQ(canvas.At(kWidth - 1, kHeight - 1), Pack(bottom));
  const Argb middle = canvas.At(kWidth / 2, kHeight / 2);
  // Row 30 of 0 to 59 is slightly past the middle, and red and blue each change by about 4 levels
  // a row, hence the wider tolerance.
  EXPECT_LE(ChannelDistance(middle, Pack(Color::Lerp(top, bottom, 0.5f))), 8);
}

TEST_F(WorldPainterTest, CamerasDrawInDepthOrderEachInItsRectangle) {
  // Made first but deeper: draws second, over the left half only, without clearing it.
  Camera& overlay = MakeCamera({0, 0, 0});
  overlay.object().setTag("Untagged");
  overlay.setDepth(5);
  overlay.setRect({0, 0, 0.5f, 1});
  overlay.setBackgroundColor({1, 1, 0, 1});
  // The overlay sees layer 3 alone and the main camera layer 0 alone, so green can only come from
  // the overlay.
  overlay.setCullingMask(1u << 3);
  MakeBox({0, 0, 3}, {20, 20, 1}, kGreen, 3);  // fills the overlay's view

  Camera& main = MakeCamera();
  main.setCullingMask(1u << 0);
  Paint();
  EXPECT_EQ(painter.stats().cameras, 2);
  EXPECT_EQ(canvas.At(2, kHeight / 2), Front(kGreen));
  EXPECT_EQ(canvas.At(kWidth / 2 - 1, 2), Front(kGreen));
  EXPECT_EQ(canvas.At(kWidth / 2, kHeight / 2), SkyPixel());  // the main camera's sky, not the overlay's
  // Columns 0 to 39 and no more: 40 x 60 = 2400 pixels.
  EXPECT_EQ(CountOf(Front(kGreen)), kWidth * kHeight / 2);
}

TEST_F(WorldPainterTest, ALayerCullDistanceHidesAFarBox) {
  Camera& camera = MakeCamera();
  // One distance for each layer; a zero leaves that layer to the far plane, as the box on layer 0
  // at z 40 shows.
  std::array<float, 32> distances{};
  distances[3] = 30;
  camera.setLayerCullDistances(distances);
  MakeBox({-2, 0, 20}, {2, 2, 2}, kRed, 3);
  MakeBox({2, 0, 40}, {2, 2, 2}, kGreen, 3);
  MakeBox({0, 2, 40}, {2, 2, 2}, kRed, 0);  // another layer: the far plane only
  Paint();
  EXPECT_EQ(painter.stats().boxes, 2);
  EXPECT_EQ(PixelUnder({-2, 0, 19}), Front(kRed));
  EXPECT_EQ(CountOf(Front(kGreen)), 0);
}

TEST_F(WorldPainterTest, ScaleTwoGivesTheSamePictureAtDoubleSize) {
  MakeCamera({0, 2, 0}, 10);
  MakeBox({0, -0.5f, 50}, {6, 1, 200}, kGreen);
  MakeBox({0, 1, 20}, {2, 2, 6}, kRed);
  MakeBox({-4, 3, 30}, {1, 6, 1}, {0.9f, 0.9f, 0.2f, 1});
  Paint();
  // A copy, since the next Paint resizes and overwrites the same canvas.
  const Canvas single = canvas;
  const WorldPainter::Stats once = painter.stats();
  Paint(2);
  ASSERT_EQ(canvas.width(), kWidth * 2);
  EXPECT_EQ(painter.stats().faces, once.faces);
  // Pixel for pixel but along the edges, where a half pixel decides.
  int differ = 0;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) differ += canvas.At(x, y) != single.At(x / 2, y / 2);
  // Fewer than 960 of the 19200 pixels, one in twenty.
  EXPECT_LT(differ, canvas.width() * canvas.height() / 20);
  EXPECT_EQ(canvas.At(kWidth, kHeight * 2 - 2), single.At(kWidth / 2, kHeight - 1));
}

TEST_F(WorldPainterTest, HalfTransparentBoxesBlendOverWhatIsBehind) {
  MakeCamera();
  MakeBox({0, 0, 10}, {2, 2, 2}, {1, 1, 1, 0.5f});
  Paint();
  const Argb seen = PixelUnder({0, 0, 9});
  const float l = WorldPainter::FaceLight(2, -1);
  EXPECT_LE(ChannelDistance(seen, Pack(Color::Lerp(Color(kSky.r, kSky.g, kSky.b, 1), {l, l, l, 1}, 0.5f))), 4);
  // The blend must leave the canvas opaque, not carry over the box's alpha.
  EXPECT_EQ(draw::AlphaOf(seen), 255);
}

TEST_F(WorldPainterTest, BoxesWithoutAFiniteSizeOrPlaceAreLeftOutAndTheRestDrawn) {
  MakeCamera();
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  // Bad boxes are mixed in among the good ones, because NaN compares false with everything and
  // could upset any ordering by depth it got into.
  for (int i = 0; i < 20; ++i) {
    MakeBox({0, 0, 30}, {inf, 1, 1}, kGreen);
    MakeBox({0, 0, 30}, {1, nan, 1}, kGreen);
    MeshRenderer& r = MakeBox({0, 0, 30}, {1, 1, 1}, kGreen);
    r.setLocalBounds(Bounds({nan, 0, 0}, {1, 1, 1}));
    MakeBox({0, 0, 10.0f + static_cast<float>(i)}, {1, 1, 1}, kRed);
  }
  Paint();
  EXPECT_EQ(PixelUnder({0, 0, 9.5f}), Front(kRed));
  // The red boxes stand in one line and the first covers the rest, yet all 20 count: the figure
  // tells what was drawn, not what can be seen.
  EXPECT_EQ(painter.stats().boxes, 20);
}

TEST_F(WorldPainterTest, BaseColorPrefersColourThenMainColourThenANamedGrey) {
  SceneObject& o = SceneObject::Create("Thing");
  MeshRenderer& r = o.AddComponent<MeshRenderer>();
  EXPECT_EQ(WorldPainter::BaseColor(r), Color(0.5f, 0.5f, 0.5f, 1));  // no material

  auto m = Material::Create("Standard", "Rails");
  r.setSharedMaterial(m);
  const Color grey = WorldPainter::BaseColor(r);
  EXPECT_GE(grey.r, 0.35f);
  EXPECT_LE(grey.r, 0.75f);
  EXPECT_EQ(grey.r, grey.g);
  EXPECT_EQ(grey.b, grey.g);
  EXPECT_EQ(grey.a, 1);
  // The same name under another shader gives the same grey, so the grey hangs on the name and not
  // on the material object.
  auto sameName = Material::Create("Unlit", "Rails");
  r.setSharedMaterial(sameName);
  EXPECT_EQ(WorldPainter::BaseColor(r), grey);
  r.setSharedMaterial(Material::Create("Standard", "Sleepers"));
  EXPECT_NE(WorldPainter::BaseColor(r), grey);  // another material reads apart

  r.setSharedMaterial(m);
  m->SetColor("_MainColor", kGreen);
  EXPECT_EQ(WorldPainter::BaseColor(r), kGreen);
  m->setColor(Color::Clear());  // set but all zero: as good as unset
  EXPECT_EQ(WorldPainter::BaseColor(r), kGreen);
  // Both colours are set now, and the material's own colour wins over `_MainColor`.
  m->setColor(kRed);
  EXPECT_EQ(WorldPainter::BaseColor(r), kRed);
}

TEST_F(WorldPainterTest, ASteadyFrameAllocatesNothing) {
  MakeCamera({0, 2, 0}, 10);
  MakeBox({0, -0.5f, 50}, {6, 1, 200}, kGreen);
  MeshRenderer& mover = MakeBox({0, 1, 20}, {2, 2, 6}, kRed);
  // The first paints may allocate while buffers grow to the scene's size; counting starts after
  // them.
  for (int i = 0; i < 3; ++i) Paint();
  testsupport::AllocationScope scope;
  for (int i = 0; i < 10; ++i) {
    // Moving the box makes each frame differ, so the painter cannot pass by just repeating an
    // unchanged picture. The move itself and the canvas resize to the same size fall under the
    // count too.
    mover.transform().setPosition({0, 1, 20.0f + static_cast<float>(i)});
    Paint();
  }
  EXPECT_EQ(scope.Count(), 0u);
  EXPECT_EQ(painter.stats().boxes, 2);
}

}  // namespace
