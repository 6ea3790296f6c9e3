// Presentation: a decorative menu object's four clip states (enter, idle, selected, quit); a
// one-shot state clip refuses new states until it has played out.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class AnimationCtrl : public engine::Component {
 public:
  enum class AniState { none = 0, enter = 1, idle = 2, selected = 3, quit = 4 };

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  void PlayEnterAni() { SetState(AniState::enter); }
  void PlayIdleAni() { SetState(AniState::idle); }
  void PlaySelectAni() { SetState(AniState::selected); }
  void PlayQuitAni() { SetState(AniState::quit); }
  void SetState(AniState next);
  bool IsInAnimation() const { return isInAnimation; }

  void OnStarted() override;

  engine::Handle<engine::Animation> _animation;
  AniState state = AniState::none;
  std::string idleName;
  std::string enterName;
  std::string selectName;
  std::string quitName;
  bool isInAnimation = false;
  std::vector<std::pair<AniState, std::string>> state2clip;

 private:
  const std::string* ClipNameOf(AniState s) const;
};
