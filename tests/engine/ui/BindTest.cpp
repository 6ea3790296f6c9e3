// UI toolkit tests: a screen binding its template's parts by path: found parts, and each missing
// part named once with the template and the path, however many bindings lean on it.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::SceneObject;

class BindTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
    root = &SceneObject::Create("Menu");
    SceneObject& start = SceneObject::Create("Start", root);
    start.AddComponent<engine::ui::Sprite>();
    SceneObject::Create("Label", &start).AddComponent<engine::ui::Label>();
  }
  int Errors() const { return logs.Count(engine::LogLevel::Error); }

  engine::LogCapture logs;
  SceneObject* root = nullptr;
};

TEST_F(BindTest, PartsAreFoundByTheirPathUnderTheRoot) {
  engine::ui::Binder parts(*root);
  engine::Handle<engine::ui::Label> label;
  EXPECT_TRUE(parts.Get(label, "Start/Label"));
  EXPECT_EQ(&label->object(), root->FindChild("Start/Label"));
  EXPECT_EQ(parts.Get<SceneObject>("Start"), root->FindChild("Start"));
  EXPECT_EQ(parts.Object(""), root);
  EXPECT_EQ(parts.missing(), 0);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(BindTest, AMissingObjectIsNamedOnceWithTheTemplateAndItsPartsAreNotNamedAgain) {
  engine::ui::Binder parts(*root);
  EXPECT_EQ(parts.Get<engine::ui::Sprite>("Race"), nullptr);
  EXPECT_EQ(parts.Get<engine::ui::Label>("Race/Label"), nullptr);
  EXPECT_EQ(parts.Get<SceneObject>("Race"), nullptr);
  // A name that only begins like the missing one is a part of its own.
  EXPECT_EQ(parts.Get<SceneObject>("Racetrack"), nullptr);
  EXPECT_EQ(parts.missing(), 2);
  ASSERT_EQ(Errors(), 2);
  EXPECT_TRUE(logs.Contains("Template 'Menu' has no part 'Race'", engine::LogLevel::Error));
  EXPECT_TRUE(logs.Contains("Template 'Menu' has no part 'Racetrack'", engine::LogLevel::Error));
}

TEST_F(BindTest, AnObjectWithoutTheComponentIsNamedWithTheComponentsType) {
  engine::ui::Binder parts(*root);
  EXPECT_EQ(parts.Get<engine::ui::Label>("Start"), nullptr);
  EXPECT_EQ(parts.Get<engine::ui::Label>("Start"), nullptr);
  EXPECT_NE(parts.Get<engine::ui::Sprite>("Start"), nullptr);
  EXPECT_EQ(Errors(), 1);
  EXPECT_TRUE(logs.Contains("Template 'Menu': the part 'Start' has no engine::ui::Label", engine::LogLevel::Error));
}

}  // namespace
