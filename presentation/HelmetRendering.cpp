// Presentation: the board's clip set: the choice of the ability list and the table it writes.
#include "presentation/HelmetRendering.h"

#include <algorithm>

#include "engine/Log.h"
#include "presentation/CharacterRendering.h"

void HelmetRendering::AddClipsToAnimationComp(engine::Animation* animation, const Clip& clip,
                                              ClipList* addedAnimClipsNames) {
  if (!clip) return;
  if (addedAnimClipsNames) {
    if (std::find(addedAnimClipsNames->begin(), addedAnimClipsNames->end(), clip) != addedAnimClipsNames->end())
      return;
    addedAnimClipsNames->push_back(clip);
  }
  if (animation) animation->AddClip(clip);
}

bool HelmetRendering::GetNamesAddAnimationClips(const PairList* abilityPairs, const PairList& basePairs,
                                                engine::Animation* characterAnimation,
                                                engine::Animation* helmetAnimation, ClipList& addedAnimClipsNames,
                                                ClipNames& names) {
  const PairList& source = abilityPairs && !abilityPairs->empty() ? *abilityPairs : basePairs;
  // Written in place, so that a board's start and end reuse the table's room.
  std::size_t count = 0;
  for (const AnimationPair& pair : source) {
    if (characterAnimation) AddClipsToAnimationComp(characterAnimation, pair.characterAnimationClip, &addedAnimClipsNames);
    if (helmetAnimation && pair.helmetAnimationClip)
      AddClipsToAnimationComp(helmetAnimation, pair.helmetAnimationClip, nullptr);
    if (!pair.characterAnimationClip) {
      engine::Log::Error("player cannot be null.");
      return false;
    }
    names.Set(count++, pair.characterAnimationClip->name());
  }
  names.Keep(count);
  return true;
}

// With several lists, the last one for no ability or for this ability with priority wins; a single
// list counts only for its own ability.
const HelmetRendering::AbilityAnimationList* HelmetRendering::ChooseAbilityList(Helmet::HelmAbility ability) const {
  const AbilityAnimationList* chosen = nullptr;
  if (abilityAnimationLists.size() >= 2) {
    for (const AbilityAnimationList& list : abilityAnimationLists)
      if (list.ability == Helmet::HelmAbility::None || (list.ability == ability && list.priority)) chosen = &list;
  } else if (abilityAnimationLists.size() == 1 && abilityAnimationLists.front().ability == ability) {
    chosen = &abilityAnimationLists.front();
  }
  return chosen;
}

void HelmetRendering::Initialize(engine::Animation* characterAnimation, engine::Animation* helmetAnimation,
                                 const AbilityAnimationList& defaultList, ClipList& addedAnimClipsNames,
                                 Helmet::HelmAbility ability) {
  if (jumpAnimations.size() != hangtimeAnimations.size())
    engine::Log::Error("Lists of helmet jumps and helmet hangtime animations does not have the same length", &object());
  CharacterRendering* player = CharacterRendering::Instance();
  if (!player) {
    engine::Log::Error("HelmetRendering: the scene has no player renderer to give the board's clips to", &object());
    return;
  }
  RacePlayerRendering::Animations& table = player->animations;
  static const AbilityAnimationList none;
  const AbilityAnimationList& chosen = ChooseAbilityList(ability) ? *ChooseAbilityList(ability) : none;

  // Names of a list that is only added land here, kept for the next board.
  static ClipNames unused;
  // The board's own list when it has one, else the default board's.
  auto write = [&](const PairList& abilityPairs, const PairList& own, const PairList& fallback,
                   RacePlayerRendering::Animations::Names* entry) {
    const PairList& base = own.empty() ? fallback : own;
    return GetNamesAddAnimationClips(&abilityPairs, base, characterAnimation, helmetAnimation, addedAnimClipsNames,
                                     entry ? *entry : unused);
  };
  const bool complete =
      write(chosen.runAnimations, runAnimations, defaultList.runAnimations, &table.RUN) &&
      write(chosen.landAnimations, landAnimations, defaultList.landAnimations, &table.LAND) &&
      write(chosen.jumpAnimations, jumpAnimations, defaultList.jumpAnimations, &table.JUMP) &&
      write(chosen.hangtimeAnimations, hangtimeAnimations, defaultList.hangtimeAnimations, &table.HANGTIME) &&
      write(chosen.rollAnimations, rollAnimations, defaultList.rollAnimations, &table.ROLL) &&
      write(chosen.dodgeLeftAnimations, dodgeLeftAnimations, defaultList.dodgeLeftAnimations, &table.DODGE_LEFT) &&
      write(chosen.dodgeRightAnimations, dodgeRightAnimations, defaultList.dodgeRightAnimations, &table.DODGE_RIGHT) &&
      write(chosen.grindAnimations, grindAnimations, defaultList.grindAnimations, &table.GRIND) &&
      // Only added, so that the grind landings ("<grind>_land") exist on both players.
      write(chosen.grindLandAnimations, grindLandAnimations, defaultList.grindLandAnimations, nullptr) &&
      write(chosen.getOnHelmAnimations, getOnHelmAnimations, defaultList.getOnHelmAnimations, &table.GET_ON_BOARD);
  if (!complete) return;
  if (helmetAnimation) AddClipsToAnimationComp(helmetAnimation, defaultHelmetAnimation, nullptr);
  if (defaultHelmetAnimation) table.DEFAULT_HELMET_ANIMATION = defaultHelmetAnimation->name();
}
