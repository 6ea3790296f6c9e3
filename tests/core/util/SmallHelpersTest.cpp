// Small helpers: version comparison, digit counts, layers of a hierarchy, the one-number curves
// and the text helpers' examples.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/util/StringUtility.h"
#include "core/util/Utility.h"
#include "core/util/pMath.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "support/RuntimeFixture.h"

namespace {

// Carries no data; the upward search below needs only its type.
struct Piece : engine::Component {};

TEST(UtilityTest, VersionsCompareByNumberedParts) {
  struct Case {
    const char* left;
    const char* right;
    int sign;
  };
  // Parts compare as numbers, so 1.10 is above 1.9, and a missing part counts as zero, so 1.2
  // equals 1.2.0. Only the sign of the result is compared here.
  for (const Case& c : {Case{"1.2", "1.2.0", 0}, Case{"1.10", "1.9", 1}, Case{"1.9", "1.10", -1}, Case{"2", "1.99.99", 1},
                        Case{"1.2.3", "1.2.3", 0}, Case{"0.0.1", "0", 1}})
    EXPECT_EQ((Utility::CompareVersions(c.left, c.right) > 0) - (Utility::CompareVersions(c.left, c.right) < 0), c.sign)
        << c.left << " vs " << c.right;
  // The size of the result is the difference of the first parts that differ: 10 - 7 = 3.
  EXPECT_EQ(Utility::CompareVersions("1.10", "1.7"), 3);
  // The true difference, 4294967295, does not fit in 32 bits; a wrapped subtraction would give -1
  // and reverse the order.
  EXPECT_GT(Utility::CompareVersions("2147483647", "-2147483648"), 0);  // no overflow flips the sign

  engine::LogCapture log;
  log.Silence();
  // A part that is no number logs one error and returns 0, the same result as for equal versions,
  // so the return value alone cannot tell the two apart.
  EXPECT_EQ(Utility::CompareVersions("1.x", "1.0"), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(UtilityTest, NumberOfDigitsCountsDecimalDigitsWithoutTheSign) {
  struct Case {
    std::int32_t n;
    int digits;
  };
  // INT32_MIN is the edge case: its positive counterpart does not fit in 32 bits, so dropping the
  // sign by negation would overflow. Zero still counts as one digit.
  for (Case c : {Case{0, 1}, Case{-5, 1}, Case{9, 1}, Case{10, 2}, Case{-10, 2}, Case{99999, 5}, Case{INT32_MAX, 10},
                 Case{INT32_MIN, 10}})
    EXPECT_EQ(Utility::NumberOfDigits(c.n), c.digits) << c.n;
}

using UtilityLayersTest = testsupport::RuntimeTest;

TEST_F(UtilityLayersTest, SetLayerRecursivelyReachesEveryDescendantAndGetTypeFromParentSearchesUp) {
  auto& model = engine::SceneObject::Create("model");
  auto& body = engine::SceneObject::Create("body", &model);
  auto& hat = engine::SceneObject::Create("hat", &body);
  auto& shoe = engine::SceneObject::Create("shoe", &model);
  // An inactive object must still receive the layer, and it also serves below as the start of the
  // upward search.
  hat.SetActive(false);
  Utility::SetLayerRecursively(&model.transform(), 7);
  for (auto* o : {&model, &body, &hat, &shoe}) EXPECT_EQ(o->layer(), 7) << o->name();
  // A null root is accepted and does nothing.
  Utility::SetLayerRecursively(nullptr, 3);

  auto& piece = model.AddComponent<Piece>();
  // The search climbs two levels, from hat through body to model.
  EXPECT_EQ(Utility::GetTypeFromParent<Piece>(&hat.transform()), &piece);
}

TEST(pMathTest, BellLerpAndSquare) {
  struct Case {
    float x;
    float bell;
  };
  // The bell is 0 at both ends of 0..1, peaks at 1 in the middle, and stays 0 for inputs outside
  // that range.
  for (Case c : {Case{0, 0}, Case{1, 0}, Case{0.5f, 1}, Case{0.25f, 0.5f}, Case{-3, 0}, Case{4, 0}})
    EXPECT_NEAR(pMath::Bell(c.x), c.bell, 1e-6f) << c.x;
  EXPECT_NEAR(pMath::Bell(0.1f), pMath::Bell(0.9f), 1e-6f);

  // Maps the third argument from the first range to the second: 15 is halfway from 10 to 20, which
  // gives 50. Values outside the source range are held at the nearer end.
  EXPECT_FLOAT_EQ(pMath::Lerp(10, 20, 15, 0, 100), 50);
  EXPECT_FLOAT_EQ(pMath::Lerp(10, 20, 5, 0, 100), 0);
  EXPECT_FLOAT_EQ(pMath::Lerp(10, 20, 25, 0, 100), 100);
  // A source range may run downwards: (12 - 20) / (10 - 20) = 0.8, which gives 80.
  EXPECT_FLOAT_EQ(pMath::Lerp(20, 10, 12, 0, 100), 80);
  // An empty range is a step, never NaN.
  EXPECT_FLOAT_EQ(pMath::Lerp(5, 5, 5, 1, 2), 2);
  EXPECT_FLOAT_EQ(pMath::Lerp(5, 5, 4, 1, 2), 1);

  // The wave has period 1 and is high in the second half of each period. Negative inputs wrap
  // upwards: -0.25 falls at 0.75 and is high, -0.75 falls at 0.25 and is low.
  for (float x : {0.5f, 0.75f, 1.5f, -0.25f}) EXPECT_EQ(pMath::Square(x), 1.0f) << x;
  for (float x : {0.0f, 0.49f, 1.0f, -0.75f}) EXPECT_EQ(pMath::Square(x), 0.0f) << x;
}

TEST(StringUtilityTest, NonEscapedIndexOfStopsAtAnEscapedFirstOccurrence) {
  struct Case {
    const char* text;
    int start;
    int expected;
  };
  // In the third case the first bracket follows a backslash, so the result is -1 although an
  // unescaped bracket comes later. A start past the end finds nothing, and a negative start
  // searches from the beginning.
  for (const Case& c : {Case{"[a]", 0, 0}, Case{"x[a]", 0, 1}, Case{"x\\[a[b", 0, -1}, Case{"abc", 0, -1},
                        Case{"a[b[", 2, 3}, Case{"[", 1, -1}, Case{"[", 5, -1}, Case{"[", -2, 0}})
    EXPECT_EQ(StringUtility::NonEscapedIndexOf(c.text, c.start, '['), c.expected) << c.text << " from " << c.start;
}

TEST(StringUtilityTest, KeyValuePairsAreReadOneAfterTheOther) {
  const std::string text = "[a] 1 [b] 2";
  std::optional<std::string> key, value;
  // The return value is the index of the next pair's opening bracket, here 6, and serves as the
  // start of the next call. The last pair returns the text's length instead.
  const int next = StringUtility::GetNextKeyValuePair(text, 0, key, value);
  EXPECT_EQ(next, 6);
  EXPECT_EQ(key, "a");
  EXPECT_EQ(value, "1");
  EXPECT_EQ(StringUtility::GetNextKeyValuePair(text, next, key, value), static_cast<int>(text.size()));
  EXPECT_EQ(key, "b");
  EXPECT_EQ(value, "2");
  // A failed read empties both outputs, so the "b" and "2" of the previous call cannot be taken
  // for a new pair.
  EXPECT_EQ(StringUtility::GetNextKeyValuePair(text, static_cast<int>(text.size()), key, value), -1);
  EXPECT_FALSE(key.has_value());
  EXPECT_FALSE(value.has_value());
  EXPECT_EQ(StringUtility::GetNextKeyValuePair("[open 1", 0, key, value), -1);
  // Spaces around the key are trimmed but the one inside is kept. The value is present and empty,
  // unlike the missing value after a failed read.
  EXPECT_EQ(StringUtility::GetNextKeyValuePair("[ spaced key ]", 0, key, value), 14);
  EXPECT_EQ(key, "spaced key");
  EXPECT_EQ(value, "");
}

TEST(StringUtilityTest, HexAndColourTexts) {
  const std::uint8_t bytes[] = {0x00, 0x0F, 0xA5, 0xFF};
  EXPECT_EQ(StringUtility::ToHexString(bytes, true), "000fa5ff");
  EXPECT_EQ(StringUtility::ToHexString(bytes, false), "000FA5FF");
  EXPECT_EQ(StringUtility::ToHexString({}, false), "");

  const engine::Color32 colour(10, 20, 30, 255);
  // The text lists alpha first and red last, the reverse of the constructor's order.
  EXPECT_EQ(StringUtility::Color32ToString(colour), "255,30,20,10");
  EXPECT_EQ(StringUtility::StringToColor32("255,30,20,10"), colour);
  EXPECT_EQ(StringUtility::StringToColor32(" 1, 2 ,3,4"), engine::Color32(4, 3, 2, 1));

  engine::LogCapture log;
  log.Silence();
  const engine::Color32 none(0, 0, 0, 0);
  // A wrong number of parts gives the all-zero colour without a log entry. Four parts with one
  // unreadable or above 255 give the same colour but log an error each.
  EXPECT_EQ(StringUtility::StringToColor32("1,2,3"), none);
  EXPECT_EQ(StringUtility::StringToColor32("1,2,3,4,5"), none);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(StringUtility::StringToColor32("1,2,3,256"), none);
  EXPECT_EQ(StringUtility::StringToColor32("1,2,x,4"), none);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

}  // namespace
