// Screens and popups: the screen tag's placing and its flag and name.
#include "ui/screens/CopyTransform.h"

#include <string>

#include "engine/Screen.h"
#include "engine/ui/Root.h"
#include "ui/framework/UIScreenController.h"

void CopyTransform::SetValue(engine::SceneObject* followed, engine::Camera* camera, std::string_view countryCode,
                             std::string_view name) {
  transformToCopy.reset(followed);
  theCamera.reset(camera);
  if (engine::ui::Sprite* flag = countrySpr.get()) flag->setSpriteName(std::string(countryCode) + "@2x");
  if (engine::ui::Label* label = nameLbl.get()) label->setText(name);
}

void CopyTransform::OnLateFrame() {
  const engine::SceneObject* followed = transformToCopy.get();
  const engine::Camera* camera = engine::Camera::main();
  const UIScreenController* screens = UIScreenController::Instance();
  const engine::ui::Root* root = screens ? screens->root.get() : nullptr;
  if (!followed || !camera || !root) return;
  screenPos = camera->WorldToScreenPoint(followed->transform().position());
  screenPos.x -= static_cast<float>(engine::Screen::width()) / 2;
  screenPos.y -= static_cast<float>(engine::Screen::height()) / 2;
  screenPos = screenPos * root->pixelSizeAdjustment();
  engine::Transform& tag = transform();
  // The screen point's depth is no UI depth: the tag stays in its own plane.
  const engine::Vector3 at(screenPos.x, screenPos.y, tag.localPosition().z);
  if (at != tag.localPosition()) tag.setLocalPosition(at);
}
