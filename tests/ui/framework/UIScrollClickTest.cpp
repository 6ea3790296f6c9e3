// UI framework tests: a tap on a list's area reaches its screen as "ScrollClicked" with the
// finger's screen position.
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Events.h"
#include "engine/ui/Widget.h"
#include "engine/ui/UiTestScene.h"
#include "ui/framework/UIScrollClick.h"

namespace {

using engine::SceneObject;
using engine::Vector2;

struct Receiver : engine::Component {
  std::vector<Vector2> taps;
  void OnCreated() override {
    OnMessage(UIScrollClick::kMessage, [this](const std::any& at) { taps.push_back(std::any_cast<Vector2>(at)); });
  }
};

class UIScrollClickTest : public uitest::UiSceneTest {};

TEST_F(UIScrollClickTest, ATapSendsItsScreenPositionToTheTargetAndADragDoesNot) {
  engine::LogCapture logs;
  logs.Silence();
  MakeWidget("List", 0, 0, 400, 200);
  UIScrollClick& click = rootObject->FindChild("List")->AddComponent<UIScrollClick>();
  SceneObject& screen = SceneObject::Create("Screen", rootObject);
  Receiver& receiver = screen.AddComponent<Receiver>();
  click.target = &screen;

  Tap(At(-150, 40));
  ASSERT_EQ(receiver.taps.size(), 1u);
  EXPECT_EQ(receiver.taps[0], At(-150, 40));

  // A drag is no tap.
  Press(At(0, 0));
  MoveTo(At(120, 0));
  Lift();
  EXPECT_EQ(receiver.taps.size(), 1u);

  // A target that does not answer, or none, is no error.
  click.target = rootObject;
  Tap(At(0, 0));
  click.target = nullptr;
  Tap(At(0, 0));
  EXPECT_EQ(receiver.taps.size(), 1u);
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0);
}

}  // namespace
