// Maths: rotations by Euler degrees, look rotation, point transforms and the damped step.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Math.h"
#include "engine/Random.h"

using namespace engine;

namespace {

// Checks the maths helpers against results that can be worked out by hand, or by undoing an
// operation and comparing with the start. Vectors are compared component by component within a
// small absolute tolerance, because rotations and matrix products round.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, EulerRoundTripsAndRotatesAboutTheRightAxes) {
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
  const Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {45, 0, 350}, {300, 100, 5}};
  for (const Vector3& e : cases) {
    Vector3 back = Quaternion::Euler(e).EulerAngles();
    Quaternion q1 = Quaternion::Euler(e), q2 = Quaternion::Euler(back);
    // Different Euler triples can describe one rotation, so the angle between the two rotations is
    // compared, not the numbers themselves.
    EXPECT_LT(Quaternion::Angle(q1, q2), 0.01f) << e.x << "," << e.y << "," << e.z;
  }
}

TEST(MathTest, LookRotationFacesTheTarget) {
  Quaternion q = Quaternion::LookRotation({1, 0, 1});
  ExpectNear(q * Vector3::Forward(), Vector3(1, 0, 1).Normalized());
  ExpectNear(q * Vector3::Up(), Vector3::Up());
}

TEST(MathTest, MatrixInverseUndoesTrs) {
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 2, 2});
  Vector3 p(5, -1, 7);
  ExpectNear(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-3f);
}

TEST(MathTest, SmoothDampReachesWithoutOvershootAndHoldsAtZeroFrameTime) {
  float v = 0;
  // With no time passed the value must hold and the velocity stay finite, which a plain division
  // by the frame time would break.
  float x = math::SmoothDamp(0, 10, v, 0.3f, math::Infinity, 0.0f);
  EXPECT_EQ(x, 0.0f);
  EXPECT_TRUE(std::isfinite(v));
  float pos = 0;
  // SmoothDamp carries the velocity from call to call through this variable, so a new run starts
  // it at zero.
  v = 0;
  for (int i = 0; i < 600; ++i) {
    pos = math::SmoothDamp(pos, 10, v, 0.3f, math::Infinity, 1.0f / 60);
    EXPECT_LE(pos, 10.0f);
  }
  EXPECT_NEAR(pos, 10, 1e-3);
}

TEST(MathTest, RoundHalfEven) {
  EXPECT_EQ(math::RoundToInt(2.5f), 2);
  EXPECT_EQ(math::RoundToInt(3.5f), 4);
  EXPECT_EQ(math::RoundToInt(-2.5f), -2);
  // The result takes the sign of the divisor here, where the % operator would give -1.
  EXPECT_EQ(math::Mod(-1, 5), 4);
}

TEST(MathTest, PrngRangesAreInsideTheirBoundsAndRepeatable) {
  Prng a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    int v = a.Next(3, 7);
    EXPECT_GE(v, 3);
    EXPECT_LT(v, 7);
    EXPECT_EQ(v, b.Next(3, 7));
    double d = a.NextDouble();
    // Drawn only to keep b in step with a; without it the next integers would differ.
    b.NextDouble();
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 1.0);
  }
  EXPECT_EQ(a.Next(5, 5), 5);  // an empty range gives its start
  EXPECT_EQ(a.Next(5, 2), 5);
}

}  // namespace
