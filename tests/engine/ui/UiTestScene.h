// UI toolkit tests: a UI scene (a root, its UI camera, widgets below) on a fresh runtime, finger
// gestures in screen pixels, and a component that writes down the pointer notices it hears.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/ui/Events.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "support/RuntimeFixture.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

// Writes "<who> <notice>" for every pointer notice, and runs an optional action on each.
struct NoticeLog : Component, EventHandler {
  std::vector<std::string>* out = nullptr;
  std::string who;
  std::function<void(const std::string& notice)> action;
  NoticeLog(std::vector<std::string>& o, std::string w) : out(&o), who(std::move(w)) {}
  void Note(const std::string& notice) {
    out->push_back(who + " " + notice);
    if (action) action(notice);
  }
  void OnPress(bool pressed) override { Note(pressed ? "press" : "release"); }
  void OnClick() override { Note("click"); }
  void OnDoubleClick() override { Note("double-click"); }
  void OnHover(bool over) override { Note(over ? "hover" : "hover-end"); }
  void OnDragStart() override { Note("drag-start"); }
  void OnDrag(Vector2 d) override {
    Note("drag " + std::to_string(static_cast<int>(d.x)) + "," + std::to_string(static_cast<int>(d.y)));
  }
  void OnDragEnd() override { Note("drag-end"); }
  void OnSelect(bool selected) override { Note(selected ? "select" : "deselect"); }
  void OnInput(std::string_view text) override { Note("input " + std::string(text)); }
  void OnSubmit() override { Note("submit"); }
};

// The scene every UI test starts from: "UI Root" with a Root (720 x 1280 units, fit to height),
// its child "Camera" with a Camera and a UI EventCamera. On the default 720 x 1280 screen one UI
// unit is one pixel and the root's origin is the screen's centre.
class UiSceneTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rootObject = &SceneObject::Create("UI Root");
    root = &rootObject->AddComponent<Root>();
    SceneObject& cam = SceneObject::Create("Camera", rootObject);
    cam.transform().setLocalPosition({0, 0, -100});
    camera = &cam.AddComponent<Camera>();
    eventCamera = &cam.AddComponent<EventCamera>();
    Step();
  }

  UiSystem& ui() { return Ui::System(); }

  // A widget of w x h units centred at (x, y) units from the root's origin, under `parent` (the
  // root when none), with a touch area that follows it when `touchable`.
  template <class W = Widget>
  W& MakeWidget(const std::string& name, float x, float y, int w, int h, int depth = 0, SceneObject* parent = nullptr,
                bool touchable = true) {
    SceneObject& o = SceneObject::Create(name, parent ? parent : rootObject);
    o.transform().setLocalPosition({x, y, 0});
    W& widget = o.AddComponent<W>();
    widget.SetDimensions(w, h);
    widget.setDepth(depth);
    if (touchable) o.AddComponent<TouchArea>();
    return widget;
  }
  // An object with a panel of that depth, at (x, y) under `parent` (the root when none).
  Panel& MakePanel(const std::string& name, int depth, float x = 0, float y = 0, SceneObject* parent = nullptr) {
    SceneObject& o = SceneObject::Create(name, parent ? parent : rootObject);
    o.transform().setLocalPosition({x, y, 0});
    Panel& p = o.AddComponent<Panel>();
    p.setDepth(depth);
    return p;
  }
  NoticeLog& Log(SceneObject& o, const std::string& who) { return o.AddComponent<NoticeLog>(notices, who); }

  // The screen pixel of a point (x, y) units from the root's origin, on the default screen.
  static Vector2 At(float x, float y) { return {Screen::DefaultWidth / 2.0f + x, Screen::DefaultHeight / 2.0f + y}; }

  // Finger gestures, a frame each.
  void Press(Vector2 p, int finger = 0) {
    rt().input.FingerDown(finger, p);
    Step();
  }
  void MoveTo(Vector2 p, int finger = 0) {
    rt().input.FingerMove(finger, p);
    Step();
  }
  void Lift(int finger = 0) {
    rt().input.FingerUp(finger);
    Step();
  }
  void Tap(Vector2 p, int finger = 0) {
    Press(p, finger);
    Lift(finger);
  }

  SceneObject* rootObject = nullptr;
  Root* root = nullptr;
  Camera* camera = nullptr;
  EventCamera* eventCamera = nullptr;
  std::vector<std::string> notices;
};

}  // namespace uitest
