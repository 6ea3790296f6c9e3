// UI framework: the base of every slide-in banner view: it springs in from above the top edge,
// stays three seconds, springs out and frees the banner slot, all on real time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class UISlideIn : public engine::Component {
 public:
  UISlideIn() = default;
  UISlideIn(const UISlideIn&) = default;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // Spring strength of both slides; seconds after the slide-in that the callback waits.
  static constexpr float kSpringStrength = 10;
  static constexpr float kDidShowSeconds = 0.5f;
  static constexpr float kReadyForNextSeconds = 1;
  static constexpr float kSlideOutSeconds = 3;

  // The view has gone: it deactivates and hands the slot back to the banner controller.
  virtual void ReadyForNewMessage();
  // Springs the view in; `onDidShowCallback` runs half a second later.
  virtual void SlideIn(std::function<void()> onDidShowCallback);
  virtual void SlideOut();
  // Shows the view as it is, without a callback.
  void SetupSlideIn();

  // True from a slide-in until the view has handed its slot back.
  bool isShowing() const { return _triggerSlideOut || _triggerReadyForNext; }

  std::function<void()> _onDidShowCallback;
  float _readyForNextTimer = kReadyForNextSeconds;
  float _slideOutTimer = kSlideOutSeconds;
  bool _triggerReadyForNext = false;
  bool _triggerSlideOut = false;
  engine::Vector3 posOff{0, 105, 0};
  engine::Vector3 posOn{0, -5, 0};

 protected:
  // A fresh view waits out of sight; the controller prepares every view so that this happens
  // before the first banner.
  void OnStarted() override;
  void OnFrame() override;
  // Activates the view for a set-up.
  void Activate();

 private:
  engine::Routine CallBackWhenShown();

  // The frame of the last slide-in: the timers count the frames after it, whichever order the
  // views take their frames in.
  std::int64_t shownFrame_ = -1;
};
