// Presentation: the menus' board previews: a board on its own for the board list, a board put on
// a menu model (with the magnet for magnet boards), and the clips of a model riding it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "profile/Helmets.h"
#include "world/powerups/Helmet.h"

class CharacterModel;

class HelmetModelPreviewFactory : public engine::Component {
 public:
  // How one board shows in the menus.
  struct HelmetModelMenuData {
    // The board table's model name.
    std::string name;
    // The board's rotation in the menus, Euler degrees.
    engine::Vector3 eulerAngles;
    // Raised by this much in a scroll list.
    float menuYPos = 0;
    std::shared_ptr<engine::AnimationClip> hangtimeClip;
    std::shared_ptr<engine::AnimationClip> runClip;
    // Template paths: the board put on a model, and the one for lists (the first when empty).
    std::string helmetPrefab;
    std::string helmetPrefabInScroll;
  };

  static HelmetModelPreviewFactory* Instance();
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // A holder named "Helmet: <name>" with the board in its menu pose; none for an unknown board.
  engine::SceneObject* GetHelmetModelForScroll(std::string_view modelName, Helmets::HelmType type);
  engine::Quaternion GetHelmetDefaultRotation(std::string_view modelName) const;
  // Puts the board on the menu model whose animation player is `player`, under its board bone.
  void ChangeHelmet(Helmets::HelmType type, engine::SceneObject* boardBone, engine::Animation& player,
                    bool updateAnimation, Helmet::HelmAbility ability);
  // The model jumps onto the board, then rides it.
  void UpdateAnimation(Helmets::HelmType type, engine::Animation& player,
                       Helmet::HelmAbility ability = Helmet::HelmAbility::None);
  void StopAnimation(Helmets::HelmType type, engine::Animation& player,
                     Helmet::HelmAbility ability = Helmet::HelmAbility::None);
  void AddCustomModel(std::string_view modelTemplate, engine::SceneObject* root);

  void OnCreated() override;

  // Fallback menu pose of a board without an entry.
  static constexpr engine::Vector3 kDefaultRotation{194, 110.5f, 180};

  std::vector<HelmetModelMenuData> helmets;
  engine::Handle<CharacterModel> characterModel;
  std::map<std::string, HelmetModelMenuData, std::less<>> name2setup;

 private:
  // The entry of the board type's model name; none (logged) for a type the table lacks.
  const HelmetModelMenuData* EntryOf(Helmets::HelmType type) const;
  void IndexEntries();
};
