// Presentation: dressing a runner model as one character's outfit set.
#include "presentation/CharacterCustomization.h"

#include "presentation/CustomizeControl.h"

// Goes through all the sets in one pass, hiding those with another name and dressing the exact
// match, while entries with an empty handle are skipped. If several entries share the name, all
// are shown and the last one's body is returned.
engine::SkinnedMeshRenderer* CharacterCustomization::Customize(std::string_view modelName, int themeIndex,
                                                               bool forceChangeMat) {
  engine::SkinnedMeshRenderer* body = nullptr;
  for (const CustomControl& entry : Customs) {
    CustomizeControl* set = entry.customSets.get();
    if (!set) continue;
    if (entry.name != modelName) {
      set->object().SetActive(false);
      continue;
    }
    set->object().SetActive(true);
    set->ChangeSkin(themeIndex);
    if (forceChangeMat) set->ChangeMats();
    body = set->body.get();
  }
  return body;
}
