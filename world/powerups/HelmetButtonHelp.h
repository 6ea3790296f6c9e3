// Track, obstacles and power-ups: the hover-board button of the endless heads-up display: the
// number of board uses, a spin while a board runs, the cool-down fill, and a press starts a board.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"

class Helmet;

namespace engine::ui {
class Label;
}  // namespace engine::ui

class HelmetButtonHelp : public engine::Component {
 public:
  enum class State : std::int32_t {
    Normal = 0,   // ready
    Using = 1,    // a board runs
    ColdDown = 2, // the cool-down fill
    None = 3,     // before the first showing
  };

  // The button's moving parts, as plain state until the UI toolkit's slide, sprite and tween
  // take their places.
  struct SlideIn {
    enum class AnimatingState : std::int32_t { OnScreen = 1, OffScreen = 2, AnimatingIn = 3, AnimatingOut = 4 };
    AnimatingState state = AnimatingState::OffScreen;
    void OUTImmediately() { state = AnimatingState::OffScreen; }
    void AnimatingIN() {
      if (state == AnimatingState::OffScreen || state == AnimatingState::AnimatingOut) state = AnimatingState::AnimatingIn;
    }
    void AnimatingOUT() {
      if (state == AnimatingState::OnScreen || state == AnimatingState::AnimatingIn) state = AnimatingState::AnimatingOut;
    }
  };
  struct FilledSprite {
    bool enabled = false;
    float fillAmount = 1;
  };
  struct RotationTween {
    bool enabled = false;
    bool playingForward = false;
    void PlayForward() { playingForward = true; }
  };

  // Off screen at once; the heads-up display calls it when it is set up.
  void Init() { slideIn.OUTImmediately(); }
  // The heads-up display is shown: the button shows once the tutorial is done, and slides in while
  // a board use is owned.
  void Show();
  void SetState(State next);
  void UpdateLabels();
  void OnStartHelmet() { SetState(State::Using); }
  void OnEndHelmet() { SetState(State::ColdDown); }
  // The part of the cool-down still to go, from 1 down towards 0.
  void OnHelmetInCooling(float rate);
  void OnClick();

  State state = State::None;
  engine::Handle<engine::ui::Label> amountLbl;
  RotationTween tr;
  FilledSprite coldDownSprite;
  SlideIn slideIn;
  engine::Handle<Helmet> helmet;
  // Shown; nothing reads it.
  bool isActive = false;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
};
