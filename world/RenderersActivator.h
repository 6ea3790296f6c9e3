// Track, obstacles and power-ups: shows every renderer of its subtree only while its track piece
// is laid.
#pragma once

#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "world/BaseO.h"

namespace engine {
class Renderer;
}

class RenderersActivator : public BaseO {
 public:
  void OnActivate() override;
  void OnDeactivate() override;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

 protected:
  void OnCreated() override;

 private:
  void SetEnabled(bool enabled);
  // The renderers active in the subtree at creation; destroyed ones are skipped.
  std::vector<engine::Handle<engine::Renderer>> renderers;
};
