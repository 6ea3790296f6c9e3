// Platform layer, drawing: the world painter. Boxes are culled as the visibility pass culls
// them, cut at the near plane in camera space, projected and filled far to near.
#include "engine/draw/WorldPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/Camera.h"
#include "engine/Material.h"
#include "engine/RenderSystem.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

namespace engine::draw {
namespace {

constexpr std::string_view kSkyTop = "_SkyGradientTopColor";
constexpr std::string_view kSkyBottom = "_SkyGradientBottomColor";
constexpr std::string_view kMainColor = "_MainColor";

float Axis(const Vector3& v, int a) { return a == 0 ? v.x : (a == 1 ? v.y : v.z); }

// How far a box reaches from its centre along a direction.
float Reach(const Vector3& d, const Vector3& e) { return std::fabs(d.x) * e.x + std::fabs(d.y) * e.y + std::fabs(d.z) * e.z; }

bool IsSet(const Color* c) { return c && (c->r != 0 || c->g != 0 || c->b != 0 || c->a != 0); }

Color Opaque(Color c) {
  c.a = 1;
  return c;
}

// The fog's share of a colour at a distance; 0 without fog.
float FogAmount(float distance) {
  if (!RenderSettings::fog()) return 0;
  const float start = RenderSettings::fogStartDistance(), end = RenderSettings::fogEndDistance();
  if (end <= start) return distance >= end ? 1.0f : 0.0f;
  return math::Clamp01((distance - start) / (end - start));
}

}  // namespace

float WorldPainter::FaceLight(int axis, int side) {
  // One fixed light from above, a little from the front and the left: tops are lit fully,
  // the sides facing the player less, bottoms least, so a box reads as a solid.
  if (axis == 1) return side > 0 ? 1.0f : 0.42f;
  if (axis == 2) return side < 0 ? 0.82f : 0.7f;
  return side < 0 ? 0.66f : 0.58f;
}

Color WorldPainter::BaseColor(const Renderer& renderer) {
  const std::shared_ptr<Material> m = renderer.sharedMaterial();
  if (!m) return {0.5f, 0.5f, 0.5f, 1};
  // Glows and additive effects add light around what they sit on: as solid boxes they would
  // hide it, so they are drawn faint.
  const std::string& shader = m->shader();
  const float faint = shader.starts_with("Glow") || shader.find("Additive") != std::string::npos ? kGlowShare : 1.0f;
  if (const Color* c = m->colors().Find(Material::ColorProperty); IsSet(c)) return {c->r, c->g, c->b, c->a * faint};
  if (const Color* c = m->colors().Find(kMainColor); IsSet(c)) return {c->r, c->g, c->b, c->a * faint};
  // Materials with no colour of their own still need telling apart: a grey from the name.
  std::uint32_t hash = 2166136261u;
  for (const char ch : m->name()) hash = (hash ^ static_cast<unsigned char>(ch)) * 16777619u;
  const float grey = 0.35f + 0.4f * static_cast<float>(hash % 1001u) / 1000.0f;
  return {grey, grey, grey, 1};
}

void WorldPainter::Paint(Canvas& canvas, float scale) {
  stats_ = {};
  canvas.ResetClip();
  const SlotList<Camera>& list = Rendering().cameras();
  cameras_.clear();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (const Camera* c = list[i]; c && c->isActiveAndEnabled()) cameras_.push_back(c);
  // A handful of cameras: an insertion sort keeps ties in their enabling order and allocates
  // nothing (std::stable_sort may).
  for (std::size_t i = 1; i < cameras_.size(); ++i)
    for (std::size_t j = i; j > 0 && cameras_[j - 1]->depth() > cameras_[j]->depth(); --j) std::swap(cameras_[j - 1], cameras_[j]);

  if (cameras_.empty()) {
    canvas.Clear(Pack(0, 0, 0));
    return;
  }
  if (Shader::HasGlobal(kSkyTop) && Shader::HasGlobal(kSkyBottom))
    canvas.FillVerticalGradient(0, canvas.height(), Pack(Opaque(Shader::GetGlobalColor(kSkyTop))),
                                Pack(Opaque(Shader::GetGlobalColor(kSkyBottom))));
  else
    canvas.Clear(Pack(Opaque(cameras_.front()->backgroundColor())));

  for (const Camera* camera : cameras_) PaintCamera(canvas, *camera, scale);
  canvas.ResetClip();
}

void WorldPainter::PaintCamera(Canvas& canvas, const Camera& camera, float scale) {
  const Rect px = camera.pixelRect();
  View view;
  view.left = px.x * scale;
  view.top = static_cast<float>(canvas.height()) - (px.y + px.height) * scale;
  view.width = px.width * scale;
  view.height = px.height * scale;
  canvas.SetClip({static_cast<int>(std::lround(view.left)), static_cast<int>(std::lround(view.top)),
                  static_cast<int>(std::lround(view.left + view.width)), static_cast<int>(std::lround(view.top + view.height))});
  if (canvas.clip().empty()) return;
  ++stats_.cameras;

  view.worldToCamera = camera.worldToCameraMatrix();
  view.projection = camera.projectionMatrix();
  view.position = camera.transform().position();
  view.forward = camera.transform().forward();
  view.orthographic = camera.orthographic();
  view.nearPlane = std::max(camera.nearClipPlane(), 1e-4f);
  view.fogColor = RenderSettings::fogColor();
  const RenderSystem::Frustum frustum = RenderSystem::FrustumOf(camera);
  const std::uint32_t mask = frustum.mask;
  const float farPlane = camera.farClipPlane();

  boxes_.clear();
  const SlotList<Renderer>& renderers = Rendering().renderers();
  // Room for every renderer at once: a pass grows the list only when the scene has more of them
  // than ever before, and then once.
  if (boxes_.capacity() < renderers.size()) boxes_.reserve(renderers.size());
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    const Renderer* r = renderers[i];
    if (!r || !r->isActiveAndEnabled()) continue;
    const int layer = r->object().layer() & 31;
    if (!((mask >> layer) & 1u)) continue;
    const Bounds b = r->bounds();
    if (b.center.y + b.extents.y < kLowestDrawnY) continue;
    const float centreDepth = Vector3::Dot(view.forward, b.center - view.position);
    const float reach = Reach(view.forward, b.extents);
    // A broken transform must not reach the sort, whose order would no longer hold.
    if (!std::isfinite(centreDepth + reach)) continue;
    const float nearest = centreDepth - reach;
    if (nearest > farPlane || !RenderSystem::Sees(frustum, b, layer)) continue;
    const Color base = BaseColor(*r);
    if (base.a <= 0) continue;
    // Fog by the box's nearest point: a long ground piece stays as clear as its near end.
    const float fog = FogAmount(std::max(0.0f, nearest));
    Box box;
    box.bounds = b;
    box.color = base;
    box.fog = fog;
    // Sorted by the farthest corner, not the centre: a long ground piece reaching past a train
    // that stands on it must draw before the train, though its centre may be the nearer.
    box.key = centreDepth + reach;
    box.order = static_cast<int>(i);
    boxes_.push_back(box);
  }
  std::sort(boxes_.begin(), boxes_.end(),
            [](const Box& a, const Box& b) { return a.key > b.key || (a.key == b.key && a.order < b.order); });
  for (const Box& box : boxes_) DrawBox(canvas, view, box);
}

void WorldPainter::DrawBox(Canvas& canvas, const View& view, const Box& box) {
  const Vector3 mn = box.bounds.Min(), mx = box.bounds.Max();
  // The eight corners in camera space, corner k taking the max of axis a when bit a is set.
  std::array<Vector3, 8> corners;
  const Vector3 base = view.worldToCamera.MultiplyPoint3x4(mn);
  const Vector3 size = mx - mn;
  const Vector3 edges[3] = {view.worldToCamera.MultiplyVector({size.x, 0, 0}), view.worldToCamera.MultiplyVector({0, size.y, 0}),
                            view.worldToCamera.MultiplyVector({0, 0, size.z})};
  for (int k = 0; k < 8; ++k) {
    Vector3 p = base;
    for (int a = 0; a < 3; ++a)
      if (k & (1 << a)) p = p + edges[a];
    corners[static_cast<std::size_t>(k)] = p;
  }

  bool drewAny = false;
  for (int axis = 0; axis < 3; ++axis) {
    for (int side = -1; side <= 1; side += 2) {
      // An axis-aligned face shows when the camera is on its outward side (for an orthographic
      // camera, when it looks against the face's normal).
      const bool shows = view.orthographic ? side * -Axis(view.forward, axis) > 1e-6f
                                           : (side > 0 ? Axis(view.position, axis) > Axis(mx, axis)
                                                       : Axis(view.position, axis) < Axis(mn, axis));
      if (!shows) continue;
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      const int fixed = side > 0 ? (1 << axis) : 0;
      const int quad[4] = {fixed, fixed | (1 << u), fixed | (1 << u) | (1 << v), fixed | (1 << v)};

      // Cut at the near plane (camera space looks along -z): ground running under and behind
      // the camera keeps its visible part and sends nothing through the projection's pole.
      std::array<Vector3, 8> cut;
      int n = 0;
      const float zNear = -view.nearPlane;
      for (int i = 0; i < 4; ++i) {
        const Vector3& a = corners[static_cast<std::size_t>(quad[i])];
        const Vector3& b = corners[static_cast<std::size_t>(quad[(i + 1) % 4])];
        const bool aIn = a.z <= zNear, bIn = b.z <= zNear;
        if (aIn) cut[static_cast<std::size_t>(n++)] = a;
        if (aIn != bIn) cut[static_cast<std::size_t>(n++)] = Vector3::LerpUnclamped(a, b, (zNear - a.z) / (b.z - a.z));
      }
      if (n < 3) continue;

      std::array<Vector2, 8> points;
      for (int i = 0; i < n; ++i) {
        const Vector3& p = cut[static_cast<std::size_t>(i)];
        const Vector4 clip = view.projection * Vector4{p.x, p.y, p.z, 1};
        const float w = clip.w > 1e-6f ? clip.w : 1e-6f;
        points[static_cast<std::size_t>(i)] = {view.left + (clip.x / w + 1) * 0.5f * view.width,
                                               view.top + (1 - clip.y / w) * 0.5f * view.height};
      }
      const float light = FaceLight(axis, side);
      const Color& c = box.color;
      // Lit, then faded into the fog; the box keeps its own alpha.
      Color shaded = Color::Lerp({c.r * light, c.g * light, c.b * light, c.a}, view.fogColor, box.fog);
      shaded.a = c.a;
      canvas.FillPolygon(points.data(), n, Pack(shaded));
      ++stats_.faces;
      drewAny = true;
    }
  }
  if (drewAny) ++stats_.boxes;
}

}  // namespace engine::draw
