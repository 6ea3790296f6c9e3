// Track, obstacles and power-ups: mirrors a group of objects across its centre line at random, so
// one authored layout serves both sides.
#pragma once

#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "world/BaseO.h"

class Mirror : public BaseO {
 public:
  void OnActivate() override;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

 protected:
  void OnCreated() override;

 private:
  std::vector<engine::Handle<engine::SceneObject>> children;
};
