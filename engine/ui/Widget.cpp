// Platform layer, UI toolkit: widget geometry, membership in the UI system, sprites and images.
#include "engine/ui/Widget.h"

#include <algorithm>
#include <map>

#include "engine/Runtime.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {
// Turns a widget's pivot and size into a rectangle around its object's point, and carries that
// through the transform for the world corners and centre. Visibility and final alpha also depend
// on the nearest panel, looked up anew on each call. Enabling a widget adds it to the UI system,
// while disabling or destroying it takes it out again. Sprite sizes sit in a table shared by the
// whole runtime, which must be filled before a sprite can take its size from it.
struct PivotEntry {
  Pivot pivot;
  std::string_view name;
  Vector2 share;
};
// Rows must stay in the order of the Pivot enum, because the lookups index by its number: Center
// is 4 and so reads the fifth row.
constexpr PivotEntry kPivots[] = {
    {Pivot::TopLeft, "TopLeft", {0, 1}},       {Pivot::Top, "Top", {0.5f, 1}},
    {Pivot::TopRight, "TopRight", {1, 1}},     {Pivot::Left, "Left", {0, 0.5f}},
    {Pivot::Center, "Center", {0.5f, 0.5f}},   {Pivot::Right, "Right", {1, 0.5f}},
    {Pivot::BottomLeft, "BottomLeft", {0, 0}}, {Pivot::Bottom, "Bottom", {0.5f, 0}},
    {Pivot::BottomRight, "BottomRight", {1, 0}},
};

// Removal goes through this rather than Ui::System(), which would make a system just to take a
// widget out of it. Null when there is no runtime or it has no UI system yet.
UiSystem* ExistingSystem() {
  Runtime* rt = Runtime::TryCurrent();
  return rt ? rt->Find<UiSystem>() : nullptr;
}

// Sprite sizes of the current runtime, by "atlas/sprite".
std::map<std::string, std::pair<int, int>, std::less<>>& SpriteSizes() {
  static std::map<std::string, std::pair<int, int>, std::less<>> sizes;
  static Runtime* owner = nullptr;
  // A change of runtime empties the table, so sizes never carry over. The reset hook also clears
  // the owner, so the next runtime counts as new and gets its own hook.
  if (Runtime* rt = Runtime::TryCurrent(); rt != owner) {
    sizes.clear();
    owner = rt;
    if (rt) rt->AddResetHook([] { sizes.clear(); owner = nullptr; });
  }
  return sizes;
}
}  // namespace

Vector2 PivotShare(Pivot p) { return kPivots[static_cast<std::size_t>(p)].share; }
std::string_view PivotName(Pivot p) { return kPivots[static_cast<std::size_t>(p)].name; }
// Names match exactly, case included; `out` is left untouched when none does.
bool ParsePivot(std::string_view name, Pivot& out) {
  for (const auto& e : kPivots)
    if (e.name == name) {
      out = e.pivot;
      return true;
    }
  return false;
}

// The system index and order are left at their defaults: a copy is not in the system's list until
// it is enabled itself.
Widget::Widget(const Widget& o)
    : Component(o), depth_(o.depth_), color_(o.color_), width_(o.width_), height_(o.height_), pivot_(o.pivot_) {}

Widget::~Widget() {
  // The system holds plain pointers, so a widget still listed must leave before its memory goes.
  if (systemIndex_ != static_cast<std::size_t>(-1))
    if (UiSystem* s = ExistingSystem()) s->Remove(*this);
}

void Widget::setWidth(int w) { width_ = std::max(2, w); }
void Widget::setHeight(int h) { height_ = std::max(2, h); }

float Widget::finalAlpha() const {
  const Panel* p = panel();
  return color_.a * (p ? p->finalAlpha() : 1.0f);
}

Rect Widget::localRect() const {
  const Vector2 share = PivotShare(pivot_);
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  // A 100 x 40 widget with pivot TopLeft, share (0, 1), gives x 0 and y -40: it hangs below and to
  // the right of the object's point.
  return {-share.x * w, -share.y * h, w, h};
}

std::array<Vector3, 4> Widget::worldCorners() const {
  const Rect r = localRect();
  const Transform& t = transform();
  return {t.TransformPoint({r.xMin(), r.yMin(), 0}), t.TransformPoint({r.xMin(), r.yMax(), 0}),
          t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.yMin(), 0})};
}

Vector3 Widget::worldCenter() const {
  const Rect r = localRect();
  const Vector2 c = r.Center();
  return transform().TransformPoint({c.x, c.y, 0});
}

Panel* Widget::panel() const { return Panel::Find(object()); }

bool Widget::isVisible() const {
  if (!isActiveAndEnabled() || finalAlpha() <= 0.001f) return false;
  const Panel* p = panel();
  return !p || p->IsVisible(worldCenter());
}

void Widget::MakePixelPerfect() {
  // Rounds the position relative to the parent, halves to the even number (2.5 to 2, 3.5 to 4); z
  // stays.
  Vector3 p = transform().localPosition();
  p.x = math::RoundHalfEven(p.x);
  p.y = math::RoundHalfEven(p.y);
  transform().setLocalPosition(p);
}

void Widget::OnEnabled() { Ui::System().Add(*this); }
void Widget::OnDisabled() {
  if (UiSystem* s = ExistingSystem()) s->Remove(*this);
}

void Sprite::setFillAmount(float f) { fillAmount_ = math::Clamp01(f); }

void Sprite::MakePixelPerfect() {
  Widget::MakePixelPerfect();
  int w = 0, h = 0;
  // An unregistered sprite keeps its present size.
  if (Atlases::SpriteSize(atlas_, spriteName_, w, h)) SetDimensions(w, h);
}

void Atlases::SetSpriteSize(std::string_view atlas, std::string_view sprite, int width, int height) {
  std::string key(atlas);
  key += '/';
  key += sprite;
  // Registering the same pair again replaces the earlier size.
  SpriteSizes()[key] = {width, height};
}

bool Atlases::SpriteSize(std::string_view atlas, std::string_view sprite, int& width, int& height) {
  std::string key(atlas);
  key += '/';
  key += sprite;
  auto& sizes = SpriteSizes();
  auto it = sizes.find(key);
  if (it == sizes.end()) return false;
  width = it->second.first;
  height = it->second.second;
  return true;
}

}  // namespace engine::ui
