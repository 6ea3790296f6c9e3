// Platform layer, UI toolkit: the anchor's placement on the screen or a container widget, and
// when it happens (enable, settings, layout changes).
#include "engine/ui/Anchor.h"

#include <algorithm>
#include <string_view>

#include "engine/Camera.h"
#include "engine/Runtime.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {
// Turns a side, a relative offset and a pixel offset into a point on the screen or container, then
// moves the object under it. Settings changes, enabling, starting and layout changes all lead to
// Apply, and all but starting first check placedForGood(). The anchor listens for layout changes
// from enabling until it is disabled, destroyed or placed for good.
struct SideEntry {
  Anchor::Side side;
  std::string_view name;
  Vector2 share;  // of the rectangle, from its bottom left
};
// Apply indexes this table by the enum's value, so the rows must keep the order of Anchor::Side.
constexpr SideEntry kSides[] = {
    {Anchor::Side::BottomLeft, "BottomLeft", {0, 0}},   {Anchor::Side::Left, "Left", {0, 0.5f}},
    {Anchor::Side::TopLeft, "TopLeft", {0, 1}},         {Anchor::Side::Top, "Top", {0.5f, 1}},
    {Anchor::Side::TopRight, "TopRight", {1, 1}},       {Anchor::Side::Right, "Right", {1, 0.5f}},
    {Anchor::Side::BottomRight, "BottomRight", {1, 0}}, {Anchor::Side::Bottom, "Bottom", {0.5f, 0}},
    {Anchor::Side::Center, "Center", {0.5f, 0.5f}},
};

// Null without a runtime or UI system, so Listen(false), which the destructor also calls, then has
// nothing to unregister from.
UiSystem* ExistingSystem() {
  Runtime* rt = Runtime::TryCurrent();
  return rt ? rt->Find<UiSystem>() : nullptr;
}

// The container's rectangle on screen, through the camera that sees it.
Rect ScreenRectOf(const Widget& w, const Camera& cam) {
  const auto corners = w.worldCorners();
  const Vector3 a = cam.WorldToScreenPoint(corners[0]), b = cam.WorldToScreenPoint(corners[2]);
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}
}  // namespace

bool ParseAnchorSide(std::string_view name, Anchor::Side& out) {
  for (const auto& e : kSides)
    if (e.name == name) {
      out = e.side;
      return true;
    }
  return false;
}

// started_, placedOnce_ and listening_ keep their defaults: a copy registers itself when enabled
// and is placed anew, even if its source was already placed for good.
Anchor::Anchor(const Anchor& o)
    : Component(o),
      LayoutListener(o),
      runOnlyOnce(o.runOnlyOnce),
      side_(o.side_),
      pixelOffset_(o.pixelOffset_),
      relativeOffset_(o.relativeOffset_),
      container_(o.container_) {}

Anchor::~Anchor() { Listen(false); }

void Anchor::setSide(Side s) {
  side_ = s;
  Refresh();
}
void Anchor::setPixelOffset(Vector2 o) {
  pixelOffset_ = o;
  Refresh();
}
void Anchor::setRelativeOffset(Vector2 o) {
  relativeOffset_ = o;
  Refresh();
}
void Anchor::setContainer(Widget* w) {
  container_.reset(w);
  Refresh();
}

void Anchor::Refresh() {
  if (isActiveAndEnabled() && !placedForGood()) Apply();
}

void Anchor::Listen(bool on) {
  if (on == listening_) return;
  if (on) {
    Ui::System().AddLayoutListener(*this);
  } else if (UiSystem* s = ExistingSystem()) {
    s->RemoveLayoutListener(*this);
  }
  listening_ = on;
}

void Anchor::OnEnabled() {
  if (placedForGood()) return;
  Listen(true);
  Apply();
}

void Anchor::OnStarted() {
  // Set before Apply, which counts a placement towards runOnlyOnce only once this is true.
  started_ = true;
  Apply();
}

void Anchor::OnDisabled() { Listen(false); }

void Anchor::OnLayoutChanged() {
  if (!placedForGood()) Apply();
}

bool Anchor::Apply() {
  UiSystem& ui = Ui::System();
  const Camera* cam = ui.CameraFor(object());
  // Leaves placedOnce_ unset and the listener registered, so a later layout change can try again.
  if (!cam) return false;
  Rect area = cam->pixelRect();
  if (const Widget* w = container_.get()) {
    // The container may be seen by another camera than this object; its rectangle is measured
    // through its own, and the object is then placed through cam.
    const Camera* seen = ui.CameraFor(w->object());
    area = ScreenRectOf(*w, seen ? *seen : *cam);
  }
  const Vector2 share = kSides[static_cast<std::size_t>(side_)].share;
  Vector3 position = transform().position();
  // The object's own screen depth goes back into ScreenToWorldPoint, so the point is unprojected
  // at the object's distance; world z stays as it was.
  const float depth = cam->WorldToScreenPoint(position).z;
  // In an 800 by 600 area at (0, 0), TopRight with relative offset (-0.25, 0) and pixel offset (0,
  // -20) gives x = 800 * 0.75 = 600 and y = 600 - 20 = 580.
  const Vector3 screen{area.x + area.width * (share.x + relativeOffset_.x) + pixelOffset_.x,
                       area.y + area.height * (share.y + relativeOffset_.y) + pixelOffset_.y, depth};
  const Vector3 world = cam->ScreenToWorldPoint(screen);
  position.x = world.x;
  position.y = world.y;
  transform().setPosition(position);
  if (started_) placedOnce_ = true;
  if (placedForGood()) Listen(false);
  return true;
}

}  // namespace engine::ui
