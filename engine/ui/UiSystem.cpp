// Platform layer, UI toolkit: membership, layout, touch routing and the draw list.
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Physics.h"
#include "engine/Screen.h"
#include "engine/ui/Events.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {
// Keeps the widgets, touch areas, cameras, roots and layout listeners registered with it and works
// from those lists. BeforeFrame renews the layout when the screen has changed, then routes
// touches, or the mouse when there are none, into pointers. A press picks its object by Raycast,
// and the moves, drags and release that follow go to that object. CollectDrawList uses the same
// cameras and depths to put the visible widgets in drawing order. Handlers may destroy objects or
// change the selection, so much of the routing holds objects by handle and looks them up again
// between notices.
constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);
// Room for a screen's worth of widgets and a hand of fingers, so the first screens grow nothing.
constexpr std::size_t kWidgetRoom = 512;
constexpr std::size_t kPointerRoom = 12;

// Every enabled pointer handler of the object hears the notice.
template <class F>
void Notify(SceneObject& object, F&& fn) {
  // The enabled check is made just before each call, so a component switched off by an earlier
  // handler of the same notice is passed over.
  object.ForEachComponent([&](Component& c) {
    if (!c.isActiveAndEnabled()) return;
    if (auto* h = dynamic_cast<EventHandler*>(&c)) fn(*h);
  });
}

// Disabled handlers count too: their object still takes the hit, though Notify then tells them
// nothing.
bool Answers(const SceneObject& object) {
  for (const auto& c : object.components())
    if (c->alive() && dynamic_cast<const EventHandler*>(c.get())) return true;
  return false;
}

// The top of what the object shows: its own widget's depth, else the highest below it.
bool TopDepth(const SceneObject& object, int& depth) {
  // `depth` is left untouched when false is returned, so a caller's starting value stands.
  if (!object.activeInHierarchy()) return false;
  if (const Widget* w = object.GetComponent<Widget>(); w && w->enabled()) {
    depth = w->depth();
    return true;
  }
  bool found = false;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    int d = 0;
    // The first child found is taken whatever its depth, so depths below zero work as well.
    if (TopDepth(object.child(i), d) && (!found || d > depth)) {
      depth = d;
      found = true;
    }
  }
  return found;
}

Rect ScreenRectOf(const Camera& cam, const Vector3& a, const Vector3& b) {
  const Vector3 sa = cam.WorldToScreenPoint(a), sb = cam.WorldToScreenPoint(b);
  // The corners may come out swapped on screen, so the lower one is worked out per axis and the
  // size is never negative.
  const float x0 = std::min(sa.x, sb.x), y0 = std::min(sa.y, sb.y);
  return {x0, y0, std::max(sa.x, sb.x) - x0, std::max(sa.y, sb.y) - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that don't meet get size 0 instead of a negative one: spans 0..10 and 20..30 give a
  // start of 20 and a width of max(0, 10 - 20) = 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

UiSystem& Ui::System() { return Runtime::Current().Get<UiSystem>(); }

UiSystem::UiSystem() {
  widgets_.reserve(kWidgetRoom);
  areas_.reserve(kWidgetRoom);
  pointers_.reserve(kPointerRoom);
}

UiSystem::~UiSystem() {
  // Leaves no member with an index into a list that is going away.
  for (Widget* w : widgets_) w->systemIndex_ = kNoIndex;
  for (TouchArea* a : areas_) a->systemIndex_ = kNoIndex;
}

// --- Membership ----------------------------------------------------------------------------

template <class T>
void UiSystem::AddTo(std::vector<T*>& list, T& item) {
  // The index doubles as the mark of membership, so adding twice changes nothing and needs no
  // search.
  if (item.systemIndex_ != kNoIndex) return;
  item.systemIndex_ = list.size();
  list.push_back(&item);
}

template <class T>
void UiSystem::RemoveFrom(std::vector<T*>& list, T& item) {
  // Removal takes constant time but doesn't keep the list's order: taking B from A, B, C, D gives
  // A, D, C, with D now at index 1. Drawing and hit tests therefore rely on order_ and not on list
  // position.
  const std::size_t index = item.systemIndex_;
  item.systemIndex_ = kNoIndex;
  // Also catches an item that isn't listed, as kNoIndex is larger than any list size.
  if (index >= list.size() || list[index] != &item) return;
  // The last one moves into the gap; when it is the one leaving, its mark stays cleared.
  T* last = list.back();
  list[index] = last;
  list.pop_back();
  if (last != &item) last->systemIndex_ = index;
}

void UiSystem::Add(Widget& w) {
  // An order of 0 counts as not numbered yet. Once given, the number is kept, so a widget that is
  // removed and added again returns to its old place among equals. Touch areas draw from the same
  // counter.
  if (w.order_ == 0) w.order_ = nextOrder_++;
  AddTo(widgets_, w);
}
void UiSystem::Remove(Widget& w) { RemoveFrom(widgets_, w); }
void UiSystem::Add(TouchArea& a) {
  if (a.order_ == 0) a.order_ = nextOrder_++;
  AddTo(areas_, a);
}
void UiSystem::Remove(TouchArea& a) { RemoveFrom(areas_, a); }
void UiSystem::Add(EventCamera& c) {
  if (std::find(cameras_.begin(), cameras_.end(), &c) == cameras_.end()) cameras_.push_back(&c);
  // Removing a camera needs no such mark, since the rest stay in order.
  camerasSorted_ = false;
}
void UiSystem::Remove(EventCamera& c) { std::erase(cameras_, &c); }
void UiSystem::Add(Root& r) {
  if (std::find(roots_.begin(), roots_.end(), &r) == roots_.end()) roots_.push_back(&r);
}
void UiSystem::Remove(Root& r) { std::erase(roots_, &r); }

void UiSystem::AddLayoutListener(LayoutListener& l) {
  if (std::find(layoutListeners_.begin(), layoutListeners_.end(), &l) != layoutListeners_.end()) return;
  // Anchors come and go with their objects far more often than the layout changes: the list is
  // kept short here, so switching one on and off for ever needs no more room.
  if (!relayouting_) std::erase(layoutListeners_, nullptr);
  layoutListeners_.push_back(&l);
}
void UiSystem::RemoveLayoutListener(LayoutListener& l) {
  auto it = std::find(layoutListeners_.begin(), layoutListeners_.end(), &l);
  // Erasing here would shift the entries under the walk in Relayout and make it skip a listener.
  if (it != layoutListeners_.end()) *it = nullptr;  // compacted after the walk
}

// --- Layout --------------------------------------------------------------------------------

void UiSystem::CheckLayout() {
  const int w = Screen::width(), h = Screen::height();
  const float dpi = Screen::dpi();
  if (w == screenWidth_ && h == screenHeight_ && dpi == screenDpi_) return;
  // Stored before Relayout, so the new size is already on record while roots and listeners run.
  screenWidth_ = w;
  screenHeight_ = h;
  screenDpi_ = dpi;
  Relayout();
}

void UiSystem::Relayout() {
  ++layoutVersion_;
  // Roots go first, so listeners are told after the roots have been updated.
  for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->UpdateLayout();
  relayouting_ = true;
  // Walks by index and reads the size each time, because a listener may add others. Those are
  // appended and told in the same walk, and a list that has moved in memory does no harm.
  for (std::size_t i = 0; i < layoutListeners_.size(); ++i)
    if (LayoutListener* l = layoutListeners_[i]) l->OnLayoutChanged();
  relayouting_ = false;
  std::erase(layoutListeners_, nullptr);
}

// --- Hit testing ---------------------------------------------------------------------------

void UiSystem::SortCameras() {
  std::erase_if(cameras_, [](EventCamera* c) { return !c->alive(); });
  // Top-most first; at equal depth the UI before the world.
  auto above = [](EventCamera* a, EventCamera* b) {
    const Camera* ca = a->GetComponent<Camera>();
    const Camera* cb = b->GetComponent<Camera>();
    // An event camera without a Camera is sorted as depth 0; the users of the list pass it over.
    const float da = ca ? ca->depth() : 0, db = cb ? cb->depth() : 0;
    if (da != db) return da > db;
    return a->kind() == EventCamera::Kind::UI && b->kind() != EventCamera::Kind::UI;
  };
  // Depths may change behind our back, so the order is checked each time; the stable sort takes
  // a buffer from the heap, so it runs only when the order is off.
  if (!camerasSorted_ || !std::is_sorted(cameras_.begin(), cameras_.end(), above))
    std::stable_sort(cameras_.begin(), cameras_.end(), above);
  camerasSorted_ = true;
}

bool UiSystem::HitArea(const TouchArea& area, const EventCamera& cam, const Vector3& world) const {
  const SceneObject& o = area.object();
  const Camera* c = cam.GetComponent<Camera>();
  // A layer must be both drawn by the camera and open to its events.
  const std::uint32_t mask = (c ? c->cullingMask() : 0xFFFFFFFFu) & cam.eventMask();
  // The range is checked before the shift, which is undefined for a 32-bit value outside 0..31.
  if (o.layer() < 0 || o.layer() > 31 || !(mask & (1u << o.layer()))) return false;
  if (!area.Contains(world)) return false;
  const Panel* panel = Panel::Find(o);
  // A point cut off by the panel doesn't hit, even inside the area itself.
  return !panel || panel->IsVisible(world);
}

// Goes through the cameras from the top and returns the first hit. A UI camera with nothing under
// the point lets the search go on to the next camera, and so does a world camera whose hit object
// has no handler.
UiHit UiSystem::Raycast(Vector2 screenPoint) {
  SortCameras();
  for (EventCamera* ec : cameras_) {
    if (!ec->isActiveAndEnabled()) continue;
    Camera* cam = ec->GetComponent<Camera>();
    if (!cam || !cam->isActiveAndEnabled() || !cam->pixelRect().Contains(screenPoint)) continue;
    if (ec->kind() == EventCamera::Kind::UI) {
      const Vector3 world = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
      TouchArea* best = nullptr;
      int bestPanel = 0, bestDepth = 0;
      for (TouchArea* area : areas_) {
        if (!HitArea(*area, *ec, world)) continue;
        const Panel* panel = Panel::Find(area->object());
        const int pd = panel ? panel->depth() : 0;
        // Stays 0 when the object shows no widget of its own or below it.
        int wd = 0;
        TopDepth(area->object(), wd);
        // Panel depth decides first, then widget depth, then the later number, matching the draw
        // order, where the higher value is painted later. With panels at 1 and 2, the area on
        // panel 2 wins even if its widget depth is 0 against 50.
        const bool above = !best || pd > bestPanel || (pd == bestPanel && wd > bestDepth) ||
                           (pd == bestPanel && wd == bestDepth && area->order_ > best->order_);
        if (above) {
          best = area;
          bestPanel = pd;
          bestDepth = wd;
        }
      }
      if (best) return {&best->object(), ec, world};
      continue;
    }
    PhysicsWorld* physics = Runtime::Current().Find<PhysicsWorld>();
    if (!physics) continue;
    RaycastHit hit;
    const std::uint32_t mask = cam->cullingMask() & ec->eventMask();
    // One ray per camera: if the collider it reports belongs to an object without a handler,
    // colliders behind it aren't tried.
    if (physics->Raycast(cam->ScreenPointToRay(screenPoint), cam->farClipPlane(), hit, mask, QueryTriggers::Collide) &&
        hit.collider && Answers(hit.collider->object()))
      return {&hit.collider->object(), ec, hit.point};
  }
  return {};
}

Camera* UiSystem::CameraFor(const SceneObject& object) {
  SortCameras();
  const int layer = object.layer();
  if (layer < 0 || layer > 31) return nullptr;
  // The list is sorted from the top, so the first match is the top-most camera for the layer.
  for (EventCamera* ec : cameras_) {
    Camera* cam = ec->GetComponent<Camera>();
    if (!cam || !ec->isActiveAndEnabled() || !cam->isActiveAndEnabled()) continue;
    if ((cam->cullingMask() & ec->eventMask()) & (1u << layer)) return cam;
  }
  return nullptr;
}

// Returns false and leaves `out` alone when no camera covers the object; Click counts on this to
// keep its default of the screen centre.
bool UiSystem::ScreenCenterOf(const SceneObject& object, Vector2& out) {
  Camera* cam = CameraFor(object);
  if (!cam) return false;
  Vector3 world = object.transform().position();
  // An area with a shape of its own goes before the widget. One that fits the widget uses the
  // widget's centre, or its own when there is no widget.
  if (const TouchArea* a = object.GetComponent<TouchArea>(); a && !a->fitsWidget()) {
    world = object.transform().TransformPoint(a->center());
  } else if (const Widget* w = object.GetComponent<Widget>()) {
    world = w->worldCenter();
  } else if (a) {
    world = object.transform().TransformPoint(a->center());
  }
  const Vector3 s = cam->WorldToScreenPoint(world);
  out = {s.x, s.y};
  return true;
}

// --- Routing -------------------------------------------------------------------------------

void UiSystem::BeforeFrame() {
  // Comes before routing, so hits are tested against the layout of the present screen size.
  CheckLayout();
  const InputState& in = Runtime::Current().input;
  if (in.touchCount() > 0)
    RouteTouches();
  else
    RouteMouse();
  if (selected_ && in.GetKeyDown(Key::Return)) Submit();
}

// Finds the pointer by id and kind, else reuses the first one that is up, else adds one. The
// reference holds until the next call, since growing the list may move the pointers.
UiSystem::Pointer& UiSystem::PointerFor(int id, bool mouse) {
  Pointer* idle = nullptr;
  for (Pointer& p : pointers_) {
    if (p.id == id && p.mouse == mouse) return p;
    if (!p.down && !idle) idle = &p;
  }
  if (idle) {
    *idle = Pointer{};
    idle->id = id;
    idle->mouse = mouse;
    return *idle;
  }
  pointers_.emplace_back();
  pointers_.back().id = id;
  pointers_.back().mouse = mouse;
  return pointers_.back();
}

void UiSystem::RouteTouches() {
  InputState& in = Runtime::Current().input;
  for (int i = 0; i < in.touchCount(); ++i) {
    const Touch t = in.GetTouch(i);
    Pointer& p = PointerFor(t.fingerId, false);
    switch (t.phase) {
      case TouchPhase::Began:
        // A finger that begins again without having ended is released first, at its last known
        // place, so its object gets the release before the new press.
        if (p.down) PointerUp(p, p.position);
        PointerDown(p, t.position);
        // The camera is kept though the object a press landed on went away during its notices:
        // the finger was on the UI all the same.
        if (p.pressed || p.camera) in.ClaimTouch(i);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        // Fingers whose beginning wasn't seen here are ignored until they begin anew.
        if (p.down) PointerMove(p, t.position);
        break;
      case TouchPhase::Ended:
        if (p.down) PointerUp(p, t.position);
        break;
      case TouchPhase::Canceled:
        if (p.down) {
          // The object still hears the end of a drag and of the press, but no click.
          p.clickable = false;
          PointerUp(p, p.position);
        }
        break;
    }
  }
}

void UiSystem::RouteMouse() {
  const InputState& in = Runtime::Current().input;
  const Vector2 pos = in.mousePosition();
  // The mouse flag keeps this pointer apart from fingers, whatever their ids.
  Pointer& p = PointerFor(-1, true);
  if (pos != lastMouse_) {
    lastMouse_ = pos;
    // Hover is looked up when the mouse has moved with the button up, which spares a raycast in
    // still frames.
    if (!p.down) {
      SceneObject* over = Raycast(pos).object;
      if (over != hovered_.get()) {
        if (SceneObject* old = hovered_.get()) Notify(*old, [](EventHandler& h) { h.OnHover(false); });
        hovered_.reset(over);
        if (over) Notify(*over, [](EventHandler& h) { h.OnHover(true); });
      }
    }
  }
  // Press, move and release are checked in this order, so a button pressed and let go within one
  // frame still makes a full click.
  if (in.GetMouseButtonDown(0)) PointerDown(p, pos);
  if (p.down && in.GetMouseButton(0)) PointerMove(p, pos);
  if (p.down && in.GetMouseButtonUp(0)) PointerUp(p, pos);
}

void UiSystem::PointerDown(Pointer& p, Vector2 position) {
  // The whole state is set before handlers run, and nothing of the pointer's last press is left
  // over.
  p.down = true;
  p.start = p.position = position;
  p.totalDelta = {};
  p.dragging = false;
  p.clickable = true;
  currentPosition_ = lastPosition_ = position;
  currentDelta_ = {};
  const UiHit hit = Raycast(position);
  p.pressed.reset(hit.object);
  p.camera.reset(hit.camera);
  currentCamera_.reset(hit.camera);
  if (hit.object) Notify(*hit.object, [](EventHandler& h) { h.OnPress(true); });
  // Asks the handle again, as the press handlers may have destroyed the object. A press on nothing
  // clears the selection.
  Select(p.pressed.get());
}

void UiSystem::PointerMove(Pointer& p, Vector2 position) {
  const Vector2 delta = position - p.position;
  if (delta == Vector2{}) return;
  p.position = position;
  // The sum is the way from the press, not the length of the path: 30 right and 30 back gives 0.
  p.totalDelta += delta;
  currentPosition_ = lastPosition_ = position;
  currentDelta_ = delta;
  currentCamera_ = p.camera;
  SceneObject* pressed = p.pressed.get();
  if (!pressed) return;
  const EventCamera* cam = p.camera.get();
  // Limits come from the camera of the press, by kind of pointer; 40 stands in when that camera is
  // gone.
  const float dragAt = cam ? (p.mouse ? cam->mouseDragThreshold : cam->touchDragThreshold) : 40.0f;
  const float clickUpTo = cam ? (p.mouse ? cam->mouseClickThreshold : cam->touchClickThreshold) : 40.0f;
  const float moved = p.totalDelta.Magnitude();
  // Not undone by moving back, so a finger that once went too far can't click any more.
  if (moved > clickUpTo) p.clickable = false;
  if (!p.dragging) {
    // With a limit of 40, moves of 30 and 20 to the right give nothing, then a drag start and a
    // drag of 50. A next move of 5 is passed on as 5.
    if (moved <= dragAt) return;
    p.dragging = true;
    Notify(*pressed, [](EventHandler& h) { h.OnDragStart(); });
    // The drag takes the whole way from the press, so content follows the finger exactly.
    const Vector2 whole = p.totalDelta;
    if (SceneObject* still = p.pressed.get()) Notify(*still, [whole](EventHandler& h) { h.OnDrag(whole); });
    return;
  }
  Notify(*pressed, [delta](EventHandler& h) { h.OnDrag(delta); });
}

void UiSystem::PointerUp(Pointer& p, Vector2 position) {
  // The last stretch is a normal move, so it can still start a drag or rule out the click.
  if (position != p.position) PointerMove(p, position);
  currentPosition_ = lastPosition_ = position;
  currentDelta_ = {};
  currentCamera_ = p.camera;
  // Copied out before the pointer is cleared, so handlers already find it up while the notices
  // below still reach the object.
  Handle<SceneObject> pressed = p.pressed;
  const bool dragging = p.dragging, clickable = p.clickable;
  p.down = false;
  p.dragging = false;
  p.pressed.reset();
  SceneObject* obj = pressed.get();
  if (!obj) return;
  // The order is drag end, release, click, then double click, with the handle asked again before
  // each one that follows.
  if (dragging) Notify(*obj, [](EventHandler& h) { h.OnDragEnd(); });
  if (SceneObject* o = pressed.get()) Notify(*o, [](EventHandler& h) { h.OnPress(false); });
  if (!clickable || !pressed) return;
  // The press counts as a click when its object is still the top-most one under the release point.
  if (Raycast(position).object != pressed.get()) return;
  const double now = Runtime::Current().time.realtimeSinceStartup;
  // Uses real time, so pausing the game doesn't affect it. Each click renews the mark, so three
  // quick clicks on one object make two double clicks.
  const bool twice = lastClicked_.get() == pressed.get() && now - lastClickTime_ < kDoubleClickSeconds;
  lastClicked_ = pressed;
  lastClickTime_ = now;
  if (SceneObject* o = pressed.get()) Notify(*o, [](EventHandler& h) { h.OnClick(); });
  if (twice)
    if (SceneObject* o = pressed.get()) Notify(*o, [](EventHandler& h) { h.OnDoubleClick(); });
}

bool UiSystem::isPressing() const {
  for (const Pointer& p : pointers_)
    if (p.down && p.pressed) return true;
  return false;
}

void UiSystem::Select(SceneObject* object) {
  if (selected_.get() == object) return;
  Handle<SceneObject> old = selected_;
  // Set before anyone is told, so a handler asking for the selection sees the new object.
  selected_.reset(object);
  if (SceneObject* o = old.get()) Notify(*o, [](EventHandler& h) { h.OnSelect(false); });
  // If the handler of the old object selected something else or destroyed this one, the notice is
  // dropped.
  if (object && selected_.get() == object) Notify(*object, [](EventHandler& h) { h.OnSelect(true); });
}

void UiSystem::setSelectedObject(SceneObject* object) { Select(object); }

// Plays press, selection, release and click without a raycast, so an object covered by others or
// off the screen can be clicked too. The pointers aren't touched. Only an inactive object is
// refused.
bool UiSystem::Click(SceneObject& object) {
  if (!object.activeInHierarchy()) return false;
  Handle<SceneObject> target(&object);
  Vector2 at{Screen::width() * 0.5f, Screen::height() * 0.5f};
  ScreenCenterOf(object, at);
  currentPosition_ = lastPosition_ = at;
  currentDelta_ = {};
  // Stays empty when no camera covers the object's layer.
  currentCamera_.reset();
  SortCameras();
  for (EventCamera* ec : cameras_)
    if (const Camera* cam = ec->GetComponent<Camera>(); cam && ec->isActiveAndEnabled() && object.layer() >= 0 &&
                                                        object.layer() < 32 &&
                                                        ((cam->cullingMask() & ec->eventMask()) & (1u << object.layer()))) {
      currentCamera_.reset(ec);
      break;
    }
  Notify(object, [](EventHandler& h) { h.OnPress(true); });
  // If the press destroyed the object, the present selection is kept.
  if (target) Select(target.get());
  if (SceneObject* o = target.get()) Notify(*o, [](EventHandler& h) { h.OnPress(false); });
  const double now = Runtime::Current().time.realtimeSinceStartup;
  const bool twice = lastClicked_.get() == target.get() && now - lastClickTime_ < kDoubleClickSeconds;
  lastClicked_ = target;
  lastClickTime_ = now;
  if (SceneObject* o = target.get()) Notify(*o, [](EventHandler& h) { h.OnClick(); });
  if (twice)
    if (SceneObject* o = target.get()) Notify(*o, [](EventHandler& h) { h.OnDoubleClick(); });
  return true;
}

void UiSystem::Type(std::string_view text) {
  // Text goes nowhere when nothing is selected.
  if (SceneObject* o = selected_.get()) Notify(*o, [text](EventHandler& h) { h.OnInput(text); });
}

void UiSystem::Submit() {
  if (SceneObject* o = selected_.get()) Notify(*o, [](EventHandler& h) { h.OnSubmit(); });
}

// --- Drawing -------------------------------------------------------------------------------

void UiSystem::CollectDrawList(std::vector<DrawItem>& out) {
  out.clear();
  const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  // The camera of each layer, looked up once for the whole list.
  SortCameras();
  std::array<const Camera*, 32> layerCamera{};
  for (EventCamera* ec : cameras_) {
    const Camera* cam = ec->GetComponent<Camera>();
    if (!cam || !ec->isActiveAndEnabled() || !cam->isActiveAndEnabled()) continue;
    const std::uint32_t mask = cam->cullingMask() & ec->eventMask();
    // Cameras come from the top down and a filled place isn't overwritten, so each layer gets its
    // top-most camera.
    for (int layer = 0; layer < 32; ++layer)
      if (!layerCamera[static_cast<std::size_t>(layer)] && (mask & (1u << layer)))
        layerCamera[static_cast<std::size_t>(layer)] = cam;
  }
  for (Widget* w : widgets_) {
    const int layer = w->object().layer();
    if (layer < 0 || layer > 31 || !w->isActiveAndEnabled()) continue;
    const Camera* cam = layerCamera[static_cast<std::size_t>(layer)];
    if (!cam) continue;
    const Panel* panel = w->panel();
    const float alpha = w->alpha() * (panel ? panel->finalAlpha() : 1.0f);
    // Skips widgets too faint to see: 0.02 on a panel at 0.04 gives 0.0008.
    if (alpha <= 0.001f || (panel && !panel->IsVisible(w->worldCenter()))) continue;
    const auto corners = w->worldCorners();
    DrawItem item;
    item.widget = w;
    item.screenRect = ScreenRectOf(*cam, corners[0], corners[2]);
    item.clip = screen;
    // Each clipping panel up the chain narrows the area: a screen of 0..1000, an outer panel of
    // 100..500 and an inner one of 300..800 leave 300..500.
    for (const Panel* p = panel; p; p = p->parentPanel()) {
      if (!p->clips()) continue;
      Vector3 bl, tr;
      p->worldClipBounds(bl, tr);
      item.clip = Intersect(item.clip, ScreenRectOf(*cam, bl, tr));
    }
    item.color = w->color();
    // Replaces the colour's own alpha with the product worked out above instead of multiplying
    // once more.
    item.color.a = alpha;
    item.panelDepth = panel ? panel->depth() : 0;
    item.depth = w->depth();
    item.order = w->order_;
    out.push_back(item);
  }
  // Lowest first, so later items cover earlier ones. std::sort doesn't keep equals in place, so
  // the order number settles ties and the result is the same from frame to frame.
  std::sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.order < b.order;
  });
}

}  // namespace engine::ui
