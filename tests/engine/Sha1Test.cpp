// Tests of the platform layer: SHA-1 against the standard test vectors, digests of parts
// in sequence, and hex text.
#include "engine/Sha1.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Sha1;
using engine::ToHex;

TEST(Sha1Test, KnownVectors) {
  EXPECT_EQ(ToHex(Sha1(""), true), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(ToHex(Sha1("abc"), true), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(ToHex(Sha1("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"), true),
            "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
  const std::vector<std::uint8_t> million(1000000, 'a');
  EXPECT_EQ(ToHex(Sha1(million), true), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

TEST(Sha1Test, PartsHashAsTheirConcatenation) {
  const std::vector<std::uint8_t> salt{'s', 'a', 'l', 't'};
  const std::vector<std::uint8_t> payload{1, 2, 3, 0, 255};
  std::vector<std::uint8_t> joined = salt;
  joined.insert(joined.end(), payload.begin(), payload.end());
  EXPECT_EQ(Sha1({salt, payload}), Sha1(joined));
  EXPECT_EQ(Sha1({salt, {}, payload}), Sha1(joined));
  EXPECT_NE(Sha1({payload, salt}), Sha1(joined));
}

TEST(Sha1Test, HexInEitherCase) {
  const std::vector<std::uint8_t> bytes{0x00, 0x0F, 0xA5, 0xFF};
  EXPECT_EQ(ToHex(bytes, true), "000fa5ff");
  EXPECT_EQ(ToHex(bytes, false), "000FA5FF");
  EXPECT_EQ(ToHex({}, false), "");
}

}  // namespace
