// Rendering: camera projections between world, viewport and screen, rays, and the camera list.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

// Checks camera projections against each other and against hand-worked values: a world point goes
// to screen or viewport space and back, a screen point becomes a ray, and static lookups pick
// cameras. MakeCamera puts the camera on a scene object of its own inside the fixture's runtime,
// and the tests then change pose, viewport or projection through the returned reference.
// ExpectNear compares vectors axis by axis with an absolute tolerance, so a failure shows which
// axis drifted.
void ExpectNear(const Vector3& a, const Vector3& b, float tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

class CameraTest : public testsupport::RuntimeTest {
 protected:
  Camera& MakeCamera(const Vector3& position, const Vector3& euler, const char* name = "Camera") {
    SceneObject& o = SceneObject::Create(name);
    o.transform().setPosition(position);
    o.transform().setEulerAngles(euler);
    return o.AddComponent<Camera>();
  }
};

TEST_F(CameraTest, WorldToScreenAndBackRoundTripsAtTheDepth) {
  Camera& persp = MakeCamera({1, 2, -10}, {10, 20, 0});
  Camera& ortho = MakeCamera({-3, 1, 0}, {0, -30, 0});
  ortho.setOrthographic(true);
  ortho.setOrthographicSize(4);
  // The fourth point lies behind the orthographic camera, so its depth is negative there. An
  // orthographic mapping does not divide by depth, and the round trip has to hold for it too.
  const Vector3 points[] = {{0, 0, 0}, {3, -1, 5}, {-2, 4, 20}, {1.5f, 2, -4}, {10, 10, 40}};
  for (Camera* cam : {&persp, &ortho}) {
    for (const Vector3& p : points) {
      SCOPED_TRACE(testing::Message() << (cam->orthographic() ? "ortho " : "persp ") << p.x << "," << p.y << "," << p.z);
      const Vector3 screen = cam->WorldToScreenPoint(p);
      // Screen z is the distance along the view direction, not the straight-line distance. Keeping
      // it in the point is what lets ScreenToWorldPoint undo the projection.
      EXPECT_NEAR(screen.z, Vector3::Dot(p - cam->transform().position(), cam->transform().forward()), 1e-3f);
      ExpectNear(cam->ScreenToWorldPoint(screen), p, 2e-3f);
      const Vector3 viewport = cam->WorldToViewportPoint(p);
      ExpectNear(cam->ViewportToWorldPoint(viewport), p, 2e-3f);
    }
  }
}

TEST_F(CameraTest, LooksAlongPlusZWithXRightAndYUp) {
  Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0});
  const float cx = Screen::width() / 2.0f, cy = Screen::height() / 2.0f;
  ExpectNear(cam.WorldToScreenPoint({0, 0, 10}), {cx, cy, 10}, 1e-3f);
  const Vector3 right = cam.WorldToScreenPoint({1, 0, 10});
  const Vector3 up = cam.WorldToScreenPoint({0, 1, 10});
  EXPECT_GT(right.x, cx);
  EXPECT_NEAR(right.y, cy, 1e-3f);
  EXPECT_GT(up.y, cy);
  // The top edge of the view at depth d is d * tan(fov / 2) above the axis.
  const float top = 10 * std::tan(30 * math::Deg2Rad);
  // The default vertical field of view is 60 degrees, so half is 30 and top is 10 * 0.577 = 5.77,
  // which must land on the viewport's upper edge.
  EXPECT_NEAR(cam.WorldToViewportPoint({0, top, 10}).y, 1.0f, 1e-4f);
  EXPECT_LT(cam.WorldToScreenPoint({0, 0, -5}).z, 0);  // behind
}

TEST_F(CameraTest, ScreenPointToRayThroughTheCentreRunsAlongTheViewFromTheNearPlane) {
  Camera& cam = MakeCamera({2, 3, 4}, {15, 40, 0});
  const Ray ray = cam.ScreenPointToRay(Vector2(Screen::width() / 2.0f, Screen::height() / 2.0f));
  const Vector3 forward = cam.transform().forward();
  ExpectNear(ray.direction, forward, 1e-4f);
  ExpectNear(ray.origin, cam.transform().position() + forward * cam.nearClipPlane(), 1e-3f);
  // A ray through a corner hits the world point that projects there.
  const Ray corner = cam.ScreenPointToRay(Vector2(0, 0));
  // The choice of 25 is free: points along one camera ray project to the same pixel.
  const Vector3 hit = corner.GetPoint(25);
  const Vector3 back = cam.WorldToScreenPoint(hit);
  EXPECT_NEAR(back.x, 0, 0.05f);
  EXPECT_NEAR(back.y, 0, 0.05f);
}

TEST_F(CameraTest, ViewportRectAndScreenSizeGiveTheAspectAndPixelPlace) {
  Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0});
  EXPECT_NEAR(cam.aspect(), 720.0f / 1280.0f, 1e-6f);
  // The right half of a 720-pixel-wide screen starts at 360 and is 360 wide, so its centre is 360
  // + 180 = 540.
  cam.setRect({0.5f, 0, 0.5f, 1});
  EXPECT_NEAR(cam.aspect(), 360.0f / 1280.0f, 1e-6f);
  const Vector3 centre = cam.WorldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(centre.x, 540, 1e-3f);
  // No camera call follows the resize, so the aspect has to be worked out from the current screen:
  // 1920 * 0.5 = 960 wide.
  Screen::SetResolution(1920, 1080, false);
  EXPECT_NEAR(cam.aspect(), 960.0f / 1080.0f, 1e-6f);
  EXPECT_FALSE(Screen::fullScreen());
  cam.setAspect(2);
  EXPECT_FLOAT_EQ(cam.aspect(), 2);
  cam.ResetAspect();
  EXPECT_NEAR(cam.aspect(), 960.0f / 1080.0f, 1e-6f);
}

TEST_F(CameraTest, ProjectionMatrixCanBeSetAndReset) {
  Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0});
  const Matrix4x4 automatic = cam.projectionMatrix();
  Matrix4x4 custom = Matrix4x4::Perspective(30, 1, 1, 100);
  cam.setProjectionMatrix(custom);
  EXPECT_TRUE(cam.hasCustomProjection());
  // Element (1,1) is the cotangent of half the field of view and does not depend on aspect or clip
  // planes, so it identifies the projection.
  EXPECT_FLOAT_EQ(cam.projectionMatrix().At(1, 1), custom.At(1, 1));
  cam.setFieldOfView(90);  // ignored while the custom one holds
  EXPECT_FLOAT_EQ(cam.projectionMatrix().At(1, 1), custom.At(1, 1));
  // The 90 degrees set under the custom matrix were stored, and they show as soon as it is
  // dropped.
  cam.ResetProjectionMatrix();
  EXPECT_NEAR(cam.projectionMatrix().At(1, 1), 1.0f, 1e-5f);  // cot(45)
  cam.setFieldOfView(60);
  EXPECT_FLOAT_EQ(cam.projectionMatrix().At(1, 1), automatic.At(1, 1));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& ui = MakeCamera({}, {}, "UI");
  Camera& a = MakeCamera({}, {}, "A");
  Camera& b = MakeCamera({}, {}, "B");
  a.object().setTag("MainCamera");
  b.object().setTag("MainCamera");
  EXPECT_EQ(Camera::main(), &a);
  a.setEnabled(false);
  EXPECT_EQ(Camera::main(), &b);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&ui, &b}));
  // Now b is inactive and a is disabled, so neither tagged camera qualifies.
  b.object().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  a.setEnabled(true);
  EXPECT_EQ(Camera::main(), &a);
  EXPECT_EQ(Camera::allCamerasCount(), 2);
  // After this b still carries the tag, but its object is inactive, so it must not take over as
  // main.
  Destroy(a.object());
  Step();
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&ui}));
}

}  // namespace
