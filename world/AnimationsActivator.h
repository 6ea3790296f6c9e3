// Track, obstacles and power-ups: plays every animation of its subtree only while its track
// piece is laid.
#pragma once

#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "world/BaseO.h"

namespace engine {
class Animation;
}

class AnimationsActivator : public BaseO {
 public:
  void OnActivate() override;
  void OnDeactivate() override;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

 protected:
  void OnCreated() override;

 private:
  // The players active in the subtree at creation; destroyed ones are skipped.
  std::vector<engine::Handle<engine::Animation>> animations;
};
