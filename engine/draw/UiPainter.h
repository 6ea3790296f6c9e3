// Platform layer, drawing: the UI toolkit's widgets over the world, in the UI system's draw
// order, each clipped to its panel: sprites and images as rectangles of their colour (with their
// names in small text, as no pictures are loaded), labels as text in a font.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/Canvas.h"
#include "engine/draw/Glyphs.h"
#include "engine/ui/UiSystem.h"

namespace engine::draw {

class UiPainter {
 public:
  // Without glyphs, text is left out.
  void setGlyphs(GlyphSource* glyphs) { glyphs_ = glyphs; }
  GlyphSource* glyphs() const { return glyphs_; }

  // The current runtime's UI. `scale`: canvas pixels per screen pixel.
  void Paint(Canvas& canvas, float scale = 1);

  struct Stats {
    int widgets = 0;
    int glyphs = 0;
  };
  const Stats& stats() const { return stats_; }

 private:
  GlyphSource* glyphs_ = nullptr;
  std::vector<ui::DrawItem> items_;  // reused from frame to frame
  Stats stats_;
};

}  // namespace engine::draw
