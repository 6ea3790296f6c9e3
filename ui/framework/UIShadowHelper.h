// UI framework: a widget's shadow one depth below it at a fixed offset, named after it; the label
// and sprite kinds also keep both colours and copy the text or the picture.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

// Keeps a second widget one depth below the widget on this object, moved by an offset and named
// after it. Creation finds the front widget and sets depth and name; start makes the first full
// copy through UpdateT, and later frames repeat it only when asked to. UpdateT runs the derived
// kind's copy step first, then corrects depth, name and position where they differ.
template <class T>
class UIShadowHelper : public engine::Component {
 public:
  static constexpr std::string_view kShadowSuffix = "Shadow";

  void UpdateNow() { UpdateT(); }

  engine::Handle<T> shadow;
  // Follow the widget every frame, not only when started.
  bool updateDynamically = false;
  // Added to the front's local position, so the two line up only when both sit under the same
  // parent or equivalent ones.
  engine::Vector3 shadowOffset;
  engine::Handle<T> _front;
  engine::Handle<engine::SceneObject> _frontTransform;
  engine::Handle<engine::SceneObject> _shadowTransform;

 protected:
  // The kind's copy step: colours, and the text or the picture.
  virtual void withUpdate() {}

  // The front is taken before the shadow is tested, so it is known even when the shadow is
  // assigned later.
  void OnCreated() override {
    TakeFront();
    T* back = shadow.get();
    T* front = _front.get();
    if (!back) return;
    _shadowTransform.reset(&back->object());
    if (front) back->setDepth(front->depth() - 1);
    if (!IsNamedAfterFront(back->object())) back->object().setName(object().name() + std::string(kShadowSuffix));
  }
  void OnEnabled() override {
    // The shadow is an object of its own, so it has to be switched along with this component.
    if (T* back = shadow.get()) back->object().SetActive(true);
  }
  void OnDisabled() override {
    if (T* back = shadow.get()) back->object().SetActive(false);
  }
  void OnStarted() override { UpdateT(); }
  void OnFrame() override {
    // Tested even when the pair is not followed each frame. A widget shadowing itself would sink
    // one depth, move by the offset and gain another suffix on each update.
    if (shadow && shadow.get() == _front.get()) {
      engine::Log::Error("front and shadow label are the same!", &object());
      shadow.reset();
      _shadowTransform.reset();
    }
    if (!updateDynamically) return;
    // Picks up a shadow assigned after creation.
    if (!_shadowTransform) {
      TakeFront();
      if (T* back = shadow.get()) _shadowTransform.reset(&back->object());
    }
    UpdateT();
  }

  void UpdateT() {
    T* back = shadow.get();
    T* front = _front.get();
    if (!back || !front) return;
    withUpdate();
    // A front at depth 5 puts its shadow at 4.
    if (front->depth() != back->depth() + 1) back->setDepth(front->depth() - 1);
    if (!IsNamedAfterFront(back->object())) back->object().setName(object().name() + std::string(kShadowSuffix));
    const engine::Vector3 placed = front->transform().localPosition() + shadowOffset;
    if (back->transform().localPosition() != placed) back->transform().setLocalPosition(placed);
  }

 private:
  void TakeFront() {
    _front.reset(GetComponent<T>());
    _frontTransform.reset(&object());
  }
  // Compared in place, so a frame that changes nothing builds no name.
  bool IsNamedAfterFront(const engine::SceneObject& other) const {
    const std::string& own = object().name();
    const std::string& name = other.name();
    // For "Title" only "TitleShadow" passes; the length test rejects "TitleOldShadow", which has
    // the right start and end.
    return name.size() == own.size() + kShadowSuffix.size() && name.starts_with(own) && name.ends_with(kShadowSuffix);
  }
};

class UITextShadowHelper : public UIShadowHelper<engine::ui::Label> {
 public:
  UITextShadowHelper() = default;
  UITextShadowHelper(const UITextShadowHelper&) = default;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  engine::Color frontColor = engine::Color::White();
  // Written over the label's own colour on each update, so a tint has to be set here to last.
  engine::Color shadowColor{1, 0, 1, 1};

 protected:
  void withUpdate() override;
};

class UISpriteShadowHelper : public UIShadowHelper<engine::ui::Sprite> {
 public:
  UISpriteShadowHelper() = default;
  UISpriteShadowHelper(const UISpriteShadowHelper&) = default;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  engine::Color frontColor = engine::Color::White();
  engine::Color shadowColor{1, 0, 1, 1};

 protected:
  void withUpdate() override;
};
