// Presentation: the player's runner renderer. The power-up clip sets and the player's own clip
// rules come with the presentation issue; until then it renders as the base renderer does.
#pragma once

#include "engine/Animation.h"
#include "presentation/RacePlayerRendering.h"

class CharacterRendering : public RacePlayerRendering {
 public:
  static CharacterRendering* Instance();

  CharacterModel* Model() const { return characterModel.get(); }
};
