// Platform layer, drawing: a frame of pixels that the window shows and screenshots save, and the
// few fills everything is drawn with (convex polygons, rectangles, glyph coverage). Rows run from
// the top, as windows and picture files have them; the painters turn the engine's screen points
// (pixels from the bottom left) into these.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine::draw {

// 0xAARRGGBB: what a 32-bit ARGB window texture takes as it is.
using Argb = std::uint32_t;

inline Argb Pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
  return (Argb(a) << 24) | (Argb(r) << 16) | (Argb(g) << 8) | Argb(b);
}
// Channels clamped to 0..1 first.
Argb Pack(const Color& c);
inline std::uint8_t RedOf(Argb p) { return static_cast<std::uint8_t>(p >> 16); }
inline std::uint8_t GreenOf(Argb p) { return static_cast<std::uint8_t>(p >> 8); }
inline std::uint8_t BlueOf(Argb p) { return static_cast<std::uint8_t>(p); }
inline std::uint8_t AlphaOf(Argb p) { return static_cast<std::uint8_t>(p >> 24); }

// Whole pixels, x0 and y0 inside, x1 and y1 past the end.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  PixelRect Intersect(const PixelRect& o) const;
  bool operator==(const PixelRect&) const = default;
};

class Canvas {
 public:
  // The most points a polygon may have, near-plane cuts included.
  static constexpr int kMaxPolygonPoints = 16;

  Canvas() = default;
  Canvas(int width, int height) { Resize(width, height); }

  // Keeps its room when it shrinks; the pixels are undefined until cleared. Sizes below 1 give
  // an empty canvas. The clip goes back to the whole canvas.
  void Resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  const Argb* pixels() const { return pixels_.data(); }
  Argb* pixels() { return pixels_.data(); }
  // Bytes per row.
  int pitch() const { return width_ * 4; }
  // Outside the canvas reads as 0.
  Argb At(int x, int y) const;

  // Fills operate inside the clip only; the clip is kept inside the canvas.
  void SetClip(const PixelRect& r);
  void ResetClip() { clip_ = {0, 0, width_, height_}; }
  const PixelRect& clip() const { return clip_; }

  // Ignores the clip.
  void Clear(Argb color);
  // Alpha 255 writes, below blends over, 0 leaves the pixels alone. Pixel centres decide what is
  // inside, so polygons that share an edge neither gap nor overlap.
  void FillPolygon(const Vector2* points, int count, Argb color);
  void FillRect(float x0, float y0, float x1, float y1, Argb color);
  // Top colour on row y0, bottom colour on the row before y1, opaque.
  void FillVerticalGradient(int y0, int y1, Argb top, Argb bottom);
  // An 8-bit coverage image (a glyph) with its top left at (x, y), in `color` scaled by coverage.
  void BlendCoverage(int x, int y, const std::uint8_t* coverage, int width, int height, int pitch, Argb color);

 private:
  void Span(int y, int x0, int x1, Argb color);

  int width_ = 0;
  int height_ = 0;
  std::vector<Argb> pixels_;
  PixelRect clip_;
};

// Blends `src` over `dst` by src's alpha; the result is opaque when dst was.
Argb Blend(Argb dst, Argb src);

}  // namespace engine::draw
