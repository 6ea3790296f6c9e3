// Presentation: the idle of the runner that stands on the track behind the main menu: a start
// clip, then random rummages, never the same twice in a row.
#pragma once

#include <memory>
#include <vector>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class TopMenuAnimations : public engine::Component {
 public:
  void StartPlayIdleRummagesAnimation();
  void StopPlayIdleRummagesAnimation();

  void OnFrame() override;

  std::vector<std::shared_ptr<engine::AnimationClip>> idelRummages;
  std::shared_ptr<engine::AnimationClip> selectClip;
  int selectIndex = -1;
  float animationTime = 0;
  engine::Handle<engine::Animation> Self;
  bool isPlay = false;

 private:
  void PlayNextRummage();
};
