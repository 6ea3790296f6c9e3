// Placeholder.
#include "engine/draw/WorldPainter.h"

#include "engine/Renderer.h"

namespace engine::draw {
void WorldPainter::Paint(Canvas& canvas, float) { canvas.Clear(Pack(0, 0, 0)); }
Color WorldPainter::BaseColor(const Renderer&) { return Color::White(); }
void WorldPainter::PaintCamera(Canvas&, const Camera&, float) {}
}  // namespace engine::draw
