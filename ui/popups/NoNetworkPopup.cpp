// Screens and popups: the no-network popup's fades and its self-close.
#include "ui/popups/NoNetworkPopup.h"

#include <algorithm>

#include "engine/Time.h"
#include "ui/framework/UIScreenController.h"

namespace {

constexpr const char* kShowing = "Showing";
constexpr const char* kHiding = "Hiding";

float Blend(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void NoNetworkPopup::Init() {
  UIBaseScreen::Init();
  if (!tween) tween.reset(object().GetComponentInChildren<engine::ui::TweenAlpha>(true));
  if (engine::ui::TweenAlpha* fade = tween.get())
    if (auto* body = fade->object().GetComponent<engine::ui::Widget>()) body->setAlpha(fade->from);
}

float NoNetworkPopup::FadeTime() const {
  const engine::ui::TweenAlpha* fade = tween.get();
  return fade ? std::max(0.0f, fade->duration) : 0.0f;
}

void NoNetworkPopup::SetBackgroundAlpha(float alpha) {
  if (engine::ui::Sprite* dim = background.get()) dim->setAlpha(alpha);
}

bool NoNetworkPopup::FadeBackground(float start, float from, float to) {
  const float fadeTime = FadeTime();
  const float passed = engine::Time::realtimeSinceStartup() - start;
  if (passed < fadeTime) {
    SetBackgroundAlpha(Blend(from, to, passed / fadeTime));
    return true;
  }
  SetBackgroundAlpha(to);
  return false;
}

void NoNetworkPopup::Show() {
  // A show during the fade-out takes over: the old fade must not deactivate the new notice.
  StopRoutine(kHiding);
  StopRoutine(kShowing);
  fadingOut_ = false;
  UIBaseScreen::Show();
  StartRoutine(Showing(), kShowing);
}

void NoNetworkPopup::Hide() {
  StopRoutine(kShowing);
  StopRoutine(kHiding);
  if (!object().activeInHierarchy()) {
    UIBaseScreen::Hide();
    return;
  }
  // The screen stack counts the popup as gone from now on, so a new push shows it afresh.
  MarkHidden();
  fadingOut_ = true;
  StartRoutine(Hiding(), kHiding);
}

engine::Routine NoNetworkPopup::Showing() {
  if (engine::ui::TweenAlpha* fade = tween.get()) {
    fade->ResetToBeginning();
    fade->PlayForward();
  }
  const float start = engine::Time::realtimeSinceStartup();
  while (FadeBackground(start, kBackgroundHidden, kBackgroundShown)) co_yield nullptr;
  while (engine::Time::realtimeSinceStartup() - start < duration) co_yield nullptr;
  // By its own name: whatever else heads the queue by now stays open.
  if (UIScreenController* screens = UIScreenController::Instance()) screens->ClosePopup(object().name());
}

engine::Routine NoNetworkPopup::Hiding() {
  const float start = engine::Time::realtimeSinceStartup();
  while (FadeBackground(start, kBackgroundShown, kBackgroundHidden)) co_yield nullptr;
  if (engine::ui::TweenAlpha* fade = tween.get()) fade->setEnabled(false);
  fadingOut_ = false;
  UIBaseScreen::Hide();
}
