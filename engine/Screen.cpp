// Platform layer: the screen, the scene's fog and ambient light, and headless screenshots (a
// PNG of the background colour).
#include "engine/Screen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/RenderSystem.h"
#include "engine/Storage.h"

namespace engine {

int Screen::width() { return Rendering().screenWidth; }
int Screen::height() { return Rendering().screenHeight; }
float Screen::dpi() { return Rendering().dpi; }
bool Screen::fullScreen() { return Rendering().fullScreen; }
void Screen::setFullScreen(bool full) { Rendering().fullScreen = full; }
void Screen::setDpi(float dpi) { Rendering().dpi = dpi > 0 ? dpi : 0; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  if (width < 1 || height < 1) {
    Log::Error("Screen::SetResolution " + std::to_string(width) + " x " + std::to_string(height) + " ignored");
    return;
  }
  RenderSystem& r = Rendering();
  r.screenWidth = width;
  r.screenHeight = height;
  r.fullScreen = fullScreen;
}

bool RenderSettings::fog() { return Rendering().fog; }
void RenderSettings::setFog(bool on) { Rendering().fog = on; }
Color RenderSettings::fogColor() { return Rendering().fogColor; }
void RenderSettings::setFogColor(const Color& c) { Rendering().fogColor = c; }
float RenderSettings::fogDensity() { return Rendering().fogDensity; }
void RenderSettings::setFogDensity(float d) { Rendering().fogDensity = d; }
float RenderSettings::fogStartDistance() { return Rendering().fogStartDistance; }
void RenderSettings::setFogStartDistance(float d) { Rendering().fogStartDistance = d; }
float RenderSettings::fogEndDistance() { return Rendering().fogEndDistance; }
void RenderSettings::setFogEndDistance(float d) { Rendering().fogEndDistance = d; }
Color RenderSettings::ambientLight() { return Rendering().ambientLight; }
void RenderSettings::setAmbientLight(const Color& c) { Rendering().ambientLight = c; }

namespace {

// A PNG of one colour, compressed with the fixed codes of deflate: each row is its filter byte,
// one pixel, and copies of that pixel at distance 3, so the file stays small at any size.
class SolidPng {
 public:
  static std::vector<std::uint8_t> Encode(int width, int height, std::array<std::uint8_t, 3> rgb) {
    SolidPng png;
    std::vector<std::uint8_t> ihdr;
    Put32(ihdr, static_cast<std::uint32_t>(width));
    Put32(ihdr, static_cast<std::uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Chunk(file, "IHDR", ihdr);
    Chunk(file, "IDAT", png.Deflate(width, height, rgb));
    Chunk(file, "IEND", {});
    return file;
  }

 private:
  std::vector<std::uint8_t> Deflate(int width, int height, std::array<std::uint8_t, 3> rgb) {
    out_ = {0x78, 0x01};
    Bits(1, 1);  // the last block
    Bits(1, 2);  // fixed codes
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(width);
    std::uint32_t a = 1, b = 0;
    auto adler = [&](std::uint8_t v) {
      a = (a + v) % 65521;
      b = (b + a) % 65521;
    };
    for (int y = 0; y < height; ++y) {
      Literal(0);
      adler(0);
      for (std::size_t i = 0; i < 3; ++i) Literal(rgb[i]);
      std::size_t done = 3;
      while (done < rowBytes) {
        std::size_t rest = rowBytes - done;
        if (rest < 3) {
          Literal(rgb[done % 3]);
          ++done;
          continue;
        }
        std::size_t len = std::min<std::size_t>(258, rest);
        if (rest - len > 0 && rest - len < 3) len = rest - 3;  // never leave a tail too short to copy
        Copy(static_cast<int>(len));
        done += len;
      }
      for (std::size_t i = 0; i < rowBytes; ++i) adler(rgb[i % 3]);
    }
    Code(0, 7);  // end of block (256)
    if (used_ > 0) out_.push_back(static_cast<std::uint8_t>(buffer_));
    Put32(out_, (b << 16) | a);
    return std::move(out_);
  }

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

  static void Put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    v.insert(v.end(), {static_cast<std::uint8_t>(x >> 24), static_cast<std::uint8_t>(x >> 16),
                       static_cast<std::uint8_t>(x >> 8), static_cast<std::uint8_t>(x)});
  }
  static std::uint32_t Crc(const std::uint8_t* p, std::size_t n, std::uint32_t crc) {
    for (std::size_t i = 0; i < n; ++i) {
      crc ^= p[i];
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
  }
  static void Chunk(std::vector<std::uint8_t>& file, const char (&type)[5], const std::vector<std::uint8_t>& data) {
    Put32(file, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data.begin(), data.end());
    Put32(file, Crc(file.data() + start, file.size() - start, 0xFFFFFFFFu) ^ 0xFFFFFFFFu);
  }

  std::vector<std::uint8_t> out_;
  std::uint32_t buffer_ = 0;
  int used_ = 0;
};

}  // namespace

bool ScreenCapture::CaptureScreenshot(std::string_view path, int superSize) {
  const std::filesystem::path file = Storage::PathOf(path);
  if (file.empty()) return false;
  if (superSize < 1 || superSize > 16) {
    Log::Warning("ScreenCapture: super size " + std::to_string(superSize) + " clamped to 1..16");
    superSize = std::clamp(superSize, 1, 16);
  }
  RenderSystem& r = Rendering();
  Color background = Color::Black();
  if (Camera* cam = Camera::main())
    background = cam->backgroundColor();
  else if (r.cameras().count() > 0)
    background = Camera::allCameras().front()->backgroundColor();
  const Color32 c(background);
  const auto bytes = SolidPng::Encode(r.screenWidth * superSize, r.screenHeight * superSize, {c.r, c.g, c.b});
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    Log::Error("ScreenCapture: cannot make the folder of \"" + file.string() + "\": " + ec.message());
    return false;
  }
  if (!Storage::WriteAll(file, bytes)) return false;
  r.lastCapturePath = file.string();
  ++r.captureCount;
  return true;
}

std::string_view ScreenCapture::lastPath() { return Rendering().lastCapturePath; }
int ScreenCapture::captureCount() { return Rendering().captureCount; }

}  // namespace engine
