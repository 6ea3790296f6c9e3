// Placeholder.
#include "engine/draw/UiPainter.h"

namespace engine::draw {
void UiPainter::Paint(Canvas&, float) {}
}  // namespace engine::draw
