// The scene contract: the authored track pieces as data: each piece's settings and its objects by
// kind, lane and z, read from the JSON piece sets under Resources/Track/.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TrackLaneOffsets {
  bool left = true;
  bool mid = true;
  bool right = true;
  template <class V>
  void Fields(V& v) {
    v("left", left);
    v("mid", mid);
    v("right", right);
  }
};

struct TrackSwingData {
  int begin = 0;
  int end = 2;
  float duration = 1;
  template <class V>
  void Fields(V& v) {
    v("begin", begin);
    v("end", end);
    v("duration", duration);
  }
};

// One object of a piece. Its place is local to its parent: x from `x`, else from `lane` (0 left,
// 1 centre, 2 right, 20 apart), else 0; `z` from the parent's start. Sizes of 0 take the kind's
// own. Groups and randomizers hold `children`.
struct TrackObjectData {
  std::string kind;
  std::string name;
  std::optional<int> lane;
  std::optional<float> x;
  float y = 0;
  float z = 0;
  float yaw = 0;
  float length = 0;
  float width = 0;
  float height = 0;
  bool highPriority = false;
  std::optional<TrackLaneOffsets> offsets;
  std::optional<TrackSwingData> swing;
  // Coins.
  float spacing = 0;
  float beginRatio = 0;
  float endRatio = 1;
  float curveOffset = 0;
  // Trains.
  int cars = 1;
  float speed = 1;
  bool willStop = false;
  int distanceWhenStop = 0;
  std::string direction = "along";  // "along", "fromLeft", "fromRight"
  // Animated triggers.
  float interval = 1;
  std::string idleClip;
  std::string triggerClip;
  // Tutorial zones.
  std::string text;
  bool displayText = false;
  bool displayMesh = false;
  float meshDir = 0;
  float time = 1;
  bool allowHelmet = false;
  bool endTutorial = false;
  std::vector<TrackObjectData> children;

  float X() const { return x ? *x : (lane ? 20.0f * static_cast<float>(*lane - 1) : 0.0f); }

  template <class V>
  void Fields(V& v) {
    v("kind", kind);
    v("name", name);
    v("lane", lane);
    v("x", x);
    v("y", y);
    v("z", z);
    v("yaw", yaw);
    v("length", length);
    v("width", width);
    v("height", height);
    v("highPriority", highPriority);
    v("offsets", offsets);
    v("swing", swing);
    v("spacing", spacing);
    v("beginRatio", beginRatio);
    v("endRatio", endRatio);
    v("curveOffset", curveOffset);
    v("cars", cars);
    v("speed", speed);
    v("willStop", willStop);
    v("distanceWhenStop", distanceWhenStop);
    v("direction", direction);
    v("interval", interval);
    v("idleClip", idleClip);
    v("triggerClip", triggerClip);
    v("text", text);
    v("displayText", displayText);
    v("displayMesh", displayMesh);
    v("meshDir", meshDir);
    v("time", time);
    v("allowHelmet", allowHelmet);
    v("endTutorial", endTutorial);
    v("children", children);
  }
};

struct TrackCheckPointData {
  int lane = 1;
  float z = 0;
  template <class V>
  void Fields(V& v) {
    v("lane", lane);
    v("z", z);
  }
};

// What the track does with a piece: "random" pieces register by their flags; the others are laid
// only through the track's references (the tutorial, the jet-pack landings, the start and end
// transitions of a theme, race sequences).
struct TrackPieceData {
  std::string name;
  std::string role = "random";  // "random", "tutorial", "landing", "trainLanding", "start", "end", "race"
  int theme = 0;                // start and end pieces: the theme; race pieces: the sequence
  bool train = false;           // start and end pieces: of the train themes
  float zSize = 40;
  int probability = 1;
  float zMinimum = 0;
  bool zMaximumActive = false;
  float zMaximum = 0;
  bool isSpecial = false;
  int specialId = 0;
  bool isTrain = false;
  bool noRandom = false;
  bool isTutorial = false;
  // A floor along the whole piece; pieces that shape their own ground leave it out.
  bool ground = true;
  std::vector<TrackCheckPointData> checkPoints;
  // Objects named here rewrite the checkpoint lanes after the variants are chosen.
  std::vector<std::string> bridgeMarkers;
  std::vector<TrackObjectData> objects;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("role", role);
    v("theme", theme);
    v("train", train);
    v("zSize", zSize);
    v("probability", probability);
    v("zMinimum", zMinimum);
    v("zMaximumActive", zMaximumActive);
    v("zMaximum", zMaximum);
    v("isSpecial", isSpecial);
    v("specialId", specialId);
    v("isTrain", isTrain);
    v("noRandom", noRandom);
    v("isTutorial", isTutorial);
    v("ground", ground);
    v("checkPoints", checkPoints);
    v("bridgeMarkers", bridgeMarkers);
    v("objects", objects);
  }
};

struct TrackPieceSet {
  std::string path;
  std::vector<TrackPieceData> pieces;
};

// The index of the piece sets the game builds.
inline constexpr std::string_view kTrackPieceIndexPath = "Track/PieceSets";

// The paths listed by the index ("sets": [...]); none, with an error logged, when it is missing or
// damaged.
std::vector<std::string> LoadTrackPieceIndex(std::string_view indexPath = kTrackPieceIndexPath);
// One piece set ("pieces": [...]). A damaged file gives none with an error; a damaged piece is
// left out with an error naming it, the others load.
std::optional<TrackPieceSet> LoadTrackPieceSet(std::string_view path);
// Reads a set from text (for tests and tools); `path` names it in messages.
std::optional<TrackPieceSet> ParseTrackPieceSet(std::string_view text, std::string_view path);
