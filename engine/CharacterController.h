// Platform layer: the character controller that moves a runner against solid colliders and
// reports what it touched (ground, ceiling, sides).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Colliders.h"

namespace engine {

// What a Move touched, as bits.
enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool HasFlag(CollisionFlags set, CollisionFlags f) { return (set & f) != CollisionFlags::None; }

// An upright capsule (its axis is world up whatever the object's rotation) that is also a solid
// collider: its object counts as a moving body. Its own object's colliders and its descendants'
// never block it.
//
// Move resolves the motion one axis at a time against the bounds of the solid colliders, y first
// (landings), then x, then z (fronts stop it, ramps and low steps lift it), so three straight
// lanes, train roofs and stairs behave exactly. Rules:
// - each axis is swept, so a fast move never passes through a front;
// - blocked motion stops at contact (no gap is kept); an overlap thinner than a small tolerance
//   does not block, so a controller resting on a top slides freely over it;
// - a ramp whose slope is at most slopeLimit degrees lifts the controller along z onto its top;
//   a step no higher than stepOffset lifts it on x and z; a lift into a ceiling blocks instead;
// - a collider the controller already stands in when the move starts: when its top is at most
//   stepOffset above the controller's bottom the controller is lifted onto it, otherwise that
//   collider is ignored for this move, so the controller walks out and is never stuck;
// - colliders are met at their shape now; a static one moved by code to another stretch of
//   track is met there from the next frame's physics step. A moving body that moves into the
//   controller does not push it (the controller walks out, as above).
class CharacterController : public Collider {
 public:
  CharacterController() : Collider(ColliderShape::Controller) {}
  CharacterController(const CharacterController& o);

  // Moves by `motion` (world units, not scaled by time) and returns what it touched. Does
  // nothing while disabled or inactive; a motion that is not finite is refused with an error.
  CollisionFlags Move(const Vector3& motion);

  // Touched something below during the last Move.
  bool isGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
  CollisionFlags collisionFlags() const { return flags_; }
  // Displacement of the last Move over that frame's game time (zero when the frame had none).
  const Vector3& velocity() const { return velocity_; }

  float height() const { return height_; }
  void setHeight(float h) { height_ = h; }
  float radius() const { return radius_; }
  void setRadius(float r) { radius_ = r; }
  // Kept with the settings; the resolution keeps exact contact and does not use it.
  float skinWidth() const { return skinWidth_; }
  void setSkinWidth(float s) { skinWidth_ = s; }
  float stepOffset() const { return stepOffset_; }
  void setStepOffset(float s) { stepOffset_ = s; }
  float slopeLimit() const { return slopeLimit_; }
  void setSlopeLimit(float degrees) { slopeLimit_ = degrees; }
  // While off, nothing else detects this controller: it takes part in no trigger pair, ray casts
  // and other controllers pass through it. Its own Move still collides.
  bool detectCollisions() const { return detectCollisions_; }
  void setDetectCollisions(bool d) { detectCollisions_ = d; }

  void ComputeGeometry(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                       ColliderGeometry& out) const override;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  friend class PhysicsWorld;
  float height_ = 2.0f;
  float radius_ = 0.5f;
  float skinWidth_ = 0.08f;
  float stepOffset_ = 0.3f;
  float slopeLimit_ = 45.0f;
  bool detectCollisions_ = true;
  bool registeredBody_ = false;
  CollisionFlags flags_ = CollisionFlags::None;
  Vector3 velocity_;
};

}  // namespace engine
