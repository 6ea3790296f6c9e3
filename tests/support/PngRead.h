// Test support: reads the PNG files the game writes (8-bit RGB, deflate with stored or fixed-code
// blocks, rows unfiltered or with any of the five filters) into pixels, to look at screenshots.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// Decodes PNG bytes into top-down RGB pixels. DecodePng walks the chunks, takes the size from IHDR
// and joins the IDAT data, which Inflate unpacks by drawing bits from a BitReader and codes from
// FixedSymbol. The unpacked rows, each led by a filter byte, are then unfiltered in order into
// RgbImage. Bad input is reported by false from the helpers and by nullopt from DecodePng.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // rows from the top
  // Does no range check: x must be below width and y below height. With width 4, pixel (1, 2)
  // starts at byte (2 * 4 + 1) * 3 = 27.
  const std::uint8_t* At(int x, int y) const {
    return rgb.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
  }
};

namespace pngdetail {

class BitReader {
 public:
  explicit BitReader(const std::vector<std::uint8_t>& data, std::size_t at) : data_(data), at_(at) {}
  bool Bit(int& out) {
    if (at_ >= data_.size()) return false;
    out = (data_[at_] >> used_) & 1;
    if (++used_ == 8) {
      used_ = 0;
      ++at_;
    }
    return true;
  }
  // The first bit read becomes the lowest, so 1, 1, 0 gives 3. Huffman codes run the other way,
  // which is why they are built bit by bit instead of through this.
  bool Bits(int count, int& out) {
    out = 0;
    for (int i = 0; i < count; ++i) {
      int b = 0;
      if (!Bit(b)) return false;
      out |= b << i;
    }
    return true;
  }
  // Drops the rest of a partly read byte; on a byte boundary it must not move, or a whole byte
  // would be lost.
  void Align() {
    if (used_ != 0) {
      used_ = 0;
      ++at_;
    }
  }
  std::size_t at() const { return at_; }
  void Skip(std::size_t n) { at_ += n; }

 private:
  // Held by reference, so the vector must outlive the reader and keep its contents.
  const std::vector<std::uint8_t>& data_;
  std::size_t at_;
  int used_ = 0;
};

// Fixed literal/length codes: 7 to 9 bits, most significant bit first.
inline bool FixedSymbol(BitReader& in, int& symbol) {
  int code = 0, bit = 0;
  for (int len = 1; len <= 9; ++len) {
    if (!in.Bit(bit)) return false;
    code = (code << 1) | bit;
    // The length is tested with the value because codes of different lengths share numbers. Seven
    // zero bits give 256, the end of the block; the eight bits 0x71 give 0x71 - 0x30 = 0x41, a
    // literal byte.
    if (len == 7 && code <= 0x17) { symbol = 256 + code; return true; }
    if (len == 8 && code >= 0x30 && code <= 0xBF) { symbol = code - 0x30; return true; }
    if (len == 8 && code >= 0xC0 && code <= 0xC7) { symbol = 280 + code - 0xC0; return true; }
    if (len == 9 && code >= 0x190) { symbol = 144 + code - 0x190; return true; }
  }
  return false;
}

inline bool Inflate(const std::vector<std::uint8_t>& z, std::vector<std::uint8_t>& out) {
  static const int lbase[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
  static const int lextra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  static const int dbase[] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
  static const int dextra[] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
  if (z.size() < 2) return false;
  // Starts after the two-byte zlib header, where the first deflate block begins.
  BitReader in(z, 2);
  int last = 0;
  do {
    int type = 0;
    if (!in.Bit(last) || !in.Bits(2, type)) return false;
    if (type == 0) {
      in.Align();
      const std::size_t at = in.at();
      if (at + 4 > z.size()) return false;
      // The length is little-endian and followed by its two-byte complement, so the data starts
      // four bytes on.
      const std::size_t len = z[at] | (z[at + 1] << 8);
      if (at + 4 + len > z.size()) return false;
      out.insert(out.end(), z.begin() + static_cast<long>(at + 4), z.begin() + static_cast<long>(at + 4 + len));
      in.Skip(4 + len);
    } else if (type == 1) {
      for (;;) {
        int sym = 0;
        if (!FixedSymbol(in, sym)) return false;
        if (sym < 256) { out.push_back(static_cast<std::uint8_t>(sym)); continue; }
        if (sym == 256) break;
        // Symbol 266 gives index 9: base 13 plus one extra bit, a length of 13 or 14. Symbols 286
        // and 287 can be decoded but name no length, hence the upper limit.
        const int li = sym - 257;
        if (li < 0 || li > 28) return false;
        int extra = 0, dcode = 0, dex = 0;
        if (!in.Bits(lextra[li], extra)) return false;
        const int length = lbase[li] + extra;
        // Distance codes are 5 bits, most significant first.
        for (int i = 0; i < 5; ++i) {
          int b = 0;
          if (!in.Bit(b)) return false;
          dcode = (dcode << 1) | b;
        }
        if (dcode > 29 || !in.Bits(dextra[dcode], dex)) return false;
        const std::size_t distance = static_cast<std::size_t>(dbase[dcode] + dex);
        if (distance > out.size()) return false;
        // Copies byte by byte because the source may overlap what is being written: distance 1 and
        // length 5 repeat the last byte five times. As out grows, the same distance reaches the
        // next source byte.
        for (int i = 0; i < length; ++i) out.push_back(out[out.size() - distance]);
      }
    } else {
      return false;  // dynamic codes: the game never writes them
    }
  } while (!last);
  return true;
}

// Big-endian, as PNG stores its numbers; the caller makes sure that four bytes are there.
inline std::uint32_t Read32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

}  // namespace pngdetail

// None for a file that is not such a PNG.
inline std::optional<RgbImage> DecodePng(const std::vector<std::uint8_t>& file) {
  using namespace pngdetail;
  // 33 bytes are the 8-byte signature plus a whole IHDR chunk: 12 bytes of framing around 13 of
  // data.
  if (file.size() < 33 || file[1] != 'P' || file[2] != 'N' || file[3] != 'G') return std::nullopt;
  RgbImage image;
  std::vector<std::uint8_t> idat;
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::uint32_t length = Read32(file, at);
    if (at + 12 + length > file.size()) return std::nullopt;
    const std::string type(file.begin() + static_cast<long>(at) + 4, file.begin() + static_cast<long>(at) + 8);
    const std::size_t data = at + 8;
    if (type == "IHDR") {
      image.width = static_cast<int>(Read32(file, data));
      image.height = static_cast<int>(Read32(file, data + 4));
      if (file[data + 8] != 8 || file[data + 9] != 2) return std::nullopt;
    } else if (type == "IDAT") {
      // One zlib stream may be split over several IDAT chunks at any byte, so they are joined
      // before inflating.
      idat.insert(idat.end(), file.begin() + static_cast<long>(data), file.begin() + static_cast<long>(data + length));
    }
    at += 12 + length;
  }
  std::vector<std::uint8_t> raw;
  if (image.width < 1 || image.height < 1 || !Inflate(idat, raw)) return std::nullopt;
  const std::size_t stride = 3 * static_cast<std::size_t>(image.width);
  // Each row takes one filter byte more than its pixels: at width 2, 7 raw bytes for 6 of colour.
  if (raw.size() < (stride + 1) * static_cast<std::size_t>(image.height)) return std::nullopt;
  image.rgb.resize(stride * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t filter = raw[static_cast<std::size_t>(y) * (stride + 1)];
    const std::uint8_t* src = raw.data() + static_cast<std::size_t>(y) * (stride + 1) + 1;
    std::uint8_t* dst = image.rgb.data() + static_cast<std::size_t>(y) * stride;
    const std::uint8_t* up = y > 0 ? dst - stride : nullptr;
    for (std::size_t i = 0; i < stride; ++i) {
      // Neighbours come from the decoded output, not from raw, so rows and bytes must be handled
      // in this order. Those outside the image count as 0.
      const int a = i >= 3 ? dst[i - 3] : 0, b = up ? up[i] : 0, c = (up && i >= 3) ? up[i - 3] : 0;
      int v = src[i];
      switch (filter) {
        case 0: break;
        case 1: v += a; break;
        case 2: v += b; break;
        case 3: v += (a + b) / 2; break;
        case 4: {
          const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
          // Paeth: takes the neighbour closest to a + b - c, ties going to a, then b. For a = 10,
          // b = 20, c = 15 the estimate is 15, so c is added.
          v += (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
          break;
        }
        default: return std::nullopt;
      }
      // The cast keeps the sum modulo 256, as the filters require: 250 + 10 is stored as 4.
      dst[i] = static_cast<std::uint8_t>(v);
    }
  }
  return image;
}

}  // namespace testsupport
