// Physics: collider bounds, the character controller (ground, train roofs, ramps, fronts,
// ceilings, steps), ray casts, the broad phase along the track, and a steady frame's allocations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "support/AllocationCounter.h"
#include "support/RuntimeFixture.h"
#include "tests/engine/PhysicsScene.h"

using namespace engine;
using namespace physicstest;

namespace {

// Builds small scenes, then moves a controller, casts rays or steps frames, and compares the
// outcome with figures worked out from the shapes. Moves, rays and overlap queries answer at once
// from the current placement, whereas trigger notes are written during Step. That is why some
// tests never step, and others step, move an object and step again. A runner is 10 high with
// radius 2 and its origin at the feet, so it stops 2 short of a flat face.
class PhysicsTest : public testsupport::RuntimeTest {};

void ExpectVec(const Vector3& actual, const Vector3& expected, float tol = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

// --- Bounds ----------------------------------------------------------------------------------

TEST_F(PhysicsTest, BoundsFollowPositionRotationAndScale) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.transform().setPosition({10, 0, 100});
  parent.transform().setLocalScale({2, 2, 2});
  SceneObject& o = SceneObject::Create("box", &parent);
  o.transform().setLocalPosition({1, 0, 0});
  o.transform().setLocalEulerAngles({0, 90, 0});
  BoxCollider& box = o.AddComponent<BoxCollider>(Vector3(2, 4, 6), Vector3(0, 1, 0));
  const Bounds b = box.bounds();
  // The local offset of 1 is doubled by the parent, giving x = 10 + 2. The box's own centre is 1
  // up, doubled to 2.
  ExpectVec(b.center, {12, 2, 100});
  ExpectVec(b.Size(), {12, 8, 4});  // turned a quarter: x and z swap, then doubled

  SphereCollider& sphere = o.AddComponent<SphereCollider>(1.5f, Vector3(0, 0, 1));
  // The quarter turn takes the sphere's offset from z to x, and the scale doubles it: 12 + 2 = 14.
  // The diameter is 3, doubled to 6.
  ExpectVec(sphere.bounds().center, {14, 0, 100});
  ExpectVec(sphere.bounds().Size(), {6, 6, 6});

  CapsuleCollider& capsule = SceneObject::Create("capsule").AddComponent<CapsuleCollider>(1.0f, 6.0f, Vector3(0, 3, 0));
  // The height of 6 includes both round caps, so with its centre at 3 the capsule spans exactly 0
  // to 6.
  ExpectVec(capsule.bounds().Min(), {-1, 0, -1});
  ExpectVec(capsule.bounds().Max(), {1, 6, 1});
  capsule.setDirection(CapsuleCollider::Direction::Z);
  ExpectVec(capsule.bounds().Size(), {2, 2, 6});
}

TEST_F(PhysicsTest, RampBoundsAndTopFollowItsHeights) {
  SceneObject& o = SceneObject::Create("ramp");
  o.transform().setPosition({0, 0, 80});
  // The two heights are measured up from the bottom of the box, which here lies at y 0, and belong
  // to its low-z and high-z ends.
  RampCollider& ramp = o.AddComponent<RampCollider>(Vector3(10, 20, 60), 0.0f, 15.0f, Vector3(0, 10, 0));
  ColliderGeometry g = ramp.geometry();
  ExpectVec(g.bounds.Min(), {-5, 0, 50});
  ExpectVec(g.bounds.Max(), {5, 15, 110});  // the solid stops at its highest top
  ASSERT_TRUE(g.rampAligned);
  EXPECT_NEAR(g.TopOver(50, 50), 0.0f, 1e-5f);
  // Over a stretch of z the highest top counts. At z 80, halfway along the 60 units, that is half
  // of 15.
  EXPECT_NEAR(g.TopOver(70, 80), 7.5f, 1e-5f);
  // Turned around, the ramp falls along +z.
  o.transform().setEulerAngles({0, 180, 0});
  g = ramp.geometry();
  EXPECT_NEAR(g.topAtMinZ, 15.0f, 1e-4f);
  EXPECT_NEAR(g.topAtMaxZ, 0.0f, 1e-4f);
  // Tipped over, it is no longer a ramp along z for the overlaps.
  o.transform().setEulerAngles({0, 90, 0});
  // A quarter turn about y makes the slope run along x, so its top can no longer be given as a
  // function of z.
  EXPECT_FALSE(ramp.geometry().rampAligned);
}

TEST_F(PhysicsTest, AttachedBodyIsTheNearestMovingObject) {
  SceneObject& train = SceneObject::Create("train");
  SceneObject& car = SceneObject::Create("car", &train);
  BoxCollider& roof = car.AddComponent<BoxCollider>();
  EXPECT_EQ(roof.attachedBody(), nullptr);
  train.AddComponent<Body>();
  // The search goes up the parents: the collider sits on the car, and the marker on the train
  // above it is found. With no marker on the way the answer was null.
  EXPECT_EQ(roof.attachedBody(), &train);
  CharacterController& cc = MakeRunner("runner", {});
  // A controller counts as a moving body by itself, without a Body component.
  EXPECT_EQ(cc.attachedBody(), &cc.object());
}

// --- Character controller --------------------------------------------------------------------

TEST_F(PhysicsTest, ControllerLandsOnGround) {
  MakeGround();
  CharacterController& cc = MakeRunner("runner", {0, 5, 0});
  Step();
  // Feet at 5 going down 3 touch nothing, so no flag is set and the motion is carried out in full.
  CollisionFlags f = cc.Move({0, -3, 0});
  EXPECT_EQ(f, CollisionFlags::None);
  EXPECT_FALSE(cc.isGrounded());
  EXPECT_NEAR(cc.transform().position().y, 2.0f, 1e-5f);
  // The drop asks for 30 but ends exactly on the top of the ground, with no gap or sinking.
  f = cc.Move({0, -30, 0});
  EXPECT_EQ(f, CollisionFlags::Below);
  EXPECT_TRUE(cc.isGrounded());
  EXPECT_EQ(cc.transform().position().y, 0.0f);
  // Resting on the ground, forward motion is free and a small press keeps it grounded.
  f = cc.Move({0, -0.05f, 12});
  EXPECT_EQ(f, CollisionFlags::Below);
  ExpectVec(cc.transform().position(), {0, 0, 12});
  // Moving up leaves the ground.
  cc.Move({0, 1, 0});
  EXPECT_FALSE(cc.isGrounded());
}

TEST_F(PhysicsTest, ControllerJumpsOntoATrainRoofAndRunsAlongIt) {
  MakeGround();
  MakeBox("train", {0, 7.5f, 110}, {10, 15, 120});  // front at z 50, roof at 15
  CharacterController& cc = MakeRunner("runner", {0, 0, 0});
  Step();
  const float dt = 1.0f / 60.0f, gravity = 200, speed = 100;
  // The launch speed for a rise of 20 under this gravity, from v squared = 2 x g x h. That clears
  // the roof at 15 before the runner's front reaches z 50.
  float vertical = std::sqrt(2.0f * 20.0f * gravity);
  bool sides = false;
  for (int i = 0; i < 90; ++i) {
    // Without this reset the fall speed would keep growing while the runner stands. Gravity is
    // added again just after, which presses it down a little each frame and keeps it grounded.
    if (cc.isGrounded() && vertical < 0) vertical = 0;
    vertical -= gravity * dt;
    sides |= HasFlag(cc.Move({0, vertical * dt, speed * dt}), CollisionFlags::Sides);
  }
  EXPECT_FALSE(sides);
  EXPECT_TRUE(cc.isGrounded());
  EXPECT_NEAR(cc.transform().position().y, 15.0f, 1e-4f);
  // Ninety frames at 100 units a second make 150, so the train took nothing off the forward
  // motion.
  EXPECT_NEAR(cc.transform().position().z, 150.0f, 1e-2f);
}

TEST_F(PhysicsTest, ControllerIsStoppedByATrainFront) {
  MakeGround();
  MakeBox("train", {0, 7.5f, 110}, {10, 15, 120});
  CharacterController& cc = MakeRunner("runner", {0, 0, 40});
  const CollisionFlags f = cc.Move({0, -0.1f, 20});
  // The small downward part meets the ground and the forward part meets the train, so one move
  // reports both flags.
  EXPECT_EQ(f, CollisionFlags::Below | CollisionFlags::Sides);
  EXPECT_NEAR(cc.transform().position().z, 48.0f, 1e-4f);  // its front (radius 2) on the face
  // Pressing on changes nothing but the flags.
  EXPECT_EQ(cc.Move({0, 0, 5}), CollisionFlags::Sides);
  EXPECT_NEAR(cc.transform().position().z, 48.0f, 1e-4f);
  // Changing lanes alongside is free; into the train from the side is stopped.
  cc.Move({20, 0, 0});
  cc.Move({0, 0, 20});
  // At x 20 the runner is beside the train, so it goes the full 20 from z 48.
  EXPECT_NEAR(cc.transform().position().z, 68.0f, 1e-4f);
  EXPECT_EQ(cc.Move({-20, 0, 0}), CollisionFlags::Sides);
  // The train's side is at x 5, and the radius keeps the centre 2 away from it.
  EXPECT_NEAR(cc.transform().position().x, 7.0f, 1e-4f);
}

TEST_F(PhysicsTest, ControllerRunsUpARampOntoTheRoof) {
  MakeGround();
  SceneObject& r = SceneObject::Create("ramp");
  r.transform().setPosition({0, 7.5f, 80});
  r.AddComponent<RampCollider>(Vector3(10, 15, 60), 0.0f, 15.0f);  // z 50..110, top 0 -> 15
  MakeBox("roof", {0, 7.5f, 140}, {10, 15, 60});                    // flush at 15 from z 110
  CharacterController& cc = MakeRunner("runner", {0, 0, 0});
  Step();
  const float dt = 1.0f / 60.0f, gravity = 200, speed = 120;
  float vertical = 0;
  // Seventy frames of 2 units end near z 140, well onto the roof. The seam at z 110 is crossed on
  // the way, and a snag there would show up as a Sides flag.
  for (int i = 0; i < 70; ++i) {
    if (cc.isGrounded() && vertical < 0) vertical = 0;
    vertical -= gravity * dt;
    const CollisionFlags f = cc.Move({0, vertical * dt, speed * dt});
    EXPECT_FALSE(HasFlag(f, CollisionFlags::Sides)) << "frame " << i;
    EXPECT_TRUE(HasFlag(f, CollisionFlags::Below)) << "frame " << i;
    const Vector3 p = cc.transform().position();
    // On the slope the feet sit on the top under the controller's front edge.
    const float front = p.z + 2;
    if (front > 50 && p.z < 108) {
      // The top rises 15 over 60, a quarter per unit: with the front edge at 70 the feet are at 5.
      EXPECT_NEAR(p.y, (front - 50) * 0.25f, 2e-3f) << "frame " << i;
    }
  }
  EXPECT_NEAR(cc.transform().position().y, 15.0f, 1e-3f);
  EXPECT_GT(cc.transform().position().z, 130.0f);
}

TEST_F(PhysicsTest, ControllerGoesDownStairsPressedOntoThem) {
  SceneObject& r = SceneObject::Create("stairs");
  r.transform().setPosition({0, 0, 50});
  // The box reaches from y -10 to 10, so heights of 20 and 0 above its bottom give those two ends.
  r.AddComponent<RampCollider>(Vector3(10, 20, 100), 20.0f, 0.0f);  // z 0..100, top falls from 10 to -10
  CharacterController& cc = MakeRunner("runner", {0, 10, 0});
  for (int i = 0; i < 40; ++i) {
    // The large downward part makes the runner follow the falling slope; moving forward alone
    // would leave it in the air.
    cc.Move({0, -250, 2});
    ASSERT_TRUE(cc.isGrounded()) << "frame " << i;
    // Pressed onto the highest point under its back edge, before this frame's step forward.
    const float back = cc.transform().position().z - 2 - 2;
    // The downward part is settled before the forward part. After ten moves z is 20, the back edge
    // before the last step was at 16, and the feet are at 10 - 3.2 = 6.8.
    EXPECT_NEAR(cc.transform().position().y, 10 - 0.2f * std::fmax(back, 0.0f), 2e-3f);
  }
}

TEST_F(PhysicsTest, TooSteepRampIsAFront) {
  MakeGround();
  SceneObject& r = SceneObject::Create("ramp");
  r.transform().setPosition({0, 7.5f, 55});
  r.AddComponent<RampCollider>(Vector3(10, 15, 10), 0.0f, 15.0f);  // 56 degrees
  CharacterController& cc = MakeRunner("runner", {0, 0, 40});
  // The ramp rises 1.5 per unit, far steeper than the quarter of the ramp that can be run up. A
  // free move would have reached z 55.
  EXPECT_TRUE(HasFlag(cc.Move({0, -0.1f, 15}), CollisionFlags::Sides));
  const float z = cc.transform().position().z;
  EXPECT_LT(z, 51.0f);
  EXPECT_LT(cc.transform().position().y, 1.6f);  // at most the step offset up the foot
}

TEST_F(PhysicsTest, LowStepLiftsHighStepStops) {
  MakeGround();
  MakeBox("kerb", {0, 0.4f, 30}, {60, 0.8f, 10});   // 0.8 high: under the step offset of 1
  MakeBox("block", {0, 1.5f, 60}, {60, 3, 10});     // 3 high
  CharacterController& cc = MakeRunner("runner", {0, 0, 20});
  CollisionFlags f = cc.Move({0, 0, 8});
  EXPECT_EQ(f, CollisionFlags::Below);
  // The kerb starts at z 25 and the front edge reaches 30, so the feet are lifted to its top. The
  // move has no downward part, yet the lift still reports Below.
  ExpectVec(cc.transform().position(), {0, 0.8f, 28});
  f = cc.Move({0, 0, 30});
  EXPECT_EQ(f, CollisionFlags::Sides);
  // The block's face is at z 55, and 3 is above what a step may climb.
  EXPECT_NEAR(cc.transform().position().z, 53.0f, 1e-4f);
}

TEST_F(PhysicsTest, ControllerHitsACeilingWhenJumping) {
  MakeGround();
  MakeBox("tunnel roof", {0, 22.5f, 50}, {60, 5, 100});  // bottom at 20
  CharacterController& cc = MakeRunner("runner", {0, 0, 10});
  const CollisionFlags f = cc.Move({0, 15, 3});
  EXPECT_EQ(f, CollisionFlags::Above);
  // The head meets the roof when the feet are at 10, so 5 of the 15 upward units are lost while
  // the 3 forward are kept.
  ExpectVec(cc.transform().position(), {0, 10, 13});
  EXPECT_FALSE(cc.isGrounded());
}

TEST_F(PhysicsTest, LiftIntoACeilingBecomesAFront) {
  MakeGround();
  MakeBox("kerb", {0, 0.5f, 30}, {60, 1, 10});
  MakeBox("low roof", {0, 15, 30}, {60, 9.6f, 10});  // bottom at 10.2: no room for a 10-high runner on the kerb
  CharacterController& cc = MakeRunner("runner", {0, 0, 20});
  // The kerb alone could be climbed, as it is no higher than the step offset. Standing on it would
  // put the head at 11, above the roof's underside at 10.2, so the lift is refused and the kerb
  // acts as a wall at z 25.
  EXPECT_EQ(cc.Move({0, 0, 10}), CollisionFlags::Sides);
  EXPECT_NEAR(cc.transform().position().z, 23.0f, 1e-4f);
  EXPECT_EQ(cc.transform().position().y, 0.0f);
}

TEST_F(PhysicsTest, ControllerStandingInAColliderIsNeverStuck) {
  MakeGround();
  MakeBox("crate", {0, 4, 0}, {10, 8, 10});
  // Too deep to be lifted out. The crate has to be ignored while the runner is inside it, or no
  // move could ever free it.
  CharacterController& cc = MakeRunner("runner", {0, 2, 0});  // feet 6 below the crate's top
  cc.Move({0, 0, 20});
  EXPECT_NEAR(cc.transform().position().z, 20.0f, 1e-4f);
  // Out of it, the crate blocks again.
  EXPECT_EQ(cc.Move({0, -5, -20}), CollisionFlags::Below | CollisionFlags::Sides);
  // The crate's far face is at z 5, so coming back the runner stops at 7, after landing on the
  // ground.
  EXPECT_NEAR(cc.transform().position().z, 7.0f, 1e-4f);
  // A shallow overlap (a floor that rose under the feet) lifts it onto the top.
  cc.transform().setPosition({30, -0.5f, 50});
  // Half a unit deep is treated as standing on the surface, unlike the six units in the crate
  // above.
  cc.Move({0, 0, 1});
  ExpectVec(cc.transform().position(), {30, 0, 51});
  EXPECT_TRUE(cc.isGrounded());
}

TEST_F(PhysicsTest, OwnCollidersNeverBlockTheController) {
  MakeGround();
  CharacterController& cc = MakeRunner("runner", {0, 0, 0});
  MakeBox("capsule", {0, 5, 0}, {6, 12, 6}, true, &cc.object());
  MakeBox("board", {0, -1, 0}, {6, 2, 6}, false, &cc.object());  // solid child under the feet
  // The model puts the shield one level deeper, so the rule has to cover all descendants and not
  // only direct children.
  SceneObject& model = SceneObject::Create("model", &cc.object());
  MakeBox("shield", {0, 5, 3}, {6, 12, 2}, false, &model);
  cc.Move({0, 0, 10});
  // The shield reaches from z 2 to 4, right in front of the runner, and would stop it at once if
  // it counted.
  ExpectVec(cc.transform().position(), {0, 0, 10});
}

TEST_F(PhysicsTest, DetectCollisionsOffHidesTheControllerButItStillMovesAgainstSolids) {
  MakeGround();
  CharacterController& cc = MakeRunner("runner", {0, 5, 0});
  CharacterController& other = MakeRunner("other", {0, 0, 20});
  cc.setDetectCollisions(false);
  // Its own movement still meets solids: it falls from 5 and lands on the ground.
  EXPECT_EQ(cc.Move({0, -10, 0}), CollisionFlags::Below);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 50, 0}, Vector3::Down(), hit));
  // The ray passes straight down through the runner's place and must not report it.
  EXPECT_EQ(hit.collider->name(), "ground");
  // Another controller passes through it while it does not detect collisions.
  EXPECT_EQ(other.Move({0, -0.1f, -20}), CollisionFlags::Below);
  EXPECT_NEAR(other.transform().position().z, 0.0f, 1e-4f);
  cc.setDetectCollisions(true);
  other.transform().setPosition({0, 0, 20});
  EXPECT_TRUE(HasFlag(other.Move({0, 0, -20}), CollisionFlags::Sides));
  // Two controllers of radius 2 touch when their centres are 4 apart.
  EXPECT_NEAR(other.transform().position().z, 4.0f, 1e-4f);
}

TEST_F(PhysicsTest, ControllerOnlyMeetsSolidsOnLayersThatCollide) {
  Layer::Table().SetName(8, "Character");
  Layer::Table().SetName(9, "Scenery");
  // The rule goes by layer pair, so it needs the runner and the sign each on its own side of it.
  // With either left on another layer, the runner would stop at z 27.
  Layer::Table().IgnoreCollision(8, 9);
  MakeGround();
  BoxCollider& sign = MakeBox("sign", {0, 5, 30}, {60, 10, 2});
  // Stands in the same place as the sign but is a trigger, so it cannot block a controller on any
  // layer.
  BoxCollider& gate = MakeBox("gate", {0, 5, 30}, {60, 10, 2}, true);
  sign.object().setLayer(9);
  (void)gate;
  CharacterController& cc = MakeRunner("runner", {0, 0, 20});
  cc.object().setLayer(8);
  EXPECT_EQ(cc.Move({0, 0, 20}), CollisionFlags::None);
  EXPECT_NEAR(cc.transform().position().z, 40.0f, 1e-4f);
}

TEST_F(PhysicsTest, ControllerMeetsAMovingTrainWhereItIsNow) {
  MakeGround();
  BoxCollider& train = MakeMovingBox("train", {0, 7.5f, 500}, {10, 15, 60});
  CharacterController& cc = MakeRunner("runner", {0, 0, 0});
  // The step lets the physics world place the train at z 500 first. The move below must not rely
  // on that placement.
  Step();
  train.transform().setPosition({0, 7.5f, 60});  // moved by code this frame: front at 30
  EXPECT_TRUE(HasFlag(cc.Move({0, 0, 40}), CollisionFlags::Sides));
  EXPECT_NEAR(cc.transform().position().z, 28.0f, 1e-4f);
}

TEST_F(PhysicsTest, MoveReportsVelocityAndRefusesBadInput) {
  MakeGround();
  CharacterController& cc = MakeRunner("runner", {0, 0, 0});
  Step();
  cc.Move({0, 0, 5});
  // Velocity is the distance covered divided by the frame time: 5 units in 1/60 second.
  ExpectVec(cc.velocity(), {0, 0, 300}, 1e-2f);
  LogCapture capture;
  capture.Silence();
  EXPECT_EQ(cc.Move({0, NAN, 1}), CollisionFlags::None);
  EXPECT_TRUE(capture.Contains("not finite", LogLevel::Error));
  // A move with a single bad component is refused whole; the valid forward part is not applied
  // either.
  ExpectVec(cc.transform().position(), {0, 0, 5});
  cc.setEnabled(false);
  // A disabled controller does not move, even with nothing in its way.
  EXPECT_EQ(cc.Move({0, 0, 5}), CollisionFlags::None);
  ExpectVec(cc.transform().position(), {0, 0, 5});
}

TEST_F(PhysicsTest, ContactsStayExactFarDownTheTrack) {
  MakeGround(9000, 11000);
  MakeBox("train", {0, 7.5f, 10060}, {10, 15, 60});  // front at 10030
  CharacterController& cc = MakeRunner("runner", {0, 0, 10000});
  Step();
  // Twenty moves of 1.7 would reach 10034, so the last few press against the train at 10030.
  for (int i = 0; i < 20; ++i) {
    const CollisionFlags f = cc.Move({0, -0.05f, 1.7f});
    ASSERT_TRUE(HasFlag(f, CollisionFlags::Below)) << i;
  }
  EXPECT_NEAR(cc.transform().position().y, 0.0f, 1e-3f);
  // Near 10000 neighbouring floats are about 0.001 apart, so the tolerance is wider than in the
  // tests near the origin.
  EXPECT_NEAR(cc.transform().position().z, 10028.0f, 1e-2f);
  cc.Move({20, 0, 0});  // lane change alongside the train is not blocked by the ground
  EXPECT_NEAR(cc.transform().position().x, 20.0f, 1e-3f);
}

// --- Ray casts -------------------------------------------------------------------------------

TEST_F(PhysicsTest, RayDownHitsTheGround) {
  BoxCollider& ground = MakeGround();
  ground.object().setTag("Ground");
  Step();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({3, 12, 40}, Vector3::Down(), hit));
  EXPECT_EQ(hit.collider, &ground);
  EXPECT_TRUE(hit.collider->CompareTag("Ground"));
  EXPECT_FLOAT_EQ(hit.distance, 12.0f);
  ExpectVec(hit.point, {3, 0, 40});
  ExpectVec(hit.normal, {0, 1, 0});
  // The ground is 12 away, beyond this limit of 11.5.
  EXPECT_FALSE(Physics::Raycast({3, 12, 40}, Vector3::Down(), hit, 11.5f));
  EXPECT_FALSE(Physics::Raycast({3, 12, 2000}, Vector3::Down(), hit));  // nothing below
  EXPECT_FALSE(Physics::Raycast({3, 12, 40}, Vector3::Up(), hit));
}

TEST_F(PhysicsTest, RayDownLandsOnARampsSlope) {
  SceneObject& r = SceneObject::Create("ramp");
  r.transform().setPosition({0, 7.5f, 80});
  RampCollider& ramp = r.AddComponent<RampCollider>(Vector3(10, 15, 60), 0.0f, 15.0f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1, 50, 74}, Vector3::Down(), hit));
  EXPECT_EQ(hit.collider, &ramp);
  // From z 50 to 74 the top rises 24 x 0.25 = 6, and the ray from y 50 therefore travels 44.
  EXPECT_NEAR(hit.point.y, 6.0f, 1e-4f);
  EXPECT_NEAR(hit.distance, 44.0f, 1e-4f);
  // The surface climbs towards +z, so its normal leans back towards -z by the same quarter.
  ExpectVec(hit.normal, Vector3(0, 1, -0.25f).Normalized());
  // Turned around the slope falls along +z; scaled, it is twice as high.
  r.transform().setEulerAngles({0, 180, 0});
  r.transform().setLocalScale({1, 2, 1});
  ASSERT_TRUE(Physics::Raycast({1, 50, 74}, Vector3::Down(), hit));
  // Scaling about the centre puts the bottom at 7.5 - 15. Measured from the other end, z 74 is 36
  // along, which gives 9, and the scale doubles that.
  EXPECT_NEAR(hit.point.y, 7.5f - 15 + 2 * 9.0f, 1e-3f);
}

TEST_F(PhysicsTest, RayFromInsideAColliderDoesNotHitIt) {
  MakeGround();
  MakeBox("train", {0, 7.5f, 50}, {10, 15, 60});
  CharacterController& cc = MakeRunner("runner", {0, 15, 50});  // on the roof
  Step();
  RaycastHit hit;
  // The ray starts inside the runner's own body, 4 above its feet. That body must not be the hit,
  // so that a ground check needs no mask for the runner itself.
  ASSERT_TRUE(Physics::Raycast(cc.transform().position() + Vector3(0, 4, 0), Vector3::Down(), hit));
  EXPECT_EQ(hit.collider->name(), "train");
  EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
  // From inside the train the ground below is what it sees.
  ASSERT_TRUE(Physics::Raycast({0, 5, 50}, Vector3::Down(), hit));
  EXPECT_EQ(hit.collider->name(), "ground");
  // A ray that starts on a surface hits it at distance 0.
  ASSERT_TRUE(Physics::Raycast({0, 15, 50}, Vector3::Down(), hit));
  EXPECT_EQ(hit.collider->name(), "train");
  EXPECT_EQ(hit.distance, 0.0f);
}

TEST_F(PhysicsTest, RayIgnoresTriggersUnlessAskedAndHonoursTheMask) {
  BoxCollider& ground = MakeGround();
  BoxCollider& coin = MakeBox("coin", {0, 5, 0}, {2, 2, 2}, true);
  BoxCollider& hidden = MakeBox("hidden", {0, 2, 0}, {2, 2, 2});
  hidden.object().setLayer(Layer::NameToLayer("Ignore Raycast"));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::Down(), hit));
  // The coin is a trigger and the hidden box is on an excluded layer, so the ray passes both and
  // reaches the ground.
  EXPECT_EQ(hit.collider, &ground);
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::Down(), math::Infinity, kDefaultRaycastLayers, hit,
                               QueryTriggers::Collide));
  EXPECT_EQ(hit.collider, &coin);
  // Starting at 3.5, below the coin and above the hidden box, the ray needs only the wider mask to
  // hit the box.
  ASSERT_TRUE(Physics::Raycast({0, 3.5f, 0}, Vector3::Down(), hit, math::Infinity, kAllLayers));
  EXPECT_EQ(hit.collider, &hidden);
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::Down(), hit, math::Infinity, 0u));
  // With the ground disabled nothing is left that a default ray may hit.
  ground.setEnabled(false);
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::Down()));
}

TEST_F(PhysicsTest, RayInAnyDirectionHitsExactShapes) {
  SceneObject& b = SceneObject::Create("turned box");
  b.transform().setPosition({0, 0, 100});
  b.transform().setEulerAngles({0, 45, 0});
  b.AddComponent<BoxCollider>(Vector3(2, 2, 2));
  SceneObject& s = SceneObject::Create("ball");
  s.transform().setPosition({10, 0, 0});
  s.AddComponent<SphereCollider>(2.0f);
  SceneObject& c = SceneObject::Create("pole");
  c.transform().setPosition({0, 0, -50});
  c.AddComponent<CapsuleCollider>(1.0f, 10.0f);
  RaycastHit hit;
  // Along z onto the turned box's edge: it meets the corner at sqrt(2) before the centre.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), hit));
  EXPECT_EQ(hit.collider->name(), "turned box");
  EXPECT_NEAR(hit.distance, 100 - std::sqrt(2.0f), 1e-3f);
  // A diagonal ray onto the sphere, from a camera-like point.
  const Vector3 from(0, 20, -20);
  // The direction is passed at its full length of 30, not as a unit vector.
  ASSERT_TRUE(Physics::Raycast(Ray(from, Vector3(10, 0, 0) - from), hit));
  EXPECT_EQ(hit.collider->name(), "ball");
  EXPECT_NEAR(Vector3::Distance(hit.point, {10, 0, 0}), 2.0f, 1e-3f);
  ExpectVec(hit.normal, (hit.point - Vector3(10, 0, 0)).Normalized());
  // Onto the capsule's side and onto its cap.
  ASSERT_TRUE(Physics::Raycast({-10, 1, -50}, Vector3::Right(), hit));
  EXPECT_EQ(hit.collider->name(), "pole");
  EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
  ExpectVec(hit.normal, {-1, 0, 0});
  ASSERT_TRUE(Physics::Raycast({0, 30, -50}, Vector3::Down(), hit));
  // The height of 10 is centred on the object, so the top of the cap is 5 above it.
  EXPECT_NEAR(hit.point.y, 5.0f, 1e-4f);
  // Grazing past everything.
  EXPECT_FALSE(Physics::Raycast({0, 3, 0}, Vector3::Forward(), hit));
}

TEST_F(PhysicsTest, RaySeesAMovingBodyWhereItIsNow) {
  BoxCollider& train = MakeMovingBox("train", {0, 7.5f, 400}, {10, 15, 60});
  Step();
  // No step follows this change, so the ray has to read the train's transform itself and not the
  // place found in the last step.
  train.transform().setPosition({0, 7.5f, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 30, 0}, Vector3::Down(), hit));
  EXPECT_EQ(hit.collider, &train);
}

TEST_F(PhysicsTest, OverlapQueriesUseBounds) {
  MakeGround();
  MakeBox("coin", {0, 5, 10}, {2, 2, 2}, true);
  MakeBox("barrier", {0, 5, 20}, {20, 10, 2});
  std::vector<Collider*> found;
  // The second vector is a half size: the box spans z 9 to 21 and y 4 to 6. It reaches the barrier
  // and the coin but not the ground, and the coin is a trigger, which is left out by default.
  EXPECT_EQ(Physics::OverlapBox({0, 5, 15}, {5, 1, 6}, found), 1u);
  EXPECT_EQ(found[0]->name(), "barrier");
  EXPECT_EQ(Physics::OverlapBox({0, 5, 15}, {5, 1, 6}, found, kAllLayers, QueryTriggers::Collide), 2u);
  // The sphere reaches down to 9.5, just under the barrier's top at 10. At z 40 only the ground is
  // below, far out of reach.
  EXPECT_TRUE(Physics::CheckSphere({0, 12, 20}, 2.5f));
  EXPECT_FALSE(Physics::CheckSphere({0, 12, 40}, 2.5f));
}

// --- Broad phase -----------------------------------------------------------------------------

TEST_F(PhysicsTest, ColliderRelaidFarAheadIsFoundAtItsNewPlace) {
  std::vector<std::string> log;
  CharacterController& cc = MakeRunner("runner", {0, 0, 0});
  cc.object().AddComponent<TriggerLog>(log, "R");
  BoxCollider& piece = MakeBox("piece", {0, 5, -500}, {20, 10, 20}, true);
  Step();
  EXPECT_TRUE(log.empty());
  piece.transform().setPosition({0, 5, 5000});  // laid again, far ahead
  cc.transform().setPosition({0, 0, 5000});
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"R enter piece"}));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 50, 5000}, Vector3::Down(), hit, math::Infinity, kAllLayers, QueryTriggers::Collide));
  EXPECT_EQ(hit.collider, &piece);
  // The old place must be empty too, or the piece would be met twice along the track.
  EXPECT_FALSE(Physics::Raycast({0, 50, -500}, Vector3::Down(), hit, math::Infinity, kAllLayers, QueryTriggers::Collide));
}

// The step places again only colliders whose placement or size changed: a move of an ancestor,
// a new parent and a new size each count.
TEST_F(PhysicsTest, ColliderMovedByItsParentOrResizedIsFoundAtItsNewPlace) {
  std::vector<std::string> log;
  CharacterController& cc = MakeRunner("runner", {0, 0, 0});
  cc.object().AddComponent<TriggerLog>(log, "R");
  SceneObject& piece = SceneObject::Create("piece");
  piece.transform().setPosition({0, 0, -800});
  BoxCollider& coin = MakeBox("coin", {0, 5, -800}, {4, 4, 4}, true);
  // Passing true keeps the world position, so the coin's local position becomes (0, 5, 0) and it
  // will follow the piece exactly.
  coin.object().SetParent(&piece, true);
  Step();
  EXPECT_TRUE(log.empty());

  // Only the parent moves. The coin's own local values stay the same, so a check of those alone
  // would miss the change.
  piece.transform().setPosition({0, 0, 0});  // the piece relaid under the runner
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"R enter coin"}));
  log.clear();

  SceneObject& far = SceneObject::Create("far");
  far.transform().setPosition({0, 0, 3000});
  // Passing false keeps the local position, which carries the coin to z 3000 with its new parent.
  coin.object().SetParent(&far, false);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"R exit coin"}));
  log.clear();

  // Out of reach, then grown until it reaches the runner again.
  coin.object().SetParent(nullptr, false);
  coin.transform().setPosition({0, 5, 40});
  Step();
  EXPECT_TRUE(log.empty());
  // A length of 90 around z 40 reaches back to z -5, past the runner at the origin.
  coin.setSize({4, 4, 90});
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"R enter coin"}));
  log.clear();
  // Met frame after frame in the same place, then its shape lifted over the runner's head (the
  // same stretch of track): it is shaped anew.
  Step(3);
  // The repeated frames add notes of their own; clearing them leaves only the exit to compare.
  log.clear();
  coin.setCenter({0, 100, 0});
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"R exit coin"}));
}

TEST_F(PhysicsTest, CollidersThatShareAHashedBucketStayApart) {
  std::vector<std::string> log;
  BoxCollider& runner = MakeMovingBox("runner", {0, 0, 0}, {2, 2, 2}, true);
  runner.object().AddComponent<TriggerLog>(log, "R");
  // Two places this far apart are meant to fall into the same bucket. Sharing one may only make
  // them candidates, and their bounds must still decide.
  const float period = 1024 * PhysicsWorld::kBucketSize;
  MakeBox("far", {0, 0, period}, {2, 2, 2});
  MakeBox("very long", {0, 0, 3000}, {2, 2, 5000});  // many buckets: tested always
  Step();
  EXPECT_TRUE(log.empty());
  runner.transform().setPosition({0, 0, period});
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"R enter far"}));
  runner.transform().setPosition({0, 0, 5400});
  Step();
  // Only the last note is compared, since leaving the far box adds one as well.
  EXPECT_EQ(log.back(), "R enter very long");
}

TEST_F(PhysicsTest, ColliderWithANonFinitePositionIsLeftOut) {
  LogCapture capture;
  capture.Silence();
  BoxCollider& bad = MakeBox("bad", {0, 0, 0}, {2, 2, 2});
  bad.transform().setPosition({0, NAN, 0});
  MakeGround();
  Step(2);
  // Two steps but one error: the fault is reported once and not again on each frame.
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
  EXPECT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::Down()));
  // A finite position is enough to bring the collider back; it need not be added or enabled again.
  bad.transform().setPosition({0, 5, 0});
  Step();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::Down(), hit));
  EXPECT_EQ(hit.collider, &bad);
}

TEST_F(PhysicsTest, CopyOfALiveObjectKeepsItsColliders) {
  SceneObject& o = SceneObject::Create("coin");
  BoxCollider& box = o.AddComponent<BoxCollider>(Vector3(2, 3, 4), Vector3(0, 1, 0));
  box.setIsTrigger(true);
  auto copy = box.Clone();
  auto* copied = dynamic_cast<BoxCollider*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->isTrigger());
  ExpectVec(copied->size(), {2, 3, 4});
  SceneObject& other = SceneObject::Create("coin copy");
  other.transform().setPosition({0, 0, 50});
  // Ownership passes to the object here, so the unique pointer must not be used afterwards. From
  // now on the clone counts in the physics world next to the original.
  other.AdoptComponent(std::move(copy));
  EXPECT_EQ(Physics::World().colliderCount(), 2u);
}

// --- A steady frame --------------------------------------------------------------------------

struct RunnerDriver : Component {
  CharacterController* cc = nullptr;
  float vertical = 0;
  void OnFrame() override {
    const float dt = 1.0f / 60.0f;
    // Clears the fall speed on landing, then one frame of gravity presses the runner down by about
    // 0.06, enough to stay grounded.
    if (cc->isGrounded() && vertical < 0) vertical = 0;
    vertical -= 200 * dt;
    cc->Move({0, vertical * dt, 100 * dt});
  }
};

TEST_F(PhysicsTest, SteadyFrameWithAHundredCollidersAllocatesNothing) {
  std::vector<std::string> log;
  // Space is set aside so that growth of the log is not counted as an allocation of the frame.
  log.reserve(100000);
  MakeGround(-100, 20000);
  for (int i = 0; i < 100; ++i) {
    const float z = 30.0f + i * 40.0f;
    // Pieces alternate between a trigger coin, a solid low enough to step onto and a trigger sign,
    // so the measured frames include stepping up as well as trigger notes.
    if (i % 3 == 0) MakeBox("coin", {0, 5, z}, {2, 2, 2}, true);
    else if (i % 3 == 1) MakeBox("low", {0, 0.4f, z}, {60, 0.8f, 4});
    else MakeBox("sign", {0, 5, z}, {60, 2, 2}, true);
  }
  CharacterController& cc = MakeRunner("runner", {0, 0, 0});
  cc.object().AddComponent<RunnerDriver>().cc = &cc;
  // A trigger carried by the runner hears the coins and signs. It is a child, so it does not
  // hinder the runner's own moves.
  MakeBox("capsule", {0, 5, 0}, {4, 10, 4}, true, &cc.object()).object().AddComponent<TriggerLog>(log, "C");
  // The first second fills reused buffers, so that only the steady cost is measured.
  Step(60);
  const std::size_t heard = log.size();
  testsupport::AllocationScope scope;
  Step(120);
  EXPECT_EQ(scope.Count(), 0u);
  // Guards against a false pass: a frame in which nothing is met would allocate nothing either.
  EXPECT_GT(log.size(), heard);  // it kept meeting coins and signs
  // 180 frames at 100 units a second come to about 300, so the runner was not held up by the
  // solids.
  EXPECT_GT(cc.transform().position().z, 250.0f);
}

}  // namespace
