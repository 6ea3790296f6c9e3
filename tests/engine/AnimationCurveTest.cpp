// Keyframed float curve: Hermite segments, held ends, automatic and smoothed tangents, key edits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/AnimationCurve.h"
#include "support/AllocationCounter.h"

using namespace engine;

namespace {

// Central-difference slope of the curve at t.
float SlopeAt(const AnimationCurve& c, float t, float h = 1e-3f) { return (c.Evaluate(t + h) - c.Evaluate(t - h)) / (2 * h); }

TEST(AnimationCurveTest, EmptyAndSingleKeyCurvesAreConstant) {
  AnimationCurve empty;
  EXPECT_EQ(empty.Evaluate(-5), 0.0f);
  EXPECT_EQ(empty.Evaluate(3), 0.0f);

  AnimationCurve one;
  one.AddKey(2, 7);
  for (float t : {-100.0f, 0.0f, 2.0f, 2.5f, 1e6f}) EXPECT_EQ(one.Evaluate(t), 7.0f) << t;
}

TEST(AnimationCurveTest, EndValuesHoldBeforeTheFirstAndAfterTheLastKey) {
  // Steep end tangents would run away from the keys if the ends were extrapolated.
  AnimationCurve c{{1, 3, 50, 50}, {4, -2, -50, -50}};
  for (float t : {-1e6f, -3.0f, 0.999f, 1.0f}) EXPECT_EQ(c.Evaluate(t), 3.0f) << t;
  for (float t : {4.0f, 4.001f, 10.0f, 1e6f}) EXPECT_EQ(c.Evaluate(t), -2.0f) << t;
  EXPECT_EQ(c.Evaluate(std::numeric_limits<float>::quiet_NaN()), 3.0f);
  EXPECT_EQ(c.Evaluate(std::numeric_limits<float>::infinity()), -2.0f);
}

TEST(AnimationCurveTest, SegmentsAreCubicHermiteFromTheTangents) {
  // Value 0 at both ends, leaving at slope 2 and arriving flat: at the middle h10 = 1/8 of 2.
  AnimationCurve c{{0, 0, 0, 2}, {1, 0, 0, 0}};
  EXPECT_NEAR(c.Evaluate(0.5f), 0.25f, 1e-6f);
  EXPECT_NEAR(SlopeAt(c, 0.01f), 2.0f * (1 - 4 * 0.01f + 3 * 0.01f * 0.01f), 1e-2f);

  // Tangents scale with the segment's length: the same shape over 10 s has the same slopes.
  AnimationCurve wide{{0, 0, 0, 1}, {10, 10, 1, 0}};
  for (float t : {1.0f, 2.5f, 5.0f, 7.5f}) EXPECT_NEAR(wide.Evaluate(t), t, 1e-4f) << t;

  // Keys are met exactly, in the middle of a curve too.
  AnimationCurve three{{0, 1, 0, 0}, {1, 5, 3, -2}, {2, 0, 0, 0}};
  EXPECT_EQ(three.Evaluate(1), 5.0f);
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheValueToTheNextKey) {
  const float inf = std::numeric_limits<float>::infinity();
  AnimationCurve c{{0, 1, 0, inf}, {1, 2, 0, 0}};
  EXPECT_EQ(c.Evaluate(0.5f), 1.0f);
  EXPECT_EQ(c.Evaluate(0.999f), 1.0f);
  EXPECT_EQ(c.Evaluate(1), 2.0f);
}

TEST(AnimationCurveTest, AddKeyKeepsTheKeysSortedAndRejectsATakenTime) {
  AnimationCurve c;
  EXPECT_EQ(c.AddKey(5, 1), 0);
  EXPECT_EQ(c.AddKey(1, 2), 0);
  EXPECT_EQ(c.AddKey(3, 3), 1);
  EXPECT_EQ(c.AddKey(3, 9), -1);
  EXPECT_EQ(c.AddKey(Keyframe{5, 9, 0, 0}), -1);
  EXPECT_EQ(c.AddKey(std::numeric_limits<float>::quiet_NaN(), 0), -1);
  ASSERT_EQ(c.length(), 3);
  EXPECT_EQ(c[0].time, 1);
  EXPECT_EQ(c[1].time, 3);
  EXPECT_EQ(c[1].value, 3);  // the rejected key changed nothing
  EXPECT_EQ(c[2].time, 5);
}

TEST(AnimationCurveTest, AutomaticTangentsAreFlatAtEndsAndPeaksAndNeverOvershoot) {
  // A swing out and back, as a moving obstacle builds it.
  AnimationCurve swing;
  swing.AddKey(0, -20);
  swing.AddKey(0.5f, 20);
  swing.AddKey(1, -20);
  for (const Keyframe& k : swing.keys()) {
    EXPECT_EQ(k.inTangent, 0.0f);
    EXPECT_EQ(k.outTangent, 0.0f);
  }
  for (float t = 0; t <= 1; t += 0.01f) {
    EXPECT_GE(swing.Evaluate(t), -20.0f - 1e-4f) << t;
    EXPECT_LE(swing.Evaluate(t), 20.0f + 1e-4f) << t;
  }

  // A rising run: the inner key gets a slope between its segments' slopes, and the curve rises
  // throughout without leaving the range of its keys.
  AnimationCurve rise;
  rise.AddKey(0, 0);
  rise.AddKey(1, 1);
  rise.AddKey(2, 5);
  EXPECT_GT(rise[1].outTangent, 1.0f);
  EXPECT_LT(rise[1].outTangent, 4.0f);
  EXPECT_EQ(rise[1].inTangent, rise[1].outTangent);
  float previous = rise.Evaluate(0);
  for (float t = 0.01f; t <= 2; t += 0.01f) {
    const float v = rise.Evaluate(t);
    EXPECT_GE(v, previous) << t;
    previous = v;
  }

  // A level stretch stays level: no bulge between two equal keys.
  AnimationCurve stair;
  stair.AddKey(Keyframe{0, 0, -1, -1});
  stair.AddKey(10, 5);
  stair.AddKey(40, 5);
  stair.AddKey(Keyframe{50, 0, 0.001f, 0.001f});
  for (float t = 10; t <= 40; t += 0.5f) EXPECT_NEAR(stair.Evaluate(t), 5.0f, 1e-5f) << t;
}

TEST(AnimationCurveTest, AutomaticTangentsFollowTheirNeighboursButGivenTangentsStay) {
  AnimationCurve c;
  c.AddKey(0, 0);
  c.AddKey(1, 1);  // the last key for now: flat
  EXPECT_EQ(c[1].outTangent, 0.0f);
  c.AddKey(2, 2);  // now inside a straight rise
  EXPECT_NEAR(c[1].outTangent, 1.0f, 1e-6f);
  c.RemoveKey(2);
  EXPECT_EQ(c[1].outTangent, 0.0f);

  AnimationCurve given;
  given.AddKey(Keyframe{0, 0, 0, 0});
  given.AddKey(Keyframe{1, 1, 7, -3});
  given.AddKey(2, 2);
  EXPECT_EQ(given[1].inTangent, 7.0f);
  EXPECT_EQ(given[1].outTangent, -3.0f);
}

TEST(AnimationCurveTest, SmoothTangentsBlendsFromEvenedOutToTheMeanSlope) {
  auto make = [] { return AnimationCurve{{0, 0, 0, 0}, {1, 1, 4, -2}, {2, 5, 0, 0}}; };
  struct Case {
    float weight;
    float tangent;
  };
  // Own tangents even out to 1; the segments' mean slope is (1 + 4) / 2.
  for (Case c : {Case{0, 1}, Case{1, 2.5f}, Case{0.5f, 1.75f}, Case{-3, 1}, Case{7, 2.5f}}) {
    AnimationCurve curve = make();
    curve.SmoothTangents(1, c.weight);
    EXPECT_FLOAT_EQ(curve[1].inTangent, c.tangent) << c.weight;
    EXPECT_FLOAT_EQ(curve[1].outTangent, c.tangent) << c.weight;
  }
  AnimationCurve curve = make();
  curve.SmoothTangents(0, 1);  // an end key takes its one segment's slope
  EXPECT_FLOAT_EQ(curve[0].outTangent, 1.0f);
  curve.SmoothTangents(-1, 1);  // out of range: nothing
  curve.SmoothTangents(3, 1);
  EXPECT_EQ(curve.length(), 3);
}

TEST(AnimationCurveTest, MoveKeyReplacesAndResortsButRefusesATakenTime) {
  AnimationCurve c{{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 2, 0, 0}};
  EXPECT_EQ(c.MoveKey(0, Keyframe{3, 9, 1, 1}), 2);
  EXPECT_EQ(c[2], (Keyframe{3, 9, 1, 1}));
  EXPECT_EQ(c[0].time, 1.0f);
  EXPECT_EQ(c.MoveKey(0, Keyframe{2, 0, 0, 0}), -1);  // key 1 sits at 2
  EXPECT_EQ(c[0].value, 1.0f);
  EXPECT_EQ(c.MoveKey(0, Keyframe{1, 4, 0, 0}), 0);  // its own time is fine
  EXPECT_EQ(c[0].value, 4.0f);
  EXPECT_EQ(c.MoveKey(5, Keyframe{7, 0, 0, 0}), -1);
  c.RemoveKey(9);
  EXPECT_EQ(c.length(), 3);
}

TEST(AnimationCurveTest, MakersGiveLineEaseAndConstant) {
  AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20);
  EXPECT_NEAR(line.Evaluate(2), 15.0f, 1e-5f);
  EXPECT_NEAR(line.Evaluate(1.5f), 12.5f, 1e-5f);

  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(SlopeAt(ease, 0.001f), 0.0f, 0.02f);
  EXPECT_LT(ease.Evaluate(0.1f), 0.1f);

  AnimationCurve flat = AnimationCurve::Constant(0, 5, 3);
  for (float t : {-1.0f, 0.0f, 2.5f, 9.0f}) EXPECT_EQ(flat.Evaluate(t), 3.0f);

  EXPECT_EQ(AnimationCurve::Linear(2, 1, 2, 4).length(), 1);
}

TEST(AnimationCurveTest, EvaluatingAllocatesNothing) {
  AnimationCurve c;
  for (int i = 0; i < 50; ++i) c.AddKey(static_cast<float>(i), static_cast<float>(i % 7));
  testsupport::AllocationScope scope;
  float sum = 0;
  for (float t = -1; t < 51; t += 0.1f) sum += c.Evaluate(t);
  EXPECT_EQ(scope.Count(), 0u);
  EXPECT_GT(sum, 0.0f);
}

}  // namespace
