// Presentation: the four-state clip controller of decorative menu objects.
#include "presentation/AnimationCtrl.h"

void AnimationCtrl::OnStarted() {
  _animation.reset(GetComponent<engine::Animation>());
  state2clip = {{AniState::enter, enterName}, {AniState::quit, quitName}, {AniState::selected, selectName},
                {AniState::idle, idleName}};
}

const std::string* AnimationCtrl::ClipNameOf(AniState s) const {
  for (const auto& [known, name] : state2clip)
    if (known == s) return &name;
  return nullptr;
}

// `state` changes even when there is no clip to play, so it tells what was last accepted, not what
// is seen. AniState::none has no entry in the table and plays nothing.
void AnimationCtrl::SetState(AniState next) {
  if (!object().activeInHierarchy() || !enabled() || isInAnimation) return;
  state = next;
  const std::string* name = ClipNameOf(next);
  engine::Animation* player = _animation.get();
  if (!name || name->empty() || !player || !player->HasClip(*name)) return;
  player->CrossFade(*name);
  const std::shared_ptr<engine::AnimationClip> clip = player->GetClip(*name);
  const engine::AnimationState* played = player->GetState(*name);
  // The player's own wrap mode decides over the clip's. A looping clip never ends, so it must not
  // set the lock.
  const bool loops = played ? played->wrapMode() == engine::WrapMode::Loop ||
                                  played->wrapMode() == engine::WrapMode::PingPong
                            : clip->isLooping();
  if (loops) return;
  isInAnimation = true;
  // Lifts the lock after the clip's length; until then SetState ignores every request.
  Invoke("EndOfStateClip", clip->length(), [this] { isInAnimation = false; });
}
