// Screens and popups: the race display's progress strip: a marker for the player and one for each
// opponent along a strip, with the place beside it. The markers are not moved yet.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

class RacePorgress : public engine::Component {
 public:
  // Binds "Mine", "Other1", "Other2", "Rank" and "Bg" under its object and takes the strip's
  // height and local y.
  void OnCreated() override;

  // The player's, the first and the second opponent's z and the player's place. Nothing tells
  // the strip how long a race is, so the markers stay where the template puts them.
  void SetPos(float /*mine*/, float /*other1*/, float /*other2*/, int /*place*/) {}

  // The three markers (their objects' transforms).
  engine::Handle<engine::SceneObject> mine;
  engine::Handle<engine::SceneObject> other1;
  engine::Handle<engine::SceneObject> other2;
  engine::Handle<engine::ui::Label> rank;
  engine::Handle<engine::ui::Sprite> bg;
  float height = 0;
  float origin = 0;
};
