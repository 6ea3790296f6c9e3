// UI framework: slides an element between its on-screen and off-screen positions in a fixed time
// of game time; a slide can be turned back half way, and callers hear its progress and its end.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class SlideIn : public engine::Component {
 public:
  enum class AnimatingState : std::int32_t {
    _notset = 0,
    OnScreen = 1,
    OffScreen = 2,
    AnimatingIn = 3,  // on its way on screen
    AnimatingOut = 4, // on its way off screen
  };

  SlideIn() = default;
  SlideIn(const SlideIn&) = default;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // Each replaces its callback and returns the slide, so calls chain. The finished callbacks run
  // once and are cleared with the slide's end, so callers register them before each slide.
  SlideIn& OnINUpdate(std::function<void(float)> callback);
  SlideIn& OnINFinished(std::function<void()> callback);
  SlideIn& OnOUTFinished(std::function<void()> callback);
  SlideIn& OnOUTUpdate(std::function<void(float)> callback);
  void UnRegisterAnimatingINUpdate() { AnimationINUpdate = nullptr; }
  void UnRegisterAnimatingINFinished() { AnimatingINFinished = nullptr; }
  void UnRegisterAnimatingOUTFinished() { AnimatingOUTFinished = nullptr; }
  void UnRegisterAnimatingOUTUpdate() { AnimationOUTUpdate = nullptr; }

  void INImmediately();
  void OUTImmediately();
  // From off screen a slide from the start; from a slide out, the same slide turned back where it
  // is. Nothing otherwise.
  SlideIn& AnimatingIN();
  SlideIn& AnimatingOUT();
  // Off screen or on the way there (or never placed).
  bool IsOffScreen() const;

  engine::Handle<engine::SceneObject> target;
  engine::Vector3 onScreen;
  engine::Vector3 offScreen;
  float _duration = 0.5f;
  AnimatingState state = AnimatingState::OffScreen;
  float _current = 0;
  std::function<void()> AnimatingINFinished;
  std::function<void()> AnimatingOUTFinished;
  std::function<void(float)> AnimationINUpdate;
  std::function<void(float)> AnimationOUTUpdate;

 protected:
  void OnFrame() override;

 private:
  void Place(const engine::Vector3& position);
  // One frame of a slide from `from` to `to`; true when it has arrived.
  bool Advance(const engine::Vector3& from, const engine::Vector3& to, const std::function<void(float)>& update);
};
