// Track, obstacles and power-ups: the two notices every object of a track piece hears, when its
// piece has been laid (OnActivate) and when it is cleared (OnDeactivate).
#pragma once

#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"

class TrackObject : public engine::Component {
 public:
  using OnActivateDelegate = std::function<void()>;
  using OnDeactivateDelegate = std::function<void()>;

  // Each raises its notice only when a handler is attached.
  void Activate() {
    if (OnActivate) OnActivate.Raise();
  }
  void Deactivate() {
    if (OnDeactivate) OnDeactivate.Raise();
  }

  engine::Event<> OnActivate;
  engine::Event<> OnDeactivate;

  // A copy starts with no handlers.
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};
