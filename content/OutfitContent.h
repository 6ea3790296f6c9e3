// The scene contract: the outfit sets of the runner model, one per character of the character
// table by its model name, each with its outfit variants and rest pose.
#pragma once

namespace engine {
class SceneObject;
}
class CharacterModel;

// Adds the outfit sets under `modelRoot` and the customization that dresses them; the model
// dresses itself from the profile when it is created.
void BuildOutfitSets(engine::SceneObject& modelRoot, CharacterModel& model);
