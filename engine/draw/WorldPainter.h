// Platform layer, drawing: the 3D world as flat-shaded boxes. Each world camera (lowest depth
// first) clears its rectangle to the sky, then draws the renderers it sees, each as its world
// bounds' box, coloured by its material and faded into the fog with distance, far to near.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/draw/Canvas.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace engine::draw {

class WorldPainter {
 public:
  // The current runtime's cameras and renderers. `scale`: canvas pixels per screen pixel (the
  // canvas is the screen's size times it).
  void Paint(Canvas& canvas, float scale = 1);

  // What the last Paint drew.
  struct Stats {
    int cameras = 0;
    int boxes = 0;
    int faces = 0;
  };
  const Stats& stats() const { return stats_; }

  // A renderer's colour before light and fog: its material's "_Color", else "_MainColor" when
  // either is set (not transparent black), else a grey told apart by the material's name.
  static Color BaseColor(const Renderer& renderer);

 private:
  struct Box {
    Bounds bounds;
    Color color;
    float key = 0;  // far to near
  };
  void PaintCamera(Canvas& canvas, const Camera& camera, float scale);

  std::vector<Box> boxes_;  // reused from frame to frame
  Stats stats_;
};

}  // namespace engine::draw
