// Track, obstacles and power-ups: places a trigger a set time of running ahead of its object, and
// plays the object's idle clip while its piece is laid.
#pragma once

#include <memory>
#include <string>

#include "engine/Animation.h"
#include "engine/Colliders.h"
#include "engine/Handle.h"
#include "world/BaseO.h"

class TriggerRelay;

class TriggerO : public BaseO {
 public:
  void OnActivate() override;
  void OnDeactivate() override;
  virtual void TriggerOnEnter(engine::Collider& collider) {}
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  engine::Handle<TriggerRelay> onTrigger;
  engine::Handle<engine::Animation> anim;
  std::string idleClip;
  float interval = 1;

 protected:
  void OnCreated() override;
};
