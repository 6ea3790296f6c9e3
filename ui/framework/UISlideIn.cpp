// UI framework: a banner view's life: spring in, three seconds in view, spring out, one second
// to clear the top edge, then the slot goes back to the banner controller.
#include "ui/framework/UISlideIn.h"

#include <utility>

#include "core/util/RealTimeTracker.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Spring.h"
#include "ui/framework/UISliderInController.h"

void UISlideIn::OnStarted() {
  // The spring is made now, switched off, so that the first slide of a run allocates nothing.
  if (!GetComponent<engine::ui::SpringPosition>()) object().AddComponent<engine::ui::SpringPosition>().setEnabled(false);
  // A banner set up before the view's first frame keeps its slide.
  if (isShowing()) return;
  transform().setLocalPosition(posOff);
  object().SetActive(false);
}

void UISlideIn::Activate() { object().SetActive(true); }

void UISlideIn::SetupSlideIn() {
  Activate();
  SlideIn(nullptr);
}

void UISlideIn::SlideIn(std::function<void()> onDidShowCallback) {
  _onDidShowCallback = std::move(onDidShowCallback);
  engine::ui::SpringPosition::Begin(object(), posOn, kSpringStrength).ignoreTimeScale = true;
  _readyForNextTimer = kReadyForNextSeconds;
  _slideOutTimer = kSlideOutSeconds;
  // A view shown again while it slides out starts its three seconds afresh.
  _triggerReadyForNext = false;
  StopRoutine("DidShow");
  StartRoutine(CallBackWhenShown(), "DidShow");
  _triggerSlideOut = true;
  shownFrame_ = engine::Time::frameCount();
}

engine::Routine UISlideIn::CallBackWhenShown() {
  float shown = 0;
  while (shown < kDidShowSeconds) {
    co_yield nullptr;
    shown += RealTimeTracker::deltaTime();
  }
  if (_onDidShowCallback) _onDidShowCallback();
}

void UISlideIn::SlideOut() {
  engine::ui::SpringPosition::Begin(object(), posOff, kSpringStrength).ignoreTimeScale = true;
  _triggerReadyForNext = true;
}

void UISlideIn::OnFrame() {
  if (!isShowing() || engine::Time::frameCount() == shownFrame_) return;
  const float dt = RealTimeTracker::deltaTime();
  if (_triggerSlideOut) {
    _slideOutTimer -= dt;
    if (_slideOutTimer <= 0) {
      _triggerSlideOut = false;
      SlideOut();
    }
  }
  if (_triggerReadyForNext) {
    _readyForNextTimer -= dt;
    if (_readyForNextTimer <= 0) {
      _triggerReadyForNext = false;
      ReadyForNewMessage();
    }
  }
}

void UISlideIn::ReadyForNewMessage() {
  object().SetActive(false);
  if (UISliderInController* controller = UISliderInController::Instance()) controller->ReadyForNextSlide();
}
