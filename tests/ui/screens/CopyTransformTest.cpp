// Screens tests: the screen tag in the real game scene: it stands where the main camera shows
// the object it follows, in UI units from the screen's centre, after the frame's movement, and
// shows the flag and the name it was given.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/ui/Root.h"
#include "tests/ui/screens/RaceGameFixture.h"
#include "ui/screens/CopyTransform.h"

namespace testsupport {
namespace {

using CopyTransformTest = RaceGameTest;

TEST_F(CopyTransformTest, TheTagFollowsItsObjectOnTheScreenAndShowsItsFlagAndName) {
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  engine::ui::Root& root = *screens->root;
  engine::SceneObject& tag = engine::SceneObject::Create("Tag", &root.object());
  engine::SceneObject& flag = engine::SceneObject::Create("Flag", &tag);
  engine::SceneObject& name = engine::SceneObject::Create("Name", &tag);
  CopyTransform& copy = tag.AddComponent<CopyTransform>();
  copy.countrySpr.reset(&flag.AddComponent<engine::ui::Sprite>());
  copy.nameLbl.reset(&name.AddComponent<engine::ui::Label>());

  engine::SceneObject& followed = engine::SceneObject::Create("Followed");
  copy.SetValue(&followed, camera, "fr", "Rival");
  EXPECT_EQ(copy.countrySpr->spriteName(), "fr@2x");
  EXPECT_EQ(copy.nameLbl->text(), "Rival");
  EXPECT_EQ(copy.theCamera.get(), camera);

  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  const float unitsPerPixel = root.pixelSizeAdjustment();
  struct Case {
    engine::Vector2 pixel;  // where the camera shows the followed object
    engine::Vector2 ui;     // where the tag then stands
  };
  const Case cases[] = {
      {{width / 2, height / 2}, {0, 0}},
      {{width, height}, {width / 2 * unitsPerPixel, height / 2 * unitsPerPixel}},
      {{width / 4, height * 3 / 4}, {-width / 4 * unitsPerPixel, height / 4 * unitsPerPixel}},
  };
  for (const Case& c : cases) {
    followed.transform().setPosition(camera->ScreenToWorldPoint({c.pixel.x, c.pixel.y, 30}));
    Step();
    const engine::Vector3 at = tag.transform().localPosition();
    EXPECT_NEAR(at.x, c.ui.x, 0.05f) << c.pixel.x << "," << c.pixel.y;
    EXPECT_NEAR(at.y, c.ui.y, 0.05f) << c.pixel.x << "," << c.pixel.y;
    EXPECT_EQ(at.z, 0);
  }

  // Once the followed object is gone the tag stays where it last stood.
  const engine::Vector3 last = tag.transform().localPosition();
  engine::DestroyImmediate(followed);
  Step();
  EXPECT_EQ(tag.transform().localPosition(), last);
}

}  // namespace
}  // namespace testsupport
