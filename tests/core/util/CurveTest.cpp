// Three-axis key curve: per-axis keys, held ends, key-time range, and a tunnel-shaped offset.
#include <gtest/gtest.h>

#include <cmath>

#include "core/util/Curve.h"
#include "support/AllocationCounter.h"

using engine::Vector3;

namespace {

TEST(CurveTest, EachAxisHoldsItsEndKeyValueOutsideTheKeys) {
  Curve c;
  c.AddKey(2, Vector3(1, -3, 5));
  c.AddKey(4, Vector3(2, 6, -1));
  c.AddKey(8, Vector3(-4, 0, 9));
  EXPECT_EQ(c.Evaluate(-10), Vector3(1, -3, 5));
  EXPECT_EQ(c.Evaluate(2), Vector3(1, -3, 5));
  EXPECT_EQ(c.Evaluate(4), Vector3(2, 6, -1));
  EXPECT_EQ(c.Evaluate(8), Vector3(-4, 0, 9));
  EXPECT_EQ(c.Evaluate(1e5f), Vector3(-4, 0, 9));
  EXPECT_EQ(c.min(), 2.0f);
  EXPECT_EQ(c.max(), 8.0f);
}

TEST(CurveTest, TheKeyTimeRangeStartsEmptyAndMovesOnlyThroughAddKey) {
  Curve c;
  EXPECT_EQ(c.min(), INFINITY);
  EXPECT_EQ(c.max(), -INFINITY);
  c.AddKey(5, Vector3::One());
  c.AddKey(5, Vector3::Zero());  // a taken time: no key, the range already has it
  EXPECT_EQ(c.curveX().length(), 1);
  c.AddKey(1, Vector3::Zero(), Vector3::Zero(), Vector3::Zero());
  c.MoveKey(0, 30, Vector3(7, 7, 7));
  EXPECT_EQ(c.min(), 1.0f);
  EXPECT_EQ(c.max(), 5.0f);
  EXPECT_EQ(c.Evaluate(100), Vector3(7, 7, 7));
  EXPECT_EQ(c.curveY()[1].inTangent, 0.0f);  // the short move flattens the tangents
}

TEST(CurveTest, ATunnelOffsetRisesToItsPeakAndReturnsWithTheGivenTangents) {
  // The running state's tunnel curve: down-slope at the mouth, a peak halfway, nearly flat at the end.
  const float length = 40, delta = 3;
  Curve c;
  c.AddKey(0, Vector3::Zero(), -Vector3::Up(), -Vector3::Up());
  c.AddKey(length / 2, Vector3::Up() * delta);
  c.AddKey(length, Vector3::Zero(), Vector3::Up() * 0.001f, Vector3::Up() * 0.001f);
  EXPECT_LT(c.Evaluate(0.5f).y, 0.0f);  // the mouth dips first, as its tangent asks
  EXPECT_EQ(c.Evaluate(length / 2).y, delta);
  float highest = -INFINITY;
  for (float z = 0; z <= length; z += 0.25f) {
    const Vector3 o = c.Evaluate(z);
    EXPECT_EQ(o.x, 0.0f);
    EXPECT_EQ(o.z, 0.0f);
    highest = std::fmax(highest, o.y);
  }
  EXPECT_FLOAT_EQ(highest, delta);  // the automatic peak tangent is flat: no overshoot
  EXPECT_EQ(c.Evaluate(length + 10), Vector3::Zero());
}

TEST(CurveTest, EvaluatingAllocatesNothing) {
  Curve c;
  for (int i = 0; i < 10; ++i) c.AddKey(static_cast<float>(i), Vector3(static_cast<float>(i), 1, 2));
  testsupport::AllocationScope scope;
  Vector3 sum;
  for (float t = -1; t < 11; t += 0.05f) sum += c.Evaluate(t);
  EXPECT_EQ(scope.Count(), 0u);
  EXPECT_GT(sum.x, 0.0f);
}

}  // namespace
