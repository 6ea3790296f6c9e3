// Track, obstacles and power-ups: the animated trigger.
#include "world/TriggerOAnimation.h"

#include "core/util/Layers.h"
#include "presentation/SoundManager.h"

// Reacts to the Character layer alone, blending into the clip over 0.2 seconds; clip and sound are
// independent, so either may be left unset.
void TriggerOAnimation::TriggerOnEnter(engine::Collider& collider) {
  if (collider.layer() != Layers::Instance().Character) return;
  if (anim && !triggerClip.empty() && anim->HasClip(triggerClip)) anim->CrossFade(triggerClip, 0.2f);
  if (triggerAudio.Clip)
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(triggerAudio);
}
