// Test support: a glyph source without a font. Every glyph is a solid box 0.6 x size wide and
// 0.7 x size tall standing on the baseline, with a 0.1 x size gap to the next one, so tests can
// tell where text landed from the pixels alone. Code points listed in `missing` are not there.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/draw/Glyphs.h"

namespace testsupport {

class FakeGlyphs : public engine::draw::GlyphSource {
 public:
  // Box sizes at a pixel size; bold boxes are a tenth of the size wider.
  static int BoxWidth(int size, bool bold = false) {
    return std::max(1, static_cast<int>(std::lround(size * (bold ? 0.7 : 0.6))));
  }
  static int BoxHeight(int size) { return std::max(1, static_cast<int>(std::lround(size * 0.7))); }
  static float Advance(int size, bool bold = false) { return static_cast<float>(size) * (bold ? 0.8f : 0.7f); }

  const engine::draw::Glyph* Find(char32_t code, int pixelSize, bool bold) override {
    ++finds;
    if (std::find(missing.begin(), missing.end(), code) != missing.end()) return nullptr;
    Sized& s = sized_[{pixelSize, bold}];
    if (!s.box) {
      s.box = std::make_unique<Face>();
      const int w = BoxWidth(pixelSize, bold), h = BoxHeight(pixelSize);
      s.box->pixels.assign(static_cast<std::size_t>(w * h), 255);
      s.box->glyph = {s.box->pixels.data(), w, h, w, 0, h, Advance(pixelSize, bold)};
      // A space shows nothing and moves the pen like a letter.
      s.space = std::make_unique<Face>();
      s.space->glyph = {nullptr, 0, 0, 0, 0, 0, Advance(pixelSize, bold)};
    }
    return code == U' ' ? &s.space->glyph : &s.box->glyph;
  }
  int Ascent(int pixelSize) override { return static_cast<int>(std::lround(pixelSize * 0.8)); }
  int Descent(int pixelSize) override { return static_cast<int>(std::lround(pixelSize * 0.2)); }

  std::vector<char32_t> missing;
  int finds = 0;

 private:
  struct Face {
    std::vector<std::uint8_t> pixels;
    engine::draw::Glyph glyph;
  };
  struct Sized {
    std::unique_ptr<Face> box, space;
  };
  std::map<std::pair<int, bool>, Sized> sized_;
};

}  // namespace testsupport
