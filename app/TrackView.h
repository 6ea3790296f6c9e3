// The runner executable: what the autoplay bot sees of the track ahead: the colliders in front of
// the runner, lane by lane, read by their tags, names and heights, and what each asks of a player.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Collider;
}

// What a thing on the track asks of the runner coming at it in its lane.
enum class TrackAsk : std::uint8_t { Jump, Roll, Dodge };

struct TrackHazard {
  // Distances along the track from the runner's feet: its front and its back.
  float near = 0;
  float far = 0;
  // World z of its front, so the player knows it again from frame to frame.
  float worldNear = 0;
  float top = 0;
  TrackAsk ask = TrackAsk::Dodge;
  bool water = false;
};

// What the player knows of its own runner: how high and how far a jump carries, how long a lane
// change takes. It reads the track by these.
struct RunnerFeel {
  float gravity = 200;
  float takeOffSpeed = 89.4f;    // upward speed at take-off
  float apex = 0.447f;           // seconds to the top of a jump
  float jumpClear = 16.5f;       // highest top a jump clears, above the surface
  float airDistance = 98;        // ground covered in one jump at the current speed
  float laneChangeLength = 30;   // ground covered while changing one lane
};

class TrackView {
 public:
  static constexpr int kLanes = 3;
  static constexpr int kMaxPerLane = 24;
  static constexpr float kLaneSpacing = 20;
  static constexpr float kNothing = std::numeric_limits<float>::infinity();

  struct Lane {
    std::array<TrackHazard, kMaxPerLane> hazards{};
    int count = 0;
    // Distance to the first hazard only a lane change avoids; kNothing when none is in view.
    float firstDodge = kNothing;
  };

  TrackView();

  // Reads the track from the runner's feet at `feet` (`groundY`: the height it last stood on) in
  // `lane` up to `distance` ahead.
  void Look(const engine::Vector3& feet, float groundY, int lane, float distance, const RunnerFeel& feel);

  const Lane& lane(int index) const { return lanes_[static_cast<std::size_t>(index)]; }
  static float LaneX(int index) { return kLaneSpacing * static_cast<float>(index - 1); }
  // No hazard of the lane lies over [near, far].
  bool Clear(int lane, float near, float far) const;
  // A fence between two neighbouring lanes stands over [near, far].
  bool FenceBetween(int from, int to, float near, float far) const;
  // Where the last fence between two lanes ends ahead; 0 when none stands there.
  float FenceEndBetween(int from, int to) const;
  // The runner is in a one-way passage (no lane changes) or an underpass (no jumps) now, or an
  // underpass of `lane` covers the distance `at`.
  bool InsideOneWay() const { return insideOneWay_; }
  bool UnderpassAt(int lane, float at) const;
  // Coins of the lane within the first `distance`.
  int CoinsAhead(int lane, float distance) const;
  // Colliders read in the last look.
  std::size_t seen() const { return seen_.size(); }

 private:
  enum class Kind : std::uint8_t { Body, Trigger, Water, Ramp };
  struct Item {
    Kind kind;
    float near, far, worldNear, bottom, top;
  };
  struct Strip {
    float x0, x1, near, far;
  };
  struct Lanes {
    std::array<Item, kMaxPerLane> items{};
    int count = 0;
  };

  void Read(const engine::Collider& collider, const engine::Vector3& feet, float distance);
  // Whether the collider stood elsewhere across the track in the last look: a thing sliding
  // from lane to lane.
  bool Sliding(const engine::Collider& collider, float x);
  void Add(Kind kind, const engine::Bounds& bounds, float runnerZ, float scale);
  void Resolve(int index, int runnerLane, float groundY, const RunnerFeel& feel);
  static void Push(Lane& lane, const Item& item, TrackAsk ask, bool water);

  std::vector<engine::Collider*> seen_;
  std::array<Lanes, kLanes> raw_{};
  std::array<Lane, kLanes> lanes_{};
  static constexpr int kMaxStrips = 16;
  std::array<Strip, kMaxStrips> fences_{};
  int fenceCount_ = 0;
  std::array<Strip, kMaxStrips> underpasses_{};
  int underpassCount_ = 0;
  // Where the obstacles stood across the track, this look and the last; a pointer only names a
  // collider from one look to the next, it is never followed.
  struct Seen {
    const engine::Collider* collider;
    float x;
  };
  static constexpr int kMaxTracked = 64;
  std::array<Seen, kMaxTracked> tracked_[2]{};
  int trackedCount_[2] = {0, 0};
  int current_ = 0;
  std::array<std::array<float, kMaxPerLane>, kLanes> coins_{};
  std::array<int, kLanes> coinCount_{};
  bool insideOneWay_ = false;
};
