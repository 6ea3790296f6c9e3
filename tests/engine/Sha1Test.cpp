// Tests of the platform layer: SHA-1 against the standard test vectors, digests of parts
// in sequence, and hex text.
#include "engine/Sha1.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Sha1;
using engine::ToHex;

// Checks SHA-1 digests through their hex text, first against published vectors and then at lengths
// where the padding changes shape. Hashing a list of parts must equal hashing the joined bytes,
// and the hex conversion the other tests lean on is checked by itself at the end.
TEST(Sha1Test, KnownVectors) {
  EXPECT_EQ(ToHex(Sha1(""), true), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(ToHex(Sha1("abc"), true), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(ToHex(Sha1("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"), true),
            "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
  const std::vector<std::uint8_t> million(1000000, 'a');
  EXPECT_EQ(ToHex(Sha1(million), true), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

// Lengths either side of where the padding and the length no longer fit the last block.
TEST(Sha1Test, LengthsAtTheBlockEdges) {
  struct Case {
    std::size_t length;
    const char* digest;  // of the bytes (i * 7 + 1) mod 256
  };
  // Padding takes one marker byte and an 8-byte length: 55 + 9 = 64 just fills a block, while 56
  // needs a second one. Likewise 119 + 9 = 128 fills two and 120 needs a third.
  static constexpr Case kCases[] = {
      {55, "04bb34aef4880b625e6b1564a014abd25fc02bfe"},  {56, "83b9fcb6d3e3b20f376ab989a1b6353bcc6c0f44"},
      {63, "ab15090e8dbe512f3733350f9623ab11f9b5165b"},  {64, "54305ee7e4c7bc5a96afc6d1994fc52d9bcb665f"},
      {65, "5985422a25357371ebd2a7f6ecd7eebed43db42c"},  {119, "6839d6c27f22ed884ac43ae6bd3bfcee9e04b938"},
      {120, "8c40517a14ab8b78fd4b8958f4e31254a34c3fb0"}, {128, "22485dc0d1e1d6e9e93e4a2a4667b8e979456379"},
  };
  for (const Case& c : kCases) {
    std::vector<std::uint8_t> bytes(c.length);
    // Wraps at 256: i = 36 gives 253 and i = 37 gives 4.
    for (std::size_t i = 0; i < c.length; ++i) bytes[i] = static_cast<std::uint8_t>((i * 7 + 1) % 256);
    EXPECT_EQ(ToHex(Sha1(bytes), true), c.digest) << c.length << " bytes";
  }
}

TEST(Sha1Test, PartsHashAsTheirConcatenation) {
  const std::vector<std::uint8_t> salt{'s', 'a', 'l', 't'};
  const std::vector<std::uint8_t> payload{1, 2, 3, 0, 255};
  std::vector<std::uint8_t> joined = salt;
  joined.insert(joined.end(), payload.begin(), payload.end());
  EXPECT_EQ(Sha1({salt, payload}), Sha1(joined));
  // An empty part adds nothing, not even a separator.
  EXPECT_EQ(Sha1({salt, {}, payload}), Sha1(joined));
  EXPECT_NE(Sha1({payload, salt}), Sha1(joined));
}

TEST(Sha1Test, HexInEitherCase) {
  // 0x00 and 0x0F show that each byte gives two digits, leading zero included.
  const std::vector<std::uint8_t> bytes{0x00, 0x0F, 0xA5, 0xFF};
  EXPECT_EQ(ToHex(bytes, true), "000fa5ff");
  EXPECT_EQ(ToHex(bytes, false), "000FA5FF");
  EXPECT_EQ(ToHex({}, false), "");
}

}  // namespace
