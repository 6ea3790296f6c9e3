// Platform layer, UI toolkit: springs: an object (or a scrolled panel) pulled towards a target,
// fast at first and slowing as it nears, on real time so it runs while the game is paused; it
// stops at the target and says so.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine::ui {

class Panel;
class ScrollView;

// The spring's step: the share of the way left that `strength` covers in `dt` seconds
// (1 - e^(-strength dt)), applied to `from`.
Vector3 SpringStep(const Vector3& from, const Vector3& to, float strength, float dt);
// Closer than this (UI units) a spring snaps to its target and ends.
inline constexpr float kSpringArrival = 0.05f;

class SpringPosition : public Component {
 public:
  SpringPosition() = default;
  SpringPosition(const SpringPosition& o)
      : Component(o), target(o.target), strength(o.strength), worldSpace(o.worldSpace), ignoreTimeScale(o.ignoreTimeScale) {}
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  // Springs the object to `position` (local unless the spring says world), adding the spring if
  // needed and enabling it.
  static SpringPosition& Begin(SceneObject& object, const Vector3& position, float strength);

  Vector3 target;
  float strength = 10;
  bool worldSpace = false;
  bool ignoreTimeScale = true;
  // Raised when it arrives (after it has disabled itself).
  Event<> onFinished;
  static SpringPosition* current();

 protected:
  void OnFrame() override;
};

// Moves a panel's local position to a target with its clip offset the other way in x and y (the
// window stays, the content scrolls), as a scroll view's relative move does, and keeps the scroll
// bars of a scroll view on the object in step. Always on real time: lists scroll on paused
// screens too.
class SpringPanel : public Component {
 public:
  SpringPanel() = default;
  SpringPanel(const SpringPanel& o) : Component(o), target(o.target), strength(o.strength) {}
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  // The panel's object; adds the spring if needed and enables it.
  static SpringPanel& Begin(SceneObject& panelObject, const Vector3& position, float strength);

  Vector3 target;
  float strength = 10;
  Event<> onFinished;
  static SpringPanel* current();

 protected:
  void OnFrame() override;

 private:
  Handle<Panel> panel_;
  Handle<ScrollView> scrollView_;
};

}  // namespace engine::ui
