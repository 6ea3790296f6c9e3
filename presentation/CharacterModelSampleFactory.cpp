// Presentation: making and dressing character samples.
#include "presentation/CharacterModelSampleFactory.h"

#include "core/SceneInstance.h"
#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "presentation/CustomizeControl.h"

namespace {
// Hands out one dressed sample object per model name, building it on the first request and giving
// the same object back on later ones. The outfit is applied again on every request, so one sample
// can show different outfits in turn.
SceneInstance<CharacterModelSampleFactory> instance;
}  // namespace

void CharacterModelSample::OnCreated() {
  if (engine::Animation* player = GetComponentInChildren<engine::Animation>(true); player && player->clip())
    player->Play();
}

CharacterModelSampleFactory* CharacterModelSampleFactory::Instance() { return instance.Get(); }

engine::SceneObject* CharacterModelSampleFactory::BuildCharacter(std::string_view modelName, int outfitIndex) {
  // The map holds handles, so an entry whose handle gives null counts as missing: the sample is
  // built anew and the entry overwritten.
  auto found = CMSamples.find(modelName);
  engine::SceneObject* sample = found == CMSamples.end() ? nullptr : found->second.get();
  if (!sample) {
    sample = engine::Resources::Instantiate(characterModelSamplePrefab);
    if (!sample) {
      engine::Log::Error("CharacterModelSampleFactory: no sample template '" + characterModelSamplePrefab + "'",
                         &object());
      return nullptr;
    }
    CMSamples.insert_or_assign(std::string(modelName), engine::Handle<engine::SceneObject>(sample));
  }
  if (const CharacterModelSample* dressed = sample->GetComponent<CharacterModelSample>()) {
    for (const CharacterCustomization::CustomControl& entry : dressed->Customs) {
      CustomizeControl* set = entry.customSets.get();
      if (!set) continue;
      // With entries A and B and modelName B, A is switched off and B alone is switched on and
      // given the outfit.
      const bool wanted = entry.name == modelName;
      set->object().SetActive(wanted);
      if (wanted) set->ChangeSkin(outfitIndex);
    }
  }
  return sample;
}
