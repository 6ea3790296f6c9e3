// 32-bit mask: bits by index modulo 32 (no undefined shifts), and plain int conversions.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/util/IntMask.h"

namespace {

TEST(IntMaskTest, BitIndicesWrapModulo32) {
  struct Case {
    int bit;
    std::int32_t mask;
  };
  // Indices wrap like a true modulo, also below zero: 33 gives bit 1 (mask 2), -1 and -33 give bit
  // 31, the sign bit, and INT32_MIN, a multiple of 32, gives bit 0.
  for (Case c : {Case{0, 1}, Case{1, 2}, Case{33, 2}, Case{31, INT32_MIN}, Case{-1, INT32_MIN}, Case{32, 1},
                 Case{-32, 1}, Case{-33, INT32_MIN}, Case{INT32_MIN, 1}, Case{INT32_MAX, INT32_MIN}}) {
    IntMask m = 0;
    m[c.bit] = true;
    EXPECT_EQ(static_cast<std::int32_t>(m), c.mask) << c.bit;
    // The cast makes this read use the const subscript, not the one that wrote the bit.
    EXPECT_TRUE(static_cast<const IntMask&>(m)[c.bit]) << c.bit;
    m[c.bit] = false;
    EXPECT_EQ(m.mask, 0) << c.bit;
  }
}

TEST(IntMaskTest, ReadsAndWritesLeaveTheOtherBits) {
  IntMask m = 0b1010;
  EXPECT_TRUE(m[1]);
  EXPECT_FALSE(m[2]);
  EXPECT_TRUE(m[35]);  // bit 3
  m[33] = false;       // bit 1
  // Copies the bit's value: 0b1010 without bit 1 is 0b1000, and bit 3 copied to bit 2 gives
  // 0b1100.
  m[2] = m[3];
  EXPECT_EQ(static_cast<std::int32_t>(m), 0b1100);
  const std::int32_t saved = m;
  IntMask loaded = saved;
  EXPECT_EQ(loaded.mask, 0b1100);
  IntMask all = -1;
  EXPECT_TRUE(all[31]);
  EXPECT_TRUE(all[-1]);
}

}  // namespace
