// The scene contract: naming the physics layers.
#include "content/GameLayers.h"

#include "core/util/Layers.h"
#include "engine/Layers.h"

// Goes through the ten layers and writes only the names that differ, noting whether it wrote any.
// A second call on the same table therefore changes no name and skips the refresh.
void NameGameLayers() {
  engine::LayerTable& table = engine::Layer::Table();
  bool changed = false;
  auto name = [&](int layer, const char* text) {
    if (table.LayerToName(layer) == text) return;
    table.SetName(layer, text);
    changed = true;
  };
  name(gamelayers::Character, gamelayers::kCharacter);
  name(gamelayers::HitBounceOnly, gamelayers::kHitBounceOnly);
  name(gamelayers::KeepOnHelmet, gamelayers::kKeepOnHelmet);
  name(gamelayers::Obstacle, gamelayers::kObstacle);
  name(gamelayers::GUI3D, gamelayers::kGUI3D);
  name(gamelayers::TrackHighPriority, gamelayers::kTrackHighPriority);
  name(gamelayers::RacePlayer, gamelayers::kRacePlayer);
  name(gamelayers::GUI2D, gamelayers::kGUI2D);
  name(gamelayers::Overlay2D, gamelayers::kOverlay2D);
  name(gamelayers::OverlayClip2D, gamelayers::kOverlayClip2D);
  // These two rules are set on every call, whether or not a name changed.
  table.IgnoreCollision(gamelayers::RacePlayer, gamelayers::Character);
  table.IgnoreCollision(gamelayers::RacePlayer, gamelayers::RacePlayer);
  // Has to follow the last name, so that the refresh finds all of them in the table.
  if (changed) Layers::Init();
}
