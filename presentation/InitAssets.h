// Presentation: the scene's theme look: sky and fog colours as global shader values (dimmed by a
// rate inside tunnels), the coloured glow copies of coins and cans, per-object copies of the
// theme's shared materials, and the white flash at a race's finish.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/Renderer.h"

class CameraCulling;

class InitAssets : public engine::Component {
 public:
  using MaterialPtr = std::shared_ptr<engine::Material>;

  // The scene's theme; a missing one is reported once and callers skip the theme.
  static InitAssets* Instance();
  // The same without the report, for scenes that may have no theme at all.
  static InitAssets* Find();

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // The four global sky values, from the theme times `rate` (alpha included).
  void ApplySkyColours(float rate);
  // Back from the background: the sky at full strength, whatever a tunnel had dimmed.
  void OnResumed() { ApplySkyColours(1); }
  // A white flash of 1.6 s over the whole screen.
  void ShineScreenWhite();
  // Swaps the theme materials of the renderers for copies: one of its own per slot of a shared
  // theme material, the one coloured copy for every glow slot.
  void NotifyInitMaterials(const std::vector<engine::Renderer*>& renderers);
  // A fresh copy of a shared theme material, the coloured copy of a glow material, else none.
  MaterialPtr GetThemeMaterial(const MaterialPtr& material);
  // A new material copied from `source`, named "clone_" and the source's name.
  static MaterialPtr CloneMaterial(const engine::Material& source);
  void ChangeCoinMat(float rate);
  // The coloured copy of a glow material, or none.
  MaterialPtr CloneOf(const MaterialPtr& glow) const;

  static constexpr float FlashSeconds = 1.6f;

  engine::Color fogColor;
  engine::Color fogGradientTop;
  engine::Color fogGradientBottom;
  engine::Color fogSilhouetteColor;
  float fogGradientOffset = 0;
  MaterialPtr coin;
  MaterialPtr glowCan;
  engine::Color glowCanColor;
  MaterialPtr glowGold;
  engine::Color glowGoldColor;
  float glowFalloff = 200;
  std::vector<MaterialPtr> sharedMaterials;
  std::vector<MaterialPtr> sharedMaterialSet;
  std::vector<std::pair<MaterialPtr, MaterialPtr>> materialClones;
  engine::Handle<CameraCulling> cameraCulling;
  // Raised once the glow copies are coloured.
  engine::Event<> OnInitMaterials;

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  CameraCulling* FindCameraCulling();
  bool IsShared(const MaterialPtr& material) const;
  void MakeGlowCopy(const MaterialPtr& glow);
};

// Marks an object whose renderers use the theme's shared materials: they take their copies
// once, when the object first starts. In a scene without a theme they keep what they have.
class InitMaterials : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
  void OnStarted() override;
};
