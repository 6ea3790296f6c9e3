// Presentation: the player's renderer look-up.
#include "presentation/CharacterRendering.h"

#include "core/SceneInstance.h"

namespace {
SceneInstance<CharacterRendering> instance;
}  // namespace

CharacterRendering* CharacterRendering::Instance() { return instance.Get(); }
