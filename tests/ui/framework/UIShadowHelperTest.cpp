// UI framework tests: widget shadows: depth, offset, name, colours and copies; following only when
// asked, showing with the helper, and a shadow that is the widget itself.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/UIShadowHelper.h"

namespace {

namespace ui = engine::ui;

// Every test starts with a panel named "Reward" and a silenced log that still counts its entries.
// The two label pointers stay null until TextPair() fills them, so a test that builds its own
// widgets must not read them.
class UIShadowHelperTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
    panel = &engine::SceneObject::Create("Reward");
  }
  // A label and its shadow, siblings under the panel, with the helper on the label.
  UITextShadowHelper& TextPair(bool dynamic) {
    engine::SceneObject& front = engine::SceneObject::Create("lineReward", panel);
    front.transform().setLocalPosition({120, -50, 0});
    label = &front.AddComponent<ui::Label>();
    label->setText("x4");
    label->setDepth(6);
    shadowLabel = &engine::SceneObject::Create("Copy", panel).AddComponent<ui::Label>();
    // The helper gets all its settings before the single frame stepped below, so the arrangement
    // the tests read is made from the full set. Any later change needs another Step() or a call to
    // UpdateNow().
    UITextShadowHelper& helper = front.AddComponent<UITextShadowHelper>();
    helper.shadow.reset(shadowLabel);
    helper.updateDynamically = dynamic;
    helper.shadowOffset = {2, -3, 0};
    helper.shadowColor = {0.1f, 0.2f, 0.3f, 1};
    Step();
    return helper;
  }

  engine::LogCapture logs;
  engine::SceneObject* panel = nullptr;
  ui::Label* label = nullptr;
  ui::Label* shadowLabel = nullptr;
};

TEST_F(UIShadowHelperTest, AShadowIsArrangedOnceBelowBesideAndNamedAfterItsLabel) {
  TextPair(false);
  // One below the label: 6 - 1 = 5.
  EXPECT_EQ(shadowLabel->depth(), 5);
  EXPECT_EQ(shadowLabel->object().name(), "lineRewardShadow");
  // The offset is added to the label's own position: 120 + 2 = 122 and -50 - 3 = -53.
  EXPECT_EQ(shadowLabel->transform().localPosition(), engine::Vector3(122, -53, 0));
  EXPECT_EQ(shadowLabel->text(), "x4");
  EXPECT_EQ(shadowLabel->color(), engine::Color(0.1f, 0.2f, 0.3f, 1));
  // For text, the shadow colour also goes to the front label's effect colour, while the label's
  // main colour stays white.
  EXPECT_EQ(label->effectColor(), engine::Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(label->color(), engine::Color::White());

  // Without following, later changes stay on the label.
  label->setText("x5");
  label->transform().setLocalPosition({0, 0, 0});
  Step();
  EXPECT_EQ(shadowLabel->text(), "x4");
  EXPECT_EQ(shadowLabel->transform().localPosition(), engine::Vector3(122, -53, 0));
}

TEST_F(UIShadowHelperTest, AFollowingShadowTakesTheChangeInTheSameFrame) {
  TextPair(true);
  label->setText("x5");
  label->setDepth(9);
  label->transform().setLocalPosition({10, 10, 0});
  // A single frame must be enough for text, depth and place together: the depth becomes 9 - 1 = 8
  // and the position 10 + 2 = 12, 10 - 3 = 7.
  Step();
  EXPECT_EQ(shadowLabel->text(), "x5");
  EXPECT_EQ(shadowLabel->depth(), 8);
  EXPECT_EQ(shadowLabel->transform().localPosition(), engine::Vector3(12, 7, 0));
}

TEST_F(UIShadowHelperTest, AShadowOutOfStepIsPutBackOneBelowAndRenamed) {
  UITextShadowHelper& helper = TextPair(false);
  shadowLabel->setDepth(3);
  shadowLabel->object().setName("Renamed");
  // No frame is stepped here and following is off, so the repair has to come from this call
  // itself.
  helper.UpdateNow();
  EXPECT_EQ(shadowLabel->depth(), 5);
  EXPECT_EQ(shadowLabel->object().name(), "lineRewardShadow");
}

TEST_F(UIShadowHelperTest, TheShadowShowsAndHidesWithItsHelper) {
  UITextShadowHelper& helper = TextPair(false);
  helper.setEnabled(false);
  // Read without a Step(), so the switch must reach the shadow's object within setEnabled().
  EXPECT_FALSE(shadowLabel->object().activeSelf());
  helper.setEnabled(true);
  EXPECT_TRUE(shadowLabel->object().activeSelf());
}

TEST_F(UIShadowHelperTest, AShadowThatIsTheWidgetItselfIsNamedAndForgotten) {
  engine::SceneObject& front = engine::SceneObject::Create("Title", panel);
  ui::Label& self = front.AddComponent<ui::Label>();
  UITextShadowHelper& helper = front.AddComponent<UITextShadowHelper>();
  helper.shadow.reset(&self);
  helper.updateDynamically = true;
  // Three frames with following on must log one error, not three: the helper drops the reference
  // when it finds the mistake, so later frames have nothing to complain about.
  Step(3);
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(logs.Contains("front and shadow label are the same!", engine::LogLevel::Error));
  EXPECT_FALSE(helper.shadow);
}

TEST_F(UIShadowHelperTest, ASpriteShadowTakesThePictureAndTheColours) {
  engine::SceneObject& front = engine::SceneObject::Create("Chest", panel);
  ui::Sprite& sprite = front.AddComponent<ui::Sprite>();
  sprite.setSpriteName("SuperChest");
  sprite.setColor({0.5f, 0.5f, 0.5f, 1});
  ui::Sprite& copy = engine::SceneObject::Create("Back", panel).AddComponent<ui::Sprite>();
  UISpriteShadowHelper& helper = front.AddComponent<UISpriteShadowHelper>();
  helper.shadow.reset(&copy);
  helper.updateDynamically = true;
  // The front colour replaces the sprite's own grey. No shadow colour is set in this test, so the
  // magenta expected on the copy is what the helper applies by itself.
  helper.frontColor = {1, 1, 0, 1};
  Step();
  EXPECT_EQ(copy.spriteName(), "SuperChest");
  EXPECT_EQ(copy.color(), engine::Color(1, 0, 1, 1));
  EXPECT_EQ(sprite.color(), engine::Color(1, 1, 0, 1));
  EXPECT_EQ(copy.object().name(), "ChestShadow");
  sprite.setSpriteName("Chest2");
  Step();
  EXPECT_EQ(copy.spriteName(), "Chest2");
}

}  // namespace
