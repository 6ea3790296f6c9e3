// Presentation: the clip set of a hover board. Each runner clip pairs with a board clip of the same
// name; putting a board on adds both and writes the board set into the player's clip-name table.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "presentation/ClipNames.h"
#include "world/powerups/Helmet.h"

class HelmetRendering : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AnimationClip>;
  using ClipList = std::vector<Clip>;

  // A runner clip and the board clip of the same name (optional).
  struct AnimationPair {
    Clip characterAnimationClip;
    Clip helmetAnimationClip;
  };
  using PairList = std::vector<AnimationPair>;

  // A board's clips for one ability; `priority` lets it win over a list for no ability.
  struct AbilityAnimationList {
    Helmet::HelmAbility ability = Helmet::HelmAbility::None;
    bool priority = false;
    Clip defaultHelmetAnimation;
    PairList runAnimations, landAnimations, jumpAnimations, hangtimeAnimations, rollAnimations, dodgeLeftAnimations,
        dodgeRightAnimations, grindAnimations, grindLandAnimations, getOnHelmAnimations;
  };

  struct AnimationStringPair {
    std::string characterAnimation;
    std::string helmetAnimation;
  };

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // Adds the board set to both players and writes it into the player's clip-name table.
  void Initialize(engine::Animation* characterAnimation, engine::Animation* helmetAnimation,
                  const AbilityAnimationList& defaultList, ClipList& addedAnimClipsNames, Helmet::HelmAbility ability);

  // The source is `abilityPairs` when it holds a pair, else `basePairs`. False when a pair has no
  // runner clip: the names gathered so far are then not to be used.
  static bool GetNamesAddAnimationClips(const PairList* abilityPairs, const PairList& basePairs,
                                        engine::Animation* characterAnimation, engine::Animation* helmetAnimation,
                                        ClipList& addedAnimClipsNames, ClipNames& names);
  // Adds a clip under its own name; with a list, only a clip not yet in it (and records it).
  static void AddClipsToAnimationComp(engine::Animation* animation, const Clip& clip, ClipList* addedAnimClipsNames);

  // The ability list the board uses for `ability`, by the rule in the source file; none for none.
  const AbilityAnimationList* ChooseAbilityList(Helmet::HelmAbility ability) const;

  Clip defaultHelmetAnimation;
  PairList runAnimations, landAnimations, jumpAnimations, hangtimeAnimations, rollAnimations, dodgeLeftAnimations,
      dodgeRightAnimations, grindAnimations, grindLandAnimations, getOnHelmAnimations;
  std::vector<AbilityAnimationList> abilityAnimationLists;
};
