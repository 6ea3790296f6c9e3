// Platform layer: turns the driver's finger, key and button events into per-frame input state.
#include "engine/Input.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace engine {

namespace {
// Room for a hand's fingers at once, and a lifted one still reporting its end: made with the first
// finger down, so the frames of a swipe allocate nothing.
constexpr std::size_t kFingerRoom = 8;
}  // namespace

void InputState::FingerDown(int id, Vector2 p) {
  for (auto& f : fingers_)
    if (f.id == id && !f.lifted) { f.position = p; return; }
  if (fingers_.capacity() < kFingerRoom) {
    fingers_.reserve(kFingerRoom);
    touches_.reserve(kFingerRoom);
  }
  fingers_.push_back({id, p, p});
}

void InputState::FingerMove(int id, Vector2 p) {
  for (auto& f : fingers_)
    if (f.id == id && !f.lifted) { f.position = p; return; }
}

void InputState::FingerUp(int id) {
  for (auto& f : fingers_)
    if (f.id == id && !f.lifted) { f.lifted = true; return; }
}

void InputState::ClaimTouch(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= touches_.size()) return;
  Touch& t = touches_[static_cast<std::size_t>(index)];
  t.overUI = true;
  for (auto& f : fingers_)
    if (f.id == t.fingerId) f.overUI = true;
}

void InputState::PressKey(Key k) { pendingDown_[Index(k)] = true; }
void InputState::ReleaseKey(Key k) { pendingUp_[Index(k)] = true; }

void InputState::MouseButton(int b, bool down) {
  if (b < 0 || b >= 3) return;
  (down ? mousePendingDown_ : mousePendingUp_)[static_cast<std::size_t>(b)] = true;
}

void InputState::BeginFrame() {
  for (std::size_t i = 0; i < held_.size(); ++i) {
    down_[i] = pendingDown_[i] && !held_[i];
    up_[i] = pendingUp_[i] && (held_[i] || pendingDown_[i]);
    if (pendingDown_[i]) held_[i] = true;
    if (pendingUp_[i]) held_[i] = false;
    pendingDown_[i] = pendingUp_[i] = false;
  }
  for (std::size_t i = 0; i < mouseHeld_.size(); ++i) {
    mouseDown_[i] = mousePendingDown_[i] && !mouseHeld_[i];
    mouseUp_[i] = mousePendingUp_[i] && (mouseHeld_[i] || mousePendingDown_[i]);
    if (mousePendingDown_[i]) mouseHeld_[i] = true;
    if (mousePendingUp_[i]) mouseHeld_[i] = false;
    mousePendingDown_[i] = mousePendingUp_[i] = false;
  }
  // A finger reports Began once, then Moved or Stationary, then Ended once, then goes.
  // A tap lifted before its first frame still begins in one frame and ends in the next.
  touches_.clear();
  std::erase_if(fingers_, [](const Finger& f) { return f.endReported; });
  for (auto& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    t.deltaPosition = f.position - f.lastPosition;
    t.overUI = f.overUI;
    if (!f.began) {
      t.phase = TouchPhase::Began;
      t.deltaPosition = {};
      f.began = true;
    } else if (f.lifted) {
      t.phase = TouchPhase::Ended;
      f.endReported = true;
    } else {
      t.phase = t.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    f.lastPosition = f.position;
    touches_.push_back(t);
  }
}

void InputState::Clear() { *this = InputState(); }

bool InputState::PointerReleasedThisFrame() const {
  if (mouseUp_[0]) return true;
  return !touches_.empty() && (touches_[0].phase == TouchPhase::Ended || touches_[0].phase == TouchPhase::Canceled);
}

Vector2 InputState::PointerPosition() const { return touches_.empty() ? mousePosition_ : touches_[0].position; }

namespace {
InputState& I() { return Runtime::Current().input; }
}  // namespace

int Input::touchCount() { return I().touchCount(); }
const Touch& Input::GetTouch(int i) { return I().GetTouch(i); }
bool Input::GetKey(Key k) { return I().GetKey(k); }
bool Input::GetKeyDown(Key k) { return I().GetKeyDown(k); }
bool Input::GetKeyUp(Key k) { return I().GetKeyUp(k); }
bool Input::GetMouseButton(int b) { return I().GetMouseButton(b); }
bool Input::GetMouseButtonDown(int b) { return I().GetMouseButtonDown(b); }
bool Input::GetMouseButtonUp(int b) { return I().GetMouseButtonUp(b); }
Vector2 Input::mousePosition() { return I().mousePosition(); }
bool Input::PointerReleasedThisFrame() { return I().PointerReleasedThisFrame(); }
Vector2 Input::PointerPosition() { return I().PointerPosition(); }

}  // namespace engine
