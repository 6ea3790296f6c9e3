// Platform layer, drawing: where text's glyphs come from. The window backend renders them from a
// font file; painters only ask. Sizes are pixel heights of the font (a label's size times the UI's
// scale on screen).
#pragma once

#include <cstdint>

namespace engine::draw {

struct Glyph {
  const std::uint8_t* coverage = nullptr;  // width x height, `pitch` bytes a row, top row first
  int width = 0;
  int height = 0;
  int pitch = 0;
  int left = 0;      // from the pen position to the image's left edge
  int top = 0;       // from the baseline up to the image's top edge
  float advance = 0; // pen move to the next glyph
};

class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  // None for a code point the font cannot show (the painter skips it, advancing by a space).
  // The glyph stays valid while the source lives.
  virtual const Glyph* Find(char32_t code, int pixelSize, bool bold) = 0;
  // From the baseline to the top and bottom of the font's line, in pixels (descent positive).
  virtual int Ascent(int pixelSize) = 0;
  virtual int Descent(int pixelSize) = 0;
};

}  // namespace engine::draw
