// Platform layer, UI toolkit: the panel, which groups the widgets below it: their draw order
// (panel depth first), their alpha, and an optional clipping window that hides and stops touches
// outside it (scrolled lists).
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class Panel : public Component {
 public:
  enum class Clipping : std::uint8_t { None, Clip, SoftClip };

  Panel() = default;
  Panel(const Panel&) = default;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  // The nearest panel on `object` or above it; none when there is none.
  static Panel* Find(const SceneObject& object);

  int depth() const { return depth_; }
  void setDepth(int d) { depth_ = d; }
  float alpha() const { return alpha_; }
  void setAlpha(float a) { alpha_ = math::Clamp01(a); }
  // This panel's alpha times its parent panels'.
  float finalAlpha() const;

  Clipping clipping() const { return clipping_; }
  void setClipping(Clipping c) { clipping_ = c; }
  bool clips() const { return clipping_ != Clipping::None; }
  // The clipping window in the panel's own space before the offset: centre x, centre y, width, height.
  const Vector4& baseClipRegion() const { return baseClipRegion_; }
  void setBaseClipRegion(const Vector4& r) { baseClipRegion_ = r; }
  // How far the window has scrolled; a scroll moves the panel one way and the offset the other,
  // so the window stays on screen while the content moves.
  Vector2 clipOffset() const { return clipOffset_; }
  void setClipOffset(Vector2 o) { clipOffset_ = o; }
  Vector2 clipSoftness() const { return clipSoftness_; }
  void setClipSoftness(Vector2 s) { clipSoftness_ = s; }
  // The window in the panel's own space with the offset: centre x, centre y, width, height. A panel
  // that does not clip gives the whole screen in its space.
  Vector4 finalClipRegion() const;
  // The window's world corners (bottom left, top right).
  void worldClipBounds(Vector3& bottomLeft, Vector3& topRight) const;

  // Whether a world point lies inside this panel's window and those of the panels above it.
  bool IsVisible(const Vector3& worldPoint) const;
  // The nearest panel above this one.
  Panel* parentPanel() const;

  // Static panels promise their widgets do not move, so a drawer may cache their geometry;
  // Refresh asks it to rebuild once anyway.
  bool widgetsAreStatic() const { return widgetsAreStatic_; }
  void setWidgetsAreStatic(bool s) { widgetsAreStatic_ = s; }
  void Refresh() { ++refreshCount_; }
  int refreshCount() const { return refreshCount_; }

  // The draw queue a drawer starts this panel's draw calls at.
  int startingRenderQueue() const { return startingRenderQueue_; }
  void setStartingRenderQueue(int q) { startingRenderQueue_ = q; }

 private:
  int depth_ = 0;
  float alpha_ = 1;
  Clipping clipping_ = Clipping::None;
  Vector4 baseClipRegion_{0, 0, 300, 200};
  Vector2 clipOffset_;
  Vector2 clipSoftness_{4, 4};
  bool widgetsAreStatic_ = false;
  int refreshCount_ = 0;
  int startingRenderQueue_ = 3000;
};

}  // namespace engine::ui
