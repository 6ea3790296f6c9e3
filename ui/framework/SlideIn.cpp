// UI framework: the two-position slide's states, its reversal
// and its per-frame step on game time.
#include "ui/framework/SlideIn.h"

#include <utility>

#include "engine/SceneObject.h"
#include "engine/Time.h"

SlideIn& SlideIn::OnINUpdate(std::function<void(float)> callback) {
  AnimationINUpdate = std::move(callback);
  return *this;
}

SlideIn& SlideIn::OnINFinished(std::function<void()> callback) {
  AnimatingINFinished = std::move(callback);
  return *this;
}

SlideIn& SlideIn::OnOUTFinished(std::function<void()> callback) {
  AnimatingOUTFinished = std::move(callback);
  return *this;
}

SlideIn& SlideIn::OnOUTUpdate(std::function<void(float)> callback) {
  AnimationOUTUpdate = std::move(callback);
  return *this;
}

// A target that is gone only loses the movement; the slide's state, time and callbacks go on
// without it.
void SlideIn::Place(const engine::Vector3& position) {
  if (engine::SceneObject* moved = target.get()) moved->transform().setLocalPosition(position);
}

// Ends a running slide without calling its callbacks, which stay registered. _current may keep an
// old value, as a slide starting from rest sets it to 0.
void SlideIn::INImmediately() {
  state = AnimatingState::OnScreen;
  Place(onScreen);
}

void SlideIn::OUTImmediately() {
  state = AnimatingState::OffScreen;
  Place(offScreen);
}

SlideIn& SlideIn::AnimatingIN() {
  if (state == AnimatingState::OffScreen)
    _current = 0;
  else if (state == AnimatingState::AnimatingOut)
    _current = _duration - _current;
  else
    return *this;
  state = AnimatingState::AnimatingIn;
  return *this;
}

SlideIn& SlideIn::AnimatingOUT() {
  if (state == AnimatingState::OnScreen)
    _current = 0;
  else if (state == AnimatingState::AnimatingIn)
    _current = _duration - _current;
  else
    return *this;
  state = AnimatingState::AnimatingOut;
  return *this;
}

bool SlideIn::IsOffScreen() const {
  return state == AnimatingState::OffScreen || state == AnimatingState::AnimatingOut ||
         state == AnimatingState::_notset;
}

bool SlideIn::Advance(const engine::Vector3& from, const engine::Vector3& to,
                      const std::function<void(float)>& update) {
  // Time is added before placing, so the first frame of a slide already moves the element.
  _current += engine::Time::deltaTime();
  // A slide of no length is at its end at once.
  const float progress = _duration > 0 ? _current / _duration : 1.0f;
  Place(engine::Vector3::Lerp(from, to, progress));
  // The callback gets the progress unclamped, so the last call can exceed 1: 0.52 of 0.5 seconds
  // gives 1.04.
  if (update) update(progress);
  return _current >= _duration;
}

// The end is settled before the finished callback runs, so the callback may start the next
// slide (the other way) or register the next slide's callbacks.
void SlideIn::OnFrame() {
  if (state == AnimatingState::AnimatingOut) {
    if (!Advance(onScreen, offScreen, AnimationOUTUpdate)) return;
    std::function<void()> finished = std::move(AnimatingOUTFinished);
    // A moved-from std::function has an unspecified content, so it is emptied explicitly; clearing
    // it before the call also keeps whatever the callback registers for the next slide.
    AnimatingOUTFinished = nullptr;
    AnimationOUTUpdate = nullptr;
    state = AnimatingState::OffScreen;
    Place(offScreen);
    if (finished) finished();
  } else if (state == AnimatingState::AnimatingIn) {
    if (!Advance(offScreen, onScreen, AnimationINUpdate)) return;
    std::function<void()> finished = std::move(AnimatingINFinished);
    AnimatingINFinished = nullptr;
    AnimationINUpdate = nullptr;
    state = AnimatingState::OnScreen;
    // Sets the exact end position, independent of how far the last step ran past the duration.
    Place(onScreen);
    if (finished) finished();
  }
}
