// Menus tests: the menu model anchors placed by their kind for the UI root's height: depth, place
// and tilt, and the warnings of an anchor without a camera or a root.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Root.h"
#include "engine/ui/UiTestScene.h"
#include "ui/framework/UIScreenController.h"
#include "ui/menus/CharacterScaler.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using Anchor = CharacterScaler::ScaleAnchorType;

class CharacterScalerTest : public uitest::UiSceneTest {
 protected:
  // An anchor below a 3D camera, started on the next frame.
  CharacterScaler& MakeAnchor(Anchor type, bool withCamera = true) {
    // The hierarchy, the camera and the anchor kind are all set inside one batch, and the frame is
    // stepped after it ends, so the scaler places itself by the final kind and not by a default
    // one.
    rt().world.BeginBatch();
    SceneObject& cameraObject = SceneObject::Create("MenuCamera");
    if (withCamera) cameraObject.AddComponent<engine::Camera>();
    SceneObject& anchor = SceneObject::Create("Anchor", &cameraObject);
    // A start place that no case expects, so finding the celebration anchor at the origin shows
    // that the scaler wrote the position.
    anchor.transform().setLocalPosition({5, 6, 7});
    CharacterScaler& scaler = anchor.AddComponent<CharacterScaler>();
    scaler._anchorType = type;
    rt().world.EndBatch();
    Step();
    return scaler;
  }
  void SetUp() override {
    UiSceneTest::SetUp();
    rootObject->AddComponent<UIScreenController>().root = root;
    logs.Silence();
  }
  engine::LogCapture logs;
};

TEST_F(CharacterScalerTest, EachAnchorKindTakesItsPlaceDepthAndTilt) {
  root->setManualHeight(1280);
  // At height 1280 the depths 1017, 830 and 1080 mean deltas of 263, 450 and 200. The character
  // tilt is -(800 / 56 + 5), about -19.29 degrees; the game-over tilt is -(800 / 32 + 5) = -30.
  struct Case {
    Anchor type;
    Vector3 position;
    float tilt;
  };
  // Depth: the height less the kind's delta; tilt: -((height - 480) / multiplier + 5).
  for (const Case& c : {Case{Anchor::CharacterAnchor, {0, -25, 1017}, -(800.0f / 56 + 5)},
                        Case{Anchor::GameOverAnchor, {-70, -120, 830}, -30},
                        Case{Anchor::TutorialPupupAnchor, {240, 40, 1080}, 0},
                        Case{Anchor::CelebrationPopupAnchor, {0, 0, 0}, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    CharacterScaler& scaler = MakeAnchor(c.type);
    const Vector3 at = scaler.transform().localPosition();
    EXPECT_NEAR(at.x, c.position.x, 1e-3f);
    EXPECT_NEAR(at.y, c.position.y, 1e-3f);
    EXPECT_NEAR(at.z, c.position.z, 1e-3f);
    const engine::Quaternion expected = engine::Quaternion::Euler({c.tilt, 0, 0});
    const engine::Quaternion rotation = scaler.transform().localRotation();
    // A quaternion and its negation are the same rotation, so the absolute dot product is compared
    // with 1 rather than the components one by one.
    EXPECT_NEAR(std::abs(engine::Quaternion::Dot(rotation, expected)), 1.0f, 1e-4f);
  }
  EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 0);
}

TEST_F(CharacterScalerTest, TheTiltFollowsTheHeightAndIsNoneWithoutAMultiplier) {
  // At 480 the height part is zero and the fixed 5 degrees remain; at 1280 with 32 it is 800 / 32
  // = 25, which makes -30. A multiplier of 0 drops the fixed part too.
  EXPECT_FLOAT_EQ(CharacterScaler::TiltFor(480, 56), -5);
  EXPECT_FLOAT_EQ(CharacterScaler::TiltFor(1280, 32), -30);
  EXPECT_FLOAT_EQ(CharacterScaler::TiltFor(1280, 0), 0);
}

TEST_F(CharacterScalerTest, WithoutACameraTheAnchorIsPlacedButNotTiltedAndAWarningSaysSo) {
  // The parent object still exists but has no Camera component; the place must come out as in the
  // test with a camera.
  CharacterScaler& scaler = MakeAnchor(Anchor::GameOverAnchor, false);
  EXPECT_NEAR(scaler.transform().localPosition().x, -70, 1e-3f);
  EXPECT_NEAR(std::abs(engine::Quaternion::Dot(scaler.transform().localRotation(), engine::Quaternion::Identity())),
              1.0f, 1e-5f);
  EXPECT_TRUE(logs.Contains("camera is not set", engine::LogLevel::Warning));
}

TEST_F(CharacterScalerTest, LookingAtTheCameraTiltsOnceMoreOnTheNextFrame) {
  rt().world.BeginBatch();
  SceneObject& cameraObject = SceneObject::Create("MenuCamera");
  cameraObject.AddComponent<engine::Camera>();
  SceneObject& anchor = SceneObject::Create("Anchor", &cameraObject);
  CharacterScaler& scaler = anchor.AddComponent<CharacterScaler>();
  scaler.lookAtCamera = true;
  rt().world.EndBatch();
  Step();
  // Wipes the first frame's tilt, so the one found after the second step must have been applied
  // anew.
  anchor.transform().setLocalEulerAngles({0, 0, 0});
  Step();
  // The flag clears itself once it is used: setting it asks for one extra tilt, not a lasting one.
  EXPECT_FALSE(scaler.lookAtCamera);
  const engine::Quaternion expected = engine::Quaternion::Euler({-(800.0f / 56 + 5), 0, 0});
  EXPECT_NEAR(std::abs(engine::Quaternion::Dot(anchor.transform().localRotation(), expected)), 1.0f, 1e-4f);
}

}  // namespace
