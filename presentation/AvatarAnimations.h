// Presentation: the idle loop of a menu model's body: an optional start clip, then random idles
// with a breath between them (menus), idles back to back (popups), or idles while the model turns
// (unlock presentations).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class AvatarEyeAnimation;

class AvatarAnimations : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AnimationClip>;
  // The running loop; a copy of the model starts without one.
  struct LoopRoutine : engine::Routine {
    LoopRoutine() = default;
    LoopRoutine(const LoopRoutine&) : engine::Routine() {}
    LoopRoutine& operator=(engine::Routine&& r) {
      engine::Routine::operator=(std::move(r));
      return *this;
    }
  };

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  void StartIdleAnimations();
  void StartIdlePopupAnimations();
  void StartUnlockAnimations();
  void StopIdleAnimations();
  // The first animation player on the object or one of its ancestors, or none.
  static engine::Animation* FindAnimationInParent(engine::SceneObject* object);

  void OnCreated() override;
  void OnFrame() override;

  // Degrees per second the unlock mode turns the model.
  static constexpr float UnlockTurnSpeed = 50;

  engine::Handle<engine::Animation> Target;
  bool PlayIdleAnimations = false;
  Clip Breath;
  Clip startClip;
  std::vector<Clip> Idles;
  std::vector<Clip> IdlesPopup;
  std::vector<Clip> UnlockPopup;
  bool Paused = false;
  std::vector<std::pair<Clip, std::string>> AnimationClipsPair;
  LoopRoutine routine;
  float nextTime = 0;
  bool usePopupIdles = false;
  bool useStartClip = false;
  bool useUnlockIdles = false;
  engine::Handle<AvatarEyeAnimation> eyeAnimation;

 private:
  bool MenuMode() const { return !usePopupIdles && !useUnlockIdles; }
  const std::vector<Clip>& ModeList() const;
  void AddToTarget(const Clip& clip);
  void Remember(const Clip& clip);
  void BeginLoop();
  void StartEyes();
  // Plays a clip at once and starts its wait; false for none.
  bool PlayClip(const Clip& clip);
  // One frame of the wait; true while the clip still runs.
  bool StillWaiting();
  const Clip* PickIdle() const;
  engine::Routine Loop();

  bool hasPlayer_ = false;
};
