// Presentation: the runner model's shadow, power-up meshes and board.
#include "presentation/CharacterModel.h"

#include "engine/Resources.h"
#include "world/powerups/Helmet.h"

void CharacterModel::HideBlobShadow() {
  if (engine::Renderer* blob = meshBlobShadow.get()) blob->setEnabled(false);
}

void CharacterModel::HideAllPowerups() {
  for (engine::Renderer* mesh : {meshFlypack.get(), meshFlypackPropeller.get(), meshCoinMagnet.get()})
    if (mesh) mesh->setEnabled(false);
}

engine::SceneObject* CharacterModel::AddHelmetModel() {
  Helmet* helmet = Helmet::Instance();
  if (!helmet) return nullptr;
  const std::string board = helmet->GetHelmet();
  engine::SceneObject* bone = helmetRoot.get();
  if (board.empty() || !bone) return nullptr;
  engine::SceneObject* model = engine::Resources::Instantiate(board, bone);
  if (!model) return nullptr;
  model->transform().ResetLocal();
  currentHelmet.reset(model);
  return model;
}
