// Platform layer: the rendering frame work: particle clocks, and visibility from the cameras'
// frusta without allocating in a steady frame.
#include "engine/RenderSystem.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace engine {

// Keeps the lists of cameras, renderers and particle systems that register with a runtime, and
// does their work each frame. BeforeFrame advances the particle clocks; EndOfFrame turns each
// listed camera into a frustum, tests the renderers on the tested list against them and sends a
// notice where the answer changed. The frusta stay until the next pass, so a renderer that joins
// the tested list between passes is judged by the last ones. Components hold their own slots, and
// a used slot is what tells that a component is in a list.
RenderSystem& Rendering() { return Runtime::Current().Get<RenderSystem>(); }

RenderSystem::RenderSystem() {
  frusta_.reserve(4);
  // Particle systems join when first enabled, which for some (a crash's sparks) is deep in a run.
  particles_.Reserve(64);
  cameras_.Reserve(8);
}

RenderSystem::~RenderSystem() {
  cameras_.Clear();
  renderers_.Clear();
  tested_.Clear();
  particles_.Clear();
}

void RenderSystem::AddCamera(Camera& c) { cameras_.Add(c, c.slot_); }
void RenderSystem::RemoveCamera(Camera& c) { cameras_.Remove(c.slot_); }
void RenderSystem::AddRenderer(Renderer& r) {
  renderers_.Add(r, r.slot_);
  for (const auto& c : r.object().components())
    if (c->answeredNotices() & notices::Visibility) {
      StartTesting(r);
      break;
    }
}

// The renderer must leave both lists, or the next visibility pass would still reach it through the
// tested one.
void RenderSystem::RemoveRenderer(Renderer& r) {
  renderers_.Remove(r.slot_);
  tested_.Remove(r.testSlot_);
}

void RenderSystem::ListenerAdded(SceneObject& o) {
  // A renderer that is not registered yet is passed over: AddRenderer looks for listeners itself,
  // so either order of joining ends in StartTesting.
  for (const auto& c : o.components())
    if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->slot_.used()) StartTesting(*r);
}

void RenderSystem::StartTesting(Renderer& r) {
  if (r.testSlot_.used()) return;
  tested_.Add(r, r.testSlot_);
  // Nothing heard this renderer before, so nothing hears of this first finding.
  r.visible_ = Seen(r);
}

// The cheap refusals come first, so bounds are not worked out for a disabled renderer or when
// there is no frustum, as before the first pass.
bool RenderSystem::Seen(const Renderer& r) const {
  if (!r.isActiveAndEnabled() || frusta_.empty()) return false;
  const Bounds b = r.bounds();
  const int layer = r.object().layer();
  for (const Frustum& f : frusta_)
    if (Sees(f, b, layer)) return true;
  return false;
}
void RenderSystem::AddParticleSystem(ParticleSystem& p) { particles_.Add(p, p.slot_); }
void RenderSystem::RemoveParticleSystem(ParticleSystem& p) { particles_.Remove(p.slot_); }

void RenderSystem::BeforeFrame() {
  const TimeState& t = Runtime::Current().time;
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    ParticleSystem* p = particles_[i];
    // A stopped system still advances while it has particles, so that those already out can
    // finish.
    if (!p || p->isPaused() || (p->isStopped() && p->particleCount() == 0)) continue;
    const double dt = p->useUnscaledTime() ? t.unscaledDeltaTime : t.deltaTime;
    // With a frame of 0.02 s and a simulation speed of 2, the system moves on by 0.04 s.
    p->Advance(dt * p->simulationSpeed());
  }
  particles_.Compact();
}

void RenderSystem::EndOfFrame() { UpdateVisibility(); }

RenderSystem::Frustum RenderSystem::FrustumOf(const Camera& c) {
  Frustum f;
  // Projection times view takes a world point straight to clip space, so planes read from its rows
  // are already in world space.
  const Matrix4x4 vp = c.projectionMatrix() * c.worldToCameraMatrix();
  auto row = [&](int r) { return Vector4{vp.At(r, 0), vp.At(r, 1), vp.At(r, 2), vp.At(r, 3)}; };
  const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  auto plane = [](const Vector4& a, const Vector4& b, float sign) {
    return Plane{{a.x + sign * b.x, a.y + sign * b.y, a.z + sign * b.z}, a.w + sign * b.w};
  };
  // A point is in view when -w <= x <= w, and likewise for y and z. With w from row 3 and x from
  // row 0, that is row3 + row0 >= 0 and row3 - row0 >= 0, one plane each. The normals are not
  // brought to unit length, so only the sign of a plane's result has a meaning, not its size.
  f.planes = {plane(r3, r0, 1), plane(r3, r0, -1), plane(r3, r1, 1),
              plane(r3, r1, -1), plane(r3, r2, 1), plane(r3, r2, -1)};
  f.position = c.transform().position();
  f.forward = c.transform().forward();
  f.mask = c.cullingMask();
  f.layerDistances = c.layerCullDistances();
  return f;
}

bool RenderSystem::Sees(const Frustum& f, const Bounds& b, int layer) {
  // Keeps the shift and the index into the 32 layer distances in range: layer 33 is read as 1.
  layer &= 31;
  if (!((f.mask >> layer) & 1u)) return false;
  const Vector3& c = b.center;
  const Vector3& e = b.extents;
  for (const Plane& p : f.planes) {
    // The box corner furthest along the plane's normal.
    const float reach = std::fabs(p.normal.x) * e.x + std::fabs(p.normal.y) * e.y + std::fabs(p.normal.z) * e.z;
    // Out only when even that corner is behind the plane. With normal (1, 0, 0), distance 5 and a
    // half width of 3, a centre at x = -7 gives 1 and stays, while x = -9 gives -1 and is out. A
    // box near a corner of the frustum may pass though it is just outside.
    if (Vector3::Dot(p.normal, c) + p.distance + reach < 0) return false;
  }
  const float limit = f.layerDistances[static_cast<std::size_t>(layer)];
  // Zero means no limit for the layer. Depth is measured along the camera's forward axis to the
  // near side of the box: centred 100 ahead with a half depth of 10 it counts as 90, so a limit of
  // 80 hides it and 95 does not.
  if (limit > 0) {
    const Vector3& d = f.forward;
    const float nearest = Vector3::Dot(d, c - f.position) - (std::fabs(d.x) * e.x + std::fabs(d.y) * e.y + std::fabs(d.z) * e.z);
    if (nearest > limit) return false;
  }
  return true;
}

void RenderSystem::UpdateVisibility() {
  frusta_.clear();
  for (std::size_t i = 0; i < cameras_.size(); ++i)
    if (const Camera* c = cameras_[i]) frusta_.push_back(FrustumOf(*c));
  // Notices may add or remove renderers and cameras: the walk is by index over a list that only
  // grows or gains holes until it is compacted after the walk.
  ++passDepth_;
  for (std::size_t i = 0; i < tested_.size(); ++i) {
    Renderer* r = tested_[i];
    if (!r) continue;
    const bool seen = Seen(*r);
    if (seen != r->visible_) Notify(*r, seen);
  }
  --passDepth_;
  // A notice may itself call UpdateVisibility. Only the outermost pass compacts, since closing
  // holes in an inner one would shift entries under the outer walk's index.
  if (passDepth_ == 0) {
    renderers_.Compact();
    tested_.Compact();
    cameras_.Compact();
  }
}

void RenderSystem::Notify(Renderer& r, bool visible) {
  // Set before the notices, so a handler that asks isVisible() gets the new state and a nested
  // pass does not send the same change again.
  r.visible_ = visible;
  SceneObject& o = r.object();
  const Handle<SceneObject> alive(&o);
  // A handler may destroy the object or change its components, so the handle and the size are
  // checked again before each call.
  for (std::size_t k = 0; alive && k < o.components().size(); ++k) {
    Component* c = o.components()[k].get();
    if (visible)
      c->OnBecameVisible();
    else
      c->OnBecameInvisible();
  }
}

}  // namespace engine
