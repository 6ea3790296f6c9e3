// Presentation: the main camera's per-layer cull distances and the white flash, a full-screen
// tint that is switched on only while a flash runs.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Material.h"
#include "engine/Texture.h"

class CameraCulling : public engine::ImageEffect {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // The cull distance of the layer named "TransparentFX" (the glows), applied to the camera.
  void TransparentFXCullingDistance(float distance);
  // Rises to white in a third of `duration` and falls back in the rest; a flash already running
  // starts again from no tint.
  void SetToWhiteAndThenBack(float duration);
  bool flashing() const { return SetWhiteIn || SetWhiteOut; }

  void OnStarted() override;
  void OnFrame() override;

  static constexpr const char* TintProperty = "_TintValue";

  // Per layer; 0 culls at the camera's far plane.
  std::array<float, 32> distances{};
  std::shared_ptr<engine::Material> mat;
  std::string fadeShader = "Hidden/ScreenFade";
  bool SetWhiteIn = false;
  bool SetWhiteOut = false;
  float ChangeTime = 0.3f;
  float factor = 0;

 private:
  void SetTint(float value);
  void EndFlash();
};

// Bakes two colour gradients side by side into a one-row texture.
class TwoGradientToTexture : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  std::shared_ptr<engine::Texture2D> Initialize();
  void BuildGradient();

  engine::Gradient firstGradient;
  engine::Gradient secondGradient;
  std::shared_ptr<engine::Texture2D> gradientTexture;
  int pixelWidth = 64;
};
