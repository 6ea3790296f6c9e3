// Presentation: the super chest's particles and glow.
#include "presentation/SuperChestEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Time.h"

// Plays the chest's particles and eases the glow of its materials. Starting or stopping switches
// the particles at once but only sets the glow's direction; the frame step then moves the glow
// factor and recolours the materials. Materials and base colours are gathered at start in two
// lists matched by index.
void SuperChestEffect::OnStarted() {
  for (const auto& handle : particleSystems)
    if (engine::ParticleSystem* p = handle.get()) p->setPlayOnCreation(false);
  _glowMaterials.clear();
  _glowBaseColors.clear();
  for (const auto& handle : glowRenderers) {
    engine::Renderer* renderer = handle.get();
    if (!renderer) continue;
    std::shared_ptr<engine::Material> own = renderer->material();
    if (!own) continue;
    _glowBaseColors.push_back(own->GetColor(ColorProperty));
    _glowMaterials.push_back(std::move(own));
  }
  ApplyGlow();
}

// A half cosine wave, gentle at both ends: factors 0, 0.25, 0.5 and 1 give about 0, 0.15, 0.5 and
// 1.
float SuperChestEffect::GlowStrength() const {
  return (1 - std::cos(std::numbers::pi_v<float> * _glowAniFactor)) / 2;
}

void SuperChestEffect::ApplyGlow() {
  const float k = GlowStrength();
  // Scales the stored base colour, not the current one, so repeated dimming does not accumulate.
  for (std::size_t i = 0; i < _glowMaterials.size(); ++i) _glowMaterials[i]->SetColor(ColorProperty, _glowBaseColors[i] * k);
}

void SuperChestEffect::OnFrame() {
  const float step = engine::Time::deltaTime() * GlowSpeed;
  if (_glowShouldBeOn && _glowAniFactor < 1) {
    // The clamp lands exactly on 1, which ends the recolouring on later frames.
    _glowAniFactor = std::clamp(_glowAniFactor + step, 0.0f, 1.0f);
    ApplyGlow();
  } else if (!_glowShouldBeOn && _glowAniFactor > 0) {
    _glowAniFactor = std::clamp(_glowAniFactor - step, 0.0f, 1.0f);
    ApplyGlow();
  }
}

void SuperChestEffect::StartEffect() {
  if (isRendering_) return;
  _glowShouldBeOn = isRendering_ = true;
  for (const auto& handle : particleSystems)
    if (engine::ParticleSystem* p = handle.get()) p->Play();
}

void SuperChestEffect::StopEffect() {
  _glowShouldBeOn = isRendering_ = false;
  for (const auto& handle : particleSystems)
    if (engine::ParticleSystem* p = handle.get()) p->Stop();
}

void SuperChestEffect::FastForwardEffect(int seconds) {
  for (const auto& handle : particleSystems)
    if (engine::ParticleSystem* p = handle.get()) p->Simulate(static_cast<float>(seconds), false);
}
