// Presentation tests on the game scene as the content builds it: the runner's menu idle behind
// the main menu, the theme look of a run, the themed coins and the stripes before the camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/TrackContent.h"
#include "content/ThemeContent.h"
#include "core/RunTestBase.h"
#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "presentation/CharacterRendering.h"
#include "presentation/InitAssets.h"
#include "presentation/SpeedStripes.h"
#include "presentation/TopMenuAnimations.h"
#include "world/Track.h"
#include "world/powerups/Flypack.h"

namespace {

using engine::Shader;

// Drives the real game scene through menu, run start and headstart, and checks what the player
// would see. The tests step the game frame by frame and read the runner's clip states, the global
// shader values, a coin's material and the stripe renderers. The helpers fetch the scene's own
// components afresh on each call, so nothing is cached between a menu and a run.
class MenuAndThemeInTheGameTest : public testsupport::RunTest {
 protected:
  TopMenuAnimations& MenuIdle() { return *scene.track->GetComponentInChildren<TopMenuAnimations>(true); }
  engine::Animation& RunnerPlayer() { return *CharacterRendering::Instance()->characterAnimation; }
  std::string Playing() {
    // A state counts once it has reached full weight, so during a cross-fade the result can be
    // empty.
    for (const engine::AnimationState& s : RunnerPlayer().states())
      if (s.enabled() && s.weight() >= 1) return s.name();
    return {};
  }
};

TEST_F(MenuAndThemeInTheGameTest, TheRunnerBehindTheMenuRummagesUntilARunStarts) {
  Step();
  ASSERT_TRUE(game().IsInTopMenu.Value());
  TopMenuAnimations& idle = MenuIdle();
  EXPECT_TRUE(idle.enabled());
  EXPECT_TRUE(idle.isPlay);
  EXPECT_EQ(Playing(), "TopMenuIdlestart");
  // The start clip's event hands over to the rummages when it ends.
  ASSERT_TRUE(StepUntil([&] { return idle.animationRoutine.IsRunning(); }, 200));
  std::vector<std::string> starts;
  std::string last;
  // This is 1200 frames, or 20 seconds at 60 frames a second.
  for (int i = 0; i < 60 * 20; ++i) {
    Step();
    const std::string now = Playing();
    // Empty frames leave last as it was, so a clip seen on both sides of a gap counts as one
    // start: rummage1, nothing, rummage1 adds one entry.
    if (now.rfind("TopMenuIdle_rummage", 0) == 0 && now != last) starts.push_back(now);
    if (!now.empty()) last = now;
  }
  ASSERT_GE(starts.size(), 4u);
  for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NE(starts[i], starts[i - 1]);

  game().StartNewRun();
  ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, 600));
  // Reaching running mode must have stopped the loop and switched the component off, or the menu
  // idle would compete with the running clips.
  EXPECT_FALSE(idle.isPlay);
  EXPECT_FALSE(idle.animationRoutine.IsRunning());
  EXPECT_FALSE(idle.enabled());
  EXPECT_EQ(Playing().rfind("TopMenuIdle", 0), std::string::npos);
}

TEST_F(MenuAndThemeInTheGameTest, ARunShowsTheThemesSkyFogAndGlowsAndItsCoinsWearThem) {
  LaunchIntoRun();
  InitAssets& theme = *InitAssets::Instance();
  // A tunnel's dimming never outlasts the intro of the next run.
  theme.ApplySkyColours(0.2f);
  // Going back to the menu and starting again makes the intro write the sky colours once more,
  // over the dimmed ones set above.
  game().StartTopMenu();
  Step();
  game().StartNewRun();
  ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, 600));
  EXPECT_EQ(Shader::GetGlobalColor("_SkyGradientTopColor"), theme.fogGradientTop);
  EXPECT_EQ(Shader::GetGlobalColor("_SkyGradientBottomColor"), theme.fogGradientBottom);
  EXPECT_EQ(Shader::GetGlobalColor("_FogSilhouetteColor"), theme.fogSilhouetteColor);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_SkyGradientOffset"), theme.fogGradientOffset);
  EXPECT_EQ(engine::RenderSettings::fogColor(), theme.fogColor);
  EXPECT_EQ(engine::Camera::main()->backgroundColor(), theme.fogGradientBottom);
  const auto gold = theme.CloneOf(ThemeGlowGold());
  ASSERT_TRUE(gold);
  EXPECT_EQ(gold->GetColor("_MainColor"), theme.glowGoldColor);
  EXPECT_EQ(theme.CloneOf(ThemeGlowCan())->GetColor("_MainColor"), theme.glowCanColor);

  // A coin made now takes the coloured glow copy when it starts.
  engine::SceneObject* coin = engine::Resources::Instantiate(kCoinTemplatePath);
  ASSERT_TRUE(coin);
  Step();
  const engine::SceneObject* glow = coin->FindChild("Glow");
  ASSERT_TRUE(glow);
  // This compares the material itself, not its colour, so the coin must share the theme's one copy
  // rather than make its own.
  EXPECT_EQ(glow->GetComponent<engine::MeshRenderer>()->sharedMaterial(), gold);
}

TEST_F(MenuAndThemeInTheGameTest, AHeadstartBringsTheStripesBeforeTheCameraAndTheMenuTakesThemAway) {
  LaunchIntoRun();
  SpeedStripes* stripes = engine::Camera::main()->object().GetComponentInChildren<SpeedStripes>(true);
  ASSERT_TRUE(stripes);
  EXPECT_FLOAT_EQ(stripes->level(), 0);
  // The flypack's start event is raised directly with the headstart flag, so the test needs no
  // headstart item or purchase.
  scene.flypack->OnStart.Raise(true);
  // The level is given 40 frames to climb from 0 to 1.
  Step(40);
  EXPECT_FLOAT_EQ(stripes->level(), 1);
  for (const auto& r : stripes->_renderes) EXPECT_TRUE(r->enabled());
  // No frame is stepped after this event, so the stripes must vanish within the handler itself,
  // without a fade.
  game().OnStageMenuSequence.Raise();
  EXPECT_FLOAT_EQ(stripes->level(), 0);
  for (const auto& r : stripes->_renderes) EXPECT_FALSE(r->enabled());
}

}  // namespace
