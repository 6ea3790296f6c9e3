// UI framework: the small fitters that keep panels, cameras, textures and 3D pieces right across
// screen sizes.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine
namespace engine::ui {
class Image;
class Panel;
class Root;
class Widget;
}  // namespace engine::ui

// Draws the 3D pieces of its object just in front of or behind a UI widget, following the render
// queue of the widget's draw call.
class RenderQueueModifier : public engine::Component {
 public:
  enum class RenderType : std::int32_t { FRONT = 0, BACK = 1 };
  static constexpr int kQueueStep = 2;

  RenderQueueModifier() = default;
  RenderQueueModifier(const RenderQueueModifier& o)
      : Component(o), m_target(o.m_target), m_type(o.m_type) {}
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // The render queue of the widget's draw call; false when it has none (not drawn). Headless, a
  // panel draws its widgets in one call at the panel's starting queue.
  static bool DrawCallRenderQueue(const engine::ui::Widget& widget, int& queue);

  int _lastQueue = std::numeric_limits<int>::min();
  std::vector<engine::Handle<engine::Renderer>> _renderers;
  engine::Handle<engine::ui::Widget> m_target;
  RenderType m_type = RenderType::FRONT;

 protected:
  void OnStarted() override;
  void OnLateFrame() override;
};

// Lowers the screen resolution to the configured size, keeping the screen's proportions.
class SetResolution : public engine::Component {
 public:
  SetResolution() = default;
  SetResolution(const SetResolution&) = default;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  int width = 0;
  int height = 0;

 protected:
  void OnCreated() override;
};

// Keeps the splash texture centred at the splash's proportions (1.775 times as high as wide).
class SplashScaler : public engine::Component {
 public:
  static constexpr float Y_SCALE = 1.775f;

  SplashScaler() = default;
  SplashScaler(const SplashScaler&) = default;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  engine::Handle<engine::ui::Image> _textureToScale;
  bool passed = false;
  // Asks for one more placing (after the texture changed).
  bool repositionNow = false;

 protected:
  void OnFrame() override;
};

// Sets the UI root's height: 1280 units, or on screens taller than 16:9 and more than 1280 pixels
// high, as many units as keep the width at 720.
class UIHeightScaler : public engine::Component {
 public:
  static constexpr int kUiHeight = 1280;
  static constexpr float kUiWidth = 720;

  UIHeightScaler() = default;
  UIHeightScaler(const UIHeightScaler&) = default;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // The manual height for a screen of `width` x `height` pixels; `current` where it stays.
  static int ManualHeightFor(int width, int height, bool outOfProportion, int current);

 protected:
  void OnCreated() override;
};

// Rounds a panel's position and clipping window to whole units after each frame, so its widgets
// land on whole pixels.
class PanelPixelFix : public engine::Component {
 public:
  PanelPixelFix() = default;
  PanelPixelFix(const PanelPixelFix&) = default;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  engine::Handle<engine::ui::Panel> panel;

 protected:
  void OnLateFrame() override;
};

// Narrows the clipping camera's viewport to the width of a screen's (or a popup's) content.
class UICameraScreenClipping : public engine::Component {
 public:
  static constexpr int POPUP_WIDTH = 265;
  static constexpr int SCREEN_WIDTH = 300;

  UICameraScreenClipping() = default;
  UICameraScreenClipping(const UICameraScreenClipping&) = default;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  void CalculateClipping(bool popupSizedClip);
  // The viewport's x and width for a screen of `width` x `height` pixels.
  static void ClipFor(int width, int height, bool outOfProportion, bool popupSizedClip, float& x, float& w);

  engine::Handle<engine::Camera> _cam;

 protected:
  void OnStarted() override;
};

// Makes a background as high as the UI less the room kept outside it.
class UIWidgetResizer : public engine::Component {
 public:
  static constexpr int _pixelsOutsideTheBackground = 84;

  UIWidgetResizer() = default;
  UIWidgetResizer(const UIWidgetResizer&) = default;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  engine::Handle<engine::ui::Widget> _anchorBackground;

 protected:
  void OnEnabled() override;
};
