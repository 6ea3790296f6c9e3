// Input: touch phases derived from finger events, keys and the primary pointer.
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

// Posts raw finger, key and mouse events to the runtime's InputState and checks what the static
// Input queries answer afterwards. Events wait until a Step turns them into one frame's phases and
// flags, so each expectation describes the Step just before it.
class InputTest : public testsupport::RuntimeTest {};

TEST_F(InputTest, FingerGoesThroughBeganMovedStationaryEnded) {
  InputState& in = rt().input;
  in.FingerDown(0, {100, 100});
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  in.FingerMove(0, {100, 180});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The finger went from y 100 to y 180 between two steps, hence 80.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 80));
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  in.FingerUp(0);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::PointerReleasedThisFrame());
  // An ended touch is still listed for the frame that reports Ended, and is gone one step later.
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::PointerReleasedThisFrame());
}

TEST_F(InputTest, TapWithinOneFrameStillBeginsAndEnds) {
  rt().input.FingerDown(0, {5, 5});
  rt().input.FingerUp(0);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // Both events came before the first step, so the end is held back a frame; otherwise code
  // waiting for Began would miss the tap.
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, KeysAreDownForOneFrameAndHeldUntilReleased) {
  rt().input.PressKey(Key::Escape);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
  EXPECT_TRUE(Input::GetKey(Key::Escape));
  Step();
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  EXPECT_TRUE(Input::GetKey(Key::Escape));
  rt().input.ReleaseKey(Key::Escape);
  Step();
  EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
  EXPECT_FALSE(Input::GetKey(Key::Escape));
}

TEST_F(InputTest, LeftButtonReleaseIsAPointerRelease) {
  rt().input.MouseButton(0, true);
  Step();
  EXPECT_FALSE(Input::PointerReleasedThisFrame());
  rt().input.MouseButton(0, false);
  Step();
  EXPECT_TRUE(Input::PointerReleasedThisFrame());
}

}  // namespace
