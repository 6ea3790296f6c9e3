// Platform layer, UI toolkit: the root of a UI tree, which fixes how many UI units the screen is
// high, whatever its pixels, so layouts are authored once for a virtual screen. The UI cameras
// below it follow: one UI unit is one world unit in the root's space.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class Root : public Component {
 public:
  // Flexible: the UI is as many units high as the screen has pixels (clamped to the minimum and
  // maximum); Constrained: it is fitted to the manual size as the fit flags say.
  enum class Scaling : std::uint8_t { Flexible, Constrained };

  Root() = default;
  Root(const Root&) = default;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  // The first root that counts, or none.
  static Root* First();

  Scaling scaling() const { return scaling_; }
  void setScaling(Scaling s) { scaling_ = s; }
  int manualWidth() const { return manualWidth_; }
  int manualHeight() const { return manualHeight_; }
  void setManualWidth(int w);
  void setManualHeight(int h);
  // Constrained: fit the whole manual width, the whole manual height, or both (the smaller scale).
  bool fitWidth() const { return fitWidth_; }
  bool fitHeight() const { return fitHeight_; }
  void setFitWidth(bool f);
  void setFitHeight(bool f);
  int minimumHeight() const { return minimumHeight_; }
  int maximumHeight() const { return maximumHeight_; }
  void setMinimumHeight(int h);
  void setMaximumHeight(int h);

  // UI units the screen is high and wide now.
  float activeHeight() const;
  float activeWidth() const;
  // UI units per screen pixel.
  float pixelSizeAdjustment() const;
  // UI units per pixel for a screen `height` pixels high.
  float GetPixelSizeAdjustment(int height) const;

  // Puts the UI cameras below the root in step with the screen: orthographic, half the active
  // height in size. The UI system calls it when the screen changes; setters call it too.
  void UpdateLayout();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Scaling scaling_ = Scaling::Constrained;
  int manualWidth_ = 720;
  int manualHeight_ = 1280;
  bool fitWidth_ = false;
  bool fitHeight_ = true;
  int minimumHeight_ = 320;
  int maximumHeight_ = 1536;
};

}  // namespace engine::ui
