// Presentation tests: the theme look: sky and fog colours, glow copies and their colours, the
// per-object copies of themed materials, the resume after a tunnel, and the white flash.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Camera.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "presentation/CameraCulling.h"
#include "presentation/InitAssets.h"
#include "tests/support/RuntimeFixture.h"
#include "ui/framework/UIScreenController.h"

namespace {

using engine::Color;
using engine::Material;
using engine::SceneObject;
using engine::Shader;

// One row feeds both sides of a test: Build copies its fields into the theme, and the test then
// compares what the shaders, the fog and the camera report with the same row. The falloff is
// checked in two places, on the glow copies and as a camera cull distance.
struct Look {
  const char* name;
  Color fog, top, bottom, silhouette;
  float offset;
  Color gold, can;
  float falloff;
};

// A day, a dusk and a night look: every value must land where the shaders read it.
const Look kLooks[] = {
    {"day", {0.74f, 0.84f, 0.93f, 1}, {0.33f, 0.58f, 0.9f, 1}, {0.86f, 0.92f, 0.97f, 1}, {0.56f, 0.66f, 0.78f, 1},
     0.25f, {1, 0.82f, 0.28f, 1}, {0.45f, 0.95f, 0.55f, 1}, 200},
    {"dusk", {0.9f, 0.6f, 0.4f, 1}, {0.5f, 0.3f, 0.6f, 1}, {1, 0.7f, 0.4f, 1}, {0.4f, 0.3f, 0.4f, 1}, 0.1f,
     {1, 0.6f, 0.2f, 0.8f}, {0.3f, 0.8f, 1, 1}, 150},
    {"night", {0.05f, 0.07f, 0.15f, 1}, {0, 0, 0.1f, 1}, {0.1f, 0.12f, 0.25f, 0.5f}, {0.02f, 0.03f, 0.05f, 1}, 0.6f,
     {0.9f, 0.9f, 0.5f, 1}, {0.6f, 1, 0.8f, 1}, 320},
};

// Each test gets a new fixture, so the four materials below start without any colour or factor set
// by another test. The camera and culling pointers are null until Build has run, and they point
// into world objects, so they must not be used once the camera object is destroyed.
class ThemeLookTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
  }
  // A main camera with its culling component, and the theme holder with the look, in one batch.
  InitAssets& Build(const Look& look) {
    engine::World& world = rt().world;
    // Every theme field is filled in before EndBatch, so the theme is complete when the batch
    // closes. Tests call Step after Build before they read any result.
    world.BeginBatch();
    SceneObject& cameraObject = SceneObject::Create("Main Camera");
    cameraObject.setTag(std::string(engine::Camera::MainCameraTag));
    camera = &cameraObject.AddComponent<engine::Camera>();
    culling = &cameraObject.AddComponent<CameraCulling>();
    InitAssets& theme = SceneObject::Create("ThemeAssets").AddComponent<InitAssets>();
    theme.fogColor = look.fog;
    theme.fogGradientTop = look.top;
    theme.fogGradientBottom = look.bottom;
    theme.fogSilhouetteColor = look.silhouette;
    theme.fogGradientOffset = look.offset;
    theme.glowGold = gold;
    theme.glowGoldColor = look.gold;
    theme.glowCan = can;
    theme.glowCanColor = look.can;
    theme.glowFalloff = look.falloff;
    theme.coin = coin;
    // Scenery is the one plain shared material; the two glow materials and the coin have fields of
    // their own. A material named in none of these places is foreign to the theme.
    theme.sharedMaterials = {scenery};
    world.EndBatch();
    return theme;
  }
  std::shared_ptr<Material> gold = Material::Create("Glow", "GlowGold");
  std::shared_ptr<Material> can = Material::Create("Glow", "GlowCan");
  std::shared_ptr<Material> coin = Material::Create("Track", "Coin");
  std::shared_ptr<Material> scenery = Material::Create("Track", "Scenery");
  engine::Camera* camera = nullptr;
  CameraCulling* culling = nullptr;
  engine::LogCapture logs;
};

TEST_F(ThemeLookTest, EachLookSetsTheSkyFogCameraAndGlowCopies) {
  for (const Look& look : kLooks) {
    SCOPED_TRACE(look.name);
    // Each round builds its own camera and theme, but all rounds share the fixture's gold and can
    // materials. The copies therefore have to come from the current theme, or the second look
    // would still show the colours of the first.
    InitAssets& theme = Build(look);
    Step();
    EXPECT_EQ(Shader::GetGlobalColor("_SkyGradientTopColor"), look.top);
    EXPECT_EQ(Shader::GetGlobalColor("_SkyGradientBottomColor"), look.bottom);
    EXPECT_EQ(Shader::GetGlobalColor("_FogSilhouetteColor"), look.silhouette);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_SkyGradientOffset"), look.offset);
    EXPECT_EQ(engine::RenderSettings::fogColor(), look.fog);
    EXPECT_EQ(camera->backgroundColor(), look.bottom);
    const auto goldCopy = theme.CloneOf(gold);
    const auto canCopy = theme.CloneOf(can);
    // The copies are dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(goldCopy && canCopy);
    EXPECT_EQ(goldCopy->name(), "clone_GlowGold");
    EXPECT_EQ(goldCopy->GetColor("_MainColor"), look.gold);
    EXPECT_FLOAT_EQ(goldCopy->GetFloat("_Falloff"), look.falloff);
    EXPECT_EQ(canCopy->GetColor("_MainColor"), look.can);
    EXPECT_FLOAT_EQ(canCopy->GetFloat("_Falloff"), look.falloff);
    // The template's glow stays as authored; only the copy is coloured.
    EXPECT_FALSE(gold->HasProperty("_MainColor"));
    const int fx = engine::Layer::NameToLayer("TransparentFX");
    // The falloff also limits how far the camera draws the effects layer: 200 for the day look,
    // 320 for the night look.
    EXPECT_FLOAT_EQ(camera->layerCullDistances()[static_cast<std::size_t>(fx)], look.falloff);
    // Both objects go at once, so the next round's Build does not meet a second theme or a second
    // main camera.
    engine::DestroyImmediate(theme.object());
    engine::DestroyImmediate(camera->object());
  }
}

TEST_F(ThemeLookTest, RateZeroBlacksTheSkyOutAndAResumeRestoresItAtFullStrength) {
  const Look& look = kLooks[0];
  InitAssets& theme = Build(look);
  Step();
  // The rate multiplies all four channels, alpha included, which is why rate 0 is compared with
  // (0, 0, 0, 0) and not with an opaque black.
  theme.ApplySkyColours(0);
  for (const char* name : {"_SkyGradientTopColor", "_SkyGradientBottomColor", "_FogSilhouetteColor"})
    EXPECT_EQ(Shader::GetGlobalColor(name), Color(0, 0, 0, 0)) << name;
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_SkyGradientOffset"), 0);
  theme.ApplySkyColours(0.5f);
  // For the day look half strength is (0.165, 0.29, 0.45, 0.5).
  EXPECT_EQ(Shader::GetGlobalColor("_SkyGradientTopColor"), look.top * 0.5f);
  // The resume has to bring back the full colours even though the last rate applied was 0.5.
  UIScreenController::OnApplicationResumed().Raise();
  EXPECT_EQ(Shader::GetGlobalColor("_SkyGradientTopColor"), look.top);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_SkyGradientOffset"), look.offset);
  // Gone with its object, it hears no more resumes.
  engine::DestroyImmediate(theme.object());
  // No look holds a 9, so if this value survives the next resume, nobody has written the sky
  // colour.
  Shader::SetGlobalColor("_SkyGradientTopColor", {9, 9, 9, 9});
  UIScreenController::OnApplicationResumed().Raise();
  EXPECT_EQ(Shader::GetGlobalColor("_SkyGradientTopColor"), Color(9, 9, 9, 9));
}

TEST_F(ThemeLookTest, ThemedObjectsGetACopyPerSharedSlotAndTheOneColouredGlowCopy) {
  InitAssets& theme = Build(kLooks[1]);
  Step();
  const auto other = Material::Create("Track", "Other");
  // InitMaterials is added before the renderer whose slots it has to change. The batch lets the
  // renderer, its materials and the child all be in place first.
  rt().world.BeginBatch();
  SceneObject& themed = SceneObject::Create("Building");
  themed.AddComponent<InitMaterials>();
  auto& renderer = themed.AddComponent<engine::MeshRenderer>();
  // The slots cover the cases in turn: one shared material used twice, a glow material, a material
  // foreign to the theme, and an empty slot.
  renderer.setSharedMaterials({scenery, scenery, gold, other, nullptr});
  SceneObject& hidden = SceneObject::Create("Sign", &themed);
  auto& inactiveRenderer = hidden.AddComponent<engine::MeshRenderer>();
  inactiveRenderer.setSharedMaterials({can});
  // The child is switched off before the batch ends, so its glow is replaced only if inactive
  // children are searched as well.
  hidden.SetActive(false);
  rt().world.EndBatch();
  Step();
  const auto& slots = renderer.sharedMaterials();
  ASSERT_EQ(slots.size(), 5u);
  EXPECT_EQ(slots[0]->name(), "clone_Scenery");
  EXPECT_EQ(slots[1]->name(), "clone_Scenery");
  // One shared material in two slots gives two separate copies, so a change to one slot does not
  // show in the other. A glow slot instead gets the very copy that CloneOf returns, shared by all
  // its users.
  EXPECT_NE(slots[0], slots[1]);
  EXPECT_NE(slots[0], scenery);
  EXPECT_EQ(slots[2], theme.CloneOf(gold));
  EXPECT_EQ(slots[3], other);
  EXPECT_EQ(slots[4], nullptr);
  EXPECT_EQ(inactiveRenderer.sharedMaterials()[0], theme.CloneOf(can));
  // A foreign material has no themed counterpart. The null answer goes with slot 3 keeping its
  // material.
  EXPECT_EQ(theme.GetThemeMaterial(other), nullptr);
}

TEST_F(ThemeLookTest, WithoutAThemeTheLookUpIsReportedOnceAndThemedObjectsKeepTheirMaterials) {
  // Build is not called here, so no theme exists. The second look-up is there to show that the
  // message does not repeat.
  EXPECT_EQ(InitAssets::Instance(), nullptr);
  EXPECT_EQ(InitAssets::Instance(), nullptr);
  int reports = 0;
  // The count is taken before any themed object exists, so the two calls above are the only
  // look-ups it covers.
  for (const engine::LogEntry& e : logs.Entries())
    if (e.message == "Could not find ThemeAssets instance.") ++reports;
  EXPECT_EQ(reports, 1);
  SceneObject& themed = SceneObject::Create("Building");
  themed.AddComponent<InitMaterials>();
  auto& renderer = themed.AddComponent<engine::MeshRenderer>();
  renderer.setSharedMaterial(scenery);
  Step();
  EXPECT_EQ(renderer.sharedMaterial(), scenery);
}

TEST_F(ThemeLookTest, TheCoinMaterialFollowsTheRateOnTheTemplateItself) {
  InitAssets& theme = Build(kLooks[0]);
  Step();
  theme.ChangeCoinMat(0.5f);
  EXPECT_FLOAT_EQ(coin->GetFloat("_Factor"), 0.5f);
  // This call writes to the glow template too: (1, 0.82, 0.28, 1) at rate 0.5 becomes (0.5, 0.41,
  // 0.14, 0.5). Building the theme, by contrast, leaves the template uncoloured.
  EXPECT_EQ(gold->GetColor("_MainColor"), kLooks[0].gold * 0.5f);
}

// ---- The white flash ----

TEST_F(ThemeLookTest, TheFlashRisesInAThirdFallsInTwoThirdsAndSwitchesItselfOff) {
  InitAssets& theme = Build(kLooks[0]);
  Step();
  // The culling component rests disabled and is on only for the length of a flash, which is what
  // the loop below relies on to end.
  EXPECT_FALSE(culling->enabled());
  theme.ShineScreenWhite();
  ASSERT_TRUE(culling->isApplied());
  int frames = 0;
  int peakFrame = -1;
  float peak = 0;
  // The limit of 600 frames, ten seconds, makes a flash that does not end fail the checks below
  // instead of hanging the run.
  while (culling->enabled() && frames < 600) {
    Step();
    ++frames;
    const float tint = culling->mat->GetFloat(CameraCulling::TintProperty);
    // The strict comparison keeps the first frame that reaches the highest tint, even if later
    // frames equal it.
    if (tint > peak) {
      peak = tint;
      peakFrame = frames;
    }
  }
  EXPECT_FALSE(culling->enabled());
  EXPECT_FLOAT_EQ(culling->mat->GetFloat(CameraCulling::TintProperty), 0);
  EXPECT_GE(peak, 1);
  // 1.6 s: white after about 0.53 s (32 frames), clear again about 1.07 s later (64 frames).
  EXPECT_NEAR(peakFrame, 32, 2);
  EXPECT_NEAR(frames, 32 + 64, 4);
}

TEST_F(ThemeLookTest, AFlashStartedDuringAnotherStartsAgainFromNoTint) {
  Build(kLooks[0]);
  Step();
  culling->SetToWhiteAndThenBack(1.6f);
  // The rise takes about 32 frames, so after 40 the flash is some 8 frames into its fall.
  Step(40);
  ASSERT_TRUE(culling->SetWhiteOut);
  culling->SetToWhiteAndThenBack(1.6f);
  EXPECT_FLOAT_EQ(culling->factor, 0);
  EXPECT_TRUE(culling->SetWhiteIn);
  EXPECT_FALSE(culling->SetWhiteOut);
  Step();
  // The rise fills a third of 1.6 s, so one frame adds 3 / 60 / 1.6 = 0.03125, and 32 such frames
  // reach 1.
  EXPECT_NEAR(culling->factor, 3.0f / 60 / 1.6f, 1e-4f);
}

TEST_F(ThemeLookTest, AGradientBakeSamplesBothHalvesAcrossTheRow) {
  SceneObject& o = SceneObject::Create("Gradient");
  TwoGradientToTexture& bake = o.AddComponent<TwoGradientToTexture>();
  const engine::GradientColorKey firstKeys[] = {{Color(1, 0, 0, 1), 0}, {Color(0, 0, 1, 1), 1}};
  const engine::GradientColorKey secondKeys[] = {{Color(0, 1, 0, 1), 0}, {Color(1, 1, 1, 1), 1}};
  // Alpha stays 1 from end to end, so the pixels differ in colour alone.
  const engine::GradientAlphaKey alpha[] = {{1, 0}, {1, 1}};
  bake.firstGradient.SetKeys(firstKeys, alpha);
  bake.secondGradient.SetKeys(secondKeys, alpha);
  const auto texture = bake.Initialize();
  ASSERT_EQ(texture->width(), 64);
  ASSERT_EQ(texture->height(), 1);
  EXPECT_EQ(texture->GetPixel(0, 0), Color(1, 0, 0, 1));
  EXPECT_EQ(texture->GetPixel(63, 0), Color(1, 1, 1, 1));
  // The first half stops just short of its end, the second starts just past its start.
  EXPECT_NEAR(texture->GetPixel(31, 0).b, 31 / 31.5f, 1e-4f);
  // The position within a half is measured in units of (64 - 1) / 2 = 31.5 pixels. Pixel 31 lies
  // at 31 / 31.5 of the first gradient, pixel 32 at 0.5 / 31.5 of the second, and pixel 63 exactly
  // at its end.
  EXPECT_NEAR(texture->GetPixel(32, 0).r, 0.5f / 31.5f, 1e-4f);
  // One pixel is no reason to divide by zero.
  bake.pixelWidth = 1;
  // With a width of 1, width - 1 is zero; the single pixel must then take the start of the first
  // gradient.
  bake.BuildGradient();
  EXPECT_EQ(bake.gradientTexture->GetPixel(0, 0), Color(1, 0, 0, 1));
}

}  // namespace
