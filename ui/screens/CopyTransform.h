// Screens and popups: a screen tag that keeps a flag and a name over a moving 3D object (a race
// opponent), placed on the UI after each frame's movement.
#pragma once

#include <string_view>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

class CopyTransform : public engine::Component {
 public:
  // Follows `followed`, shows the country's flag and the name.
  void SetValue(engine::SceneObject* followed, engine::Camera* camera, std::string_view countryCode,
                std::string_view name);

  // After the frame's movement: the followed object's screen point, from the screen's centre, in
  // UI units.
  void OnLateFrame() override;

  engine::Handle<engine::SceneObject> transformToCopy;
  // Kept only; the main camera places the tag.
  engine::Handle<engine::Camera> theCamera;
  engine::Vector3 screenPos;
  engine::Handle<engine::ui::Sprite> countrySpr;
  engine::Handle<engine::ui::Label> nameLbl;
};
