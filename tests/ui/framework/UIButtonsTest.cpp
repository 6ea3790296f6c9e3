// UI framework tests: the template buttons: which notice sends on which trigger, the screen-change
// button's messages into the hub's tree (its kinds, the name-only setter, the empty-name error,
// the pause mark), the message button, the hub's instance, and a click through the UI system.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/UiSystem.h"
#include "tests/ui/framework/ScreenStackFixture.h"
#include "ui/framework/UIBasicButton.h"
#include "ui/framework/UIButtonMessageCenter.h"
#include "ui/framework/UIButtonSender.h"

namespace stacktest {
namespace {

using Trigger = UIBasicButton::Trigger;
using Kind = UIButtonChangeScreen::ScreenChangeType;

// Checks run in two layers. The trigger table needs no runtime: Deliver plays one notice into a
// CountingButton and a SenderProbe, which record the sends that come out. The message tests stand
// on the screen stack fixture, where Button() makes a configured button outside the hub's tree and
// a click travels through the hub's object down into that tree. There a Listener writes down what
// arrives while the real stack acts on the same message, so a test can check the message, its
// effect, or both. The last test builds its own runtime, because it needs a scene that starts
// without a hub.
class CountingButton : public UIBasicButton {
 public:
  void Send() override { ++sends; }
  int sends = 0;
};

// Overrides both overloads, so the record shows which one was called as well as how often. A click
// or hover must arrive as "send", while a press notice must come through the bool overload as
// "pressed" or "released".
class SenderProbe : public UIButtonSender {
 public:
  void Send() override { sent.push_back("send"); }
  void Send(bool isPressed) override { sent.push_back(isPressed ? "pressed" : "released"); }
  std::vector<std::string> sent;
};

enum class Notice { Click, HoverIn, HoverOut, Press, Release };

// Asks nothing of the button but OnClick, OnHover and OnPress, so the same switch drives both
// recording classes. Press and release are one method with a flag, as are the two hover notices.
template <class Button>
void Deliver(Button& button, Notice notice) {
  switch (notice) {
    case Notice::Click: button.OnClick(); break;
    case Notice::HoverIn: button.OnHover(true); break;
    case Notice::HoverOut: button.OnHover(false); break;
    case Notice::Press: button.OnPress(true); break;
    case Notice::Release: button.OnPress(false); break;
  }
}

// Each trigger against each notice: the base sends on its own notice only; the sender turns the
// press and the release into one call with the flag, and never sends on OnRelease.
TEST(UIButtonTriggerTest, EachTriggerSendsOnItsNotice) {
  struct Case {
    Trigger trigger;
    Notice notice;
    // The two expectations differ in two rows. With OnPress and a Release, the base stays at 0
    // sends while the sender records "released"; with OnRelease and a Release, the base sends once
    // and the sender records nothing.
    bool basicSends;
    const char* senderSends;  // nullptr: nothing
  };
  const Case cases[] = {
      {Trigger::OnClick, Notice::Click, true, "send"},       {Trigger::OnClick, Notice::Press, false, nullptr},
      {Trigger::OnClick, Notice::HoverIn, false, nullptr},   {Trigger::OnMouseOver, Notice::HoverIn, true, "send"},
      {Trigger::OnMouseOver, Notice::HoverOut, false, nullptr}, {Trigger::OnMouseOut, Notice::HoverOut, true, "send"},
      {Trigger::OnMouseOut, Notice::HoverIn, false, nullptr}, {Trigger::OnPress, Notice::Press, true, "pressed"},
      {Trigger::OnPress, Notice::Release, false, "released"}, {Trigger::OnPress, Notice::Click, false, nullptr},
      {Trigger::OnRelease, Notice::Release, true, nullptr},  {Trigger::OnRelease, Notice::Press, false, nullptr},
      {Trigger::OnRelease, Notice::Click, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "trigger " << static_cast<int>(c.trigger) << ", notice "
                                      << static_cast<int>(c.notice));
    // Both buttons are made anew for each row, so the expected count is exactly 0 or 1 and nothing
    // carries over from the row before.
    CountingButton basic;
    basic.trigger = c.trigger;
    Deliver(basic, c.notice);
    EXPECT_EQ(basic.sends, c.basicSends ? 1 : 0);
    SenderProbe sender;
    // The sender has a Trigger enum of its own, and the cast goes by number. Both enums must keep
    // the same values for the same triggers, or the sender would be tested against the wrong row.
    sender.trigger = static_cast<UIButtonSender::Trigger>(c.trigger);
    Deliver(sender, c.notice);
    EXPECT_EQ(sender.sent, c.senderSends ? std::vector<std::string>{c.senderSends} : std::vector<std::string>{});
  }
}

// A receiver of every screen-change message, standing in the hub's tree beside the stack.
class Listener : public engine::Component {
 public:
  // Subscribes under the names MessageOf gives. The handler captures the message by value, since
  // the loop's string is gone by the time a button sends.
  void OnCreated() override {
    for (Kind kind : {Kind::PushScreen, Kind::SwitchScreen, Kind::ClosePopupSwitchScreen, Kind::BackToPrevious,
                      Kind::QueuePopup, Kind::ClosePopup, Kind::PushPopup, Kind::CloseAndPushPopup}) {
      const std::string message = UIButtonChangeScreen::MessageOf(kind);
      OnMessage(message, [this, message](const std::any& sender) {
        // The pointer form of any_cast gives null instead of throwing when the sender is not a
        // SceneObject pointer. A wrong or null sender then shows up as "from ?" in a failed
        // comparison.
        const auto* from = std::any_cast<engine::SceneObject*>(&sender);
        heard.push_back(message + " from " + (from && *from ? (*from)->name() : std::string("?")));
      });
    }
  }
  std::vector<std::string> heard;
};

// Puts one Listener directly under root, which the tests also expect to find as a button's target
// after a send. The logs are silenced but still searchable through Contains.
class ButtonMessageTest : public ScreenStackTest {
 protected:
  void SetUp() override {
    ScreenStackTest::SetUp();
    logs.Silence();
    listener = &engine::SceneObject::Create("Listener", root).AddComponent<Listener>();
  }
  // The kind and name are set before AnalyzeScreenChangeType, which brings functionName into line
  // with the kind. The object gets no parent, so it stands outside the tree that receives the
  // message, and its name is what the Listener writes after "from".
  UIButtonChangeScreen& Button(Kind kind, const std::string& screenName, const char* name = "Button") {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    UIButtonChangeScreen& button = object.AddComponent<UIButtonChangeScreen>();
    button.screenChangeType = kind;
    button.ScreenNameToOpen = screenName;
    button.AnalyzeScreenChangeType();
    return button;
  }

  engine::LogCapture logs;
  Listener* listener = nullptr;
};

TEST_F(ButtonMessageTest, EachKindSendsItsMessageWithTheButtonsObject) {
  const std::pair<Kind, const char*> kinds[] = {
      {Kind::PushScreen, "PushScreen"},     {Kind::SwitchScreen, "SwitchScreen"},
      {Kind::ClosePopupSwitchScreen, "ClosePopupSwitchScreen"}, {Kind::BackToPrevious, "BackToPrevious"},
      {Kind::QueuePopup, "QueuePopup"},     {Kind::ClosePopup, "ClosePopup"},
      {Kind::PushPopup, "PushPopup"},       {Kind::CloseAndPushPopup, "CloseAndPushPopup"},
  };
  for (const auto& [kind, message] : kinds) {
    SCOPED_TRACE(message);
    // The listener serves all the kinds, so its record is emptied before each one; otherwise the
    // exact comparison below would also see the earlier messages.
    listener->heard.clear();
    // The object is named after its message, so a QueuePopup button must be heard as "QueuePopup
    // from QueuePopup".
    UIButtonChangeScreen& button = Button(kind, "Nowhere", message);
    EXPECT_EQ(button.functionName, message);
    button.OnClick();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{std::string(message) + " from " + message}));
    // The hub's object is remembered as the target.
    EXPECT_EQ(button.target.get(), root);
  }
}

// One stack is carried through the whole sequence, so each expectation depends on the steps before
// it. Starting from A, the push gives A, B and the switch replaces the top, giving A, C.
TEST_F(ButtonMessageTest, TheStackAnswersTheMessagesAndBackToPreviousReachesNothing) {
  Run("push A");
  Button(Kind::PushScreen, "B").OnClick();
  EXPECT_EQ(screens->GetTopScreenName(), "B");
  Button(Kind::SwitchScreen, "C").OnClick();
  EXPECT_EQ(screens->screenStack(), (std::vector<std::string>{"A", "C"}));
  // The listener hears this kind like the others, but the stack has no answer to it: A, C must
  // stand unchanged.
  Button(Kind::BackToPrevious, "").OnClick();
  EXPECT_EQ(screens->screenStack(), (std::vector<std::string>{"A", "C"}));
  // P is queued first, then Q is pushed in front of it, giving Q, P. CloseAndPushPopup replaces
  // just the front one, which leaves R, P.
  Button(Kind::QueuePopup, "P").OnClick();
  Button(Kind::PushPopup, "Q").OnClick();
  EXPECT_EQ(screens->popupQueue(), (std::vector<std::string>{"Q", "P"}));
  Button(Kind::CloseAndPushPopup, "R").OnClick();
  EXPECT_EQ(screens->popupQueue(), (std::vector<std::string>{"R", "P"}));
  // Two popups are left and two messages empty the queue: ClosePopup takes R, then
  // ClosePopupSwitchScreen takes P and puts D in the place of C.
  Button(Kind::ClosePopup, "").OnClick();
  Button(Kind::ClosePopupSwitchScreen, "D").OnClick();
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
  EXPECT_EQ(screens->screenStack(), (std::vector<std::string>{"A", "D"}));
}

// The names the stack needs are checked; the message goes all the same, and the stack finds no
// template for the empty name.
TEST_F(ButtonMessageTest, AnEmptyNameIsAnErrorForTheKindsThatOpenSomething) {
  struct Case {
    Kind kind;
    bool error;
  };
  // PushPopup with an empty name passes without the error, unlike QueuePopup, so the check goes by
  // kind and not by whether a popup is involved.
  for (const Case& c : {Case{Kind::PushScreen, true}, Case{Kind::SwitchScreen, true}, Case{Kind::QueuePopup, true},
                        Case{Kind::ClosePopup, false}, Case{Kind::PushPopup, false}}) {
    SCOPED_TRACE(UIButtonChangeScreen::MessageOf(c.kind));
    // The error text is the same for each kind. Without clearing, the line logged for PushScreen
    // would still be found when ClosePopup is expected to log none.
    logs.Clear();
    listener->heard.clear();
    Button(c.kind, "", "Empty").OnClick();
    EXPECT_EQ(logs.Contains("Empty tried to send an empty Change Screen message", engine::LogLevel::Error), c.error);
    EXPECT_EQ(listener->heard.size(), 1u);
  }
}

TEST_F(ButtonMessageTest, AButtonThatOnlyCarriesANameOrIsSwitchedOffSendsNothing) {
  UIButtonChangeScreen& carrier = Button(Kind::PushScreen, "B");
  // Stores the name and leaves the button unable to send until useSend is set again, so the click
  // that follows must be silent.
  carrier.SetScreenNameWithoutSending("C");
  carrier.OnClick();
  EXPECT_EQ(carrier.ScreenNameToOpen, "C");
  UIButtonChangeScreen& disabled = Button(Kind::PushScreen, "B");
  disabled.setEnabled(false);
  // Send is called directly here and on the hidden button, which shows that the component's
  // enabled state and the object's active state are checked in Send itself and not just on the way
  // in from a click.
  disabled.Send();
  UIButtonChangeScreen& hidden = Button(Kind::PushScreen, "B");
  hidden.object().SetActive(false);
  hidden.Send();
  EXPECT_TRUE(listener->heard.empty());
  // Set up again, it sends once more.
  carrier.useSend = true;
  // Replaces kind and name together. The record must hold this single QueuePopup, so none of the
  // three silent buttons above has left a late message behind.
  carrier.ResetScreenChangeAndTypeScreenName(Kind::QueuePopup, "P");
  carrier.OnClick();
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"QueuePopup from Button"}));
}

// Every active object of the hub's tree hears the message; an inactive one does not.
TEST_F(ButtonMessageTest, EveryActiveReceiverInTheHubsTreeActs) {
  // Sits one level below the first listener, so the message has to travel down the tree and not
  // stop at root's own children.
  Listener& second = engine::SceneObject::Create("Deeper", &listener->object()).AddComponent<Listener>();
  Listener& asleep = engine::SceneObject::Create("Asleep", root).AddComponent<Listener>();
  // Switched off after the Listener was added and had subscribed, so its silence comes from being
  // inactive and not from a missing subscription.
  asleep.object().SetActive(false);
  Button(Kind::ClosePopup, "").OnClick();
  EXPECT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(second.heard.size(), 1u);
  EXPECT_TRUE(asleep.heard.empty());
}

TEST_F(ButtonMessageTest, AButtonsOwnTargetTakesTheMessageInsteadOfTheHub) {
  // Has no parent and is therefore outside the hub's tree. With the target set by hand, neither
  // the listener under root nor the stack may get the message, which is why the popup queue must
  // stay empty.
  Listener& elsewhere = engine::SceneObject::Create("Elsewhere").AddComponent<Listener>();
  UIButtonChangeScreen& button = Button(Kind::PushPopup, "P");
  button.target.reset(&elsewhere.object());
  button.OnClick();
  EXPECT_EQ(elsewhere.heard.size(), 1u);
  EXPECT_TRUE(listener->heard.empty());
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
}

// A click as the player's finger gives it reaches the stack through the UI system.
TEST_F(ButtonMessageTest, AClickThroughTheUiSystemPushesTheNamedScreen) {
  Run("push A");
  UIButtonChangeScreen& button = Button(Kind::PushScreen, "B");
  // Asserted, not just expected: if the system does not take the click, the check of the top
  // screen says nothing about the button.
  ASSERT_TRUE(engine::ui::Ui::System().Click(button.object()));
  EXPECT_EQ(screens->GetTopScreenName(), "B");
}

// Three clicks cover the guards in turn: no name, a name on a disabled button, and both in order.
// The first two share one check for silence, and the third must arrive exactly once.
TEST_F(ButtonMessageTest, TheMessageButtonSendsItsNameIntoTheHubsTree) {
  engine::SceneObject& object = engine::SceneObject::Create("Message");
  UIButtonMessageCenter& button = object.AddComponent<UIButtonMessageCenter>();
  button.OnClick();  // no name: nothing
  button.functionName = "QueuePopup";
  button.setEnabled(false);
  button.OnClick();
  EXPECT_TRUE(listener->heard.empty());
  button.setEnabled(true);
  button.OnClick();
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"QueuePopup from Message"}));
  EXPECT_EQ(button.target.get(), root);
}

// The inner block ends the runtime before the folder it was given as data directory is deleted.
// Both button types are tried on one object, and each reports the absent hub in its own words.
TEST(MessageCenterTest, WithoutAHubTheButtonsNameTheMissingHubAndSendNothing) {
  engine::RuntimeOptions options;
  options.dataDir = testsupport::MakeTempDir("hub");
  {
    engine::Runtime runtime(options);
    engine::LogCapture logs;
    logs.Silence();
    EXPECT_FALSE(MessageCenter::IsInstanced());
    engine::SceneObject& object = engine::SceneObject::Create("Lonely");
    UIButtonMessageCenter& message = object.AddComponent<UIButtonMessageCenter>();
    message.functionName = "ClosePopup";
    message.OnClick();
    EXPECT_TRUE(logs.Contains("MessageCenter called but not instanced.", engine::LogLevel::Error));
    UIButtonChangeScreen& change = object.AddComponent<UIButtonChangeScreen>();
    change.ScreenNameToOpen = "P";
    change.OnClick();
    EXPECT_TRUE(logs.Contains("MessageCenter not found in the scene.", engine::LogLevel::Error));
    // A failed lookup must leave the target empty; no half-made link may be kept from the click.
    EXPECT_FALSE(change.target);
    // A hub made later is found and becomes the instance.
    engine::SceneObject::Create("Hub").AddComponent<MessageCenter>();
    EXPECT_TRUE(MessageCenter::IsInstanced());
    EXPECT_NE(MessageCenter::Instance(), nullptr);
  }
  std::filesystem::remove_all(options.dataDir);
}

}  // namespace
}  // namespace stacktest
