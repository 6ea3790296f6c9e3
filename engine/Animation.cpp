// Platform layer: the animation player: clip bookkeeping, play, cross-fade and the queue, the
// frame's sampling step with its transform curves, and the clip events it sends.
#include "engine/Animation.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

namespace {

// Must equal the value that systemIndex_ starts with in the header: with any other value Add would
// take a new player for a registered one and never step it.
constexpr std::size_t kNotRegistered = static_cast<std::size_t>(-1);
// A one-shot clip this close to its end has reached it: sums of frame times drift.
constexpr double kEndTolerance = 1e-5;
// Likewise for a fade reaching its weight.
constexpr float kFadeTolerance = 1e-5f;
// A tiny looping clip under a long frame: laps past this many in one frame skip their events.
constexpr int kMaxLapsPerFrame = 1000;

std::int64_t CurrentFrame() { return Runtime::Current().time.frameCount; }

// t wrapped into [0, period).
double Wrap(double t, double period) {
  // fmod keeps the sign of t, so -0.5 over a period of 2 gives -0.5, moved up to 1.5. For a tiny
  // negative t, adding the period can round to the period itself, which the last line turns into 0
  // to keep the range half-open. The period must be above 0.
  double w = std::fmod(t, period);
  if (w < 0) w += period;
  return w < period ? w : 0.0;
}

// A monostate becomes an empty any, not an any that holds a monostate, so a handler can test for
// "no argument" with has_value().
std::any ToAny(const AnimationEvent::Argument& argument) {
  return std::visit(
      [](const auto& v) -> std::any {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
          return {};
        else
          return v;
      },
      argument);
}

// Relies on AnimatedProperty listing its three position values first; Accumulate and WriteCurves
// index sum and weight by the same order.
bool IsPosition(int property) { return property < 3; }

}  // namespace

// The module that steps every enabled player once a frame, after the routines.
class AnimationSystem final : public Module {
 public:
  // A second Add is ignored, so a player has at most one slot. systemIndex_ lets Remove find that
  // slot without a search.
  void Add(Animation& a) {
    if (a.systemIndex_ != kNotRegistered) return;
    a.systemIndex_ = players_.size();
    players_.push_back(&a);
  }
  // Leaves a null in the slot instead of erasing it, because an event handler may remove players
  // while AfterRoutines walks the list by index. The holes are closed at once outside a step,
  // otherwise when the step ends.
  void Remove(Animation& a) {
    if (a.systemIndex_ == kNotRegistered) return;
    players_[a.systemIndex_] = nullptr;
    a.systemIndex_ = kNotRegistered;
    ++holes_;
    if (!stepping_) Compact();
  }
  void AfterRoutines() override {
    const TimeState& t = Runtime::Current().time;
    stepping_ = true;
    // Players enabled by an event wait for the next frame.
    const std::size_t count = players_.size();
    // Each slot is read just before its step, so a player removed by an earlier player's event is
    // skipped. After StepFrame returns, `a` is not used again, since its own events may have
    // destroyed it.
    for (std::size_t i = 0; i < count; ++i)
      if (Animation* a = players_[i]) a->StepFrame(t.deltaTime, t.frameCount);
    stepping_ = false;
    Compact();
  }

 private:
  // Keeps the players' order and rewrites each systemIndex_ to the new slot; a stale index would
  // make a later Remove clear another player's slot.
  void Compact() {
    if (holes_ == 0) return;
    std::size_t out = 0;
    for (Animation* a : players_)
      if (a) {
        a->systemIndex_ = out;
        players_[out++] = a;
      }
    players_.resize(out);
    holes_ = 0;
  }

  std::vector<Animation*> players_;
  std::size_t holes_ = 0;
  bool stepping_ = false;
};

// ---------------------------------------------------------------------------------------------
// AnimationClip

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode, float frameRate)
    : name_(std::move(name)), frameRate_(frameRate), wrapMode_(wrapMode) {
  setLength(length);
}

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, WrapMode wrapMode) {
  return std::make_shared<AnimationClip>(std::move(name), length, wrapMode);
}

// NaN, infinity, zero and negative lengths all become 0. The revision stays as it is, since states
// read the length afresh each time and bind only curves.
void AnimationClip::setLength(float seconds) { length_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0; }

void AnimationClip::AddEvent(AnimationEvent event) {
  if (!std::isfinite(event.time) || event.functionName.empty()) {
    Log::Error("AnimationClip.AddEvent: an event needs a finite time and a message name (clip \"" + name_ + "\")");
    return;
  }
  // upper_bound finds the place after events of equal time: with events at 0.2, 0.5 and 0.5,
  // another at 0.5 goes in at index 3.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  const auto index = at - events_.begin();
  // events_ and eventArguments_ are parallel and must change together. The argument is converted
  // first, while `event` still holds it; the line below moves the event away.
  eventArguments_.insert(eventArguments_.begin() + index, ToAny(event.argument));
  events_.insert(at, std::move(event));
  // Also cancels events of this clip that are queued but not yet sent: they are stored by index,
  // and the insert may have shifted the indexes.
  ++revision_;
}

void AnimationClip::ClearEvents() {
  events_.clear();
  eventArguments_.clear();
  ++revision_;
}

// There is one curve per pair of path and property, and a second call swaps it in place. Bindings
// hold plain pointers to the curves, so the revision has to change here to make players bind again
// before they evaluate the replaced one.
void AnimationClip::SetCurve(std::string relativePath, AnimatedProperty property, AnimationCurve curve) {
  if (!curve.keys().empty()) {
    const float last = curve.keys().back().time;
    if (std::isfinite(last) && last > length_) length_ = last;
  }
  auto shared = std::make_shared<const AnimationCurve>(std::move(curve));
  ++revision_;
  for (TransformCurve& c : curves_)
    if (c.path == relativePath && c.property == property) {
      c.curve = std::move(shared);
      return;
    }
  curves_.push_back({std::move(relativePath), property, std::move(shared)});
}

// The length stays as it was, even where a curve had made it grow.
void AnimationClip::ClearCurves() {
  curves_.clear();
  ++revision_;
}

// ---------------------------------------------------------------------------------------------
// AnimationState

AnimationState::AnimationState(Animation& owner, std::shared_ptr<AnimationClip> clip, std::string name)
    : owner_(&owner), clip_(std::move(clip)), name_(std::move(name)), wrapMode_(clip_->wrapMode()) {}

void AnimationState::setEnabled(bool e) {
  if (e == enabled_) return;
  if (e)
    Start();
  else
    Halt(false);
}

// Negative and non-finite weights become 0. A weight of 0 set by hand leaves the state on, with
// time running and events firing; only a fade that arrives at 0 turns it off.
void AnimationState::setWeight(float w) {
  weight_ = std::isfinite(w) && w > 0 ? w : 0;
  fading_ = false;
}

void AnimationState::setSpeed(float s) {
  if (std::isfinite(s)) speed_ = s;
}

// The time is stored unwrapped and unclamped; the next step brings it into the range of the wrap
// mode. Non-finite values are ignored.
void AnimationState::setTime(float t) {
  if (!std::isfinite(t)) return;
  time_ = t;
  includeCurrentTime_ = true;
}

float AnimationState::normalizedTime() const {
  const double len = clip_->length();
  return len > 0 ? static_cast<float>(time_ / len) : 0.0f;
}

void AnimationState::setNormalizedTime(float t) { setTime(t * clip_->length()); }

// Leaves time and weight alone, so callers set them as they need. Targets are looked up at each
// start, which also picks up children that were missing or destroyed before.
void AnimationState::Start() {
  enabled_ = true;
  startFrame_ = CurrentFrame();
  includeCurrentTime_ = true;
  owner_->ResolveTargets(*this);
}

void AnimationState::Halt(bool rewind) {
  enabled_ = false;
  fading_ = false;
  if (rewind) time_ = 0;
}

// `seconds` must be above 0, as it divides; CrossFadeState sends other lengths to PlayState. The
// rate comes from the current weight: 0.4 to 1 in 0.3 seconds gives 2 per second, so a fade begun
// halfway still takes its full length.
void AnimationState::FadeTo(float target, float seconds) {
  fadeFrame_ = CurrentFrame();
  if (weight_ == target) {
    fading_ = false;
    // A state already at weight 0 has nothing to fade and would never meet the arrival check in
    // Advance, so it is turned off here.
    if (target <= 0) Halt(true);
    return;
  }
  fading_ = true;
  fadeTarget_ = target;
  fadeLength_ = seconds;
  fadeRate_ = std::fabs(target - weight_) / seconds;
}

double AnimationState::ClipPosition() const {
  const double len = clip_->length();
  if (len <= 0) return 0;
  switch (wrapMode_) {
    case WrapMode::Loop:
      return Wrap(time_, len);
    // Folds the way back onto the clip: with a length of 2, time 3 lies one second into the return
    // and samples at 1.
    case WrapMode::PingPong: {
      const double u = Wrap(time_, 2 * len);
      return u <= len ? u : 2 * len - u;
    }
    default:
      return std::clamp(time_, 0.0, len);
  }
}

// Time moves by `dt` scaled with the speed, but the fade uses plain `dt`, so a held or slowed
// state still fades in the time asked for.
bool AnimationState::Advance(double dt, std::int64_t frame) {
  const bool includeFrom = includeCurrentTime_;
  includeCurrentTime_ = false;
  // No game time has passed for a state started in this frame.
  const double elapsed = startFrame_ == frame ? 0.0 : dt;
  bool off = AdvanceTime(elapsed * speed_, includeFrom);
  if (fading_ && fadeFrame_ != frame) {
    const float step = static_cast<float>(fadeRate_ * dt);
    const float left = std::fabs(fadeTarget_ - weight_);
    // Lands exactly on the target when the rest is within one step, so 0.95 with a step of 0.1
    // becomes 1, not 1.05. The equality test below depends on this.
    weight_ = left <= step + kFadeTolerance ? fadeTarget_ : weight_ + (fadeTarget_ > weight_ ? step : -step);
    if (weight_ == fadeTarget_) {
      fading_ = false;
      if (fadeTarget_ <= 0) off = true;
    }
  }
  return off;
}

bool AnimationState::AdvanceTime(double delta, bool includeFrom) {
  const double len = clip_->length();
  switch (wrapMode_) {
    case WrapMode::Loop: {
      if (len <= 0) {
        time_ = 0;
        QueueEvents(0, 0, includeFrom);
        return false;
      }
      // With a length of 1, time 0.9 and delta 0.3, the loop queues events over 0.9 to 1, then the
      // last call covers 0 to 0.2 with 0 included. The time ends at 0.2. Running backwards mirrors
      // this from the other end.
      double from = Wrap(time_, len);
      double to = from + delta;
      int laps = 0;
      // Each lap passes the end and starts again at the other end, whose events fire again.
      while (delta >= 0 ? to >= len : to < 0) {
        // Leaves `from` equal to `to` with the start excluded, so the QueueEvents call after the
        // loop adds nothing and only the time moves on. Laps already queued keep their events.
        if (++laps > kMaxLapsPerFrame) {
          to = Wrap(to, len);
          from = to;
          includeFrom = false;
          break;
        }
        QueueEvents(from, delta >= 0 ? len : 0, includeFrom);
        from = delta >= 0 ? 0 : len;
        to += delta >= 0 ? -len : len;
        includeFrom = true;
      }
      QueueEvents(from, to, includeFrom);
      time_ = to;
      return false;
    }
    case WrapMode::PingPong:
      AdvancePingPong(delta, includeFrom);
      return false;
    // Once the end is reached, later steps run from the length to the length with the start
    // excluded, so the end's events fire once although the state stays on.
    case WrapMode::ClampForever: {
      const double from = std::clamp(time_, 0.0, len);
      const double to = std::clamp(from + delta, 0.0, len);
      QueueEvents(from, to, includeFrom);
      time_ = to;
      return false;
    }
    default: {  // Once
      // A held state (speed 0) never finishes; a moving one finishes at the end it runs towards.
      if (speed_ > 0) {
        // Only the far end is limited: a negative time stays negative and acts as a delay, during
        // which ClipPosition samples the first frame.
        const double from = std::min(time_, len);
        const double to = from + delta;
        // With a length of 1, a time of 0.999995 counts as finished. The events are queued up to
        // the exact length, so one placed at the end is not lost to rounding. A clip of length 0
        // finishes in its first step.
        if (to >= len - kEndTolerance) {
          QueueEvents(from, len, includeFrom);
          time_ = len;
          return true;
        }
        QueueEvents(from, to, includeFrom);
        time_ = to;
      } else if (speed_ < 0) {
        // A state running backwards from time 0 is finished in its first step, so its time has to
        // be set, for instance to the length, before it plays.
        const double from = std::max(time_, 0.0);
        const double to = from + delta;
        if (to <= kEndTolerance) {
          QueueEvents(from, 0, includeFrom);
          time_ = 0;
          return true;
        }
        QueueEvents(from, to, includeFrom);
        time_ = to;
      } else {
        QueueEvents(time_, time_, includeFrom);
      }
      return false;
    }
  }
}

void AnimationState::AdvancePingPong(double delta, bool includeFrom) {
  const double len = clip_->length();
  if (len <= 0) {
    time_ = 0;
    QueueEvents(0, 0, includeFrom);
    return;
  }
  // Time runs over a period of two lengths: up the clip, then back down. Running backwards
  // passes the same clip positions as running forwards from the mirrored point.
  const double period = 2 * len;
  // With a length of 1, time 1.5 (position 0.5, falling) and delta -1, the mirrored start is 0.5
  // and the walk ends at 1.5. Mirroring back gives time 0.5, and the position has gone from 0.5 up
  // to 1 and down to 0.5.
  const bool reverse = delta < 0;
  double u = Wrap(time_, period);
  if (reverse) {
    u = Wrap(period - u, period);
    delta = -delta;
  }
  double to = u + delta;
  int laps = 0;
  while (true) {
    if (u < len) {  // rising
      if (to <= len) {
        QueueEvents(u, to, includeFrom);
        u = to;
        break;
      }
      QueueEvents(u, len, includeFrom);
      u = len;
    } else {  // falling
      // Strictly less, so a move ending exactly on the period goes on to the branch below and is
      // stored as time 0, inside the half-open range.
      if (to < period) {
        QueueEvents(period - u, period - to, includeFrom);
        u = to;
        break;
      }
      QueueEvents(period - u, 0, includeFrom);
      u = 0;
      to -= period;
      if (++laps > kMaxLapsPerFrame) {
        u = Wrap(to, period);
        break;
      }
    }
    includeFrom = false;  // a turning point's events fired as it was reached
  }
  time_ = reverse ? Wrap(period - u, period) : u;
}

// Leaving out the start is what keeps an event from firing twice, since the last step's end is
// this step's start. Both early breaks rely on the events being in time order. Events are only
// noted here; SendEvents delivers them after the pose is written.
void AnimationState::QueueEvents(double from, double to, bool includeFrom) {
  const std::vector<AnimationEvent>& events = clip_->events();
  if (events.empty()) return;
  const std::uint32_t revision = clip_->revision();
  auto& pending = owner_->pendingEvents_;
  if (from <= to) {
    for (std::size_t i = 0; i < events.size(); ++i) {
      const double t = events[i].time;
      if (t > to) break;
      if (t > from || (includeFrom && t == from)) pending.push_back({clip_, i, revision});
    }
  } else {
    for (std::size_t i = events.size(); i-- > 0;) {
      const double t = events[i].time;
      if (t < to) break;
      if (t < from || (includeFrom && t == from)) pending.push_back({clip_, i, revision});
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Animation

Animation::Animation(const Animation& other)
    : Component(other), defaultClip_(other.defaultClip_), playAutomatically_(other.playAutomatically_) {
  // Bindings are not copied: their indexes refer to the other player's targets, and the copy
  // builds its own when a state starts. Time, fade and queue begin fresh.
  states_.reserve(other.states_.size());
  for (const auto& s : other.states_) {
    auto copy = std::unique_ptr<AnimationState>(new AnimationState(*this, s->clip_, s->name_));
    copy->weight_ = s->weight_;
    copy->speed_ = s->speed_;
    copy->wrapMode_ = s->wrapMode_;
    copy->layer_ = s->layer_;
    states_.push_back(std::move(copy));
  }
  queue_.reserve(states_.size());
}

Animation::~Animation() {
  if (systemIndex_ == kNotRegistered) return;
  // The runtime or its animation system may already be gone when a player is destroyed, so both
  // are checked.
  if (Runtime* rt = Runtime::TryCurrent())
    if (auto* system = rt->Find<AnimationSystem>()) system->Remove(*this);
}

void Animation::OnEnabled() {
  Runtime::Current().Get<AnimationSystem>().Add(*this);
  // OnDisabled leaves the states on, so a player that was disabled while playing goes on from
  // where it stood instead of starting its default clip.
  if (playAutomatically_ && defaultClip_ && !isPlaying()) Play();
}

void Animation::OnDisabled() {
  if (auto* system = Runtime::Current().Find<AnimationSystem>()) system->Remove(*this);
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string_view name) {
  if (!clip) {
    Log::Error("Animation.AddClip: no clip given");
    return;
  }
  if (name.empty()) return AddClip(std::move(clip));
  AddNamedClip(std::move(clip), name);
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip) {
  if (!clip) {
    Log::Error("Animation.AddClip: no clip given");
    return;
  }
  const std::string& name = clip->name();
  // The clip is passed as a copy, not moved, because `name` refers to text inside it and must stay
  // valid through the call.
  AddNamedClip(clip, name);
}

// The name is copied only for a new state, so adding a clip that is already there again (as every
// board start does) costs nothing.
void Animation::AddNamedClip(std::shared_ptr<AnimationClip> clip, std::string_view name) {
  // A different clip under a taken name gets a fresh state in the same slot, so the order of
  // states holds but speed, weight and layer return to their defaults. Pointers to the old state
  // must not be kept.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i]->name_ != name) continue;
    // The same clip again keeps its state (and its playback).
    if (states_[i]->clip_ == clip) return;
    Unqueue(*states_[i]);
    if (sendingEvents_) removed_.push_back(std::move(states_[i]));
    states_[i].reset(new AnimationState(*this, std::move(clip), std::string(name)));
    return;
  }
  states_.emplace_back(new AnimationState(*this, std::move(clip), std::string(name)));
  // The queue holds at most one entry per state, so with this capacity queuing never has to
  // allocate.
  queue_.reserve(states_.size());
}

void Animation::RemoveClip(std::string_view name) {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i]->name_ == name) {
      EraseState(i);
      return;
    }
}

void Animation::EraseState(std::size_t i) {
  // The queue holds plain pointers to states, so the entry has to go before the state does.
  Unqueue(*states_[i]);
  if (sendingEvents_) removed_.push_back(std::move(states_[i]));
  states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(i));
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
  const AnimationState* s = FindState(name);
  return s ? s->clip_ : nullptr;
}

// The search is by clip, not by name, so a state that holds it under another name counts. Passing
// null clears the default and leaves the states as they are.
void Animation::setClip(std::shared_ptr<AnimationClip> clip) {
  defaultClip_ = std::move(clip);
  if (!defaultClip_) return;
  for (const auto& s : states_)
    if (s->clip_ == defaultClip_) return;
  AddClip(defaultClip_);
}

AnimationState* Animation::FindState(std::string_view name) const {
  for (const auto& s : states_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

AnimationState* Animation::Require(std::string_view name, const char* operation) const {
  AnimationState* s = FindState(name);
  if (!s)
    Log::Error(std::string("Animation.") + operation + ": no clip named \"" + std::string(name) + "\"", &object());
  return s;
}

bool Animation::Play() {
  if (!defaultClip_) {
    Log::Error("Animation.Play: no default clip", &object());
    return false;
  }
  for (const auto& s : states_)
    if (s->clip_ == defaultClip_) {
      PlayState(*s);
      return true;
    }
  AddClip(defaultClip_);
  PlayState(*states_.back());
  return true;
}

bool Animation::Play(std::string_view name) {
  AnimationState* s = Require(name, "Play");
  if (!s) return false;
  PlayState(*s);
  return true;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
  AnimationState* s = Require(name, "CrossFade");
  if (!s) return false;
  CrossFadeState(*s, fadeLength);
  return true;
}

AnimationState* Animation::CrossFadeQueued(std::string_view name, float fadeLength) {
  return Enqueue(name, fadeLength, true, "CrossFadeQueued");
}

AnimationState* Animation::PlayQueued(std::string_view name) { return Enqueue(name, 0, false, "PlayQueued"); }

void Animation::PlayState(AnimationState& s) {
  // Only states of the same layer are stopped; other layers play on and blend with this one. The
  // queue is left alone.
  for (const auto& other : states_)
    if (other.get() != &s && other->enabled_ && other->layer_ == s.layer_) other->Halt(true);
  s.weight_ = 1;
  s.fading_ = false;
  if (!s.enabled_) s.Start();
}

void Animation::CrossFadeState(AnimationState& s, float fadeLength) {
  // Written as a negated comparison so that NaN also lands here. Zero, negative and infinite
  // lengths play at once too, which keeps FadeTo's division valid.
  if (!(fadeLength > 0) || !std::isfinite(fadeLength)) {
    PlayState(s);
    return;
  }
  for (const auto& other : states_)
    if (other.get() != &s && other->enabled_ && other->layer_ == s.layer_) other->FadeTo(0, fadeLength);
  // A stopped state rises from 0, while one already playing, even one fading out, turns round from
  // its current weight without a jump.
  if (!s.enabled_) {
    s.weight_ = 0;
    s.Start();
  }
  s.FadeTo(1, fadeLength);
}

AnimationState* Animation::Enqueue(std::string_view name, float fadeLength, bool crossFade, const char* operation) {
  AnimationState* s = Require(name, operation);
  if (!s) return nullptr;
  // The state itself counts as playing, so queuing the clip that is running plays it again after
  // it ends. A looping state holds its layer's queue until it is stopped or faded out.
  if (!LayerPlaying(s->layer_)) {
    Unqueue(*s);
    if (crossFade)
      CrossFadeState(*s, fadeLength);
    else
      PlayState(*s);
    return s;
  }
  for (QueueEntry& e : queue_)
    if (e.state == s) {
      // The entry keeps its place in the queue; only how it will start changes.
      e.fadeLength = fadeLength;
      e.crossFade = crossFade;
      return s;
    }
  queue_.push_back({s, fadeLength, crossFade});
  return s;
}

void Animation::Unqueue(const AnimationState& s) {
  std::erase_if(queue_, [&s](const QueueEntry& e) { return e.state == &s; });
}

bool Animation::LayerPlaying(int layer) const {
  for (const auto& s : states_)
    if (s->enabled_ && s->layer_ == layer) return true;
  return false;
}

void Animation::RunQueue(bool inStep) {
  for (std::size_t i = 0; i < queue_.size();) {
    // Copied because the erase below would invalidate a reference. The index does not move after
    // an erase, and the state just started makes later entries of its layer wait.
    const QueueEntry entry = queue_[i];
    if (LayerPlaying(entry.state->layer_)) {
      ++i;
      continue;
    }
    queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(i));
    AnimationState& s = *entry.state;
    if (entry.crossFade)
      CrossFadeState(s, entry.fadeLength);
    else
      PlayState(s);
    if (inStep) {
      // Started inside the step: sampled now, with the events at its start time.
      s.includeCurrentTime_ = false;
      s.QueueEvents(s.time_, s.time_, true);
      Accumulate(s);
    }
  }
}

void Animation::Stop() {
  for (const auto& s : states_) s->Halt(true);
  queue_.clear();
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = Require(name, "Stop")) {
    s->Halt(true);
    Unqueue(*s);
  }
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* s = FindState(name);
  return s && s->enabled_;
}

bool Animation::isPlaying() const {
  for (const auto& s : states_)
    if (s->enabled_) return true;
  return false;
}

void Animation::Bind(AnimationState& s) {
  const std::vector<TransformCurve>& curves = s.clip_->curves();
  s.bindings_.clear();
  s.bindings_.reserve(curves.size());
  // Stores the target as an index, since targets_ may reallocate while TargetFor adds to it. The
  // curve pointer is good only while the clip's revision equals boundRevision_.
  for (const TransformCurve& c : curves) s.bindings_.push_back({TargetFor(c.path), c.property, c.curve.get()});
  s.boundRevision_ = s.clip_->revision();
  s.bound_ = true;
}

// Targets are shared by all states of the player, so two clips that drive the same path add into
// the same sums and blend.
std::size_t Animation::TargetFor(const std::string& path) {
  for (std::size_t i = 0; i < targets_.size(); ++i)
    if (targets_[i].path == path) return i;
  Target t;
  t.path = path;
  targets_.push_back(std::move(t));
  return targets_.size() - 1;
}

void Animation::ResolveTargets(AnimationState& s) {
  if (!s.bound_ || s.boundRevision_ != s.clip_->revision()) Bind(s);
  for (const AnimationState::Binding& b : s.bindings_) {
    Target& t = targets_[b.target];
    if (t.object) continue;
    t.object.reset(t.path.empty() ? &object() : object().FindChild(t.path));
    // The object was just looked up again and may be a different one, so the angles remembered for
    // the former one no longer apply.
    t.eulerKnown = false;
    if (!t.object && !t.reportedMissing) {
      t.reportedMissing = true;
      Log::Warning("Animation: clip \"" + s.clip_->name() + "\" drives \"" + t.path + "\", which is not there", &object());
    }
  }
}

void Animation::StepFrame(double dt, std::int64_t frame) {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    AnimationState& s = *states_[i];
    if (!s.enabled_) continue;
    if (!s.bound_ || s.boundRevision_ != s.clip_->revision()) ResolveTargets(s);
    // The order matters: Halt rewinds the time to 0, so halting before Accumulate would show the
    // clip's first frame instead of its last.
    const bool off = s.Advance(dt, frame);
    // A one-shot state that reached its end leaves its last frame behind.
    Accumulate(s);
    if (off) s.Halt(true);
  }
  // Runs after all states have advanced, so a queued state starts in the very step in which the
  // one before it ended, with no empty frame between.
  if (!queue_.empty()) RunQueue(true);
  WriteCurves();
  // Must stay last: handlers then see the new pose, and one of them may destroy this player.
  SendEvents();
}

void Animation::Sample() {
  for (const auto& s : states_)
    if (s->enabled_) {
      if (!s->bound_ || s->boundRevision_ != s->clip_->revision()) ResolveTargets(*s);
      Accumulate(*s);
    }
  WriteCurves();
}

// Adds to sums that WriteCurves later divides and clears, so each round of Accumulate calls has to
// be followed by it.
void Animation::Accumulate(const AnimationState& s) {
  if (s.bindings_.empty() || !(s.weight_ > 0)) return;
  const float position = static_cast<float>(s.ClipPosition());
  for (const AnimationState::Binding& b : s.bindings_) {
    Target& t = targets_[b.target];
    if (!t.object) continue;
    const auto p = static_cast<std::size_t>(b.property);
    t.sum[p] += s.weight_ * b.curve->Evaluate(position);
    t.weight[p] += s.weight_;
  }
}

void Animation::WriteCurves() {
  for (Target& t : targets_) {
    bool position = false;
    bool rotation = false;
    for (int p = 0; p < 6; ++p)
      if (t.weight[p] > 0) (IsPosition(p) ? position : rotation) = true;
    if (!position && !rotation) continue;
    if (SceneObject* o = t.object.get()) {
      Transform& tr = o->transform();
      // A weighted average: 4 at weight 0.25 and 8 at weight 0.75 give 7. Dividing by the total
      // means a state alone at weight 0.3 still shows its full value, and a value without weight
      // keeps what the transform has.
      const auto value = [&t](int p, float current) { return t.weight[p] > 0 ? t.sum[p] / t.weight[p] : current; };
      if (position) {
        const Vector3& lp = tr.localPosition();
        tr.setLocalPosition({value(0, lp.x), value(1, lp.y), value(2, lp.z)});
      }
      if (rotation) {
        // Angles not driven keep the form last written unless someone else turned the object.
        const Vector3 e = t.eulerKnown && tr.localRotation() == t.written ? t.euler : tr.localEulerAngles();
        t.euler = {value(3, e.x), value(4, e.y), value(5, e.z)};
        tr.setLocalEulerAngles(t.euler);
        // Read back from the transform, so next frame's comparison is with the rotation as it is
        // stored there.
        t.written = tr.localRotation();
        t.eulerKnown = true;
      }
    }
    // Cleared even when the object is gone, so that old sums do not leak into the next frame.
    std::fill(std::begin(t.sum), std::end(t.sum), 0.0f);
    std::fill(std::begin(t.weight), std::end(t.weight), 0.0f);
  }
}

void Animation::SendEvents() {
  if (pendingEvents_.empty()) return;
  // Turns empty if a handler destroys this player, which is how the loop knows to leave without
  // touching any member.
  Handle<Animation> self(this);
  sendingEvents_ = true;
  for (std::size_t i = 0; i < pendingEvents_.size(); ++i) {
    // A handler may remove the clip or destroy this player: hold the clip while its event goes.
    const std::shared_ptr<AnimationClip> clip = pendingEvents_[i].clip;
    const std::size_t index = pendingEvents_[i].index;
    // The clip's events or curves changed since this was queued, so the index may name another
    // event or none; the event is dropped.
    if (clip->revision() != pendingEvents_[i].revision) continue;
    object().SendMessage(clip->events()[index].functionName, clip->eventArgument(index));
    if (!self) return;
  }
  pendingEvents_.clear();
  removed_.clear();
  sendingEvents_ = false;
}

}  // namespace engine
