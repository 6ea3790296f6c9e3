// The world painter on the real game scene: a run under way, painted as an upright phone shows it.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/PlayedGame.h"
#include "core/Game.h"
#include "engine/Rendering.h"
#include "engine/SceneObject.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/WorldPainter.h"

namespace {

using autoplaytest::Played;
using engine::draw::Argb;
using engine::draw::Canvas;
using engine::draw::Pack;
using engine::draw::WorldPainter;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

AutoplayOptions Flawless() {
  AutoplayOptions options;
  options.skill = AutoplaySkill::Flawless();
  return options;
}

// What the sky's top row is painted with: the theme's gradient, else the first camera's colour.
Argb SkyTop() {
  if (engine::Shader::HasGlobal("_SkyGradientTopColor") && engine::Shader::HasGlobal("_SkyGradientBottomColor")) {
    engine::Color c = engine::Shader::GetGlobalColor("_SkyGradientTopColor");
    c.a = 1;
    return Pack(c);
  }
  engine::Color c = engine::Camera::main()->backgroundColor();
  c.a = 1;
  return Pack(c);
}

class WorldPaintGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(play.booted());
    engine::Screen::SetResolution(kWidth, kHeight, true);
    ASSERT_TRUE(play.StepUntil(
        [] { return Game::Instance()->IsInRunningMode() && Played::RunnerZ() > 150; }, 60 * 30));
    ASSERT_NE(engine::Camera::main(), nullptr);
  }
  Played play{{.bot = Flawless()}};
  Canvas canvas{kWidth, kHeight};
  WorldPainter painter;
};

TEST_F(WorldPaintGameTest, ARunShowsTheSkyAboveAndTheTrackBelow) {
  painter.Paint(canvas);
  const Argb sky = SkyTop();
  int skyOnTop = 0;
  for (int x = 0; x < kWidth; ++x) skyOnTop += canvas.At(x, 0) == sky;
  EXPECT_GT(skyOnTop, kWidth * 3 / 4);

  // The lower half is track: ground, rails, trains; hardly any of the background colour.
  const Argb background = [] {
    engine::Color c = engine::Camera::main()->backgroundColor();
    c.a = 1;
    return Pack(c);
  }();
  int open = 0;
  for (int y = kHeight / 2; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) open += canvas.At(x, y) == background || canvas.At(x, y) == sky;
  EXPECT_LT(open, kWidth * kHeight / 2 / 20);

  EXPECT_GE(painter.stats().cameras, 1);
  EXPECT_GT(painter.stats().boxes, 30);
  EXPECT_GT(painter.stats().faces, painter.stats().boxes);
}

// Pieces and pickups out of play wait far under the track: a camera looking straight down at
// one draws nothing.
TEST_F(WorldPaintGameTest, NothingIsDrawnFromThePoolPositions) {
  int parked = 0;
  engine::Vector3 lookAt;
  const engine::SlotList<engine::Renderer>& renderers = engine::Rendering().renderers();
  for (std::size_t i = 0; i < renderers.size(); ++i)
    if (const engine::Renderer* r = renderers[i]; r && r->isActiveAndEnabled() && r->bounds().Max().y < WorldPainter::kLowestDrawnY)
      if (parked++ == 0) lookAt = r->bounds().center;
  ASSERT_GT(parked, 0) << "nothing waits in a pool during a run";

  engine::Transform& camera = engine::Camera::main()->transform();
  const engine::Vector3 position = camera.position();
  const engine::Quaternion rotation = camera.rotation();
  camera.setPosition(lookAt + engine::Vector3(0, 30, 0));
  camera.setEulerAngles({90, 0, 0});
  painter.Paint(canvas);
  EXPECT_EQ(painter.stats().boxes, 0);
  camera.setPosition(position);
  camera.setRotation(rotation);

  painter.Paint(canvas);
  EXPECT_GT(painter.stats().boxes, 30);
}

}  // namespace
