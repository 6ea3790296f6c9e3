// Presentation: how a board kind was once packaged for the menus: its template and, per ability,
// its model and vanity effects. Kept as records for authoring; the game reads none of them.
#pragma once

#include <string>
#include <vector>

#include "profile/Helmets.h"
#include "world/powerups/Helmet.h"

class HelmetModelPackage {
 public:
  struct HelmetSelection {
    struct CustomSet {
      Helmet::HelmAbility ability = Helmet::HelmAbility::None;
      std::string modelPrefab;
      std::string VanityFxPrefab;
      std::string VanityMenuFxPrefab;
      bool useDefaultmodel = true;
      bool useSuperShoes = true;
    };
    Helmets::HelmType helmType = Helmets::HelmType::notset;
    std::string helmetPrefab;
    std::vector<CustomSet> customSets;
  };
};
