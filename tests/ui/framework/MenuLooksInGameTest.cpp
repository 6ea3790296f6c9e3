// UI framework tests in the real game: the main menu's badge holder lit by the badges the launch
// computed and put out by the daily payout, its button under a finger, and the templates' form.
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "content/UiTemplates.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "profile/FreeRewardManager.h"
#include "profile/GameDataInfo.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/Notification.h"
#include "ui/framework/NotificationsObserver.h"
#include "ui/framework/UIButtonOverlayOff.h"
#include "ui/framework/UIScreenController.h"

namespace {

using engine::Color32;
using engine::SceneObject;

// Gives colours as whole channel numbers from 0 to 255, so a failed comparison reads clearly.
// to_string prints a byte as a number, where streaming it would print a character.
std::string Text(const engine::Color& colour) {
  const Color32 c(colour);
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
         std::to_string(c.a) + ")";
}

// The game from its start scene to the main menu.
class MenuLooksInGameTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
    RegisterContent(rt().resources);
    // Entering through the start scene makes the launch itself compute the badges, which the first
    // test relies on. Content has to be registered before this call for the scene to be found by
    // name.
    ASSERT_NE(rt().resources.LoadScene(kStartSceneName), nullptr);
    ASSERT_TRUE(StepUntil(
        [] {
          return UIScreenController::isInstanced() && UIScreenController::Instance()->GetTopScreenName() == "FrontUI";
        },
        600));
    // The controller has FrontUI in its cache by now, since the wait above ended with it on top.
    // The pointer belongs to the scene, and the fixture only borrows it.
    daily = UIScreenController::Instance()->GetScreenFromCache("FrontUI")->object().FindChild("Daily");
    ASSERT_NE(daily, nullptr);
  }

  engine::LogCapture logs;
  SceneObject* daily = nullptr;
};

TEST_F(MenuLooksInGameTest, TheMenusDailyBadgeIsLitUntilTheDailyRewardIsPaidOut) {
  NotificationsObserver& badges = NotificationsObserver::instance();
  // The launch computed the badges: a new player's first reward waits.
  ASSERT_FALSE(GameDataInfo::Instance().dailyLandingPayedOut());
  EXPECT_TRUE(badges.GetByNotificationType(NotificationsObserver::NotificationType::DialyLandingReward));

  Notification* badge = daily->GetComponent<Notification>();
  ASSERT_NE(badge, nullptr);
  ASSERT_EQ(badge->dots.size(), 1u);
  engine::ui::Sprite* dot = badge->dots[0].get();
  ASSERT_NE(dot, nullptr);
  // The main menu registered itself as a badge holder when it was made.
  EXPECT_TRUE(dot->enabled());

  // This opens the claim, and Collect on the next line does the paying.
  GameDataInfo::Instance().ReceiveDailyLandingPayout(nullptr);
  ASSERT_TRUE(FreeRewardManager::Instance().Collect());
  // Checked with no step in between, so the dot has to go out within the Collect call itself.
  EXPECT_FALSE(dot->enabled());
  // A few more frames show that no later repaint lights the dot again.
  Step(5);
  EXPECT_FALSE(dot->enabled());
}

TEST_F(MenuLooksInGameTest, TheBadgeButtonDarkensUnderTheFingerAndComesBackWhenItLifts) {
  const UIButtonOverlayOff* button = daily->GetComponent<UIButtonOverlayOff>();
  ASSERT_NE(button, nullptr);
  engine::ui::Widget* fill = daily->FindChild("Fill")->GetComponent<engine::ui::Widget>();
  engine::ui::Widget* overlay = daily->FindChild("Overlay")->GetComponent<engine::ui::Widget>();
  EXPECT_EQ(Text(fill->color()), "(54, 137, 190, 255)");
  EXPECT_EQ(Text(overlay->color()), "(183, 227, 245, 112)");

  engine::Vector2 at;
  ASSERT_TRUE(engine::ui::Ui::System().ScreenCenterOf(*daily, at));
  // The press only tests the button if the ray at its centre meets the button's own object and not
  // a widget in front of it.
  ASSERT_EQ(engine::ui::Ui::System().Raycast(at).object, daily);
  rt().input.FingerDown(0, at);
  // Ten frames let the change of colour run to its end before the colours are read.
  Step(10);
  // Each colour channel drops by 30, from 54, 137, 190 to 24, 107, 160, and the alpha stays at
  // 255.
  EXPECT_EQ(Text(fill->color()), "(24, 107, 160, 255)");
  // The overlay keeps its colour and only its alpha goes, from 112 to 0.
  EXPECT_EQ(Text(overlay->color()), "(183, 227, 245, 0)");
  rt().input.FingerUp(0);
  Step(10);
  EXPECT_EQ(Text(fill->color()), "(54, 137, 190, 255)");
  EXPECT_EQ(Text(overlay->color()), "(183, 227, 245, 112)");
  // The whole press and release leaves the main menu as the top screen.
  EXPECT_EQ(UIScreenController::Instance()->GetTopScreenName(), "FrontUI");
}

// The badge and button settings as a template writes them.
class MenuLooksTemplateTest : public testsupport::RuntimeTest {
 protected:
  SceneObject& Build(const char* text) {
    // The root and its children are made inside one batch, which is closed before the tree is
    // handed to the test.
    rt().world.BeginBatch();
    SceneObject& root = SceneObject::Create("Holder");
    // The template is a temporary that dies at the end of this statement, while the objects it
    // built live on in the world.
    UiTemplate(text, "Holder.json").Build(root);
    rt().world.EndBatch();
    return root;
  }
  int Errors(const std::string& text) const {
    int n = 0;
    // Each comparison is a bool added to the count as 0 or 1. Counting lets a test require that a
    // mistake is reported exactly once.
    for (const engine::LogEntry& e : logs.Entries())
      n += e.level == engine::LogLevel::Error && e.message.find(text) != std::string::npos;
    return n;
  }
  engine::LogCapture logs;
};

TEST_F(MenuLooksTemplateTest, DotsAreBoundByPathAndAMissingOneKeepsItsPlace) {
  logs.Silence();
  SceneObject& root = Build(R"({
    "name": "Holder",
    "components": [{"type": "Notification", "dots": ["A", "Gone", "Row/C"], "ids": [1, 2, 4]}],
    "children": [
      {"name": "A", "kind": "sprite", "enabled": false},
      {"name": "Row", "children": [{"name": "C", "kind": "sprite", "enabled": false}]}
    ]
  })");
  EXPECT_EQ(Errors("'dots[1]': no object at \"Gone\""), 1);
  Notification* badge = root.GetComponent<Notification>();
  ASSERT_NE(badge, nullptr);
  // The missing dot stays as an empty entry because dots and masks pair by index. If it were
  // dropped, Row/C would move up to mask 2 and the top run flag, whose bit is 4, would no longer
  // light it.
  ASSERT_EQ(badge->dots.size(), 3u);
  NotificationsObserver observer;
  observer.SetNotificationData(NotificationsObserver::NotificationType::TopRunUp, true);
  // Registration paints the dots and has to pass over the empty middle entry. A has mask 1 and
  // stays out, while Row/C has mask 4 and is lit.
  observer.RegisterNotificationAction(root);
  EXPECT_FALSE(root.FindChild("A")->GetComponent<engine::ui::Sprite>()->enabled());
  EXPECT_TRUE(root.FindChild("Row/C")->GetComponent<engine::ui::Sprite>()->enabled());
}

TEST_F(MenuLooksTemplateTest, SettingsOfTheWrongKindAreNamedAndLeftOut) {
  logs.Silence();
  SceneObject& root = Build(R"({
    "name": "Holder",
    "components": [
      {"type": "Notification", "dots": ["A", 3], "ids": [1, 16]},
      {"type": "UIButtonOverlayOff", "fillWithPrimeColor": "Fill", "buttonType": "Secondary", "DURATION": 0.5}
    ],
    "children": [{"name": "Fill", "kind": "sprite"}]
  })");
  // One entry that is not a string spoils the list as a whole, so no dots are bound at all, as the
  // empty check below shows.
  EXPECT_EQ(Errors("'dots' should be a list of paths"), 1);
  // A mask combines the four kinds' bits, and 1 + 2 + 4 + 8 = 15 is the largest, so 16 is refused.
  EXPECT_EQ(Errors("'ids' should be a list of masks from 0 to 15"), 1);
  EXPECT_EQ(Errors("'buttonType' should be one of \"Custom\", \"Primary\", \"Tertiary\", \"Footer_shop\""), 1);
  EXPECT_TRUE(root.GetComponent<Notification>()->dots.empty());
  const UIButtonOverlayOff* button = root.GetComponent<UIButtonOverlayOff>();
  // A refused button type leaves the field at Custom, and the good settings beside it still take
  // effect.
  EXPECT_EQ(button->buttonType, UIButtonOverlayOff::ButtonType::Custom);
  EXPECT_FLOAT_EQ(button->DURATION, 0.5f);
  // The template's key is "fillWithPrimeColor", but the field it binds is fillSprite.
  EXPECT_EQ(button->fillSprite.get(), root.FindChild("Fill")->GetComponent<engine::ui::Widget>());
}

}  // namespace
