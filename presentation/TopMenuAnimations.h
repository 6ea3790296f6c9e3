// Presentation: the idle of the runner that stands on the track behind the main menu: a start
// clip, then random rummages, never the same twice in a row.
#pragma once

#include <memory>
#include <vector>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class TopMenuAnimations : public engine::Component {
 public:
  // The message the start clip's event sends to the runner's object to begin the rummages.
  static constexpr const char* PlayEvent = "Play";

  // Enables the component, takes the runner's player when none is set and plays the start clip.
  void StartPlayIdleRummagesAnimation();
  // The idle playing now ends at the next step and the loop stops.
  void StopPlayIdleRummagesAnimation();
  // The rummage loop; the start clip's event starts it on this component.
  engine::Routine Play();
  // What the event does: a loop already running is replaced, so a replayed start clip never
  // leaves two loops picking clips.
  void StartRummages();

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  std::vector<std::shared_ptr<engine::AnimationClip>> idelRummages;
  std::shared_ptr<engine::AnimationClip> selectClip;
  int selectIndex = -1;
  float animationTime = 0;
  engine::Handle<engine::Animation> Self;
  engine::RoutineHandle animationRoutine;
  bool isPlay = false;

 private:
  // Picks a clip other than the last one; with a single clip that one plays again. False when
  // there is nothing to play.
  bool PlayNextRummage();
  // The event reaches the runner's object; a relay there hands it on to this component.
  void ListenOnPlayer();
};
