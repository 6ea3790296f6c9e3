// Presentation: the runner's own sounds: the swoosh of a lane change, a stumble by its kind, the
// headstart and the score booster, and the jet pack's start and end with its loop.
#pragma once

#include <array>

#include "core/BasePlayer.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "presentation/AudioClipInfo.h"

class CharacterAudio : public engine::Component {
 public:
  // Finds the runner on its object and the game's event sources, and subscribes for the scene's
  // life (the runner lives as long as the scene).
  void OnCreated() override;

  void HandleOnChangeTrack(BasePlayer::OnChangeTrackDirection direction);
  void HandleOnStumble(BasePlayer::StumbleType type, BasePlayer::StumbleHorizontalHit horizontal,
                       BasePlayer::StumbleVerticalHit vertical, const std::string& colliderName);
  void HandleOnHeadstartInput();
  void HandleOnScoreBoostActivated();
  void FlypackOnStart(bool isHeadStart);
  void FlypackOnStop();
  // Leaving the run (for the menu) mid-flight brings no jet-pack stop: the loop and the music's
  // level are put right here.
  void HandleIsInGameChange(bool inGame);

  AudioClipInfo DodgeLeft;
  AudioClipInfo DodgeRight;
  AudioClipInfo StumbleSound;
  AudioClipInfo StumbleBushSound;
  AudioClipInfo StumbleSideSound;
  AudioClipInfo PowerupSound;
  AudioClipInfo PowerdownSound;
  // May be left empty.
  AudioClipInfo TurboHeadstartSound;
  engine::Handle<BasePlayer> character;
  // By BasePlayer::StumbleType: Normal, Bush, Side.
  std::array<const AudioClipInfo*, 3> stumbleClips{};

 private:
  static void Play(const AudioClipInfo& sound);
};
