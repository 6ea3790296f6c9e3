// Platform layer, drawing: the UI toolkit's widgets over the world, in the UI system's draw
// order, each clipped to its panel: sprites and images as rectangles of their colour (with their
// names in small text, as no pictures are loaded), labels as text in a font; then the developer
// GUI's last pass on top.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/draw/Canvas.h"
#include "engine/draw/Glyphs.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace engine {
class SceneObject;
}

namespace engine::draw {

class UiPainter {
 public:
  // Without glyphs, text is left out.
  void setGlyphs(GlyphSource* glyphs) { glyphs_ = glyphs; }
  GlyphSource* glyphs() const { return glyphs_; }

  // The current runtime's UI. `scale`: canvas pixels per screen pixel.
  void Paint(Canvas& canvas, float scale = 1);

  // What the last Paint drew: widgets that put something on the canvas (plain widgets do not,
  // nor labels without glyphs), glyphs of all text (an effect's copies not counted), and the
  // developer GUI's controls.
  struct Stats {
    int widgets = 0;
    int glyphs = 0;
    int guiControls = 0;
  };
  const Stats& stats() const { return stats_; }

  // Screen pixels of a sprite's or image's name.
  static constexpr float kNameSize = 11;

 private:
  // Canvas pixels, rows from the top.
  struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  struct TextStyle {
    int pixelSize = 0;
    bool bold = false;
    float spacing = 0;      // extra pixels between glyphs
    bool encoding = false;  // colour and style codes read, not shown
  };
  template <class OnCode, class OnGlyph>
  float Walk(std::string_view line, const TextStyle& style, float pen, float limit, OnCode&& onCode, OnGlyph&& onGlyph);
  float LineWidth(std::string_view line, const TextStyle& style);
  // The glyphs drawn. With `codes`, colour codes change the colour (an effect's copy keeps its own).
  int DrawLine(Canvas& canvas, std::string_view line, float x, int baseline, const TextStyle& style, Color color,
               bool codes);
  float SpaceAdvance(int pixelSize, bool bold);
  // A block of lines centred vertically in `box`, each aligned in it (-1 left, 0 centre, 1 right).
  int DrawBlock(Canvas& canvas, std::string_view text, const Box& box, const TextStyle& style, float lineStep,
                int align, Color color, bool codes, int dx, int dy);

  void PaintSprite(Canvas& canvas, const ui::DrawItem& item, const Box& box, float scale);
  static bool HasCaption(const SceneObject& object);
  void PaintName(Canvas& canvas, std::string_view name, const Color& under, float alpha, const Box& box,
                 float scale);
  void PaintLabel(Canvas& canvas, const ui::Label& label, const ui::DrawItem& item, const Box& box, float scale);
  void PaintGui(Canvas& canvas, float scale);

  GlyphSource* glyphs_ = nullptr;
  std::vector<ui::DrawItem> items_;  // reused from frame to frame
  Stats stats_;
};

}  // namespace engine::draw
