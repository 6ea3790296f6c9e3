// Platform layer, drawing: the PNG writer.
#include "engine/draw/Png.h"

#include <array>

#include "engine/draw/Canvas.h"

namespace engine::draw {

namespace {

class Deflater {
 public:
  Deflater() {
    out_ = {0x78, 0x01};
    Bits(1, 1);  // the last block
    Bits(1, 2);  // fixed codes
  }

  // One row of the picture's byte stream (its filter byte first).
  void Row(const std::vector<std::uint8_t>& bytes) {
    for (std::uint8_t v : bytes) {
      a_ = (a_ + v) % 65521;
      b_ = (b_ + a_) % 65521;
    }
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
      // A copy of the pixel before: bytes equal to those 3 back, at least 3 of them.
      std::size_t len = 0;
      if (i >= 3)
        while (i + len < n && len < 258 && bytes[i + len] == bytes[i + len - 3]) ++len;
      if (len >= 3) {
        Copy(static_cast<int>(len));
        i += len;
      } else {
        Literal(bytes[i]);
        ++i;
      }
    }
  }

  std::vector<std::uint8_t> Finish() {
    Code(0, 7);  // end of block (256)
    if (used_ > 0) out_.push_back(static_cast<std::uint8_t>(buffer_));
    Put32(out_, (b_ << 16) | a_);
    return std::move(out_);
  }

  static void Put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    v.insert(v.end(), {static_cast<std::uint8_t>(x >> 24), static_cast<std::uint8_t>(x >> 16),
                       static_cast<std::uint8_t>(x >> 8), static_cast<std::uint8_t>(x)});
  }

 private:
  // Extra bits go least significant first.
  void Bits(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
      buffer_ |= ((value >> i) & 1u) << used_;
      if (++used_ == 8) {
        out_.push_back(static_cast<std::uint8_t>(buffer_));
        buffer_ = 0;
        used_ = 0;
      }
    }
  }
  // Huffman codes go most significant first.
  void Code(std::uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) Bits((code >> i) & 1u, 1);
  }
  void Literal(std::uint8_t v) {
    if (v < 144)
      Code(0x30u + v, 8);
    else
      Code(0x190u + (v - 144u), 9);
  }
  void Copy(int length) {
    static constexpr std::array<int, 29> base = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr std::array<int, 29> extra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    int i = 28;
    while (base[static_cast<std::size_t>(i)] > length) --i;
    const std::uint32_t symbol = 257u + static_cast<std::uint32_t>(i);
    if (symbol < 280)
      Code(symbol - 256u, 7);
    else
      Code(0xC0u + (symbol - 280u), 8);
    Bits(static_cast<std::uint32_t>(length - base[static_cast<std::size_t>(i)]), extra[static_cast<std::size_t>(i)]);
    Code(2, 5);  // distance 3
  }

  std::vector<std::uint8_t> out_;
  std::uint32_t buffer_ = 0;
  int used_ = 0;
  std::uint32_t a_ = 1, b_ = 0;
};

std::uint32_t Crc(const std::uint8_t* p, std::size_t n, std::uint32_t crc) {
  for (std::size_t i = 0; i < n; ++i) {
    crc ^= p[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc;
}

void Chunk(std::vector<std::uint8_t>& file, const char (&type)[5], const std::vector<std::uint8_t>& data) {
  Deflater::Put32(file, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = file.size();
  file.insert(file.end(), type, type + 4);
  file.insert(file.end(), data.begin(), data.end());
  Deflater::Put32(file, Crc(file.data() + start, file.size() - start, 0xFFFFFFFFu) ^ 0xFFFFFFFFu);
}

}  // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, const std::function<void(int y, std::uint8_t* rgb)>& row) {
  if (width < 1 || height < 1) width = height = 1;
  std::vector<std::uint8_t> ihdr;
  Deflater::Put32(ihdr, static_cast<std::uint32_t>(width));
  Deflater::Put32(ihdr, static_cast<std::uint32_t>(height));
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
  Deflater deflater;
  std::vector<std::uint8_t> bytes(1 + 3 * static_cast<std::size_t>(width));
  for (int y = 0; y < height; ++y) {
    bytes[0] = 0;  // no filter
    row(y, bytes.data() + 1);
    deflater.Row(bytes);
  }
  std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Chunk(file, "IHDR", ihdr);
  Chunk(file, "IDAT", deflater.Finish());
  Chunk(file, "IEND", {});
  return file;
}

std::vector<std::uint8_t> EncodePng(const Canvas& canvas) {
  return EncodePng(canvas.width(), canvas.height(), [&](int y, std::uint8_t* rgb) {
    const Argb* src = canvas.pixels() + static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas.width());
    for (int x = 0; x < canvas.width(); ++x) {
      rgb[3 * x] = RedOf(src[x]);
      rgb[3 * x + 1] = GreenOf(src[x]);
      rgb[3 * x + 2] = BlueOf(src[x]);
    }
  });
}

}  // namespace engine::draw
