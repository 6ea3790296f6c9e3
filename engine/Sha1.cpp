// Platform layer: SHA-1 digests (FIPS 180-4), computed here so that the game needs no crypto
// library for its save file's integrity check, and hex text of bytes.
#include "engine/Sha1.h"

namespace engine {
namespace {

// Hashes bytes fed in pieces of any length and turns byte runs into hex text. A Sha1 call works on
// a Sha1State of its own, so no state is shared between calls. Update gathers bytes into 64-byte
// blocks, and Compress folds each full block into the five running words, from which Finish reads
// the digest.
constexpr std::uint32_t Rotl(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

class Sha1State {
 public:
  void Update(std::span<const std::uint8_t> bytes) {
    for (std::uint8_t b : bytes) {
      block_[filled_++] = b;
      if (filled_ == block_.size()) {
        Compress();
        filled_ = 0;
      }
    }
    length_ += bytes.size();
  }

  // Pads through Update itself, so the last block is compressed by the eighth length byte. The
  // state is spent afterwards, as the padding has gone into the words.
  Sha1Digest Finish() {
    // Taken before padding, because the Update calls below also raise length_.
    const std::uint64_t bits = length_ * 8;
    const std::uint8_t one = 0x80;
    Update(std::span<const std::uint8_t>(&one, 1));
    // For the 3 bytes of "abc", 0x80 makes 4 and 52 zeros reach 56, leaving 8 for the length. From
    // 60 bytes the zeros first fill and compress that block, then pad a fresh one.
    const std::uint8_t zero = 0;
    while (filled_ != 56) Update(std::span<const std::uint8_t>(&zero, 1));
    for (int i = 7; i >= 0; --i) {
      const auto b = static_cast<std::uint8_t>(bits >> (8 * i));
      Update(std::span<const std::uint8_t>(&b, 1));
    }
    Sha1Digest digest{};
    for (std::size_t i = 0; i < 5; ++i)
      for (std::size_t j = 0; j < 4; ++j) digest[4 * i + j] = static_cast<std::uint8_t>(h_[i] >> (24 - 8 * j));
    return digest;
  }

 private:
  void Compress() {
    std::uint32_t w[80];
    for (std::size_t i = 0; i < 16; ++i)
      w[i] = (std::uint32_t{block_[4 * i]} << 24) | (std::uint32_t{block_[4 * i + 1]} << 16) |
             (std::uint32_t{block_[4 * i + 2]} << 8) | std::uint32_t{block_[4 * i + 3]};
    for (std::size_t i = 16; i < 80; ++i) w[i] = Rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    std::uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4];
    for (std::size_t i = 0; i < 80; ++i) {
      std::uint32_t f = 0, k = 0;
      if (i < 20) {
        f = (b & c) | (~b & d);
        k = 0x5A827999;
      } else if (i < 40) {
        f = b ^ c ^ d;
        k = 0x6ED9EBA1;
      } else if (i < 60) {
        f = (b & c) | (b & d) | (c & d);
        k = 0x8F1BBCDC;
      } else {
        f = b ^ c ^ d;
        k = 0xCA62C1D6;
      }
      const std::uint32_t t = Rotl(a, 5) + f + e + k + w[i];
      e = d;
      d = c;
      c = Rotl(b, 30);
      b = a;
      a = t;
    }
    h_[0] += a;
    h_[1] += b;
    h_[2] += c;
    h_[3] += d;
    h_[4] += e;
  }

  std::uint32_t h_[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
  std::array<std::uint8_t, 64> block_{};
  // Stays within 0 to 63 between Update's steps; Compress reads block_ only when it is full.
  std::size_t filled_ = 0;
  std::uint64_t length_ = 0;
};

}  // namespace

Sha1Digest Sha1(std::span<const std::uint8_t> bytes) {
  Sha1State state;
  state.Update(bytes);
  return state.Finish();
}

Sha1Digest Sha1(std::initializer_list<std::span<const std::uint8_t>> parts) {
  Sha1State state;
  for (const auto& part : parts) state.Update(part);
  return state.Finish();
}

Sha1Digest Sha1(std::string_view text) {
  return Sha1(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string ToHex(std::span<const std::uint8_t> bytes, bool lowerCase) {
  const char* digits = lowerCase ? "0123456789abcdef" : "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 0x0F];
  }
  return out;
}

}  // namespace engine
