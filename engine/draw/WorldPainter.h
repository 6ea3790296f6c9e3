// Platform layer, drawing: the 3D world as flat-shaded boxes. The lowest camera paints the sky,
// then each camera (by depth) draws the renderers it sees into its rectangle, each as its world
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
  // Boxes whose top is below this height are not drawn: pooled objects wait far under the
  // track, and nothing the player sees goes that deep.
  static constexpr float kLowestDrawnY = -500;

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
  // Glow and additive shaders keep this share of their colour's alpha.
  static Color BaseColor(const Renderer& renderer);
  static constexpr float kGlowShare = 0.3f;

  // The light a face of a box gets, by its outward axis (0 x, 1 y, 2 z) and side (+1 or -1).
  static float FaceLight(int axis, int side);

 private:
  struct Box {
    Bounds bounds;
    Color color;      // before light and fog
    float fog = 0;    // the fog's share, 0..1
    float key = 0;    // far to near
    int order = 0;    // the renderer's place in the list, for a stable order of ties
  };
  // What a camera's pass needs of it, taken once per pass.
  struct View {
    Matrix4x4 worldToCamera;
    Matrix4x4 projection;
    Vector3 position;
    Vector3 forward;
    bool orthographic = false;
    float nearPlane = 0.3f;
    Color fogColor;
    // The camera's rectangle in canvas pixels (x from the left, y from the top).
    float left = 0, top = 0, width = 0, height = 0;
  };
  void PaintCamera(Canvas& canvas, const Camera& camera, float scale);
  void DrawBox(Canvas& canvas, const View& view, const Box& box);

  std::vector<const Camera*> cameras_;  // reused from frame to frame
  std::vector<Box> boxes_;              // reused from frame to frame
  Stats stats_;
};

}  // namespace engine::draw
