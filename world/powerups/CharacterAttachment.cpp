// Track, obstacles and power-ups: what every attachment shares.
#include "world/powerups/CharacterAttachment.h"

#include "presentation/SoundManager.h"

void CharacterAttachment::PlaySound(const AudioClipInfo& sound) {
  if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayAudioClip(sound);
}
