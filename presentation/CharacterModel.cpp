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
  const std::string& board = helmet->GetHelmet();
  engine::SceneObject* bone = helmetRoot.get();
  if (board.empty() || !bone) return nullptr;
  engine::SceneObject* model = spareHelmet.get();
  if (model && (spareHelmetTemplate != board || model->parent() != bone)) {
    engine::Destroy(*model);
    model = nullptr;
  }
  spareHelmet.reset();
  if (model)
    model->SetActive(true);
  else
    model = engine::Resources::Instantiate(board, bone);
  if (!model) return nullptr;
  model->transform().ResetLocal();
  currentHelmet.reset(model);
  spareHelmetTemplate = board;
  return model;
}

void CharacterModel::OnStarted() {
  if (spareHelmet || currentHelmet) return;
  if (engine::SceneObject* model = AddHelmetModel()) PutAwayHelmetModel(*model);
}

void CharacterModel::PutAwayHelmetModel(engine::SceneObject& model) {
  if (engine::SceneObject* older = spareHelmet.get(); older && older != &model) engine::Destroy(*older);
  model.SetActive(false);
  spareHelmet.reset(&model);
  if (currentHelmet.get() == &model) currentHelmet.reset();
}
