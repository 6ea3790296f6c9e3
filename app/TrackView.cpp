// The runner executable: the autoplay bot's eyes: one overlap query ahead of the runner, each
// collider sorted into its lanes by what a player sees of it (train, barrier, water, ramp, coin).
#include "app/TrackView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "content/GameLayers.h"
#include "engine/Colliders.h"
#include "engine/Physics.h"
#include "engine/SceneObject.h"

namespace {

// Half the width of the runner's path in a lane: its capsule and a little room.
constexpr float kPathHalfWidth = 4.5f;
// How far behind the feet the view still reaches: things alongside the runner.
constexpr float kBehind = 10;
// A thing this much above the surface passes over a rolling runner.
constexpr float kRollClearance = 7;
// A top this close to the surface is stepped on, not jumped.
constexpr float kStepHeight = 1.5f;
// A ramp or roof that ends this close before a train's front leads onto its roof.
constexpr float kRoofJoin = 6;
// A ramp must be entered this close after its foot to be climbed.
constexpr float kRampEntry = 10;
// Water is jumped only when a jump clears it with this much to spare at each end.
constexpr float kWaterMargin = 8;
// The moving trains come on about as fast as the runner: the player halves their distance.
constexpr float kOncomingScale = 0.5f;
constexpr std::size_t kExpectedColliders = 1024;
// Across the whole track, for what slides over every lane.
constexpr float kTrackHalfWidth = 30;
// A thing that moved this much across the track since the last look is sliding.
constexpr float kSlideTolerance = 0.01f;

bool Overlaps(float a0, float a1, float b0, float b1) { return a0 < b1 && b0 < a1; }

}  // namespace

TrackView::TrackView() { seen_.reserve(kExpectedColliders); }

void TrackView::Look(const engine::Vector3& feet, float groundY, int lane, float distance, const RunnerFeel& feel) {
  current_ = 1 - current_;
  trackedCount_[current_] = 0;
  for (Lanes& l : raw_) l.count = 0;
  coinCount_.fill(0);
  fenceCount_ = 0;
  underpassCount_ = 0;
  insideOneWay_ = false;
  const float reach = distance + kBehind;
  const engine::Vector3 centre(0, feet.y + 30, feet.z + (distance - kBehind) / 2);
  const engine::Vector3 half(40, 70, reach / 2);
  engine::Physics::OverlapBox(centre, half, seen_, engine::kAllLayers, engine::QueryTriggers::Collide);
  for (const engine::Collider* collider : seen_) Read(*collider, feet, distance);
  for (int i = 0; i < kLanes; ++i) Resolve(i, lane, groundY, feel);
}

void TrackView::Read(const engine::Collider& collider, const engine::Vector3& feet, float distance) {
  const engine::SceneObject& object = collider.object();
  const int layer = object.layer();
  if (layer == gamelayers::Character || layer == gamelayers::KeepOnHelmet || layer == gamelayers::GUI3D) return;
  const engine::Bounds b = collider.bounds();
  const engine::Vector3 lo = b.Min(), hi = b.Max();
  const float near = lo.z - feet.z, far = hi.z - feet.z;
  if (far < -kBehind || near > distance) return;

  // Passages: a one-way lane is walled; under a bridge the runner cannot jump.
  if (object.CompareTag("OneWay")) {
    if (feet.x > lo.x && feet.x < hi.x && near <= 0 && far >= 0) insideOneWay_ = true;
    return;
  }
  if (object.CompareTag("Underpass")) {
    if (underpassCount_ < kMaxStrips) underpasses_[underpassCount_++] = {lo.x, hi.x, near, far};
    return;
  }
  const bool trigger = collider.isTrigger();
  if (layer == gamelayers::Default || layer == gamelayers::TrackHighPriority) {
    if (trigger && object.name() == "Coin" && lo.y < feet.y + 14 && hi.y > feet.y - 6) {
      for (int i = 0; i < kLanes; ++i) {
        const float x = LaneX(i);
        auto& count = coinCount_[static_cast<std::size_t>(i)];
        if (Overlaps(lo.x, hi.x, x - kPathHalfWidth, x + kPathHalfWidth) && count < kMaxPerLane)
          coins_[static_cast<std::size_t>(i)][static_cast<std::size_t>(count++)] = near;
      }
      return;
    }
    // The only raised ground a player meets on the level: the ramps up onto the trains.
    if (!trigger && collider.shape() == engine::ColliderShape::Ramp) Add(Kind::Ramp, b, feet.z, 1);
    return;
  }
  if (!trigger && (object.CompareTag("HitLeftBoundSide") || object.CompareTag("HitRightBoundSide"))) {
    if (fenceCount_ < kMaxStrips) fences_[fenceCount_++] = {lo.x, hi.x, near, far};
    return;
  }
  // A barrier that slides from lane to lane may be in any of them when the runner gets there.
  engine::Bounds seen = b;
  const bool moving = object.CompareTag("HitMovingTrain");
  if (!moving && Sliding(collider, b.center.x)) seen.SetMinMax({-kTrackHalfWidth, lo.y, lo.z}, {kTrackHalfWidth, hi.y, hi.z});
  if (trigger) {
    Add(object.name() == "water" ? Kind::Water : Kind::Trigger, seen, feet.z, 1);
    return;
  }
  // A train running along the track toward the runner is long in z.
  const engine::Vector3 size = b.Size();
  Add(Kind::Body, seen, feet.z, moving && size.z > size.x ? kOncomingScale : 1);
}

bool TrackView::Sliding(const engine::Collider& collider, float x) {
  const int previous = 1 - current_;
  bool sliding = false;
  for (int i = 0; i < trackedCount_[previous]; ++i) {
    const Seen& s = tracked_[previous][static_cast<std::size_t>(i)];
    if (s.collider == &collider) {
      sliding = std::fabs(s.x - x) > kSlideTolerance;
      break;
    }
  }
  if (trackedCount_[current_] < kMaxTracked) tracked_[current_][static_cast<std::size_t>(trackedCount_[current_]++)] = {&collider, x};
  return sliding;
}

void TrackView::Add(Kind kind, const engine::Bounds& bounds, float runnerZ, float scale) {
  const engine::Vector3 lo = bounds.Min(), hi = bounds.Max();
  Item item{kind, (lo.z - runnerZ) * scale, (hi.z - runnerZ) * scale, lo.z, lo.y, hi.y};
  for (int i = 0; i < kLanes; ++i) {
    const float x = LaneX(i);
    if (!Overlaps(lo.x, hi.x, x - kPathHalfWidth, x + kPathHalfWidth)) continue;
    Lanes& lane = raw_[static_cast<std::size_t>(i)];
    if (lane.count >= kMaxPerLane) continue;
    // Kept in order of their fronts.
    int at = lane.count++;
    for (; at > 0 && lane.items[static_cast<std::size_t>(at - 1)].near > item.near; --at)
      lane.items[static_cast<std::size_t>(at)] = lane.items[static_cast<std::size_t>(at - 1)];
    lane.items[static_cast<std::size_t>(at)] = item;
  }
}

void TrackView::Push(Lane& lane, const Item& item, TrackAsk ask, bool water) {
  if (lane.count >= kMaxPerLane) return;
  lane.hazards[static_cast<std::size_t>(lane.count++)] = {item.near, item.far, item.worldNear, item.top, ask, water};
  if (ask == TrackAsk::Dodge && lane.firstDodge == kNothing) lane.firstDodge = std::max(item.near, 0.0f);
}

// Walks the lane from the runner forward, following the surface: the ground, a ramp's top, a
// train's roof reached from a ramp or from another roof.
void TrackView::Resolve(int index, int runnerLane, float groundY, const RunnerFeel& feel) {
  Lane& lane = lanes_[static_cast<std::size_t>(index)];
  lane.count = 0;
  lane.firstDodge = kNothing;
  const Lanes& raw = raw_[static_cast<std::size_t>(index)];
  const bool own = index == runnerLane;
  // How far ahead the runner would arrive in this lane.
  const float arrival = own ? 0.0f : static_cast<float>(std::abs(index - runnerLane)) * feel.laneChangeLength + 5;
  float rampTop = -kNothing, rampEnd = -kNothing;
  float roofTop = -kNothing, roofEnd = -kNothing;
  for (int i = 0; i < raw.count; ++i) {
    const Item& item = raw.items[static_cast<std::size_t>(i)];
    if (item.far < -4) continue;
    if (item.kind == Kind::Ramp) {
      if (item.near + kRampEntry >= arrival || (own && item.near <= 0)) {
        rampTop = std::max(rampTop, item.top);
        rampEnd = std::max(rampEnd, item.far);
      } else {
        Push(lane, item, TrackAsk::Dodge, false);
      }
      continue;
    }
    // What the runner stands on when it gets there.
    const float ground = roofEnd >= item.near - 1 ? roofTop : 0.0f;
    if (item.kind == Kind::Body) {
      float reach = -kNothing;
      if (rampEnd >= item.near - kRoofJoin) reach = std::max(reach, rampTop);
      if (roofEnd >= item.near - kRoofJoin) reach = std::max(reach, roofTop);
      // Alongside already: the runner is on it, or level with its roof, or not.
      if (item.near <= arrival) reach = std::max(reach, groundY);
      if (reach >= item.top - kStepHeight) {
        roofTop = item.top;
        roofEnd = std::max(roofEnd, item.far);
        continue;
      }
    }
    if (item.kind == Kind::Water) {
      // Under a roof the runner passes over it.
      if (ground > kStepHeight) continue;
      const bool jumpable = item.far - item.near + 2 * kWaterMargin <= feel.airDistance;
      Push(lane, item, jumpable ? TrackAsk::Jump : TrackAsk::Dodge, true);
      continue;
    }
    if (item.top <= ground + kStepHeight) continue;
    if (item.kind == Kind::Body && item.bottom >= ground + kRollClearance)
      Push(lane, item, TrackAsk::Roll, false);
    else if (item.top <= ground + feel.jumpClear)
      Push(lane, item, TrackAsk::Jump, false);
    else
      Push(lane, item, TrackAsk::Dodge, false);
  }
}

bool TrackView::Clear(int index, float near, float far) const {
  const Lane& l = lane(index);
  for (int i = 0; i < l.count; ++i) {
    const TrackHazard& h = l.hazards[static_cast<std::size_t>(i)];
    if (Overlaps(h.near, h.far, near, far)) return false;
  }
  return true;
}

bool TrackView::FenceBetween(int from, int to, float near, float far) const {
  const float x0 = std::min(LaneX(from), LaneX(to)), x1 = std::max(LaneX(from), LaneX(to));
  for (int i = 0; i < fenceCount_; ++i) {
    const Strip& f = fences_[static_cast<std::size_t>(i)];
    if (Overlaps(f.x0, f.x1, x0, x1) && Overlaps(f.near, f.far, near, far)) return true;
  }
  return false;
}

float TrackView::FenceEndBetween(int from, int to) const {
  const float x0 = std::min(LaneX(from), LaneX(to)), x1 = std::max(LaneX(from), LaneX(to));
  float end = 0;
  for (int i = 0; i < fenceCount_; ++i) {
    const Strip& f = fences_[static_cast<std::size_t>(i)];
    if (Overlaps(f.x0, f.x1, x0, x1)) end = std::max(end, f.far);
  }
  return end;
}

bool TrackView::UnderpassAt(int index, float at) const {
  const float x = LaneX(index);
  for (int i = 0; i < underpassCount_; ++i) {
    const Strip& u = underpasses_[static_cast<std::size_t>(i)];
    if (x > u.x0 && x < u.x1 && at >= u.near && at <= u.far) return true;
  }
  return false;
}

int TrackView::CoinsAhead(int index, float distance) const {
  int n = 0;
  const auto& coins = coins_[static_cast<std::size_t>(index)];
  for (int i = 0; i < coinCount_[static_cast<std::size_t>(index)]; ++i)
    if (coins[static_cast<std::size_t>(i)] >= 0 && coins[static_cast<std::size_t>(i)] <= distance) ++n;
  return n;
}
