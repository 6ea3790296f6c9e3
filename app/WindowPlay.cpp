// The runner executable: the window's frame loop.
#include "app/WindowPlay.h"

#include <chrono>
#include <thread>

#include "app/Driver.h"
#include "engine/Audio.h"
#include "engine/RenderSystem.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

// Plays a session one frame at a time. Play polls the window and passes the events to Handle,
// which sends plain keys straight to the input, queues swipes and taps on the keyboard's finger
// and tells the session of focus changes. Feed then plays the queued gestures into the input
// before the session steps, and the sound and the picture follow the step. The runtime, session
// and window are held by reference, so they must outlive this object.
KeyGesture GestureFor(engine::Key key) {
  using engine::Key;
  switch (key) {
    case Key::UpArrow:
    case Key::W: return KeyGesture::SwipeUp;
    case Key::DownArrow:
    case Key::S: return KeyGesture::SwipeDown;
    case Key::LeftArrow:
    case Key::A: return KeyGesture::SwipeLeft;
    case Key::RightArrow:
    case Key::D: return KeyGesture::SwipeRight;
    case Key::Space: return KeyGesture::DoubleTap;
    default: return KeyGesture::Key;
  }
}

WindowPlay::WindowPlay(engine::Runtime& runtime, DriverSession& session, engine::window::Window& window)
    : runtime_(runtime), session_(session), window_(window) {
  keys_.Reserve(8);
  events_.keys.reserve(32);
  painter_.setGlyphs(window_.glyphs());
  engine::Screen::SetResolution(window_.width(), window_.height(), engine::Screen::fullScreen());
  // Captures (the developers' screenshot keys) show what the window shows.
  runtime_.Get<engine::RenderSystem>().capturePainter = [this](engine::draw::Canvas& canvas, float scale) {
    painter_.Paint(canvas, scale);
  };
  sound_ = engine::window::SoundOutput::Open();
}

// The capture hook set in the constructor holds this object's address, so it is cleared here while
// the runtime is still alive; a later capture would otherwise paint through a destroyed painter.
WindowPlay::~WindowPlay() { runtime_.Get<engine::RenderSystem>().capturePainter = nullptr; }

void WindowPlay::Handle(const engine::window::WindowEvents& events, std::int64_t frame) {
  // A loss and a return in one poll (a quick switch away and back) still pause and resume.
  if (events.focusLostFirst) {
    session_.SwitchAway(true);
    session_.SwitchAway(false);
  } else if (events.focusGained && events.focusLost) {
    // Both flags without focusLostFirst mean the return came before the loss, so this order leaves
    // the session away.
    session_.SwitchAway(false);
    session_.SwitchAway(true);
  } else if (events.focusLost) {
    session_.SwitchAway(true);
  } else if (events.focusGained) {
    session_.SwitchAway(false);
  }
  if (events.resized) engine::Screen::SetResolution(window_.width(), window_.height(), engine::Screen::fullScreen());
  for (const engine::window::KeyEvent& key : events.keys) {
    const KeyGesture gesture = GestureFor(key.key);
    if (gesture == KeyGesture::Key) {
      if (key.down)
        runtime_.input.PressKey(key.key);
      else
        runtime_.input.ReleaseKey(key.key);
      continue;
    }
    // A plain key needs its press and its release, but a gesture is queued whole on the press;
    // acting on the release too would swipe twice.
    if (!key.down) continue;
    switch (gesture) {
      case KeyGesture::SwipeUp: keys_.QueueSwipe(frame, {0, 1}); break;
      case KeyGesture::SwipeDown: keys_.QueueSwipe(frame, {0, -1}); break;
      case KeyGesture::SwipeLeft: keys_.QueueSwipe(frame, {-1, 0}); break;
      case KeyGesture::SwipeRight: keys_.QueueSwipe(frame, {1, 0}); break;
      case KeyGesture::DoubleTap:
        keys_.QueueTap(frame);
        keys_.QueueTap(frame);
        break;
      case KeyGesture::Key: break;
    }
  }
  if (events.quit) closed_ = true;
}

void WindowPlay::Paint() {
  if (canvas_.width() != window_.width() || canvas_.height() != window_.height())
    canvas_.Resize(window_.width(), window_.height());
  painter_.Paint(canvas_);
  window_.Present(canvas_);
}

void WindowPlay::Play(std::int64_t maxFrames, double maxSeconds) {
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  double frameTime = kFrameCap;
  // maxFrames is compared with the session's own count, not with the frames of this call, and
  // maxSeconds with game time. The tiny margin absorbs rounding: sixty steps of 1/60 may add up to
  // just under 1, and a bound of 1 second would then play a 61st frame.
  while (!closed_ && (maxFrames < 0 || session_.frames() < maxFrames) &&
         (maxSeconds < 0 || runtime_.time.unscaledTime + 1e-9 < maxSeconds)) {
    window_.Poll(runtime_.input, events_);
    Handle(events_, session_.frames());
    // Leaving here means a closed window gets no further step or paint.
    if (closed_) break;
    keys_.Feed(session_.frames(), runtime_.input);
    // The step advances by the time measured over the previous frame; the first one, with nothing
    // measured yet, uses 1/60.
    session_.SetFrameTime(fixedFrameTime_ > 0 ? fixedFrameTime_ : frameTime);
    if (!session_.Step()) break;
    if (sound_) sound_->Follow(engine::Audio());
    Paint();
    // Hold the frame to the cap, then measure what it really took.
    const Clock::time_point due = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameCap_));
    if (Clock::now() < due) std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    // Measured from the previous frame's mark, so it takes in polling, stepping, painting and the
    // sleep. With the limits below, 25 ms passes unchanged and a 250 ms stall becomes 100 ms.
    frameTime = std::chrono::duration<double>(now - last).count();
    if (frameTime > kLongestFrame) frameTime = kLongestFrame;
    if (frameTime < kFrameCap) frameTime = kFrameCap;
    last = now;
  }
}
