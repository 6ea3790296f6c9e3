// The runner executable: a session played in a desktop window: the frame painted and shown, the
// keyboard, mouse and touch screen as a player's fingers, the sound, and a frame time measured
// from the clock (at most 60 frames a second) instead of fixed.
#pragma once

#include <cstdint>
#include <memory>

#include "app/Script.h"
#include "engine/Input.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/FramePainter.h"
#include "engine/window/Sound.h"
#include "engine/window/Window.h"

class DriverSession;
namespace engine {
class Runtime;
}

// What a key does in the window: arrows and WASD swipe, space double-taps (the hover board), and
// every other key is passed on as the key itself (Escape is the back key).
enum class KeyGesture : std::uint8_t { Key, SwipeUp, SwipeDown, SwipeLeft, SwipeRight, DoubleTap };
KeyGesture GestureFor(engine::Key key);

class WindowPlay {
 public:
  static constexpr double kFrameCap = 1.0 / 60.0;
  // A frame that took longer (a stall, the window dragged) counts as this long, so the run does
  // not leap.
  static constexpr double kLongestFrame = 0.1;
  // The keyboard's gestures move a finger of their own, apart from the mouse's and the screen's.
  static constexpr int kKeyboardFinger = 64;

  WindowPlay(engine::Runtime& runtime, DriverSession& session, engine::window::Window& window);
  ~WindowPlay();

  // Frames until the session ends, the window closes, or a bound is reached (maxFrames below 0
  // and maxSeconds below 0: none).
  void Play(std::int64_t maxFrames, double maxSeconds);
  bool closed() const { return closed_; }
  // Every frame this long in game time, whatever the clock says (still shown at most 60 a second).
  void FixFrameTime(double seconds) { fixedFrameTime_ = seconds; }
  // The shortest a shown frame may be (kFrameCap); 0 shows frames as fast as they come.
  void SetFrameCap(double seconds) { frameCap_ = seconds; }

  // One frame's input from the window (public for tests): keys to gestures and keys, focus.
  void Handle(const engine::window::WindowEvents& events, std::int64_t frame);

 private:
  void Paint();

  engine::Runtime& runtime_;
  DriverSession& session_;
  engine::window::Window& window_;
  engine::window::WindowEvents events_;
  FingerGestures keys_{kKeyboardFinger};
  engine::draw::FramePainter painter_;
  engine::draw::Canvas canvas_;
  std::unique_ptr<engine::window::SoundOutput> sound_;
  bool closed_ = false;
  double fixedFrameTime_ = 0;
  double frameCap_ = kFrameCap;
};
