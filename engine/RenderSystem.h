// Platform layer: the rendering state of one runtime (screen, fog, shader globals, the cameras,
// renderers and particle systems) and its frame work: particles advance before the frame
// notices, visibility is decided at the end of the frame. A window backend would draw from here.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/ModuleSlot.h"
#include "engine/Runtime.h"

namespace engine {

namespace draw {
class Canvas;
}
class Camera;
class ParticleSystem;
class Renderer;
class SceneObject;

class RenderSystem : public Module {
 public:
  RenderSystem();
  ~RenderSystem() override;

  // Screen.
  int screenWidth = 720;
  int screenHeight = 1280;
  float dpi = 320;
  bool fullScreen = true;

  // Scene lighting.
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogDensity = 0.01f;
  float fogStartDistance = 0;
  float fogEndDistance = 300;
  Color ambientLight{0.2f, 0.2f, 0.2f, 1};

  PropertyTable<Color> globalColors;
  PropertyTable<float> globalFloats;

  // Screenshots written by this runtime.
  std::string lastCapturePath;
  int captureCount = 0;
  // A window backend paints captures as it paints the window: into a canvas of the screen's
  // size times the super size, scale being that multiple. None headless: a capture is then
  // the background colour alone.
  std::function<void(draw::Canvas& canvas, float scale)> capturePainter;

  // Registration (by the components themselves).
  void AddCamera(Camera& c);
  void RemoveCamera(Camera& c);
  void AddRenderer(Renderer& r);
  void RemoveRenderer(Renderer& r);
  void AddParticleSystem(ParticleSystem& p);
  void RemoveParticleSystem(ParticleSystem& p);
  const SlotList<Camera>& cameras() const { return cameras_; }
  std::size_t rendererCount() const { return renderers_.count(); }
  // Every registered renderer (with holes: null entries), for a drawer.
  const SlotList<Renderer>& renderers() const { return renderers_; }
  // Renderers the visibility pass tests (see Renderer).
  std::size_t testedRendererCount() const { return tested_.count(); }
  // A component that listens to visibility joined `o`: its renderers are tested from now on.
  void ListenerAdded(SceneObject& o);
  void StartTesting(Renderer& r);

  // The frame's work; tests may call the visibility pass between steps.
  void BeforeFrame() override;
  void EndOfFrame() override;
  void UpdateVisibility();

  // One camera's culling, public so that what draws the view culls as this pass does.
  struct Plane {
    Vector3 normal;
    float distance = 0;  // inside where Dot(normal, p) + distance >= 0
  };
  struct Frustum {
    std::array<Plane, 6> planes;
    Vector3 position;
    Vector3 forward;
    std::uint32_t mask = 0;
    std::array<float, 32> layerDistances{};
  };
  static Frustum FrustumOf(const Camera& c);
  static bool Sees(const Frustum& f, const Bounds& b, int layer);

 private:
  bool Seen(const Renderer& r) const;  // by the cameras of the last pass
  void Notify(Renderer& r, bool visible);

  SlotList<Camera> cameras_;
  SlotList<Renderer> renderers_;
  SlotList<Renderer> tested_;
  SlotList<ParticleSystem> particles_;
  std::vector<Frustum> frusta_;  // reused from pass to pass
  int passDepth_ = 0;
};

// The current runtime's rendering.
RenderSystem& Rendering();

}  // namespace engine
