// Platform layer: little-endian binary writer and bounds-checked reader for the save file,
// with strings as a 7-bit variable-length byte count followed by UTF-8 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The bytes asked for are not there: the stream ends first, or a length prefix is malformed.
class EndOfStream : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BinaryWriter {
 public:
  explicit BinaryWriter(std::size_t initialCapacity = 0) { bytes_.reserve(initialCapacity); }

  void WriteInt32(std::int32_t value);
  void WriteUInt8(std::uint8_t value) { bytes_.push_back(value); }
  void WriteBytes(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
  // Byte count as a 7-bit varint (low groups first), then the bytes as they are.
  void WriteString(std::string_view text);

  std::size_t Size() const { return bytes_.size(); }
  std::span<const std::uint8_t> Bytes() const { return bytes_; }
  std::vector<std::uint8_t> ToBytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Reads from a view of bytes it does not own. Every read checks the bounds first, so nothing
// is allocated beyond what the input holds.
class BinaryReader {
 public:
  explicit BinaryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::int32_t ReadInt32();
  std::uint8_t ReadUInt8();
  std::vector<std::uint8_t> ReadBytes(std::size_t count);
  // Throws EndOfStream for a length prefix of more than five bytes, a length beyond the int32
  // range, or one larger than the bytes remaining.
  std::string ReadString();

  std::size_t Position() const { return position_; }
  std::size_t Remaining() const { return bytes_.size() - position_; }

 private:
  void Require(std::size_t count, const char* what) const;

  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

}  // namespace engine
