// Presentation: a clip player for templates: animation events and buttons call it by clip name.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Handle.h"

// Looks up the animation player on its own object once, at creation, and passes calls by clip name
// on to it; without a player, Play and Speed do nothing.
class CharacterAnimationControl : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  void OnCreated() override { animationComponent.reset(GetComponent<engine::Animation>()); }

  void Play(std::string_view clipName) {
    if (engine::Animation* player = animationComponent.get()) player->Play(clipName);
  }
  void Speed(std::string_view clipName, float speed) {
    engine::Animation* player = animationComponent.get();
    // The speed belongs to the named clip's state, so a name the player has no state for changes
    // nothing.
    if (engine::AnimationState* state = player ? player->GetState(clipName) : nullptr) state->setSpeed(speed);
  }

  engine::Handle<engine::Animation> animationComponent;
};
