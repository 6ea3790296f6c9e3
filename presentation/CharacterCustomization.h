// Presentation: the outfit sets of a runner model, one per character model name; dressing shows
// the wanted character's set and hides the others.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

class CustomizeControl;

class CharacterCustomization : public engine::Component {
 public:
  struct CustomControl {
    // The character table's model name of the set.
    std::string name;
    engine::Handle<CustomizeControl> customSets;
  };

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // Shows the set named exactly `modelName` in the outfit `themeIndex` and returns its body; with
  // no such set every set is hidden and none is returned.
  engine::SkinnedMeshRenderer* Customize(std::string_view modelName, int themeIndex, bool forceChangeMat);

  std::shared_ptr<engine::Texture2D> gradient;
  std::vector<CustomControl> Customs;
};
