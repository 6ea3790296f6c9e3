// UI framework tests: the screen stack and popup queue: what each operation does to the screens
// and in what order, the events it raises, re-pushing the showing popup, an empty stack, missing
// templates, the panel depth lift, the celebration at the front and the delayed popups.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "tests/ui/framework/ScreenStackFixture.h"

namespace stacktest {
namespace {

using Names = std::vector<std::string>;

// One row of the step tables: the steps in given prepare the state, and the journal lists only
// what the single step after them causes.
struct StepCase {
  const char* what;
  Names given;
  std::string step;
  Journal journal;  // what the step does, in order
  Names stack;      // bottom first
  Names queue;      // head first
};

class ScreenStackSteps : public ScreenStackTest {
 protected:
  // Relies on Given leaving the journal empty, since the expected entries start with the tested
  // step. The whole journal is compared, so an extra or reordered call fails as well as a missing
  // one.
  void Play(const StepCase& c) {
    SCOPED_TRACE(c.what);
    Given(c.given);
    Run(c.step);
    EXPECT_EQ(journal, c.journal);
    EXPECT_EQ(screens->screenStack(), c.stack);
    EXPECT_EQ(screens->popupQueue(), c.queue);
  }
};

TEST_F(ScreenStackSteps, StackOperations) {
  // A switch first removes the top, then activates the named screen over what is left. From A, B a
  // switch to C hides B, then hides A, which is covered a second time, and ends with A, C. In the
  // row with four given steps, "switch A" leaves only A, "push C" gives A, C, and B returns from
  // the cache, so no B.Init appears.
  const StepCase cases[] = {
      {"the first screen is made, set up and shown", {}, "push A",
       {"A.Init", "A.Show", "changed A"}, {"A"}, {}},
      {"a new screen covers the top one", {"push A"}, "push B",
       {"B.Init", "A.Hide", "B.Show", "changed B"}, {"A", "B"}, {}},
      {"the top screen activated again is shown again, not hidden first", {"push A"}, "push A",
       {"A.Show", "changed A"}, {"A"}, {}},
      {"a deeper screen drops the ones above it, from just above it to the top",
       {"push A", "push B", "push C", "push D"}, "push B",
       {"C.Hide", "D.Hide", "B.Show", "changed B"}, {"A", "B"}, {}},
      {"a screen made before comes back without a new set-up", {"push A", "push B", "switch A", "push C"}, "push B",
       {"C.Hide", "B.Show", "changed B"}, {"A", "C", "B"}, {}},
      {"a switch replaces the top screen", {"push A", "push B"}, "switch C",
       {"B.Hide", "C.Init", "A.Hide", "C.Show", "changed C"}, {"A", "C"}, {}},
      {"a switch to the screen below shows it again", {"push A", "push B"}, "switch A",
       {"B.Hide", "A.Show", "changed A"}, {"A"}, {}},
      // Nothing reaches it in the game; it shows the new top without the screen-change event.
      {"back pops the top and shows the one below", {"push A", "push B"}, "back",
       {"B.Hide", "A.Show"}, {"A"}, {}},
      {"back with one screen changes nothing", {"push A"}, "back", {}, {"A"}, {}},
      {"a screen without a template changes nothing", {"push A"}, "push Nowhere", {}, {"A"}, {}},
      {"a switch to a screen without a template keeps the top", {"push A", "push B"}, "switch Nowhere",
       {}, {"A", "B"}, {}},
  };
  // The rows that name a screen without a template log errors, which are kept out of the test
  // output.
  engine::LogCapture logs;
  logs.Silence();
  for (const StepCase& c : cases) {
    // GoogleTest sets the fixture up once per test, not per row, so it is rebuilt by hand.
    // Otherwise screens cached by one row would lose their Init entry in the next.
    TearDown();
    SetUp();
    Play(c);
  }
}

TEST_F(ScreenStackSteps, QueueOperations) {
  // A popup that has waited in the queue gets Init and Show when its turn comes. One that was
  // covered by a pushed popup is still visible, so it only gets GainFocus. S receives LooseFocus
  // at each change of head, even when it has not regained focus in between. The combined steps
  // finish the close, including "last closed", before the next popup or screen begins.
  const StepCase cases[] = {
      {"a popup queued over a screen takes its focus", {"push S"}, "queue P",
       {"shown", "P.Init", "S.LooseFocus", "P.Show", "changed P"}, {"S"}, {"P"}},
      {"a popup queued while one shows waits", {"push S", "queue P"}, "queue Q", {}, {"S"}, {"P", "Q"}},
      {"closing the head shows the next one", {"push S", "queue P", "queue Q"}, "close",
       {"P.Hide", "closed P", "shown", "Q.Init", "S.LooseFocus", "Q.Show", "changed Q"}, {"S"}, {"Q"}},
      {"closing the last popup gives the screen its focus back, then says so", {"push S", "queue P"}, "close",
       {"P.Hide", "closed P", "S.GainFocus", "changed S", "last closed"}, {"S"}, {}},
      {"closing with nothing queued does nothing", {"push S"}, "close", {}, {"S"}, {}},
      {"a pushed popup shows over the head, which loses its focus", {"push S", "queue P"}, "pushpopup Q",
       {"shown", "P.LooseFocus", "Q.Init", "Q.Show", "changed Q"}, {"S"}, {"Q", "P"}},
      {"closing a pushed popup makes the one beneath current without showing it again",
       {"push S", "queue P", "pushpopup Q"}, "close",
       {"Q.Hide", "closed Q", "shown", "P.GainFocus", "S.LooseFocus", "changed P"}, {"S"}, {"P"}},
      {"the showing popup pushed again starts over and stays one entry", {"push S", "queue P"}, "pushpopup P",
       {"shown", "P.GainFocus", "P.GainFocus", "P.Reset", "changed P"}, {"S"}, {"P"}},
      {"close and push: the head goes, then the named popup comes", {"push S", "queue P"}, "closeandpush Q",
       {"P.Hide", "closed P", "S.GainFocus", "changed S", "last closed", "shown", "Q.Init", "S.LooseFocus", "Q.Show",
        "changed Q"},
       {"S"}, {"Q"}},
      {"close and switch: the head goes, then the top screen is replaced", {"push S", "queue P"}, "closeswitch T",
       {"P.Hide", "closed P", "S.GainFocus", "changed S", "last closed", "S.Hide", "T.Init", "T.Show", "changed T"},
       {"T"}, {}},
      {"a popup without a template is not queued", {"push S", "queue P"}, "queue Nowhere", {}, {"S"}, {"P"}},
      {"a popup without a template is not pushed", {"push S", "queue P"}, "pushpopup Nowhere", {}, {"S"}, {"P"}},
  };
  engine::LogCapture logs;
  logs.Silence();
  for (const StepCase& c : cases) {
    TearDown();
    SetUp();
    // Has to follow SetUp, which starts each row afresh, and come before Play, whose first given
    // step pushes S.
    RegisterProbe("Prefabs/screens/S");
    Play(c);
  }
}

// Services may queue popups before the first screen stands: there is no screen to take the
// focus from or give it back to, and no top screen to name.
TEST_F(ScreenStackSteps, WithAnEmptyStackThePopupsGoOnWithoutFocusCalls) {
  Run("queue P");
  EXPECT_EQ(journal, (Journal{"shown", "P.Init", "P.Show", "changed P"}));
  journal.clear();
  Run("queue Q");
  // The journal is not cleared after Q is queued, so the comparison also shows that queuing behind
  // P records nothing.
  Run("close");
  EXPECT_EQ(journal, (Journal{"P.Hide", "closed P", "shown", "Q.Init", "Q.Show", "changed Q"}));
  journal.clear();
  Run("close");
  // With a screen below there would be "S.GainFocus" and "changed S" between these entries.
  // Without one, only the closing events remain.
  EXPECT_EQ(journal, (Journal{"Q.Hide", "closed Q", "last closed"}));
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
  EXPECT_EQ(screens->GetTopScreenName(), "");
}

TEST_F(ScreenStackSteps, AMissingTemplateIsNamedInTheLog) {
  engine::LogCapture logs;
  logs.Silence();
  Given({"push A", "queue P"});
  Run("push Nowhere");
  Run("queue Elsewhere");
  // The folder in the message differs by kind: screens are looked up under Prefabs/screens and
  // popups under Prefabs/popups.
  EXPECT_TRUE(logs.Contains("\"Nowhere\" has no template \"Prefabs/screens/Nowhere\"", engine::LogLevel::Error));
  EXPECT_TRUE(logs.Contains("\"Elsewhere\" has no template \"Prefabs/popups/Elsewhere\"", engine::LogLevel::Error));
  // A failed lookup must not leave an entry in the cache.
  EXPECT_EQ(screens->GetScreenFromCache("Nowhere"), nullptr);
}

// A template whose root has no screen: a screen of that kind is refused; a popup becomes current,
// unseen, until it is closed, and leaves nothing behind.
TEST_F(ScreenStackSteps, ATemplateWithoutAScreenIsNamedAndLeavesNothingBehind) {
  engine::LogCapture logs;
  logs.Silence();
  // The empty builders create an object without adding a screen to it. The same name is registered
  // in both folders because screens and popups treat the case differently.
  rt().resources.RegisterTemplate("Prefabs/screens/Hollow", [](engine::SceneObject&) {});
  rt().resources.RegisterTemplate("Prefabs/popups/Hollow", [](engine::SceneObject&) {});
  Given({"push S"});
  Run("push Hollow");
  EXPECT_EQ(screens->screenStack(), (Names{"S"}));
  EXPECT_TRUE(logs.Contains("\"Prefabs/screens/Hollow\" of the screen \"Hollow\" has no screen", engine::LogLevel::Error));
  Run("queue Hollow");
  Run("queue P");
  EXPECT_EQ(screens->GetCurrentPopupName(), "Hollow");
  // The refused screen adds nothing to the journal. The popup raises its events and takes the
  // focus from S but has no Init or Show of its own, and P waits behind it.
  EXPECT_EQ(journal, (Journal{"shown", "S.LooseFocus", "changed Hollow"}));
  Run("close");
  EXPECT_EQ(screens->GetCurrentPopupName(), "P");
  // The one child left is P's object; the object made for Hollow has gone with its close.
  EXPECT_EQ(screens->popupAnchor->childCount(), 1u);
}

TEST_F(ScreenStackSteps, APopupRemembersWhatItWasPushedOverWhileItShows) {
  Given({"push S", "queue P", "pushpopup Q"});
  // Q was pushed while P was the head, so it records P. P itself came through the queue and
  // records no parent.
  EXPECT_EQ(Probe("Q")->parentScreen, "P");
  EXPECT_EQ(Probe("P")->parentScreen, "");
  // Still visible beneath, without focus.
  EXPECT_TRUE(Probe("P")->isActive());
  Run("close");
  EXPECT_EQ(Probe("Q")->parentScreen, "");
  Run("pushpopup P");
  // P is the head when it is pushed again, so the popup it is pushed over is P itself.
  EXPECT_EQ(Probe("P")->parentScreen, "P");
}

TEST_F(ScreenStackSteps, TheQueueHoldsANameMoreThanOnceAndClosesTheFirst) {
  Given({"push S", "queue P", "queue Q", "queue P"});
  EXPECT_EQ(screens->popupQueue(), (Names{"P", "Q", "P"}));
  EXPECT_TRUE(screens->IsPopupAlreadyQueued("Q"));
  EXPECT_FALSE(screens->IsPopupAlreadyQueued("R"));
  // Each close removes only the first entry: P, Q, P becomes Q, P and then P. The popup P is
  // therefore hidden once and shown again as the last head.
  Run("close");
  Run("close");
  EXPECT_EQ(screens->popupQueue(), (Names{"P"}));
  EXPECT_TRUE(Probe("P")->isActive());
  // Each call inserts directly behind the head, so the later one ends up in front: P, then P, R,
  // then P, Q, R.
  screens->QueuePopupRightAfterCurrentActivePopup("R");
  screens->QueuePopupRightAfterCurrentActivePopup("Q");
  EXPECT_EQ(screens->popupQueue(), (Names{"P", "Q", "R"}));
}

// The pushed popup's lowest panel lands one above the highest panel of the popup beneath and the
// top screen; it keeps its spacing and is never lowered.
TEST_F(ScreenStackSteps, APushedPopupIsLiftedAboveWhatItCovers) {
  struct Case {
    const char* what;
    std::vector<int> screen, beneath, pushed;
    std::vector<int> lifted;
  };
  // The lift is the highest covered depth plus one, minus the lowest pushed depth, and it is added
  // to every pushed panel. For 12 and 3 that is 10, giving 13 and 14; for a screen at 30 it is 28,
  // giving 31 and 32. A lowest depth of 20 over 12 would give a negative lift, so nothing moves.
  const Case cases[] = {
      {"over a popup up to 12 and a screen up to 5", {1, 5}, {10, 12}, {3, 4}, {13, 14}},
      {"already above", {1, 5}, {10, 12}, {20, 21}, {20, 21}},
      {"the screen higher than the popup beneath", {30}, {10, 12}, {3, 4}, {31, 32}},
      {"nothing beneath has panels", {}, {}, {3, 4}, {3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    RegisterProbe("Prefabs/screens/S", c.screen);
    RegisterProbe("Prefabs/popups/Beneath", c.beneath);
    RegisterProbe("Prefabs/popups/Pushed", c.pushed);
    Given({"push S", "queue Beneath", "pushpopup Pushed"});
    std::vector<engine::ui::Panel*> panels;
    screens->GetScreenFromCache("Pushed")->object().GetComponentsInChildren(panels, true);
    std::vector<int> depths;
    for (const engine::ui::Panel* panel : panels) depths.push_back(panel->depth());
    EXPECT_EQ(depths, c.lifted);
  }
}

TEST_F(ScreenStackSteps, ThePopupPushedOverItselfIsLiftedAboveItself) {
  // The popup beneath is the same one, with a highest depth of 4, so the screen's 5 decides. The
  // lift is 5 + 1 - 3 = 3, which takes 3 and 4 to 6 and 7.
  RegisterProbe("Prefabs/screens/S", {5});
  RegisterProbe("Prefabs/popups/Again", {3, 4});
  Given({"push S", "queue Again", "pushpopup Again"});
  std::vector<engine::ui::Panel*> panels;
  screens->GetScreenFromCache("Again")->object().GetComponentsInChildren(panels, true);
  // Fatal because the next lines index the vector.
  ASSERT_EQ(panels.size(), 2u);
  EXPECT_EQ(panels[0]->depth(), 6);
  EXPECT_EQ(panels[1]->depth(), 7);
}

TEST_F(ScreenStackSteps, TheCelebrationIsKeptAtTheFront) {
  struct Case {
    const char* what;
    Names given;
    Names queue;
  };
  // The rows differ in what is at the head when the celebration is asked for. In the last one it
  // is there already, and a second entry must not be added.
  const Case cases[] = {
      {"nothing showing: queued", {"push S"}, {"CelebrationPopup"}},
      {"another popup showing: pushed over it", {"push S", "queue P", "queue Q"}, {"CelebrationPopup", "P", "Q"}},
      {"already at the front: nothing", {"push S", "queue CelebrationPopup", "queue P"}, {"CelebrationPopup", "P"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    RegisterProbe("Prefabs/screens/S");
    Given(c.given);
    Run("chest");
    EXPECT_EQ(screens->popupQueue(), c.queue);
    EXPECT_TRUE(Probe("CelebrationPopup")->isActive());
  }
}

TEST_F(ScreenStackSteps, DelayedPopupsComeBackInOrder) {
  RegisterProbe("Prefabs/screens/S");
  Given({"push S", "queue P", "queue Q", "queue R"});
  // Set only after the popups are queued. The next close then removes P as usual but moves Q and R
  // to the delayed list instead of showing Q.
  screens->doSaveAndDelayRemainingPopups = true;
  Run("close");
  // The flag works for one close and is reset by it, so later closes go on through the queue
  // normally.
  EXPECT_FALSE(screens->doSaveAndDelayRemainingPopups);
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
  EXPECT_EQ(screens->delayedPopups(), (Names{"Q", "R"}));
  screens->RequeueDelayedPopups();
  EXPECT_EQ(screens->popupQueue(), (Names{"Q", "R"}));
  EXPECT_TRUE(screens->delayedPopups().empty());
  // Requeuing into an empty queue activates the first name, so Q is not merely listed but showing.
  EXPECT_TRUE(Probe("Q")->isActive());
}

TEST_F(ScreenStackSteps, TheLastCloseCanBeKeptQuietOnce) {
  RegisterProbe("Prefabs/screens/S");
  Given({"push S", "queue P"});
  screens->ignoreLastPopupClosed = true;
  Run("close");
  // Only the "last closed" event is left out; hiding the popup and returning the focus to S go on
  // as usual.
  EXPECT_EQ(journal, (Journal{"P.Hide", "closed P", "S.GainFocus", "changed S"}));
  EXPECT_FALSE(screens->ignoreLastPopupClosed);
  // S is still on the stack, so only the popup is needed for a second close, which has to raise
  // the event again.
  Given({"queue P"});
  Run("close");
  EXPECT_EQ(journal.back(), "last closed");
}

// A screen is made once and keeps its state between shows; switched away, it is hidden, not gone.
TEST_F(ScreenStackSteps, ScreensAreMadeOnceAndKept) {
  // Run is used for every step so that the journal keeps the whole sequence. The stack goes A; A,
  // B; A, C; A; A, B, so B is shown twice but set up once, and C is dropped when A is pushed
  // again.
  for (const char* step : {"push A", "push B", "switch C", "push A", "push B"}) Run(step);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "B.Init"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "B.Show"), 2);
  EXPECT_FALSE(Probe("C")->object().activeSelf());
  EXPECT_EQ(screens->screenStack(), (Names{"A", "B"}));
  EXPECT_EQ(Probe("A")->object().parent(), screens->screenAnchor.get());
}

}  // namespace
}  // namespace stacktest
