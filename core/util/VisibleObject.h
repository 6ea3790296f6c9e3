// Run core: tells when a camera starts or stops rendering its object; the rotating power-up
// pickups only spin while seen.
#pragma once

#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"

class VisibleObject : public engine::Component {
 public:
  using OnVisibleChangeDelegate = std::function<void(bool isVisible)>;

  engine::Event<bool> OnVisibleChange;

  // A copy starts with no subscribers.
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  void OnBecameVisible() override { OnVisibleChange.Raise(true); }
  void OnBecameInvisible() override { OnVisibleChange.Raise(false); }
};
