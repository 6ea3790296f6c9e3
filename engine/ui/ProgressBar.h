// Platform layer, UI toolkit: the progress bar (a foreground widget filled to a value), the
// scroll bar (a thumb of a size at a position) and the slider (a bar the finger sets).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/ui/Events.h"

namespace engine::ui {

class Widget;

class ProgressBar : public Component {
 public:
  enum class FillDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  ProgressBar() = default;
  ProgressBar(const ProgressBar& o);
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  // 0..1; with steps, snapped to the nearest of them. A change raises onChange.
  float value() const { return value_; }
  void setValue(float v);
  // The alpha of the bar's widgets.
  float alpha() const;
  void setAlpha(float a);

  // The filled part: a filled sprite takes the value as its fill amount (and, filled along a line,
  // the bar's direction); any other widget is sized to that share of its full length (taken when
  // it is set), so its pivot belongs at the bar's start edge. A share under the widget's least
  // size (2 units) turns the widget off until the bar grows again.
  void setForegroundWidget(Widget* w);
  Widget* foregroundWidget() const { return foreground_.get(); }
  Handle<Widget> backgroundWidget;
  FillDirection fillDirection = FillDirection::LeftToRight;
  int numberOfSteps = 0;

  Event<> onChange;
  static ProgressBar* current();

  // Applies the value to the widgets now.
  virtual void ForceUpdate();

 protected:
  void OnEnabled() override { ForceUpdate(); }
  bool horizontal() const {
    return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
  }
  bool inverted() const {
    return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
  }
  float value_ = 1;
  Handle<Widget> foreground_;
  int fullWidth_ = 0, fullHeight_ = 0;
};

// The foreground is the thumb: `barSize` of the background's length, placed along the background
// at the value (from the start edge of the fill direction: TopToBottom puts 0 at the top). Its size
// and place across the bar are its own.
class ScrollBar : public ProgressBar {
 public:
  ScrollBar() = default;
  ScrollBar(const ScrollBar& o) : ProgressBar(o), barSize_(o.barSize_) {}
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  float barSize() const { return barSize_; }
  void setBarSize(float s);
  void ForceUpdate() override;

 private:
  float barSize_ = 1;
};

// A progress bar the finger sets: a press or drag on the bar's touch area moves the value to
// where the finger is along the background (or, without one, along the foreground's full length).
class Slider : public ProgressBar, public EventHandler {
 public:
  Slider() = default;
  Slider(const Slider& o) : ProgressBar(o) {}
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  void OnPress(bool pressed) override;
  void OnDrag(Vector2 delta) override;

 private:
  void SetFromScreen(Vector2 screenPoint);
};

}  // namespace engine::ui
