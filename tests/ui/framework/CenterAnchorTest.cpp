// UI framework tests: the one-off placement at half the height of the UI root the screen stack
// holds.
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Root.h"
#include "engine/ui/UiTestScene.h"
#include "ui/framework/CenterAnchor.h"
#include "ui/framework/UIScreenController.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class CenterAnchorTest : public uitest::UiSceneTest {};

TEST_F(CenterAnchorTest, UsingYPutsTheObjectAtHalfTheUiHeightOnceKeepingXAndZ) {
  root->setManualHeight(1001);
  rootObject->AddComponent<UIScreenController>().root = root;
  for (bool useY : {true, false}) {
    SCOPED_TRACE(useY);
    rt().world.BeginBatch();
    SceneObject& o = SceneObject::Create("Middle", rootObject);
    o.transform().setLocalPosition({7, 3, -2});
    CenterAnchor& anchor = o.AddComponent<CenterAnchor>();
    anchor.useY = useY;
    rt().world.EndBatch();
    Step();
    EXPECT_TRUE(anchor.hasInited);
    EXPECT_EQ(o.transform().localPosition(), (Vector3{7, useY ? 500.5f : 3, -2}));
    // Later changes of the UI do not move it again.
    root->setManualHeight(800);
    Step();
    EXPECT_EQ(o.transform().localPosition(), (Vector3{7, useY ? 500.5f : 3, -2}));
    root->setManualHeight(1001);
  }
}

}  // namespace
