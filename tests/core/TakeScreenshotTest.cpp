// Run core tests: the screenshot tool: F9 captures numbered from 1 at twice the resolution, F8
// hides and shows the UI cameras, the large screenshot's tiles with the game frozen, and a
// capture that cannot be written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/GameLayers.h"
#include "core/TakeScreenshot.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::Camera;
using engine::Matrix4x4;
using engine::SceneObject;

// Width and height of a PNG from its header.
struct PngSize {
  std::uint32_t width = 0, height = 0;
};
// A PNG begins with an 8-byte signature, then the IHDR chunk's length and name of 4 bytes each, so
// the width is at byte 16 and the height at 20. The header starts zeroed: a file that cannot be
// opened gives 0 by 0, which fails the size checks.
PngSize ReadPngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  // PNG numbers have their highest byte first: 0, 0, 5, 0 is 1280. The bytes are widened to
  // unsigned before the shift, as a byte of 128 or more moved up 24 places would not fit a signed
  // int.
  auto big = [&](int at) {
    return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
           (std::uint32_t{header[at + 2]} << 8) | header[at + 3];
  };
  return {big(16), big(20)};
}

void ExpectMatrixNear(const Matrix4x4& a, const Matrix4x4& b, const std::string& what) {
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col)
      EXPECT_NEAR(a.At(row, col), b.At(row, col), 1e-4f) << what << " [" << row << "][" << col << "]";
}

// Builds a small scene with one main camera that carries the tool and three UI cameras, one for
// each 2D layer. The frame stepped at the end of SetUp lets the tool find its cameras before a
// test begins.
class TakeScreenshotTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    NameGameLayers();
    rt().world.BeginBatch();
    SceneObject& main = SceneObject::Create("Main Camera");
    main.setTag(std::string(Camera::MainCameraTag));
    mainCamera = &main.AddComponent<Camera>();
    // The main camera draws all layers but the three of the UI. The tool's list must hold the
    // other three cameras and leave this one out.
    mainCamera->setCullingMask(~((1u << gamelayers::GUI2D) | (1u << gamelayers::Overlay2D) |
                                 (1u << gamelayers::OverlayClip2D)));
    // The tile test works out its frustum from these values: half of 50 is the 25 degrees in its
    // tangent, and 0.5 and 800 are the near and far planes.
    mainCamera->setFieldOfView(50);
    mainCamera->setNearClipPlane(0.5f);
    mainCamera->setFarClipPlane(800);
    tool = &main.AddComponent<TakeScreenshot>();
    // Made after the tool, as the UI root is in the game scene.
    for (int layer : {gamelayers::GUI2D, gamelayers::Overlay2D, gamelayers::OverlayClip2D}) {
      Camera& ui = SceneObject::Create("UI Camera " + std::to_string(layer)).AddComponent<Camera>();
      ui.setCullingMask(1u << layer);
      uiCameras.push_back(&ui);
    }
    rt().world.EndBatch();
    Step();
  }

  // Press and release each get a frame of their own, so the tool sees both edges; F9 acts on the
  // second.
  void PressKey(engine::Key key) {
    rt().input.PressKey(key);
    Step();
    rt().input.ReleaseKey(key);
    Step();
  }
  bool Written(const std::string& name) const { return std::filesystem::exists(dataDir() / name); }

  // These pointers own nothing: the components belong to their scene objects.
  Camera* mainCamera = nullptr;
  TakeScreenshot* tool = nullptr;
  std::vector<Camera*> uiCameras;
};

TEST_F(TakeScreenshotTest, F9WritesCapturesNumberedFromOneAtTheScaleOfTheScreen) {
  for (int i = 0; i < 3; ++i) PressKey(engine::Key::F9);
  for (const char* name : {"screenshot1.png", "screenshot2.png", "screenshot3.png"}) {
    ASSERT_TRUE(Written(name)) << name;
    // A missing file would read as 0 by 0, so its existence is asserted first.
    const PngSize size = ReadPngSize(dataDir() / name);
    EXPECT_EQ(size.width, 2u * engine::Screen::width()) << name;
    EXPECT_EQ(size.height, 2u * engine::Screen::height()) << name;
  }
  EXPECT_FALSE(Written("screenshot0.png"));
  EXPECT_EQ(engine::ScreenCapture::captureCount(), 3);
  EXPECT_EQ(tool->screenshotCount, 3);

  // The capture happens on the release; a held key writes nothing more.
  rt().input.PressKey(engine::Key::F9);
  Step(5);
  EXPECT_EQ(engine::ScreenCapture::captureCount(), 3);
  // Set between press and release: the fourth capture comes out three times as wide, so the scale
  // is read when the shot is made.
  tool->scale = 3;
  rt().input.ReleaseKey(engine::Key::F9);
  Step();
  EXPECT_EQ(ReadPngSize(dataDir() / "screenshot4.png").width, 3u * engine::Screen::width());
}

TEST_F(TakeScreenshotTest, F8SwitchesTheUiCamerasOffAndOnAgain) {
  ASSERT_EQ(tool->uiCameras.size(), 3u);
  // The order must match as well: the cameras are listed as they were made.
  for (std::size_t i = 0; i < uiCameras.size(); ++i) EXPECT_EQ(tool->uiCameras[i].get(), uiCameras[i]);

  PressKey(engine::Key::F8);
  EXPECT_FALSE(tool->uiCamerasEnabled);
  for (Camera* ui : uiCameras) EXPECT_FALSE(ui->enabled());
  EXPECT_TRUE(mainCamera->enabled());
  // Only enabled cameras are counted: the main one now, all four once F8 is pressed again.
  EXPECT_EQ(Camera::allCamerasCount(), 1);

  PressKey(engine::Key::F8);
  EXPECT_TRUE(tool->uiCamerasEnabled);
  for (Camera* ui : uiCameras) EXPECT_TRUE(ui->enabled());
  EXPECT_EQ(Camera::allCamerasCount(), 4);

  // The list is made once: a camera of the UI made later is not in it.
  tool->setEnabled(false);
  Camera& late = SceneObject::Create("Late UI Camera").AddComponent<Camera>();
  late.setCullingMask(1u << gamelayers::GUI2D);
  tool->setEnabled(true);
  EXPECT_EQ(tool->uiCameras.size(), 3u);
}

TEST_F(TakeScreenshotTest, ALargeScreenshotShootsOneTileAFrameWithTheGameFrozen) {
  // Half speed rather than 1, so that the check at the end can tell the old scale put back from a
  // plain reset to 1.
  engine::Time::setTimeScale(0.5f);
  const Matrix4x4 automatic = mainCamera->projectionMatrix();
  const float n = mainCamera->nearClipPlane();
  // Size of the near plane: 2 * 0.5 * tan(25 degrees) is about 0.466 high, and the aspect gives
  // the width. The tiles split it at the middle both ways.
  const float height = 2 * n * std::tan(25 * engine::math::Deg2Rad);
  const float width = height * mainCamera->aspect();

  tool->takeScreenshot = true;
  struct Tile {
    float left, right, bottom, top;
  };
  // Row by row from the bottom left.
  const Tile tiles[] = {{-width / 2, 0, -height / 2, 0},
                        {0, width / 2, -height / 2, 0},
                        {-width / 2, 0, 0, height / 2},
                        {0, width / 2, 0, height / 2}};
  for (int i = 0; i < 4; ++i) {
    // Each step shoots one tile, and the limits and the custom projection are still those of tile
    // i when the step returns.
    Step();
    const std::string what = "tile " + std::to_string(i);
    EXPECT_FALSE(tool->takeScreenshot);
    EXPECT_TRUE(tool->_takingScreenshot) << what;
    EXPECT_EQ(engine::Time::timeScale(), 0) << what;
    EXPECT_NEAR(tool->left, tiles[i].left, 1e-5f) << what;
    EXPECT_NEAR(tool->right, tiles[i].right, 1e-5f) << what;
    EXPECT_NEAR(tool->bottom, tiles[i].bottom, 1e-5f) << what;
    EXPECT_NEAR(tool->top, tiles[i].top, 1e-5f) << what;
    ASSERT_TRUE(mainCamera->hasCustomProjection()) << what;
    ExpectMatrixNear(mainCamera->projectionMatrix(),
                     TakeScreenshot::PerspectiveOffCenter(tiles[i].left, tiles[i].right, tiles[i].bottom,
                                                          tiles[i].top, n, 800),
                     what);
    EXPECT_TRUE(Written("screenshot1_" + std::to_string(i) + ".png")) << what;
    // Tiles have the size of the screen, without the scale F9 uses; two by two they make a picture
    // of twice its width and height.
    EXPECT_EQ(ReadPngSize(dataDir() / ("screenshot1_" + std::to_string(i) + ".png")).width,
              static_cast<std::uint32_t>(engine::Screen::width()));
    // A shot asked for meanwhile only moves the counter.
    if (i == 1) tool->takeScreenshot = true;
  }
  EXPECT_NEAR(tool->w, width, 1e-5f);
  EXPECT_NEAR(tool->h, height, 1e-5f);
  // Read while the time scale is 0, as the mark for the two checks that follow.
  const float frozenAt = engine::Time::time();

  // The fifth frame shoots nothing and only restores. The scale is back at 0.5 after it, yet the
  // game time has not moved, as this frame still ran frozen; it goes on with the next steps.
  Step();
  EXPECT_FALSE(tool->_takingScreenshot);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
  EXPECT_FALSE(mainCamera->hasCustomProjection());
  ExpectMatrixNear(mainCamera->projectionMatrix(), automatic, "after");
  EXPECT_EQ(engine::Time::time(), frozenAt);
  Step(2);
  EXPECT_GT(engine::Time::time(), frozenAt);

  // Two requests moved the counter, but the one made during tile 1 was dropped: four captures in
  // all, no fifth tile and no second series.
  EXPECT_EQ(tool->screenshotCount, 2);
  EXPECT_EQ(engine::ScreenCapture::captureCount(), 4);
  EXPECT_FALSE(Written("screenshot1_4.png"));
  EXPECT_FALSE(Written("screenshot2_0.png"));
}

TEST_F(TakeScreenshotTest, TheOffCentreFrustumOfTheWholeNearPlaneIsTheCamerasOwnProjection) {
  // Fills w and h, which the next call needs, from the camera's projection.
  tool->LimitsFromCameraProjectionMatrix();
  const float n = mainCamera->nearClipPlane();
  ExpectMatrixNear(TakeScreenshot::PerspectiveOffCenter(-tool->w / 2, tool->w / 2, -tool->h / 2, tool->h / 2, n, 800),
                   mainCamera->projectionMatrix(), "centred");
  // A frustum shifted right and up leans its third column that way.
  const Matrix4x4 shifted = TakeScreenshot::PerspectiveOffCenter(0, 2, 1, 2, 1, 11);
  // With left 0, right 2, bottom 1, top 2 and near 1, the scales are 2 / 2 = 1 and 2 / 1 = 2. The
  // third column holds sum over difference: 2 / 2 = 1 across and 3 / 1 = 3 up.
  EXPECT_FLOAT_EQ(shifted.At(0, 0), 1);
  EXPECT_FLOAT_EQ(shifted.At(0, 2), 1);
  EXPECT_FLOAT_EQ(shifted.At(1, 1), 2);
  EXPECT_FLOAT_EQ(shifted.At(1, 2), 3);
  // Depth with near 1 and far 11: -(11 + 1) / 10 = -1.2 and -(2 * 11 * 1) / 10 = -2.2.
  EXPECT_FLOAT_EQ(shifted.At(2, 2), -1.2f);
  EXPECT_FLOAT_EQ(shifted.At(2, 3), -2.2f);
  // The -1 puts the negated view depth into w, which makes the projection a perspective one.
  EXPECT_FLOAT_EQ(shifted.At(3, 2), -1);
  EXPECT_FLOAT_EQ(shifted.At(3, 3), 0);
}

TEST_F(TakeScreenshotTest, ACaptureThatCannotBeWrittenIsLoggedAndTheNextOneGoesOn) {
  engine::LogCapture logs;
  logs.Silence();
  // A folder where the file should go.
  std::filesystem::create_directories(dataDir() / "screenshot1.png");
  PressKey(engine::Key::F9);
  // The count covers written captures only, unlike the tool's number, which the failed shot uses
  // up.
  EXPECT_EQ(engine::ScreenCapture::captureCount(), 0);
  EXPECT_TRUE(logs.Contains("screenshot1.png", engine::LogLevel::Error));
  EXPECT_TRUE(logs.Contains("TakeScreenshot: screenshot1.png was not written", engine::LogLevel::Warning));

  PressKey(engine::Key::F9);
  // The number goes on to 2; the failed 1 is not tried again.
  EXPECT_TRUE(Written("screenshot2.png"));
  EXPECT_EQ(engine::ScreenCapture::captureCount(), 1);
}

}  // namespace
