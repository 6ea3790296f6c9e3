// Presentation: dressing a runner model from the character table, its revives, power-up meshes and
// boards.
#include "presentation/CharacterModel.h"

#include "core/util/Layers.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "presentation/AvatarAnimations.h"
#include "presentation/CharacterCustomization.h"
#include "profile/GameDataInfo.h"
#include "world/powerups/Helmet.h"

namespace {

// The 3D-interface layer on every object below `root` (itself included) that carries a renderer.
void PutRenderersOnMenuLayer(engine::SceneObject& root, int layer) {
  // An object without a renderer keeps its layer, but its children are still visited.
  if (root.GetComponent<engine::Renderer>()) root.setLayer(layer);
  for (std::size_t i = 0; i < root.childCount(); ++i) PutRenderersOnMenuLayer(root.child(i), layer);
}

// Returns none both for an empty path and for a template that could not be made, so callers need a
// single null check.
engine::SceneObject* InstantiateAtZero(std::string_view path, engine::SceneObject* parent) {
  if (path.empty()) return nullptr;
  engine::SceneObject* made = engine::Resources::Instantiate(path, parent);
  if (made) made->transform().ResetLocal();
  return made;
}

}  // namespace

// The caller owns the flag, one per kind of problem. CurrentCharacterRecord and
// ChangeCharacterOfPlayById share the unknown-character flag, so whichever reports first silences
// the other.
void CharacterModel::ReportOnce(bool& reported, const std::string& message) {
  if (reported) return;
  reported = true;
  engine::Log::Error(message, &object());
}

void CharacterModel::OnCreated() {
  // Comes first because the dressing below reads the profile, which must already hold an unlocked
  // character.
  ResetLockedCurrentCharacter();
  characterCustomization.reset(GetComponent<CharacterCustomization>());
  ChangeCharacterOfPlayByPlayerInfo();
}

void CharacterModel::ResetLockedCurrentCharacter() {
  // Without a table nothing can be judged, and the player's choice is left alone.
  if (Characters::characterData.empty()) return;
  GameDataInfo& profile = GameDataInfo::Instance();
  const auto current = static_cast<Characters::CharacterType>(profile.currentCharacter());
  // Free characters count as unlocked whatever their price.
  if (profile.IsCharacterTypeUnlock(current)) return;
  engine::Log::Warning("CharacterModel: the current character " + std::to_string(profile.currentCharacter()) +
                           " is not unlocked; playing the first character in its first outfit",
                       &object());
  // Changes the profile itself, not just this model, so whatever reads the current character
  // afterwards gets the replacement too.
  profile.currentCharacter(static_cast<std::int32_t>(Characters::CharacterType::vunto));
  profile.currentThemeIndex(0);
}

// Sets themeIndex to the outfit that goes with the returned record; with an empty table it returns
// none and leaves themeIndex untouched.
const Characters::Model* CharacterModel::CurrentCharacterRecord(int& themeIndex) {
  // A scene built without the launch has no tables; the launch reports a table that did not load.
  if (Characters::characterData.empty()) return nullptr;
  const GameDataInfo& profile = GameDataInfo::Instance();
  themeIndex = profile.currentThemeIndex();
  if (const Characters::Model* record = Characters::TryGetModel(static_cast<Characters::CharacterType>(profile.currentCharacter()))) return record;
  ReportOnce(reportedUnknownCharacter_,
             "CharacterModel: the character table has no character " + std::to_string(profile.currentCharacter()) +
                 "; dressing as the first character in its first outfit");
  // The saved outfit was chosen for the character that is missing, so it is not carried over to
  // the substitute.
  themeIndex = 0;
  return Characters::TryGetModel(Characters::CharacterType::vunto);
}

void CharacterModel::ChangeCharacterOfPlayByPlayerInfo() {
  int themeIndex = 0;
  const Characters::Model* record = CurrentCharacterRecord(themeIndex);
  if (!record) return;
  ChangeCharacterModel(record->modelName, themeIndex, false);
  // When the new character has no automatic revive, the counts below keep their old values;
  // CanAutoRevive tests this flag as well, so they have no effect there.
  autoRevive = record->ability == Characters::CharacterAbility::AutoRevive;
  if (autoRevive) {
    // Keeps the full count apart from what is left: with 2 in the table, setReviveCount(1) leaves
    // 1 and ResetAutoReviveCount brings back 2.
    _reviveCount = record->reviveCount;
    _reviveCountLeft = record->reviveCount;
  }
}

// Changes the looks only: the profile and the revive fields stay as they are.
void CharacterModel::ChangeCharacterOfPlayById(Characters::CharacterType character, int themeIndex) {
  if (const Characters::Model* record = Characters::TryGetModel(character))
    ChangeCharacterModel(record->modelName, themeIndex, true);
  else
    ReportOnce(reportedUnknownCharacter_, "CharacterModel: the character table has no character " +
                                              std::to_string(static_cast<int>(character)));
}

void CharacterModel::ChangeCharacterModel(std::string_view modelName, int themeIndex, bool forceChangeMat) {
  // Has to run before Customize: currentRender still names the old body here, and once it is
  // replaced that body's idle loop can no longer be reached through it.
  StopIdleAnimations();
  if (themeIndex < 0) {
    ReportOnce(reportedNegativeTheme_,
               "CharacterModel: outfit " + std::to_string(themeIndex) + " does not exist; dressing in outfit 0");
    themeIndex = 0;
  }
  CharacterCustomization* customization = characterCustomization.get();
  // Covers a call made before OnCreated has filled the handle; what is found is stored for the
  // next call.
  if (!customization) customization = GetComponent<CharacterCustomization>();
  if (!customization) {
    ReportOnce(reportedNoCustomization_, "CharacterModel: the model has no outfit sets to dress");
    return;
  }
  characterCustomization.reset(customization);
  // If no body comes back, currentRender keeps its previous value.
  if (engine::SkinnedMeshRenderer* body = customization->Customize(modelName, themeIndex, forceChangeMat))
    currentRender.reset(body);
}

// ---- Power-up meshes ---------------------------------------------------------------------------

void CharacterModel::HideBlobShadow() {
  if (engine::Renderer* blob = meshBlobShadow.get()) blob->setEnabled(false);
}

void CharacterModel::HideAllPowerups() {
  for (engine::Renderer* mesh : {meshFlypack.get(), meshFlypackPropeller.get(), meshCoinMagnet.get()})
    if (mesh) mesh->setEnabled(false);
}

// ---- Idles -------------------------------------------------------------------------------------

namespace {
// Looked up from the body at each call, so the idle methods follow currentRender after a change of
// outfit set; a body without idles makes them do nothing.
AvatarAnimations* IdlesOf(const engine::Handle<engine::SkinnedMeshRenderer>& body) {
  const engine::SkinnedMeshRenderer* renderer = body.get();
  return renderer ? renderer->GetComponent<AvatarAnimations>() : nullptr;
}
}  // namespace

void CharacterModel::StartIdleAnimations(int) {
  if (AvatarAnimations* idles = IdlesOf(currentRender)) idles->StartIdleAnimations();
}

void CharacterModel::StartIdlePopupAnimations() {
  if (AvatarAnimations* idles = IdlesOf(currentRender)) idles->StartIdlePopupAnimations();
}

void CharacterModel::StopIdleAnimations() {
  if (AvatarAnimations* idles = IdlesOf(currentRender)) idles->StopIdleAnimations();
}

engine::Animation* CharacterModel::GetAnimation() {
  // A search that finds nothing leaves the handle empty, so the next call searches again.
  if (!_animationComponent) _animationComponent.reset(GetComponentInChildren<engine::Animation>(true));
  return _animationComponent.get();
}

// ---- Boards ------------------------------------------------------------------------------------

// A board starts without making objects: the one put away is shown again when it is the same.
engine::SceneObject* CharacterModel::AddHelmetModel() {
  const Helmet* helmet = Helmet::Instance();
  if (!helmet) return nullptr;
  const std::string& board = helmet->GetHelmet();
  engine::SceneObject* bone = helmetRoot.get();
  engine::SceneObject* model = spareHelmet.get();
  // The spare is reused only if it has the wanted template and still hangs under the current bone.
  // A spare of template A is destroyed when B is asked for, and B is made fresh.
  if (model && (spareHelmetTemplate != board || model->parent() != bone)) {
    engine::Destroy(*model);
    model = nullptr;
  }
  // Emptied on either path: the board is now in use or destroyed, and no longer counts as put
  // away.
  spareHelmet.reset();
  if (model) {
    model->SetActive(true);
    model->transform().ResetLocal();
  } else {
    model = InstantiateAtZero(board, bone);
  }
  if (model) {
    currentHelmet.reset(model);
    // Recorded when the board is put on, because PutAwayHelmetModel gets only the object and
    // cannot tell its template.
    spareHelmetTemplate = board;
  }
  return model;
}

void CharacterModel::PutAwayHelmetModel(engine::SceneObject& model) {
  // Only one spare is kept. The comparison keeps a board that is put away twice from being
  // destroyed.
  if (engine::SceneObject* older = spareHelmet.get(); older && older != &model) engine::Destroy(*older);
  model.SetActive(false);
  spareHelmet.reset(&model);
  // Another board that is current by now keeps its place.
  if (currentHelmet.get() == &model) currentHelmet.reset();
}

void CharacterModel::OnStarted() {
  if (spareHelmet || currentHelmet) return;
  Helmet* helmet = Helmet::Instance();
  // Only the model that the board power-up itself uses prepares a board; other runner models skip
  // the work.
  if (!helmet || helmet->characterModel.get() != this) return;
  // AddHelmetModel makes the board current, and putting it away at once moves it to the spare
  // slot, where the next AddHelmetModel finds it.
  if (engine::SceneObject* model = AddHelmetModel()) PutAwayHelmetModel(*model);
}

engine::SceneObject* CharacterModel::SetNewHelmet(engine::SceneObject* root, std::string_view boardTemplate,
                                                  std::string name) {
  // The old board and its parts go before root is checked, so a call without a root clears the
  // preview and returns none.
  if (engine::SceneObject* old = currentHelmet.get()) engine::DestroyImmediate(*old);
  currentHelmet.reset();
  DeleteHelmModels();
  if (!root) return nullptr;
  engine::SceneObject* board = InstantiateAtZero(boardTemplate, root);
  if (!board) {
    engine::Log::Error("CharacterModel: no board template '" + std::string(boardTemplate) + "'", &object());
    return nullptr;
  }
  board->setName(std::move(name));
  const int layer = Layers::Instance()._3DGUI;
  // Walks everything under root, not just the new board; a negative layer number leaves the layers
  // alone.
  if (layer >= 0) PutRenderersOnMenuLayer(*root, layer);
  currentHelmet.reset(board);
  return board;
}

void CharacterModel::DeleteHelmModels() {
  if (currentModuleHelmModels.empty()) return;
  // A part may already have been destroyed elsewhere; its handle is then empty and is passed over.
  for (const auto& part : currentModuleHelmModels)
    if (engine::SceneObject* made = part.get()) engine::DestroyImmediate(*made);
  currentModuleHelmModels.clear();
  currentModuleHelmModelsRenderes.clear();
}

void CharacterModel::AddModuleHelmetModel(std::string_view partTemplate, bool menu, engine::SceneObject* parent) {
  engine::SceneObject* part = InstantiateAtZero(partTemplate, parent);
  if (!part) return;
  currentModuleHelmModels.emplace_back(part);
  // Stored even when the part has no renderer, so each part adds one entry to both lists.
  currentModuleHelmModelsRenderes.emplace_back(part->GetComponentInChildren<engine::Renderer>(true));
  const int layer = Layers::Instance()._3DGUI;
  if (menu && layer >= 0) {
    // Set on the part directly because the walk below passes over a root without a renderer.
    part->setLayer(layer);
    PutRenderersOnMenuLayer(*part, layer);
  }
}

// Effects join the parts' list so that DeleteHelmModels removes them too. They add no renderer
// entry, so an index into one list need not match the other once an effect is present.
void CharacterModel::AddModuleHelmetMenuFX(std::string_view effectTemplate, engine::SceneObject* parent) {
  if (engine::SceneObject* effect = InstantiateAtZero(effectTemplate, parent))
    currentModuleHelmModels.emplace_back(effect);
}
