// Tests of the platform layer: the save file's little-endian writer and its bounds-checked
// reader, with truncated and hostile inputs.
#include "engine/BinaryStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

namespace {

using engine::BinaryReader;
using engine::BinaryWriter;
using engine::EndOfStream;
using Bytes = std::vector<std::uint8_t>;

TEST(BinaryStreamTest, WriterLayout) {
  BinaryWriter writer(64);
  writer.WriteInt32(0x01020304);
  // Negative numbers are stored in two's complement, low byte first: -2 is 0xFFFFFFFE, hence FE FF
  // FF FF.
  writer.WriteInt32(-2);
  writer.WriteUInt8(0xAB);
  writer.WriteString("abc");
  // Raw bytes get no length prefix, unlike the string before them, so a reader must know their
  // count. The total is 4 + 4 + 1 + (1 + 3) + 2 = 15.
  writer.WriteBytes(Bytes{9, 8});
  EXPECT_EQ(writer.ToBytes(), (Bytes{0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0xAB, 3, 'a', 'b', 'c', 9, 8}));
  EXPECT_EQ(writer.Size(), 15u);
}

TEST(BinaryStreamTest, StringLengthPrefixIsSevenBitGroups) {
  struct Case {
    std::size_t length;
    Bytes prefix;
  };
  // Low groups come first, and the high bit says that another byte follows. 200 is 1 * 128 + 72,
  // so it is written as 72 + 0x80 = 0xC8, then 0x01. The lengths 127 and 128 sit on both sides of
  // the step to two bytes.
  const Case cases[] = {{0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {200, {0xC8, 0x01}}, {16384, {0x80, 0x80, 0x01}}};
  for (const Case& c : cases) {
    BinaryWriter writer;
    writer.WriteString(std::string(c.length, 'x'));
    const Bytes bytes = writer.ToBytes();
    // This must hold before the comparison below, which reads as many bytes as the prefix has.
    ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
    EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin())) << c.length;
    BinaryReader reader(bytes);
    EXPECT_EQ(reader.ReadString().size(), c.length);
    EXPECT_EQ(reader.Remaining(), 0u);
  }
}

TEST(BinaryStreamTest, RoundTrip) {
  BinaryWriter writer;
  writer.WriteInt32(std::numeric_limits<std::int32_t>::min());
  // The prefix counts bytes, not characters: the accented letter takes two and the emoji four, 11
  // in all.
  writer.WriteString("h\xC3\xA9llo \xF0\x9F\x98\x80");
  writer.WriteString("");
  writer.WriteUInt8(7);
  writer.WriteBytes(Bytes{1, 2, 3});
  const Bytes bytes = writer.ToBytes();
  BinaryReader reader(bytes);
  EXPECT_EQ(reader.ReadInt32(), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(reader.ReadString(), "h\xC3\xA9llo \xF0\x9F\x98\x80");
  EXPECT_EQ(reader.ReadString(), "");
  EXPECT_EQ(reader.ReadUInt8(), 7);
  // The integer, the first string's prefix and its 11 bytes, the empty string's lone prefix byte,
  // and the single byte: 18.
  EXPECT_EQ(reader.Position(), 4u + 1 + 11 + 1 + 1);
  EXPECT_EQ(reader.ReadBytes(3), (Bytes{1, 2, 3}));
  EXPECT_EQ(reader.ReadBytes(0), Bytes{});
  EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(BinaryStreamTest, TruncatedReadsThrowAndConsumeNothing) {
  const Bytes two{1, 2};
  BinaryReader reader(two);
  EXPECT_THROW(reader.ReadInt32(), EndOfStream);
  EXPECT_EQ(reader.Position(), 0u);
  EXPECT_THROW(reader.ReadBytes(3), EndOfStream);
  // Both bytes can still be read, so the two failed reads before took nothing.
  EXPECT_EQ(reader.ReadBytes(2), two);
  EXPECT_THROW(reader.ReadUInt8(), EndOfStream);
  EXPECT_THROW(reader.ReadString(), EndOfStream);

  const Bytes shortString{5, 'a', 'b'};
  BinaryReader strings(shortString);
  EXPECT_THROW(strings.ReadString(), EndOfStream);
  // The set high bit promises another prefix byte, and the stream ends there.
  const Bytes unfinishedPrefix{0x80};
  BinaryReader prefix(unfinishedPrefix);
  EXPECT_THROW(prefix.ReadString(), EndOfStream);
}

TEST(BinaryStreamTest, HostileLengthPrefixesThrowBeforeAllocating) {
  const Bytes cases[] = {
      {0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a', 'b'},        // 2^31 - 1 bytes announced, two there
      {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a'},             // beyond the int32 range
      {0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'},             // far beyond
      {0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 'a'},       // six prefix bytes
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
  };
  for (const Bytes& bytes : cases) {
    BinaryReader reader(bytes);
    // An announced length that is too large or malformed ends in the same exception as a plain
    // short read, so callers have one failure to handle.
    EXPECT_THROW(reader.ReadString(), EndOfStream);
  }
}

TEST(BinaryStreamTest, RandomBytesOnlyEverEndTheStream) {
  // A fixed seed makes each run use the same bytes and the same reads, so a failure can be
  // repeated.
  std::mt19937 random(99);
  for (int round = 0; round < 2000; ++round) {
    // Lengths run from 0 to 39, so empty streams are covered too.
    Bytes bytes(random() % 40);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    BinaryReader reader(bytes);
    try {
      // Only EndOfStream leads out of this loop normally; another exception type would escape the
      // catch and fail the test. Reads of zero bytes make no progress, but the random choice soon
      // picks one that does.
      for (;;) {
        switch (random() % 4) {
          case 0: reader.ReadInt32(); break;
          case 1: reader.ReadUInt8(); break;
          case 2: reader.ReadBytes(random() % 8); break;
          default: reader.ReadString(); break;
        }
        ASSERT_LE(reader.Position(), bytes.size());
      }
    } catch (const EndOfStream&) {
    }
  }
}

}  // namespace
