// Track, obstacles and power-ups: the one environment look: fog, sky gradient, silhouettes and
// the gold glow, set when the scene starts and again whenever the application comes back.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Material.h"
#include "engine/Math.h"

class CameraCulling;

class OnlyOneTheme : public engine::Component {
 public:
  static OnlyOneTheme* Instance();

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // The global sky and silhouette values every shader reads.
  void SetShaderStates();

  void OnCreated() override;
  void OnDestroyed() override;

  engine::Color fogColor;
  engine::Color fogGradientTop;
  engine::Color fogGradientBottom;
  engine::Color fogSilhouetteColor;
  float fogGradientOffset = 0;
  std::shared_ptr<engine::Material> glowGold;
  engine::Color glowGoldColor;
  float glowGoldFalloff = 200;

 private:
  CameraCulling* FindCameraCulling();
  void OnApplicationResumed() { SetShaderStates(); }

  engine::Handle<CameraCulling> cameraCulling;
  bool searchedCulling = false;
};
