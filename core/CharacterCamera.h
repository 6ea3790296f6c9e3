// Run core: the chase camera: it stands where the states write, looks at their target, shakes,
// pulses its field of view and measures its own forward speed.
#pragma once

#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class CharacterCamera : public engine::Component {
 public:
  static CharacterCamera* Instance();

  engine::Camera* Camera() const { return _camera.get(); }
  // The animation player on the camera's parent object (the camera rig).
  engine::Animation* Anim() const { return anim.get(); }

  // A 0.3-second shake.
  void Shake();
  // One frame's jolt.
  void Shake(float intensity);
  void ResetShake() { shake = {}; }
  // One field-of-view pulse: towards start × multiplier over the first half, back over the second.
  void FOVGip(float time, float multiplier);

  void OnCreated() override;
  void OnLateFrame() override;

  engine::Vector3 position;
  engine::Vector3 target;
  // Units per second along the track, from the written position.
  float speed = 0;
  engine::Vector3 diff;
  bool fovGipping = false;
  float lastZ = 0;
  engine::Vector3 shake;

 private:
  engine::Routine ShakeTween();
  engine::Routine FovTween(float time, float multiplier);

  engine::Handle<engine::Camera> _camera;
  engine::Handle<engine::Animation> anim;
};
