// Run core: passes its object's trigger notices on as events, so the runner's capsule, the
// magnets' coin colliders and the track triggers can be heard by components elsewhere.
#pragma once

#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"

class TriggerRelay : public engine::Component {
 public:
  // Each takes the other collider.
  using OnEnterDelegate = std::function<void(engine::Collider& collider)>;
  using OnStayDelegate = std::function<void(engine::Collider& collider)>;
  using OnExitDelegate = std::function<void(engine::Collider& collider)>;

  engine::Event<engine::Collider&> OnEnter;
  engine::Event<engine::Collider&> OnStay;
  engine::Event<engine::Collider&> OnExit;
  static constexpr std::size_t kHandlerRoom = 4;

  // A copy starts with no subscribers.
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // The power-ups subscribe and leave again all through a run; their first subscription makes room.
  void OnCreated() override {
    OnEnter.Reserve(kHandlerRoom);
    OnStay.Reserve(kHandlerRoom);
    OnExit.Reserve(kHandlerRoom);
  }
  void OnTriggerEnter(engine::Collider& other) override { OnEnter.Raise(other); }
  void OnTriggerStay(engine::Collider& other) override { OnStay.Raise(other); }
  void OnTriggerExit(engine::Collider& other) override { OnExit.Raise(other); }
};
