// Presentation: a super chest's particles and its glow, which swells in and out on a cosine
// ease over two seconds.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"

class SuperChestEffect : public engine::Component {
 public:
  static constexpr const char* ColorProperty = "_MainColor";
  // Glow progress per second: a full rise or fall takes two seconds.
  static constexpr float GlowSpeed = 0.5f;

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  void StartEffect();
  void StopEffect();
  void FastForwardEffect(int seconds);
  void SetVisible(bool visible) { object().SetActive(visible); }
  bool isRendering() const { return isRendering_; }
  // The eased glow strength, 0 off to 1 full.
  float GlowStrength() const;

  void OnStarted() override;
  void OnFrame() override;

  std::vector<engine::Handle<engine::ParticleSystem>> particleSystems;
  std::vector<engine::Handle<engine::Renderer>> glowRenderers;
  float _glowAniFactor = 0;
  std::vector<engine::Color> _glowBaseColors;
  std::vector<std::shared_ptr<engine::Material>> _glowMaterials;
  bool _glowShouldBeOn = false;

 private:
  void ApplyGlow();

  bool isRendering_ = false;
};
