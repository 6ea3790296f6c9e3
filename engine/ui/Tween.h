// Platform layer, UI toolkit: tweens: a value animated from one end to the other over a duration
// while the component is enabled (enabling plays it), with easing, repeats and a finished event.
// Position, scale, rotation, alpha and colour of the tween's own object.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine::ui {

class Panel;
class Widget;

class Tween : public Component {
 public:
  enum class Style : std::uint8_t { Once, Loop, PingPong };
  enum class Method : std::uint8_t { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };

  Tween() = default;
  Tween(const Tween& o);

  Style style = Style::Once;
  Method method = Method::Linear;
  float duration = 1;
  float delay = 0;
  // Real time, so a tween runs while the game is paused.
  bool ignoreTimeScale = true;
  // Lets a caller pick one of several tweens on an object.
  int group = 0;
  // Raised when a Once tween reaches its end (after it has disabled itself).
  Event<> onFinished;
  // The tween whose onFinished is being raised.
  static Tween* current();

  // 0..1 along the tween (before easing), and the way it goes (+1 forward, -1 back).
  float factor() const { return factor_; }
  int direction() const { return direction_; }

  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Plays from where it stands in that direction (enables the component).
  void Play(bool forward);
  // Plays the other way.
  void Toggle();
  // Back to the start of the current direction's run, without applying it.
  void ResetToBeginning();
  // Applies the value at factor `f` (0..1, before easing) without moving the tween along;
  // `finished` when it is the last sample.
  void Sample(float f, bool finished);

 protected:
  // Apply the eased share `t` (0 at `from`, 1 at `to`; bounce easings may overshoot).
  virtual void Apply(float t, bool finished) = 0;
  void OnEnabled() override;
  void OnFrame() override;

 private:
  void Advance(float dt);
  void Finish();

  float factor_ = 0;
  int direction_ = 1;
  float delayLeft_ = 0;
  bool started_ = false;
};

class TweenPosition : public Tween {
 public:
  TweenPosition() = default;
  TweenPosition(const TweenPosition&) = default;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
  // Plays the object's position from where it is to `to` over `duration` (adds the tween if needed).
  static TweenPosition& Begin(SceneObject& object, float duration, const Vector3& to, bool worldSpace = false);

  Vector3 from, to;
  bool worldSpace = false;

 protected:
  void Apply(float t, bool finished) override;
};

class TweenScale : public Tween {
 public:
  TweenScale() = default;
  TweenScale(const TweenScale&) = default;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
  static TweenScale& Begin(SceneObject& object, float duration, const Vector3& to);

  Vector3 from = Vector3::One(), to = Vector3::One();

 protected:
  void Apply(float t, bool finished) override;
};

// Local rotation by Euler angles (degrees), each axis lerped; or a spherical blend of the two
// rotations with `quaternionLerp`.
class TweenRotation : public Tween {
 public:
  TweenRotation() = default;
  TweenRotation(const TweenRotation&) = default;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
  static TweenRotation& Begin(SceneObject& object, float duration, const Vector3& toEuler);

  Vector3 from, to;
  bool quaternionLerp = false;

 protected:
  void Apply(float t, bool finished) override;
};

// The alpha of the widget on the object, or of the panel on it when it has no widget.
class TweenAlpha : public Tween {
 public:
  TweenAlpha() = default;
  TweenAlpha(const TweenAlpha& o) : Tween(o), from(o.from), to(o.to) {}
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
  static TweenAlpha& Begin(SceneObject& object, float duration, float to);

  float from = 1, to = 1;
  // The alpha now of what it tweens (1 when there is nothing).
  float value() const;

 protected:
  void Apply(float t, bool finished) override;

 private:
  // What it tweens, found once and kept while it lives.
  void Resolve() const;
  mutable Handle<Widget> widget_;
  mutable Handle<Panel> panel_;
};

// The colour of the widget on the object.
class TweenColor : public Tween {
 public:
  TweenColor() = default;
  TweenColor(const TweenColor& o) : Tween(o), from(o.from), to(o.to) {}
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
  static TweenColor& Begin(SceneObject& object, float duration, const Color& to);

  Color from = Color::White(), to = Color::White();
  Color value() const;

 protected:
  void Apply(float t, bool finished) override;

 private:
  Widget* Target() const;
  mutable Handle<Widget> widget_;
};

// The eased share for a method at t in 0..1: exactly 0 at 0 and 1 at 1 for every method.
float Ease(Tween::Method method, float t);

}  // namespace engine::ui
