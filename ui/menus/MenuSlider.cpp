// Screens and popups: the fold-away group's blend between its two resting states and its toggle.
#include "ui/menus/MenuSlider.h"

#include <cmath>

#include "core/util/myTween.h"
#include "engine/ui/Button.h"
#include "presentation/SoundManager.h"
#include "profile/GameDataInfo.h"

namespace {

bool AnimatesHeight(ScrollDirection d) { return d == ScrollDirection::Up || d == ScrollDirection::Down; }
bool AnimatesWidth(ScrollDirection d) { return d == ScrollDirection::Left || d == ScrollDirection::Right; }

}  // namespace

void MenuSlider::OnCreated() {
  SetMask(false);
  for (MenuTween& moving : tweens) {
    if (engine::SceneObject* button = moving.tween.get()) moving.showLocalPos = button->transform().localPosition();
    moving.hideLocalPos = {0, 0, 0};
  }
  if (const engine::ui::Sprite* bg = menuBg.get()) {
    if (AnimatesHeight(direction)) menuBgInitialValue = bg->height();
    if (AnimatesWidth(direction)) menuBgInitialValue = bg->width();
  }
  if (engine::SceneObject* arrow = menuArrow ? &menuArrow->object() : nullptr) {
    engine::ui::Button* toggle = arrow->GetComponent<engine::ui::Button>();
    if (!toggle && arrow->parent()) toggle = arrow->parent()->GetComponent<engine::ui::Button>();
    if (toggle) toggle->onClick.Add(this, &MenuSlider::Show);
  }
}

// A toggle cut short when the menu was left ends here in the state the profile already holds, so
// the group never comes back half-way with its mask still taking the touches.
void MenuSlider::OnEnabled() {
  if (GameDataInfo::Instance().menuSliderShow())
    TweenOut(1);
  else
    TweenIn(1);
}

void MenuSlider::Place(float showToHide) {
  for (const MenuTween& moving : tweens)
    if (engine::SceneObject* button = moving.tween.get())
      button->transform().setLocalPosition(
          engine::Vector3::LerpUnclamped(moving.showLocalPos, moving.hideLocalPos, showToHide));
  if (engine::ui::Sprite* bg = menuBg.get()) {
    const int length = static_cast<int>(std::trunc(engine::math::LerpUnclamped(
        static_cast<float>(menuBgInitialValue), menuBgHideValue, showToHide)));
    if (AnimatesHeight(direction)) bg->setHeight(length);
    if (AnimatesWidth(direction)) bg->setWidth(length);
  }
  if (engine::ui::Sprite* arrow = menuArrow.get())
    arrow->object().transform().setLocalEulerAngles({0, 0, engine::math::LerpUnclamped(180.0f, 0.0f, showToHide)});
}

void MenuSlider::SetMask(bool on) {
  if (engine::ui::TouchArea* mask = _menuMask.get()) mask->setEnabled(on);
}

void MenuSlider::TweenIn(float t) {
  Place(t);
  if (t < 1) return;
  SetMask(false);
  if (engine::SceneObject* tip = menuTip.get())
    if (!tip->activeSelf()) tip->SetActive(true);
}

void MenuSlider::TweenOut(float t) {
  Place(1 - t);
  if (t < 1) return;
  SetMask(false);
  if (engine::SceneObject* tip = menuTip.get())
    if (tip->activeSelf()) tip->SetActive(false);
}

void MenuSlider::Show() {
  GameDataInfo& profile = GameDataInfo::Instance();
  const bool expanded = profile.menuSliderShow();
  SetMask(true);
  // A second toggle while one moves takes over from it rather than fighting it.
  StopRoutine(moving_);
  if (expanded)
    moving_ = StartRoutine(myTween::To(duration, [this](float t) { TweenIn(t); }));
  else
    moving_ = StartRoutine(myTween::To(duration, [this](float t) { TweenOut(t); }));
  if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayAudioClip(wheelSound);
  profile.menuSliderShow(!expanded);
}
