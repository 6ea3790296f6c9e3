// Platform layer, drawing: the canvas fills. Scanline by scanline at pixel centres; solid spans
// are plain writes, so a full screen of flat boxes stays well inside a frame's budget.
#include "engine/draw/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine::draw {

namespace {
std::uint8_t Channel(float v) {
  if (!(v > 0)) return 0;
  if (v >= 1) return 255;
  return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}
}  // namespace

Argb Pack(const Color& c) { return Pack(Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)); }

PixelRect PixelRect::Intersect(const PixelRect& o) const {
  PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  if (r.empty()) r = {r.x0, r.y0, r.x0, r.y0};
  return r;
}

Argb Blend(Argb dst, Argb src) {
  const std::uint32_t a = AlphaOf(src);
  if (a == 255) return src;
  if (a == 0) return dst;
  const std::uint32_t ia = 255 - a;
  auto mix = [&](std::uint32_t s, std::uint32_t d) { return (s * a + d * ia + 127) / 255; };
  const std::uint32_t outA = a + (AlphaOf(dst) * ia + 127) / 255;
  return (outA << 24) | (mix(RedOf(src), RedOf(dst)) << 16) | (mix(GreenOf(src), GreenOf(dst)) << 8) |
         mix(BlueOf(src), BlueOf(dst));
}

void Canvas::Resize(int width, int height) {
  if (width < 1 || height < 1) width = height = 0;
  width_ = width;
  height_ = height;
  pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  ResetClip();
}

Argb Canvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Canvas::SetClip(const PixelRect& r) { clip_ = r.Intersect({0, 0, width_, height_}); }

void Canvas::Clear(Argb color) { std::fill(pixels_.begin(), pixels_.end(), color); }

void Canvas::Span(int y, int x0, int x1, Argb color) {
  x0 = std::max(x0, clip_.x0);
  x1 = std::min(x1, clip_.x1);
  if (x1 <= x0) return;
  Argb* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  if (AlphaOf(color) == 255) {
    std::fill(row + x0, row + x1, color);
  } else {
    for (int x = x0; x < x1; ++x) row[x] = Blend(row[x], color);
  }
}

void Canvas::FillRect(float x0, float y0, float x1, float y1, Argb color) {
  if (AlphaOf(color) == 0) return;
  // Pixel (x, y) is inside when its centre is: x0 <= x + 0.5 < x1.
  const int top = std::max(clip_.y0, static_cast<int>(std::ceil(y0 - 0.5f)));
  const int bottom = std::min(clip_.y1, static_cast<int>(std::ceil(y1 - 0.5f)));
  const int left = static_cast<int>(std::ceil(x0 - 0.5f));
  const int right = static_cast<int>(std::ceil(x1 - 0.5f));
  for (int y = top; y < bottom; ++y) Span(y, left, right, color);
}

void Canvas::FillPolygon(const Vector2* points, int count, Argb color) {
  if (count < 3 || count > kMaxPolygonPoints || AlphaOf(color) == 0) return;
  float minY = points[0].y, maxY = points[0].y;
  for (int i = 1; i < count; ++i) {
    minY = std::min(minY, points[i].y);
    maxY = std::max(maxY, points[i].y);
  }
  if (!std::isfinite(minY) || !std::isfinite(maxY)) return;
  const int top = std::max(clip_.y0, static_cast<int>(std::ceil(minY - 0.5f)));
  const int bottom = std::min(clip_.y1, static_cast<int>(std::ceil(maxY - 0.5f)));
  for (int y = top; y < bottom; ++y) {
    const float cy = static_cast<float>(y) + 0.5f;
    // A convex polygon crosses a scanline in one interval: its edges' crossings bound it.
    float left = 1e30f, right = -1e30f;
    for (int i = 0, j = count - 1; i < count; j = i++) {
      const Vector2 a = points[j], b = points[i];
      if ((a.y <= cy && b.y > cy) || (b.y <= cy && a.y > cy)) {
        const float x = a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    if (right < left) continue;
    left = std::max(left, -1e6f);
    right = std::min(right, 1e6f);
    Span(y, static_cast<int>(std::ceil(left - 0.5f)), static_cast<int>(std::ceil(right - 0.5f)), color);
  }
}

void Canvas::FillVerticalGradient(int y0, int y1, Argb top, Argb bottom) {
  y0 = std::max(y0, clip_.y0);
  const int last = std::min(y1, clip_.y1);
  const float rows = static_cast<float>(std::max(1, y1 - 1 - y0));
  for (int y = y0; y < last; ++y) {
    const float t = static_cast<float>(y - y0) / rows;
    auto mix = [&](std::uint8_t a, std::uint8_t b) {
      return static_cast<std::uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t + 0.5f);
    };
    Span(y, clip_.x0, clip_.x1,
         Pack(mix(RedOf(top), RedOf(bottom)), mix(GreenOf(top), GreenOf(bottom)), mix(BlueOf(top), BlueOf(bottom))));
  }
}

void Canvas::BlendCoverage(int x, int y, const std::uint8_t* coverage, int width, int height, int pitch, Argb color) {
  const int x0 = std::max(x, clip_.x0), x1 = std::min(x + width, clip_.x1);
  const int y0 = std::max(y, clip_.y0), y1 = std::min(y + height, clip_.y1);
  const std::uint32_t alpha = AlphaOf(color);
  if (x1 <= x0 || y1 <= y0 || alpha == 0) return;
  for (int row = y0; row < y1; ++row) {
    const std::uint8_t* src = coverage + static_cast<std::size_t>(row - y) * static_cast<std::size_t>(pitch);
    Argb* dst = pixels_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width_);
    for (int col = x0; col < x1; ++col) {
      const std::uint32_t c = src[col - x];
      if (c == 0) continue;
      const std::uint32_t a = (c * alpha + 127) / 255;
      dst[col] = Blend(dst[col], (color & 0x00FFFFFFu) | (a << 24));
    }
  }
}

}  // namespace engine::draw
