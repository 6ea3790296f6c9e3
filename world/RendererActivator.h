// Track, obstacles and power-ups: shows its object's renderer only while its track piece is laid.
#pragma once

#include <memory>

#include "engine/Handle.h"
#include "world/BaseO.h"

namespace engine {
class Renderer;
}

class RendererActivator : public BaseO {
 public:
  void OnActivate() override;
  void OnDeactivate() override;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

 protected:
  void OnCreated() override;

 private:
  engine::Handle<engine::Renderer> render;
};
