// Screens and popups: the menu's free-video box: it drops into view after the player has idled a
// while on the main menu, and a tap on it opens the free-video offer ("WatchVideoPopup").
#pragma once

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Events.h"
#include "presentation/AudioClipInfo.h"

class Game;
class PaticlesHelper;

class FreeViewBox : public engine::Component, public engine::ui::EventHandler {
 public:
  static constexpr const char* kFallClip = "Box_fall";
  static constexpr const char* kAlertClip = "Prop_box_Alert";
  // Where the box waits, out of sight, until it drops.
  static constexpr engine::Vector3 kHiddenPosition{0, 1000, 0};

  void OnCreated() override;
  // The countdown on an idle main menu, and the drop.
  void OnFrame() override;
  // A run starts from the main menu: the box goes back up and counts again from `wait`.
  void OnIntroRun();
  // The drop's landing: the particles and the landing sound.
  void PlayParticleSystem();
  void StopParticleSystem();
  // A tap released on the box's collider.
  void OnClick() override;

  // Scene settings.
  float wait = 30;
  engine::Handle<PaticlesHelper> particlesHelp;
  AudioClipInfo audioClip;

  // Taken when created.
  engine::Handle<engine::Animation> anim;
  engine::Handle<Game> game;
  engine::Vector3 originPos;

  bool isShow = false;
  float time = 0;
};
