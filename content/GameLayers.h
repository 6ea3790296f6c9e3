// The scene contract: the game's named physics layers. Track content, the runner and the pickups
// look them up by name; layer 16 holds the high-priority track objects.
#pragma once

namespace gamelayers {

inline constexpr int Default = 0;
inline constexpr int Character = 8;
inline constexpr int HitBounceOnly = 9;
inline constexpr int KeepOnHelmet = 10;
inline constexpr int Obstacle = 11;
inline constexpr int GUI3D = 12;
// The race opponents: they meet the track, never the player or each other.
inline constexpr int RacePlayer = 13;
inline constexpr int TrackHighPriority = 16;
// The 2D UI: the screens and popups, the overlay above them, and the overlay's clipped part.
inline constexpr int GUI2D = 14;
inline constexpr int Overlay2D = 15;
inline constexpr int OverlayClip2D = 17;

inline constexpr const char* kCharacter = "Character";
inline constexpr const char* kHitBounceOnly = "HitBounceOnly";
inline constexpr const char* kKeepOnHelmet = "KeepOnHelmet";
inline constexpr const char* kObstacle = "Obstacle";
inline constexpr const char* kGUI3D = "3DGUI";
inline constexpr const char* kRacePlayer = "RacePlayer";
inline constexpr const char* kTrackHighPriority = "TrackHighPriority";
inline constexpr const char* kGUI2D = "2DGUI";
inline constexpr const char* kOverlay2D = "2DOVERLAY";
inline constexpr const char* kOverlayClip2D = "2DOVERLAYCLIP";

}  // namespace gamelayers

// Names the layers in the current runtime's table (idempotent) and refreshes the run core's
// look-up table when a name was new.
void NameGameLayers();
