// Platform layer, UI toolkit: the UI system of a runtime. It keeps the widgets, touch areas and
// event cameras that count, follows the screen's size, routes the touches and the mouse to what
// they land on (a touch that lands on nothing goes on to the game's input alone), and hands a
// drawer the widgets in draw order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Runtime.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace engine::ui {

class EventCamera;
class Root;
class TouchArea;
class Widget;

// Told when the screen's size or density changes (anchors, roots).
class LayoutListener {
 public:
  virtual ~LayoutListener() = default;
  virtual void OnLayoutChanged() = 0;
};

// One widget as a drawer would draw it.
struct DrawItem {
  const Widget* widget = nullptr;
  Rect screenRect;     // pixels from the bottom left of the screen
  Rect clip;           // the clipping window in pixels (the whole screen when none)
  Color color;         // with the final alpha
  int panelDepth = 0;
  int depth = 0;
  std::uint64_t order = 0;
};

// What a touch landed on.
struct UiHit {
  SceneObject* object = nullptr;
  EventCamera* camera = nullptr;
  Vector3 worldPoint;
};

class UiSystem : public Module {
 public:
  UiSystem();
  ~UiSystem() override;

  // Layout check and input routing, after the input of the frame is read.
  void BeforeFrame() override;

  // What a screen point lands on: the top-most enabled touch area under it (cameras of higher
  // depth first; panel depth, then widget depth; panel clipping respected), or for a world camera
  // the collider its ray hits when that object answers pointer notices.
  UiHit Raycast(Vector2 screenPoint);
  bool IsOverUI(Vector2 screenPoint) { return Raycast(screenPoint).object != nullptr; }

  // A click as a finger would give it, without the finger: press, release, click, and selection.
  // The touch position reads as the object's centre on screen meanwhile. False when the object is
  // not active.
  bool Click(SceneObject& object);
  // Text typed into the selected object (a text input), and the return key for it.
  void Type(std::string_view text);
  void Submit();

  // Where the object's touch area (or widget, or position) shows on screen, in pixels; false when
  // no camera sees it.
  bool ScreenCenterOf(const SceneObject& object, Vector2& out);
  // The UI camera that sees the object's layer, if any.
  Camera* CameraFor(const SceneObject& object);

  // The pointer that the current notice is about: its screen position and last move in pixels.
  Vector2 currentTouchPosition() const { return currentPosition_; }
  Vector2 currentTouchDelta() const { return currentDelta_; }
  // The last position any pointer was at.
  Vector2 lastTouchPosition() const { return lastPosition_; }
  EventCamera* currentCamera() const { return currentCamera_.get(); }
  SceneObject* hoveredObject() const { return hovered_.get(); }
  SceneObject* selectedObject() const { return selected_.get(); }
  void setSelectedObject(SceneObject* object);
  // Whether a pointer is down on a touch area now.
  bool isPressing() const;

  // The counted widgets in draw order (panel depth, depth, then the order they were counted),
  // visible ones only. `out` keeps its room from call to call.
  void CollectDrawList(std::vector<DrawItem>& out);
  std::size_t widgetCount() const { return widgets_.size(); }
  std::size_t touchAreaCount() const { return areas_.size(); }

  // Layout.
  void AddLayoutListener(LayoutListener& l);
  void RemoveLayoutListener(LayoutListener& l);
  // Runs the layout listeners now (also done when the screen changes).
  void Relayout();
  int layoutVersion() const { return layoutVersion_; }

  // Membership (the components call these from their enabled notices).
  void Add(Widget& w);
  void Remove(Widget& w);
  void Add(TouchArea& a);
  void Remove(TouchArea& a);
  void Add(EventCamera& c);
  void Remove(EventCamera& c);
  void Add(Root& r);
  void Remove(Root& r);
  const std::vector<Root*>& roots() const { return roots_; }

  // How long two clicks may be apart to make a double click.
  static constexpr double kDoubleClickSeconds = 0.35;

 private:
  struct Pointer {
    int id = 0;
    bool mouse = false;
    bool down = false;
    Handle<SceneObject> pressed;
    Handle<EventCamera> camera;
    Vector2 start, position;
    Vector2 totalDelta;
    bool dragging = false;
    bool clickable = false;
  };
  template <class T> static void AddTo(std::vector<T*>& list, T& item);
  template <class T> static void RemoveFrom(std::vector<T*>& list, T& item);
  Pointer& PointerFor(int id, bool mouse);
  void CheckLayout();
  void RouteTouches();
  void RouteMouse();
  void PointerDown(Pointer& p, Vector2 position);
  void PointerMove(Pointer& p, Vector2 position);
  void PointerUp(Pointer& p, Vector2 position);
  void Select(SceneObject* object);
  void SortCameras();
  bool HitArea(const TouchArea& area, const EventCamera& cam, const Vector3& world) const;

  std::vector<Widget*> widgets_;
  std::vector<TouchArea*> areas_;
  std::vector<EventCamera*> cameras_;
  std::vector<Root*> roots_;
  std::vector<LayoutListener*> layoutListeners_;
  bool relayouting_ = false;
  std::vector<Pointer> pointers_;
  Handle<SceneObject> hovered_;
  Handle<SceneObject> selected_;
  Handle<SceneObject> lastClicked_;
  double lastClickTime_ = -1;
  Handle<EventCamera> currentCamera_;
  Vector2 currentPosition_, currentDelta_, lastPosition_;
  Vector2 lastMouse_;
  int screenWidth_ = -1, screenHeight_ = -1;
  float screenDpi_ = -1;
  int layoutVersion_ = 0;
  std::uint64_t nextOrder_ = 1;
  bool camerasSorted_ = false;
};

// Reads the current runtime's UI system (made on first use).
struct Ui {
  static UiSystem& System();
};

}  // namespace engine::ui
