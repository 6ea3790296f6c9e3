// Presentation: building board previews for the menus.
#include "presentation/HelmetModelPreviewFactory.h"

#include "core/SceneInstance.h"
#include "core/util/Layers.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "presentation/CharacterModel.h"

namespace {

// Builds board previews from entries indexed by model name when the component is created; lookups
// go to that index, not to the authored list. A scroll list gets a holder with the board under it,
// while ChangeHelmet puts a board on an existing menu model and can go on to UpdateAnimation for
// the jump and ride clips. A board type reaches its entry in two steps, through the board table to
// a model name and from there into the index. StopAnimation takes the same two clips off the
// player, so it needs the type that UpdateAnimation was given.
SceneInstance<HelmetModelPreviewFactory> instance;

constexpr float kRideFade = 0.2f;

// Walks the whole tree but moves only objects that carry a renderer; an object without one keeps
// its layer, and its children are still visited.
void PutRenderersOnMenuLayer(engine::SceneObject& root, int layer) {
  if (root.GetComponent<engine::Renderer>()) root.setLayer(layer);
  for (std::size_t i = 0; i < root.childCount(); ++i) PutRenderersOnMenuLayer(root.child(i), layer);
}

}  // namespace

HelmetModelPreviewFactory* HelmetModelPreviewFactory::Instance() { return instance.Get(); }

void HelmetModelPreviewFactory::OnCreated() { IndexEntries(); }

// The index holds copies, so a later change to `helmets` does not show until this runs again. For
// two entries of one name the first stays and the second is only logged.
void HelmetModelPreviewFactory::IndexEntries() {
  name2setup.clear();
  for (const HelmetModelMenuData& entry : helmets) {
    if (!name2setup.emplace(entry.name, entry).second)
      engine::Log::Error("HelmetModelPreviewFactory: two preview entries for '" + entry.name + "'", &object());
  }
}

engine::SceneObject* HelmetModelPreviewFactory::GetHelmetModelForScroll(std::string_view modelName,
                                                                        Helmets::HelmType) {
  const auto found = name2setup.find(modelName);
  if (found == name2setup.end()) return nullptr;
  const HelmetModelMenuData& entry = found->second;
  const std::string& path = entry.helmetPrefabInScroll.empty() ? entry.helmetPrefab : entry.helmetPrefabInScroll;
  engine::SceneObject& holder = engine::SceneObject::Create("Helmet: " + std::string(modelName));
  // A failed template is logged and the empty holder is still returned, so a null result means an
  // unknown name only.
  if (engine::SceneObject* board = engine::Resources::Instantiate(path, &holder)) {
    board->transform().setLocalRotation(engine::Quaternion::Euler(entry.eulerAngles));
    // The raise is added to the template's own height: a board authored at y 0.5 with menuYPos 0.2
    // ends at 0.7.
    engine::Vector3 at = board->transform().localPosition();
    at.y += entry.menuYPos;
    board->transform().setLocalPosition(at);
  } else {
    engine::Log::Error("HelmetModelPreviewFactory: no board template '" + path + "'", &object());
  }
  return &holder;
}

engine::Quaternion HelmetModelPreviewFactory::GetHelmetDefaultRotation(std::string_view modelName) const {
  const auto found = name2setup.find(modelName);
  return engine::Quaternion::Euler(found == name2setup.end() ? kDefaultRotation : found->second.eulerAngles);
}

// The pointer leads into name2setup and dies when IndexEntries clears the map, so use it at once
// and do not store it.
const HelmetModelPreviewFactory::HelmetModelMenuData* HelmetModelPreviewFactory::EntryOf(
    Helmets::HelmType type) const {
  const auto board = Helmets::helmData.find(type);
  if (board == Helmets::helmData.end()) return nullptr;
  const auto found = name2setup.find(board->second.helmModelName);
  return found == name2setup.end() ? nullptr : &found->second;
}

// The board, the runner model, the entry and the bone are checked in turn, and the model keeps its
// present board unless all four are there.
void HelmetModelPreviewFactory::ChangeHelmet(Helmets::HelmType type, engine::SceneObject* boardBone,
                                             engine::Animation& player, bool updateAnimation,
                                             Helmet::HelmAbility ability) {
  const auto board = Helmets::helmData.find(type);
  if (board == Helmets::helmData.end()) {
    engine::Log::Error("HelmetModelPreviewFactory: the board table has no board " +
                           std::to_string(static_cast<int>(type)) + " to preview",
                       &object());
    return;
  }
  const std::string& name = board->second.helmModelName;
  // The menu models carry their animation player at or below their model root.
  CharacterModel* model = player.object().GetComponentInParent<CharacterModel>();
  // Set before the check, so a player without a model also clears the model remembered from an
  // earlier call.
  characterModel.reset(model);
  if (!model) {
    engine::Log::Error("HelmetModelPreviewFactory: the animation player '" + player.name() +
                           "' belongs to no runner model",
                       &object());
    return;
  }
  const auto found = name2setup.find(name);
  if (found == name2setup.end()) {
    engine::Log::Error("could not find sample player model for '" + name + "'.", &object());
    return;
  }
  if (!boardBone) {
    engine::Log::Error("HelmetModelPreviewFactory: the model has no board bone for '" + name + "'", &object());
    return;
  }
  model->SetNewHelmet(boardBone, found->second.helmetPrefab, boardBone->name());
  // Set on each change, not just switched on, so going from a magnet board to another one hides
  // the magnet again. A model without a magnet mesh skips this.
  if (engine::Renderer* magnet = model->meshCoinMagnet.get())
    magnet->setEnabled(ability == Helmet::HelmAbility::Magent);
  if (updateAnimation) UpdateAnimation(type, player);
}

void HelmetModelPreviewFactory::UpdateAnimation(Helmets::HelmType type, engine::Animation& player,
                                                Helmet::HelmAbility) {
  const HelmetModelMenuData* entry = EntryOf(type);
  // Both clips are needed: with one missing the player is left as it was, rather than jumping on
  // with no ride to follow.
  if (!entry || !entry->hangtimeClip || !entry->runClip) return;
  const std::string& jumpOn = entry->hangtimeClip->name();
  if (!player.HasClip(jumpOn)) player.AddClip(entry->hangtimeClip);
  // The jump has to end for the ride queued behind it to get its turn, so it must not loop.
  if (engine::AnimationState* state = player.GetState(jumpOn)) state->setWrapMode(engine::WrapMode::Once);
  player.Play(jumpOn);
  const std::string& ride = entry->runClip->name();
  if (!player.HasClip(ride)) player.AddClip(entry->runClip);
  player.CrossFadeQueued(ride, kRideFade);
}

void HelmetModelPreviewFactory::StopAnimation(Helmets::HelmType type, engine::Animation& player,
                                              Helmet::HelmAbility) {
  const HelmetModelMenuData* entry = EntryOf(type);
  if (!entry) return;
  // Each clip is handled by itself, so an entry with just one of them still has that one removed.
  // The HasClip test lets this run without an UpdateAnimation before it.
  for (const auto* clip : {entry->hangtimeClip.get(), entry->runClip.get()})
    if (clip && player.HasClip(clip->name())) player.RemoveClip(clip->name());
}

void HelmetModelPreviewFactory::AddCustomModel(std::string_view modelTemplate, engine::SceneObject* root) {
  engine::SceneObject* made = engine::Resources::Instantiate(modelTemplate, root);
  if (!made) return;
  // Drops the template's own local pose first, so the model sits 0.3 above the root's origin
  // however it was authored.
  made->transform().ResetLocal();
  made->transform().setLocalPosition({0, 0.3f, 0});
  const int layer = Layers::Instance()._3DGUI;
  // A negative layer counts as not available; the model then stays in place on the layers of its
  // template.
  if (layer < 0) return;
  // The top object gets the layer even without a renderer, which the walk below would pass over.
  made->setLayer(layer);
  PutRenderersOnMenuLayer(*made, layer);
}
