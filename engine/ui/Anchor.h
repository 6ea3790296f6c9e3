// Platform layer, UI toolkit: the anchor, which pins its object to a corner, an edge or the
// centre of the screen (or of a container widget), with an offset in pixels and one as a share
// of the size. It places the object when enabled, when its settings change and whenever the
// screen changes size; nothing per frame.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

class Widget;

class Anchor : public Component, public LayoutListener {
 public:
  enum class Side : std::uint8_t { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

  Anchor() = default;
  Anchor(const Anchor& o);
  ~Anchor() override;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  Side side() const { return side_; }
  void setSide(Side s);
  // Pixels added to the side's point (x right, y up).
  Vector2 pixelOffset() const { return pixelOffset_; }
  void setPixelOffset(Vector2 o);
  // A share of the screen's (or container's) size added to the side's point.
  Vector2 relativeOffset() const { return relativeOffset_; }
  void setRelativeOffset(Vector2 o);
  // Anchor to this widget's rectangle instead of the screen.
  void setContainer(Widget* w);
  Widget* container() const { return container_.get(); }
  // Places the object for good when the anchor starts (settings and layouts before that still
  // place it); then neither settings nor screen changes move it again (Apply still does).
  bool runOnlyOnce = false;

  // Places the object now; false when no UI camera sees it (it tries again before its first frame
  // and at each layout change until one does).
  bool Apply();
  void OnLayoutChanged() override;

 protected:
  void OnEnabled() override;
  // Again before the first frame: objects built in the same batch as the UI camera may be
  // enabled before it.
  void OnStarted() override;
  void OnDisabled() override;

 private:
  // After a settings change: places the object unless it is not counting or placed for good.
  void Refresh();
  bool placedForGood() const { return runOnlyOnce && placedOnce_; }
  void Listen(bool on);

  Side side_ = Side::Center;
  Vector2 pixelOffset_;
  Vector2 relativeOffset_;
  Handle<Widget> container_;
  bool started_ = false;
  bool placedOnce_ = false;  // placed since it started
  bool listening_ = false;
};

// "TopLeft", "Bottom" ... and back.
bool ParseAnchorSide(std::string_view name, Anchor::Side& out);

}  // namespace engine::ui
