// Physics tests: small builders for colliders, bodies and a runner-like controller, and a
// component that writes down every trigger notice it hears.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/CharacterController.h"
#include "engine/Colliders.h"
#include "engine/Component.h"
#include "engine/Physics.h"
#include "engine/SceneObject.h"

namespace physicstest {

using namespace engine;

// Writes "<who> enter|stay|exit <other object>" and runs an optional action on each notice.
struct TriggerLog : Component {
  std::vector<std::string>* out = nullptr;
  std::string who;
  std::function<void(const char* kind, Collider& other)> action;
  TriggerLog(std::vector<std::string>& o, std::string w) : out(&o), who(std::move(w)) {}
  void Note(const char* kind, Collider& other) {
    out->push_back(who + " " + kind + " " + other.name());
    if (action) action(kind, other);
  }
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
};

// A box collider on a new object placed at `position`; the box is centred on the object.
inline BoxCollider& MakeBox(const std::string& name, const Vector3& position, const Vector3& size, bool trigger = false,
                            SceneObject* parent = nullptr) {
  SceneObject& o = SceneObject::Create(name, parent);
  o.transform().setPosition(position);
  BoxCollider& b = o.AddComponent<BoxCollider>(size);
  b.setIsTrigger(trigger);
  return b;
}

// A moving body (Body marker) with a box collider.
inline BoxCollider& MakeMovingBox(const std::string& name, const Vector3& position, const Vector3& size,
                                  bool trigger = false) {
  BoxCollider& b = MakeBox(name, position, size, trigger);
  b.object().AddComponent<Body>();
  return b;
}

// A runner-like controller: 10 high, radius 2, its feet at the object's position.
inline CharacterController& MakeRunner(const std::string& name, const Vector3& feet) {
  SceneObject& o = SceneObject::Create(name);
  o.transform().setPosition(feet);
  CharacterController& cc = o.AddComponent<CharacterController>();
  cc.setHeight(10);
  cc.setRadius(2);
  cc.setCenter({0, 5, 0});
  cc.setStepOffset(1);
  return cc;
}

// Flat ground: its top at y = 0, 60 wide, from z = z0 to z1.
inline BoxCollider& MakeGround(float z0 = -100, float z1 = 1000, const std::string& name = "ground") {
  return MakeBox(name, {0, -0.5f, (z0 + z1) * 0.5f}, {60, 1, z1 - z0});
}

}  // namespace physicstest
