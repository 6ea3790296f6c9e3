// Platform layer, UI toolkit: what a touch can land on and what it tells: the touch area of a
// widget object, the event camera that casts touches into the UI (or the 3D world), the notices
// a component answers, and a listener component that turns them into events.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace engine::ui {

// The notices of the pointer. Components implement this beside Component; every enabled such
// component of the object a touch landed on hears them (whether it can be touched at all is the
// touch area's business).
class EventHandler {
 public:
  virtual ~EventHandler() = default;
  // Down on the object, then up (wherever the finger is by then).
  virtual void OnPress(bool pressed) {}
  // Up on the object it went down on, without having moved beyond the click threshold.
  virtual void OnClick() {}
  // A second click within 0.35 s on the same object.
  virtual void OnDoubleClick() {}
  // The mouse came over or left the object (mouse pointers only).
  virtual void OnHover(bool over) {}
  // The finger went beyond the drag threshold; then each move; then up.
  virtual void OnDragStart() {}
  // The move in screen pixels.
  virtual void OnDrag(Vector2 delta) {}
  virtual void OnDragEnd() {}
  // The object became the selected one (pressed), or stopped being it.
  virtual void OnSelect(bool selected) {}
  // Text typed while the object is selected, and the return key.
  virtual void OnInput(std::string_view text) {}
  virtual void OnSubmit() {}
};

// The touchable rectangle (or box) of an object: a press lands on the top-most enabled area under
// the finger. It follows the widget on its object when `fitsWidget` is set.
class TouchArea : public Component {
 public:
  TouchArea() = default;
  TouchArea(const TouchArea& o) : Component(o), center_(o.center_), size_(o.size_), fitsWidget_(o.fitsWidget_) {}
  // Leaves the UI system even when it goes without a disabled notice (a runtime torn down whole).
  ~TouchArea() override;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  // Centre and size in the object's own space.
  const Vector3& center() const { return center_; }
  void setCenter(const Vector3& c) { center_ = c; }
  const Vector3& size() const { return size_; }
  void setSize(const Vector3& s) { size_ = s; }
  bool fitsWidget() const { return fitsWidget_; }
  void setFitsWidget(bool f) { fitsWidget_ = f; }
  // Takes the rectangle of the widget on the object now.
  void FitToWidget();

  // Whether a world point lies in the area (the object's plane; z is not tested).
  bool Contains(const Vector3& worldPoint) const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class UiSystem;
  Vector3 center_;
  Vector3 size_{100, 100, 0};
  bool fitsWidget_ = true;
  std::size_t systemIndex_ = static_cast<std::size_t>(-1);
  std::uint64_t order_ = 0;  // when it was first counted: the later of two equals is on top
};

// On a camera's object: touches are cast through that camera. A UI camera tests the touch areas
// on the layers it sees; a world camera casts a physics ray and takes the collider it hits (on
// its event layers), when that object answers pointer notices. Cameras of higher depth go first.
class EventCamera : public Component {
 public:
  enum class Kind : std::uint8_t { UI, World };

  EventCamera() = default;
  EventCamera(const EventCamera&) = default;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  Kind kind() const { return kind_; }
  void setKind(Kind k) { kind_ = k; }
  // Layers whose objects take touches through this camera (and that the camera sees).
  std::uint32_t eventMask() const { return eventMask_; }
  void setEventMask(std::uint32_t m) { eventMask_ = m; }

  // Pixels a finger moves before a press becomes a drag, and beyond which its release is no click.
  float touchDragThreshold = 40;
  float touchClickThreshold = 40;
  float mouseDragThreshold = 4;
  float mouseClickThreshold = 10;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class UiSystem;
  Kind kind_ = Kind::UI;
  std::uint32_t eventMask_ = 0xFFFFFFFFu;
};

// Turns the pointer notices of its object into events, for code that listens to a widget it did
// not write (a row, a picture).
class EventListener : public Component, public EventHandler {
 public:
  EventListener() = default;
  EventListener(const EventListener& o) : Component(o) {}
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  // The listener of `object`, added when it has none.
  static EventListener& Get(SceneObject& object);

  Event<SceneObject&> onClick;
  Event<SceneObject&, bool> onPress;
  Event<SceneObject&, bool> onHover;
  Event<SceneObject&, bool> onSelect;
  Event<SceneObject&, Vector2> onDrag;

  void OnClick() override { onClick.Raise(object()); }
  void OnPress(bool pressed) override { onPress.Raise(object(), pressed); }
  void OnHover(bool over) override { onHover.Raise(object(), over); }
  void OnSelect(bool selected) override { onSelect.Raise(object(), selected); }
  void OnDrag(Vector2 delta) override { onDrag.Raise(object(), delta); }
};

}  // namespace engine::ui
