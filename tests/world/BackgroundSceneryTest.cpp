// Background scenery: the band of background and monument elements with its recycling, the one
// environment look and its return after the background, and the clouds that face the camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/CharacterCamera.h"
#include "engine/Camera.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "presentation/CameraCulling.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/UIScreenController.h"
#include "world/Clouds.h"
#include "world/EnvironmentBackground.h"
#include "world/MoveSceneObject.h"
#include "world/OnlyOneTheme.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// The names stand for the two templates that SetUp registers. Tests hand them to a band or to the
// clouds, which make their objects from them, so no asset has to exist.
constexpr const char* kElement = "Test/BackgroundElement";
constexpr const char* kCloud = "Test/Cloud";

// Sets up what the scenery tests share: a template for band elements, a template for clouds, and a
// main camera that carries a CharacterCamera. Tests turn and move the view through chase, and look
// up warnings and errors in log.
class BackgroundSceneryTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // Messages are still captured after this call, as the tests below search and count them.
    log.Silence();
    rt().resources.RegisterTemplate(kElement, [](SceneObject& root) {
      SceneObject& model = SceneObject::Create("Model", &root);
      // The component needs its model handed over here: the recycling test reads that model's
      // scale through it.
      root.AddComponent<MoveSceneObject>().model.reset(&model);
    });
    rt().resources.RegisterTemplate(kCloud, [](SceneObject& root) {
      // The template sets no mesh, so the renderer gets its bounds by hand, centred on the
      // object's own origin.
      root.AddComponent<engine::MeshRenderer>().setLocalBounds(engine::Bounds({}, {10, 5, 1}));
      root.AddComponent<Cloud>();
    });
    SceneObject& cameraObject = SceneObject::Create("Main Camera");
    // The tag marks this camera as the main one, since neither the band nor the clouds are handed
    // a camera by the tests.
    cameraObject.setTag(std::string(engine::Camera::MainCameraTag));
    camera = &cameraObject.AddComponent<engine::Camera>();
    chase = &cameraObject.AddComponent<CharacterCamera>();
    chase->target = {0, 0, 100};
  }

  // The limits are set between BeginBatch and EndBatch, so the band is configured by the time the
  // batch closes. Each call makes one more band and leaves earlier ones standing.
  EnvironmentBackground& MakeBand(float left = -100, float right = 100) {
    rt().world.BeginBatch();
    EnvironmentBackground& band = SceneObject::Create("Band").AddComponent<EnvironmentBackground>();
    band.leftLimit = left;
    band.rightLimit = right;
    rt().world.EndBatch();
    return band;
  }
  // All the names are equal, so elements of one list can be told apart only by their index.
  static std::vector<std::string> Templates(int count) { return std::vector<std::string>(count, kElement); }
  // Gives the indices in rising order and skips empty handles. An expected list that wraps past
  // the end must be sorted before it is compared with this.
  static std::vector<int> Shown(const EnvironmentBackground::ElementList& list) {
    std::vector<int> out;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i] && list[i]->activeSelf()) out.push_back(static_cast<int>(i));
    return out;
  }
  // Reads the position relative to the band. The index must be in range and the element alive, as
  // neither is checked.
  static float X(const EnvironmentBackground::ElementList& list, int i) {
    return list[static_cast<std::size_t>(i)]->transform().localPosition().x;
  }

  engine::LogCapture log;
  engine::Camera* camera = nullptr;
  CharacterCamera* chase = nullptr;
};

// ---- The background band ----

TEST_F(BackgroundSceneryTest, TwoBackgroundTemplatesAreTooFewAndLeaveNoBackground) {
  EnvironmentBackground& band = MakeBand();
  // Two is the highest count that is refused; the next test shows that three are enough.
  band.ResetBackground({}, Templates(2));
  EXPECT_TRUE(band.currentBackgroundElements.empty());
  EXPECT_TRUE(log.Contains("You need to have more then two background element to make it work!",
                            engine::LogLevel::Warning));
  // The refusal has to come before anything is made, or stray elements would be left under the
  // band.
  EXPECT_EQ(band.object().childCount(), 0u);
}

TEST_F(BackgroundSceneryTest, ThreeConsecutiveBackgroundElementsStandAcrossTheBand) {
  // With 3 templates all of them show, while 5 and 8 leave some hidden. The unequal limits tell
  // the left side from the right.
  for (int count : {3, 5, 8}) {
    EnvironmentBackground& band = MakeBand(-90, 120);
    band.ResetBackground({}, Templates(count));
    const auto& list = band.currentBackgroundElements;
    ASSERT_EQ(list.size(), static_cast<std::size_t>(count));
    const int last = band.nextBackgroundSpawnIndex;
    // After a reset the index names the last of the three shown, so the other two are found by
    // counting back. Adding count first keeps the value from going below nought: with 5 templates
    // and last 1, first is 4 and middle is 0.
    const int first = (last + count - 2) % count, middle = (last + count - 1) % count;
    std::vector<int> expected{first, middle, last};
    // In that example 4, 0, 1 becomes 0, 1, 4, the order in which Shown reports them.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Shown(list), expected) << count << " templates";
    // For limits -90 and 120 the three stand at -29.7, 0 and 60.
    EXPECT_FLOAT_EQ(X(list, first), 0.33f * -90);
    EXPECT_FLOAT_EQ(X(list, middle), 0);
    EXPECT_FLOAT_EQ(X(list, last), 0.5f * 120);
    // This goes over the hidden elements too: they belong to the band from the start.
    for (const auto& element : list) EXPECT_EQ(element->parent(), &band.object());
  }
}

TEST_F(BackgroundSceneryTest, AResetMakesTheListsAnewAndShowsOneMonument) {
  EnvironmentBackground& band = MakeBand();
  band.ResetBackground(Templates(4), Templates(3));
  ASSERT_EQ(band.currentMonumentElements.size(), 4u);
  // The start is random, so one round could pass by luck; twelve make a repeated index likely to
  // show.
  for (int round = 0; round < 12; ++round) {
    const int before = band.nextMonumentSpawnIndex;
    // The handles are copied because the reset replaces the band's own list. A handle turns false
    // once its object is gone.
    const std::vector<engine::Handle<SceneObject>> old = band.currentMonumentElements;
    band.ResetBackground(Templates(4), Templates(3));
    // The random start is never the one that showed last.
    EXPECT_NE(band.nextMonumentSpawnIndex, before);
    EXPECT_EQ(Shown(band.currentMonumentElements), std::vector<int>{band.nextMonumentSpawnIndex});
    // The old elements are looked at only after a frame, so their removal need not be finished
    // inside the reset.
    Step();
    for (const auto& gone : old) EXPECT_FALSE(gone) << "round " << round;
  }
  // 4 monuments and 3 background elements make 7. Anything left over from the thirteen resets
  // would raise the count.
  EXPECT_EQ(band.object().childCount(), 7u);
}

TEST_F(BackgroundSceneryTest, WithOneMonumentItsIndexStaysNought) {
  EnvironmentBackground& band = MakeBand();
  ASSERT_EQ(band.nextMonumentSpawnIndex, 0);
  // With a single monument there is no other index to move to, so the rule against showing the
  // same one twice running has to give way.
  band.ResetBackground(Templates(1), Templates(3));
  EXPECT_EQ(band.nextMonumentSpawnIndex, 0);
  EXPECT_EQ(Shown(band.currentMonumentElements), std::vector<int>{0});
}

TEST_F(BackgroundSceneryTest, AnElementBeyondTheRightEdgeIsSentBackOnTheNextTwoSecondTick) {
  EnvironmentBackground& band = MakeBand(-100, 100);
  band.ResetBackground({}, Templates(5));
  Step();  // the band starts: its first look finds nothing to do
  auto& list = band.currentBackgroundElements;
  const int last = band.nextBackgroundSpawnIndex;
  // These are the other two elements on show, counted from last as above: with last 2, leaving is
  // 0 and edge is 1.
  const int leaving = (last + 3) % 5, edge = (last + 4) % 5;
  // One element stands just past the right limit and the other exactly on it. Only the first may
  // be sent back, so the comparison has to be a strict one.
  list[static_cast<std::size_t>(leaving)]->transform().setLocalPosition({100.01f, 0, 0});
  list[static_cast<std::size_t>(edge)]->transform().setLocalPosition({100, 0, 0});
  // The band does not look at its elements each frame: after 100 frames the one past the edge
  // still shows, and within the next 30 it is gone.
  Step(100);
  EXPECT_TRUE(list[static_cast<std::size_t>(leaving)]->activeSelf());
  Step(30);
  SceneObject& gone = *list[static_cast<std::size_t>(leaving)];
  EXPECT_FALSE(gone.activeSelf());
  // It goes to the left limit while hidden, with its model shrunk to nothing.
  EXPECT_EQ(gone.transform().localPosition(), Vector3(-100, 0, 0));
  EXPECT_EQ(gone.GetComponent<MoveSceneObject>()->model->transform().localScale(), Vector3());
  EXPECT_TRUE(list[static_cast<std::size_t>(edge)]->activeSelf());
  // The element brought in is the one to show next, and the next index moves on by one.
  EXPECT_TRUE(list[static_cast<std::size_t>(last)]->activeSelf());
  // With last 2 the index becomes 3; with last 4 it wraps to 0.
  EXPECT_EQ(band.nextBackgroundSpawnIndex, (last + 1) % 5);
}

TEST_F(BackgroundSceneryTest, ElementListsWrapAndAnEmptyListStaysPut) {
  EnvironmentBackground& band = MakeBand();
  EnvironmentBackground::ElementList empty;
  // An empty list gives the index back unchanged, even one that fits no element, so no wrapping by
  // a size of nought may happen.
  EXPECT_EQ(band.PlaceElement(3, empty, 10), 3);
  EXPECT_EQ(band.UpdateElementList(empty, 2), 2);
  band.ResetBackground({}, Templates(3));
  auto& list = band.currentBackgroundElements;
  // PlaceElement first moves the index on and then places the element found there: 2 wraps to 0,
  // and element 0 goes to x 40.
  EXPECT_EQ(band.PlaceElement(2, list, 40), 0);
  EXPECT_FLOAT_EQ(X(list, 0), 40);
  // In list order each element beyond the edge goes back and brings in the one at the index, the
  // index wrapping past the last: elements 1 and 2 come in and go back in their own turns, and
  // element 0, brought in by the last, stays.
  for (const auto& element : list) element->transform().setLocalPosition({150, 0, 0});
  // Traced from 1: element 0 brings in 1 and the index becomes 2, element 1 brings in 2 and it
  // becomes 0, element 2 brings in 0 and it becomes 1 again.
  EXPECT_EQ(band.UpdateElementList(list, 1), 1);
  EXPECT_EQ(Shown(list), std::vector<int>{0});
  // Element 0 is shown again, yet it stands at the left limit like the two hidden ones.
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(X(list, i), -100);
}

TEST_F(BackgroundSceneryTest, TheBandKeepsLevelWithTheCamera) {
  EnvironmentBackground& band = MakeBand();
  Step();
  // MakeBand sets no camera; the band has found this one by itself by the end of its first frame.
  EXPECT_EQ(band.characterCamera.get(), chase);
  for (float z : {250.0f, 1800.0f}) {
    // The x of 5 and the y of 30 must not carry over: the band follows the camera in depth alone.
    chase->position = {5, 30, z};
    Step(2);
    EXPECT_EQ(band.transform().position(), Vector3(0, 0, z));
  }
}

// ---- The environment look ----

OnlyOneTheme& MakeTheme(const std::shared_ptr<engine::Material>& glow) {
  // The look is applied as the batch ends, since a test below checks it without a step in between.
  // Every field must therefore be set before EndBatch. The glow material may be null.
  engine::Runtime::Current().world.BeginBatch();
  OnlyOneTheme& look = SceneObject::Create("Environment").AddComponent<OnlyOneTheme>();
  look.fogColor = {0.7f, 0.8f, 0.9f, 1};
  look.fogGradientTop = {0.2f, 0.4f, 0.8f, 1};
  look.fogGradientBottom = {0.9f, 0.9f, 1, 1};
  look.fogSilhouetteColor = {0.5f, 0.6f, 0.7f, 1};
  look.fogGradientOffset = 0.3f;
  look.glowGold = glow;
  look.glowGoldColor = {1, 0.8f, 0.2f, 1};
  look.glowGoldFalloff = 250;
  engine::Runtime::Current().world.EndBatch();
  return look;
}

// Checks the four global shader values that the theme sets again when the application returns. Fog
// and camera colours are checked apart from these.
void ExpectShaderStates(const OnlyOneTheme& look) {
  EXPECT_EQ(engine::Shader::GetGlobalColor("_SkyGradientTopColor"), look.fogGradientTop);
  EXPECT_EQ(engine::Shader::GetGlobalColor("_SkyGradientBottomColor"), look.fogGradientBottom);
  EXPECT_EQ(engine::Shader::GetGlobalColor("_FogSilhouetteColor"), look.fogSilhouetteColor);
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_SkyGradientOffset"), look.fogGradientOffset);
}

TEST_F(BackgroundSceneryTest, TheLookIsSetWhenTheSceneStarts) {
  // The culling has to be on the camera before MakeTheme, because the look is applied while the
  // theme is being made.
  camera->object().AddComponent<CameraCulling>();
  const auto glow = engine::Material::Create("Glow", "GlowGold");
  const OnlyOneTheme& look = MakeTheme(glow);
  EXPECT_EQ(OnlyOneTheme::Instance(), &look);
  EXPECT_EQ(glow->GetColor("_MainColor"), look.glowGoldColor);
  EXPECT_FLOAT_EQ(glow->GetFloat("_Falloff"), 250);
  const int glowLayer = engine::Layer::NameToLayer("TransparentFX");
  // A negative layer would turn into a huge index in the cast below, so the test stops here
  // instead.
  ASSERT_GE(glowLayer, 0);
  // The falloff of 250 serves twice, as the material's value and as the glow layer's cull
  // distance. Layer 0 stays at 0, so the distance is not spread over all layers.
  EXPECT_FLOAT_EQ(camera->layerCullDistances()[static_cast<std::size_t>(glowLayer)], 250);
  EXPECT_FLOAT_EQ(camera->layerCullDistances()[0], 0);
  EXPECT_EQ(engine::RenderSettings::fogColor(), look.fogColor);
  // The camera's background takes the bottom colour of the gradient, not the fog colour.
  EXPECT_EQ(camera->backgroundColor(), look.fogGradientBottom);
  ExpectShaderStates(look);
}

TEST_F(BackgroundSceneryTest, ASceneWithoutGlowOrCullingTakesTheRestOfTheLook) {
  // Both the glow material and CameraCulling are absent here. The theme has to pass over them
  // without an error and still set fog and shader values.
  const OnlyOneTheme& look = MakeTheme(nullptr);
  EXPECT_EQ(engine::RenderSettings::fogColor(), look.fogColor);
  ExpectShaderStates(look);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(BackgroundSceneryTest, TheShaderStatesReturnWithTheApplicationButNotDuringARunsStart) {
  // The theme hears of the return through this controller's OnApplicationResumed, so the test
  // needs one in the scene.
  SceneObject::Create("UI Root").AddComponent<UIScreenController>();
  const OnlyOneTheme& look = MakeTheme(nullptr);
  Step();
  // Spoils two of the values first, so that a later match proves they were set again, then takes
  // the focus away for one frame and gives it back.
  auto comeBack = [this] {
    engine::Shader::SetGlobalColor("_SkyGradientTopColor", {});
    engine::Shader::SetGlobalFloat("_SkyGradientOffset", 0);
    rt().SetFocus(false);
    Step();
    rt().SetFocus(true);
  };
  comeBack();
  // Announced once the frame's updates are done.
  EXPECT_EQ(engine::Shader::GetGlobalColor("_SkyGradientTopColor"), Color());
  Step();
  ExpectShaderStates(look);

  // While this flag is set the return goes unanswered, and the spoilt colour stays.
  UIScreenController::isGetBtnPressed = true;
  comeBack();
  Step();
  EXPECT_EQ(engine::Shader::GetGlobalColor("_SkyGradientTopColor"), Color());
  // The flag is static and would otherwise carry over into later tests.
  UIScreenController::isGetBtnPressed = false;
}

TEST_F(BackgroundSceneryTest, AThemeThatIsGoneNoLongerAnswersTheReturn) {
  SceneObject::Create("UI Root").AddComponent<UIScreenController>();
  OnlyOneTheme& look = MakeTheme(nullptr);
  Step();
  // The theme is gone at once, before the focus changes; look must not be used after this line.
  engine::DestroyImmediate(look.object());
  engine::Shader::SetGlobalFloat("_SkyGradientOffset", 0);
  rt().SetFocus(false);
  Step();
  rt().SetFocus(true);
  Step();
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_SkyGradientOffset"), 0);
  // An empty list shows that the theme took its subscription away, and did not merely ignore the
  // call.
  EXPECT_TRUE(UIScreenController::OnApplicationResumed().empty());
}

// ---- Clouds ----

TEST_F(BackgroundSceneryTest, TheCloudsStandOnAnArcAboveTheTrackAlongTheFirstStretchOfSky) {
  Clouds& clouds = SceneObject::Create("Clouds").AddComponent<Clouds>();
  clouds.cloudPrefab = kCloud;
  Step();
  std::vector<Cloud*> made;
  rt().world.FindAll(made, true);
  ASSERT_EQ(made.size(), 10u);
  std::vector<float> zs;
  for (const Cloud* cloud : made) {
    const Vector3 p = cloud->transform().position();
    // The clouds stand free in the scene and are not children of the Clouds object.
    EXPECT_EQ(cloud->object().parent(), nullptr);
    // Across the track each cloud is 200 from the centre line and at most 45 degrees from upright,
    // so its height is never below about 141.4.
    EXPECT_NEAR(std::hypot(p.x, p.y), 200, 1e-3f);
    EXPECT_GE(p.y, 200 * std::cos(45 * 3.14159265f / 180) - 1e-3f);
    EXPECT_EQ(cloud->transform().localScale(), Vector3(50, 50, 50));
    zs.push_back(p.z);
  }
  // Sorting makes the check independent of the order in which the clouds are found. Ten clouds 170
  // apart run from 0 to 9 * 170 = 1530.
  std::sort(zs.begin(), zs.end());
  for (std::size_t i = 0; i < zs.size(); ++i) EXPECT_NEAR(zs[i], 170.0f * static_cast<float>(i), 1e-3f);
  EXPECT_NEAR(zs.back(), 1530, 1e-3f);
}

TEST_F(BackgroundSceneryTest, ACloudFacesTheCameraOnlyWhileItCanBeSeen) {
  chase->position = {0, 0, 0};
  chase->target = {0, 0, 100};
  SceneObject* made = rt().resources.Instantiate(kCloud, {0, 0, 300}, engine::Quaternion::Identity());
  ASSERT_NE(made, nullptr);
  Cloud& cloud = *made->GetComponent<Cloud>();
  Step(2);
  EXPECT_TRUE(cloud.enabled());
  // A slight turn keeps the cloud in view but changes the camera's rotation, so a cloud still at
  // the identity it was made with would fail.
  chase->target = {10, 0, 100};
  Step(2);
  EXPECT_TRUE(made->transform().rotation() == camera->transform().rotation());

  // Looking away: the cloud is out of sight and keeps the turn it had.
  const engine::Quaternion kept = made->transform().rotation();
  // The camera now looks the opposite way. The cloud's component goes off, which is why its
  // rotation stays as it was.
  chase->target = {0, 0, -100};
  Step(3);
  EXPECT_FALSE(cloud.enabled());
  EXPECT_TRUE(made->transform().rotation() == kept);

  // The view returns on the other side, so the camera's rotation differs from the kept one and the
  // cloud has to turn anew to match it.
  chase->target = {-10, 0, 100};
  Step(3);
  EXPECT_TRUE(cloud.enabled());
  EXPECT_TRUE(made->transform().rotation() == camera->transform().rotation());
}

}  // namespace
