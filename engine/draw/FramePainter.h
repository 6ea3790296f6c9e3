// Platform layer, drawing: one whole frame as a window shows it: the world, then the UI on top.
#pragma once

#include "engine/draw/Canvas.h"
#include "engine/draw/UiPainter.h"
#include "engine/draw/WorldPainter.h"

namespace engine::draw {

class FramePainter {
 public:
  void setGlyphs(GlyphSource* glyphs) { ui_.setGlyphs(glyphs); }
  void Paint(Canvas& canvas, float scale = 1) {
    canvas.ResetClip();
    world_.Paint(canvas, scale);
    canvas.ResetClip();
    ui_.Paint(canvas, scale);
    canvas.ResetClip();
  }
  const WorldPainter& world() const { return world_; }
  const UiPainter& ui() const { return ui_; }

 private:
  WorldPainter world_;
  UiPainter ui_;
};

}  // namespace engine::draw
