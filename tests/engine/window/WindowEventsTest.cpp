// Window events: the shim's mouse, touch, key, focus and resize events as the runtime's input and
// the driver's window events.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Input.h"
#include "engine/window/ShimApi.h"
#include "engine/window/Window.h"

using namespace engine;
using namespace engine::window;

namespace {

// Feeds hand-built shim events to TranslateEvents and checks what reaches the InputState and the
// WindowEvents. The three builders fill the fields their kind of event uses and leave the rest
// zero. The fixture keeps the window size, input and events from one poll to the next, and Poll()
// runs a round in its fixed order: clear, translate, begin the frame. Events count y from the top
// and the input counts it from the bottom, so the height matters to each position, and a resize
// can change it in the middle of a batch.
RunnerShimEvent Pointer(RunnerShimEventType type, int id, float x, float y) { return {type, 0, id, x, y}; }
RunnerShimEvent KeyEv(RunnerShimEventType type, Key k) { return {type, static_cast<std::int32_t>(k), 0, 0, 0}; }
RunnerShimEvent Plain(RunnerShimEventType type) { return {type, 0, 0, 0, 0}; }

class WindowEventsTest : public ::testing::Test {
 protected:
  // The size is handed over to be changed as well as read: a resize event writes the new one back
  // to the fixture. An empty list passes a count of 0, with a pointer that may be null.
  void Feed(const std::vector<RunnerShimEvent>& list) {
    TranslateEvents(list.data(), static_cast<int>(list.size()), width, height, input, events);
  }
  // Fresh events as a poll starts, then the batch, then the frame that reads them.
  void Poll(const std::vector<RunnerShimEvent>& list) {
    // Without this, flags and keys from the poll before would still be set and mix with the new
    // ones.
    ClearEvents(events);
    Feed(list);
    input.BeginFrame();
  }

  int width = 400;
  int height = 800;
  InputState input;
  WindowEvents events;
};

TEST_F(WindowEventsTest, MouseButtonIsFingerOneWithYFromTheBottom) {
  Poll({Pointer(kShimPointerDown, 0, 10, 100)});
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  // Flipped by the window's height: 800 - 100 = 700.
  EXPECT_EQ(input.GetTouch(0).position, Vector2(10, 700));
  EXPECT_EQ(input.mousePosition(), Vector2(10, 700));

  Poll({Pointer(kShimPointerMove, 0, 30, 50)});
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  // Taken after the flip: y goes from 700 to 750, so a move up the screen is positive.
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(20, 50));

  Poll({Pointer(kShimPointerUp, 0, 30, 50)});
  // A lifted finger stays listed for one frame as Ended, and is gone in the next poll.
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(input.PointerReleasedThisFrame());

  Poll({});
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(WindowEventsTest, TouchFingersKeepTheirOwnIdsBesideTheMouse) {
  // Id 0 is the mouse and becomes finger 1; touch ids 1 and 2 become fingers 2 and 3, so the two
  // never clash. Touches are listed in the order they went down.
  Poll({Pointer(kShimPointerDown, 1, 100, 0), Pointer(kShimPointerDown, 2, 200, 800), Pointer(kShimPointerDown, 0, 5, 5)});
  ASSERT_EQ(input.touchCount(), 3);
  EXPECT_EQ(input.GetTouch(0).fingerId, 2);
  EXPECT_EQ(input.GetTouch(0).position, Vector2(100, 800));
  EXPECT_EQ(input.GetTouch(1).fingerId, 3);
  EXPECT_EQ(input.GetTouch(1).position, Vector2(200, 0));
  EXPECT_EQ(input.GetTouch(2).fingerId, 1);
  // The last pointer event decides where the mouse is.
  EXPECT_EQ(input.mousePosition(), Vector2(5, 795));

  // Only the lifted finger ends; the others hold still.
  Poll({Pointer(kShimPointerUp, 2, 200, 800)});
  ASSERT_EQ(input.touchCount(), 3);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(2).phase, TouchPhase::Stationary);
}

TEST_F(WindowEventsTest, TapWithinOnePollBeginsThenEndsWhereItLifted) {
  // Both events come in one poll, but a touch shows one phase per frame: this frame has Began, and
  // the end waits for the next, so a quick tap is not lost.
  Poll({Pointer(kShimPointerDown, 0, 10, 10), Pointer(kShimPointerUp, 0, 60, 10)});
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  Poll({});
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  // The end is where the finger lifted, x 60 and y 800 - 10 = 790, not where it went down.
  EXPECT_EQ(input.GetTouch(0).position, Vector2(60, 790));
}

TEST_F(WindowEventsTest, PlainMouseMotionMovesTheMouseOnly) {
  Poll({Pointer(kShimMouseMove, 0, 123, 456)});
  EXPECT_EQ(input.touchCount(), 0);
  // 800 - 456 = 344.
  EXPECT_EQ(input.mousePosition(), Vector2(123, 344));
}

TEST_F(WindowEventsTest, KeysComeInOrderAndUnknownNumbersAreDropped) {
  Poll({KeyEv(kShimKeyDown, Key::LeftArrow), KeyEv(kShimKeyUp, Key::LeftArrow), {kShimKeyDown, 0, 0, 0, 0},
        {kShimKeyDown, static_cast<std::int32_t>(Key::Count), 0, 0, 0}, KeyEv(kShimKeyDown, Key::Escape),
        KeyEv(kShimKeyDown, Key::F12)});
  // Six events, four keys: 0 and Key::Count lie just outside the valid numbers on either side and
  // are dropped.
  ASSERT_EQ(events.keys.size(), 4u);
  EXPECT_EQ(events.keys[0].key, Key::LeftArrow);
  EXPECT_TRUE(events.keys[0].down);
  EXPECT_EQ(events.keys[1].key, Key::LeftArrow);
  EXPECT_FALSE(events.keys[1].down);
  EXPECT_EQ(events.keys[2].key, Key::Escape);
  EXPECT_EQ(events.keys[3].key, Key::F12);
  // Keys are the driver's to map: the input's keys are left alone.
  EXPECT_FALSE(input.GetKeyDown(Key::Escape));
}

TEST_F(WindowEventsTest, FocusOrderWithinOnePoll) {
  struct Case {
    const char* name;
    std::vector<RunnerShimEvent> list;
    // lostFirst is true when both kinds came and the loss was the earlier. A loss alone leaves it
    // false, and in the last case the second loss does not change it.
    bool lost, gained, lostFirst;
  };
  const Case cases[] = {
      {"lost only", {Plain(kShimFocusLost)}, true, false, false},
      {"gained only", {Plain(kShimFocusGained)}, false, true, false},
      {"lost then back", {Plain(kShimFocusLost), Plain(kShimFocusGained)}, true, true, true},
      {"back then lost", {Plain(kShimFocusGained), Plain(kShimFocusLost)}, true, true, false},
      {"lost, back, lost", {Plain(kShimFocusLost), Plain(kShimFocusGained), Plain(kShimFocusLost)}, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Poll(c.list);
    EXPECT_EQ(events.focusLost, c.lost);
    EXPECT_EQ(events.focusGained, c.gained);
    EXPECT_EQ(events.focusLostFirst, c.lostFirst);
  }
}

TEST_F(WindowEventsTest, ClearingStartsEachPollFreshAndKeepsTheKeysRoom) {
  Poll({Plain(kShimQuit), Plain(kShimFocusLost), Plain(kShimFocusGained), KeyEv(kShimKeyDown, Key::Space),
        {kShimResized, 0, 0, 640, 480}});
  EXPECT_TRUE(events.quit);
  EXPECT_TRUE(events.resized);
  // Clearing must empty the list but keep its memory, so later polls need not allocate for their
  // keys again.
  const auto room = events.keys.capacity();
  Poll({});
  EXPECT_FALSE(events.quit);
  EXPECT_FALSE(events.focusLost);
  EXPECT_FALSE(events.focusGained);
  EXPECT_FALSE(events.focusLostFirst);
  EXPECT_FALSE(events.resized);
  EXPECT_TRUE(events.keys.empty());
  EXPECT_EQ(events.keys.capacity(), room);
}

TEST_F(WindowEventsTest, ResizeFlipsLaterEventsByTheNewHeight) {
  // The finger goes down under the old height, at 800 - 100 = 700. The move after the resize has
  // the same raw y but is flipped by 720, which gives the 620 checked below.
  Poll({Pointer(kShimPointerDown, 0, 0, 100), {kShimResized, 0, 0, 1280, 720}, Pointer(kShimPointerMove, 0, 0, 100)});
  EXPECT_TRUE(events.resized);
  EXPECT_EQ(width, 1280);
  EXPECT_EQ(height, 720);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).position, Vector2(0, 620));

  // A size of nothing (a minimised window) keeps the last real one.
  Poll({{kShimResized, 0, 0, 0, 0}});
  // The event is still reported, although the size it carried was not taken.
  EXPECT_TRUE(events.resized);
  EXPECT_EQ(width, 1280);
  EXPECT_EQ(height, 720);
}

}  // namespace
