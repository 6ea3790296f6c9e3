// Platform layer: little-endian binary writer and bounds-checked reader for the save file.
#include "engine/BinaryStream.h"

namespace engine {

void BinaryWriter::WriteInt32(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  // The shifts run on the unsigned copy and take the low byte first, so the output does not depend
  // on the host's byte order: 258 becomes 02 01 00 00, and -1 becomes four FF bytes.
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void BinaryWriter::WriteString(std::string_view text) {
  auto length = static_cast<std::uint32_t>(text.size());
  // Each pass emits the low seven bits with the top bit set to say more follow; the cast drops the
  // higher bits. A length of 300 gives AC, then 02. Empty text writes a single 0.
  while (length >= 0x80) {
    bytes_.push_back(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  bytes_.push_back(static_cast<std::uint8_t>(length));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void BinaryReader::Require(std::size_t count, const char* what) const {
  // Compared with what is left, not as position plus count, since that sum could wrap for a huge
  // count and pass.
  if (count > Remaining()) {
    throw EndOfStream(std::string("BinaryReader: ") + what + " needs " + std::to_string(count) + " byte(s) at " +
                      std::to_string(position_) + ", " + std::to_string(Remaining()) + " left");
  }
}

std::int32_t BinaryReader::ReadInt32() {
  Require(4, "int32");
  std::uint32_t bits = 0;
  for (int k = 0; k < 4; ++k) bits |= static_cast<std::uint32_t>(bytes_[position_ + static_cast<std::size_t>(k)]) << (8 * k);
  position_ += 4;
  return static_cast<std::int32_t>(bits);
}

std::uint8_t BinaryReader::ReadUInt8() {
  Require(1, "byte");
  return bytes_[position_++];
}

std::vector<std::uint8_t> BinaryReader::ReadBytes(std::size_t count) {
  Require(count, "bytes");
  const auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(position_);
  std::vector<std::uint8_t> out(first, first + static_cast<std::ptrdiff_t>(count));
  position_ += count;
  return out;
}

std::string BinaryReader::ReadString() {
  // The fifth group is shifted by 28 and reaches bit 34. In 32 bits its top would be lost, and an
  // oversized length could pass as a small one.
  std::uint64_t length = 0;
  for (int group = 0;; ++group) {
    if (group == 5) throw EndOfStream("BinaryReader: string length prefix longer than five bytes");
    const std::uint8_t b = ReadUInt8();
    length |= static_cast<std::uint64_t>(b & 0x7F) << (7 * group);
    if ((b & 0x80) == 0) break;
  }
  if (length > 0x7FFFFFFF) throw EndOfStream("BinaryReader: string length " + std::to_string(length) + " out of range");
  // A throw here leaves the prefix consumed, whereas a failed fixed-size read leaves the position
  // where it was.
  Require(static_cast<std::size_t>(length), "string");
  const char* first = reinterpret_cast<const char*>(bytes_.data() + position_);
  std::string out(first, static_cast<std::size_t>(length));
  position_ += static_cast<std::size_t>(length);
  return out;
}

}  // namespace engine
