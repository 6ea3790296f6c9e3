// Platform layer: the clip-based animation player: shared clips with events and transform curves,
// and the per-object player that plays, cross-fades, queues and samples them each frame.
#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class Animation;

// What a state does at the ends of its clip.
enum class WrapMode {
  Default,       // same as Once
  Once,          // stops at the end and turns off
  Loop,          // wraps to the start
  PingPong,      // runs back and forth
  ClampForever,  // holds the last frame and stays on
};

// The transform values a clip curve can drive.
enum class AnimatedProperty {
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  LocalEulerAnglesX,
  LocalEulerAnglesY,
  LocalEulerAnglesZ,
};

// A named message the clip sends to the player's object when a state's time passes `time`.
// The handler receives `argument` as a std::any: empty, int, float or std::string.
struct AnimationEvent {
  using Argument = std::variant<std::monostate, int, float, std::string>;
  AnimationEvent() = default;
  AnimationEvent(float at, std::string message, Argument arg = {})
      : time(at), functionName(std::move(message)), argument(std::move(arg)) {}
  float time = 0;
  std::string functionName;
  Argument argument;
};

// A curve bound to a transform value of the player's object ("") or of a descendant by path
// ("Child/Grandchild").
struct TransformCurve {
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalPositionX;
  std::shared_ptr<const AnimationCurve> curve;
};

// A clip: timing, events and optional transform curves. Shared between players by shared_ptr;
// a clip without curves only gives its states a length and its events.
class AnimationClip {
 public:
  explicit AnimationClip(std::string name = {}, float length = 0, WrapMode wrapMode = WrapMode::Once,
                         float frameRate = 30);
  static std::shared_ptr<AnimationClip> Create(std::string name, float length, WrapMode wrapMode = WrapMode::Once);

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  float length() const { return length_; }
  void setLength(float seconds);
  float frameRate() const { return frameRate_; }
  void setFrameRate(float fps) { frameRate_ = fps; }
  // The wrap mode a new state of this clip starts with.
  WrapMode wrapMode() const { return wrapMode_; }
  void setWrapMode(WrapMode m) { wrapMode_ = m; }
  bool isLooping() const { return wrapMode_ == WrapMode::Loop || wrapMode_ == WrapMode::PingPong; }

  // Events are kept in time order; events of equal time keep the order they were added in.
  void AddEvent(AnimationEvent event);
  void ClearEvents();
  const std::vector<AnimationEvent>& events() const { return events_; }
  // The argument of events()[i] as the handler receives it.
  const std::any& eventArgument(std::size_t i) const { return eventArguments_[i]; }

  // Sets (or replaces) the curve of one transform value of one bound object. The clip's length
  // grows to the curve's last key when that lies beyond it.
  void SetCurve(std::string relativePath, AnimatedProperty property, AnimationCurve curve);
  void ClearCurves();
  const std::vector<TransformCurve>& curves() const { return curves_; }
  bool hasCurves() const { return !curves_.empty(); }

  // Grows on every change of events or curves; players rebind when it moves.
  std::uint32_t revision() const { return revision_; }

 private:
  std::string name_;
  float length_ = 0;
  float frameRate_ = 30;
  WrapMode wrapMode_ = WrapMode::Once;
  std::vector<AnimationEvent> events_;
  std::vector<std::any> eventArguments_;
  std::vector<TransformCurve> curves_;
  std::uint32_t revision_ = 0;
};

// One clip on one player under one name, with its own playback settings.
class AnimationState {
 public:
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  const std::string& name() const { return name_; }
  const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
  float length() const { return clip_->length(); }

  // A state plays while it is enabled. A one-shot state that reaches its end, and a state faded
  // out to weight 0, turn off and rewind to 0. Enabling it by hand starts it from its current
  // time; disabling it keeps its time.
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  bool playing() const { return enabled_; }

  // Blend weight, 1 at full strength; setting it ends a fade in progress.
  float weight() const { return weight_; }
  void setWeight(float w);
  // Playback rate; 0 holds the state where it is (a held one-shot state never finishes).
  float speed() const { return speed_; }
  void setSpeed(float s);
  // Seconds into the clip. A looping state keeps it within one length, a ping-pong one within
  // two (up, then back down), a clamped one stops at the length. Setting it moves the state there
  // without firing the events between; events at the new time fire at the next step.
  float time() const { return static_cast<float>(time_); }
  void setTime(float t);
  // Time in clip lengths.
  float normalizedTime() const;
  void setNormalizedTime(float t);
  WrapMode wrapMode() const { return wrapMode_; }
  void setWrapMode(WrapMode m) { wrapMode_ = m; }
  // The fade in progress: the weight it heads for and its length in seconds (0 when none runs).
  bool fading() const { return fading_; }
  float fadeTarget() const { return fadeTarget_; }
  float fadeLength() const { return fading_ ? fadeLength_ : 0; }
  // Play and CrossFade only stop or fade states of the same layer.
  int layer() const { return layer_; }
  void setLayer(int l) { layer_ = l; }

 private:
  friend class Animation;
  struct Binding {
    std::size_t target;  // index into the player's targets
    AnimatedProperty property;
    const AnimationCurve* curve;
  };

  AnimationState(Animation& owner, std::shared_ptr<AnimationClip> clip, std::string name);
  void Start();            // on from off
  void Halt(bool rewind);  // off
  void FadeTo(float target, float seconds);
  // Where in the clip the time samples.
  double ClipPosition() const;
  // Moves time and fade by one frame; true when the state is to turn off after this frame's sample.
  bool Advance(double dt, std::int64_t frame);
  bool AdvanceTime(double delta, bool includeFrom);
  void AdvancePingPong(double delta, bool includeFrom);
  // Queues the events the clip position passes going from `from` to `to` (either direction): the
  // end is included, the start only when asked.
  void QueueEvents(double from, double to, bool includeFrom);

  Animation* owner_;
  std::shared_ptr<AnimationClip> clip_;
  std::string name_;
  bool enabled_ = false;
  float weight_ = 1;
  float speed_ = 1;
  double time_ = 0;
  WrapMode wrapMode_;
  int layer_ = 0;
  // Fading towards fadeTarget_ at fadeRate_ per second; reaching 0 turns the state off.
  bool fading_ = false;
  float fadeTarget_ = 1;
  float fadeRate_ = 0;
  float fadeLength_ = 0;
  // Frames in which the state started or its fade began: game time has not yet passed for them.
  std::int64_t startFrame_ = -1;
  std::int64_t fadeFrame_ = -1;
  // Events at the current time still fire (a start, a rewind, a time set by hand).
  bool includeCurrentTime_ = false;
  std::vector<Binding> bindings_;
  std::uint32_t boundRevision_ = 0;
  bool bound_ = false;
};

// The animation player of one object: its clips by name, and their states advanced by game time
// in each frame's animation step (after the routines). A disabled player, or one on an inactive
// object, stands still.
class Animation : public Component {
 public:
  Animation() = default;
  Animation(const Animation& other);  // copies clips and state settings, not playback
  ~Animation() override;

  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  // Clips. A state is kept per name, in the order added; adding under a taken name replaces it.
  void AddClip(std::shared_ptr<AnimationClip> clip, std::string_view name);
  void AddClip(std::shared_ptr<AnimationClip> clip);  // under the clip's own name
  void RemoveClip(std::string_view name);
  std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
  bool HasClip(std::string_view name) const { return FindState(name) != nullptr; }
  std::size_t clipCount() const { return states_.size(); }

  // States in the order their clips were added.
  std::size_t stateCount() const { return states_.size(); }
  AnimationState& stateAt(std::size_t i) const { return *states_[i]; }
  // The state of a name, or none.
  AnimationState* operator[](std::string_view name) const { return FindState(name); }
  AnimationState* GetState(std::string_view name) const { return FindState(name); }
  // For range-for over the states, in order. A plain range, not a view adaptor: clang 14 cannot
  // take the standard library's views over this vector.
  class StateRange {
   public:
    using Owned = std::vector<std::unique_ptr<AnimationState>>::const_iterator;
    class iterator {
     public:
      explicit iterator(Owned at) : at_(at) {}
      AnimationState& operator*() const { return **at_; }
      iterator& operator++() {
        ++at_;
        return *this;
      }
      bool operator==(const iterator&) const = default;

     private:
      Owned at_;
    };
    StateRange(Owned first, Owned last) : first_(first), last_(last) {}
    iterator begin() const { return iterator(first_); }
    iterator end() const { return iterator(last_); }

   private:
    Owned first_, last_;
  };
  StateRange states() const { return StateRange(states_.begin(), states_.end()); }

  // The default clip (added under its own name when no state holds it) and whether it plays when
  // the player is enabled.
  const std::shared_ptr<AnimationClip>& clip() const { return defaultClip_; }
  void setClip(std::shared_ptr<AnimationClip> clip);
  bool playAutomatically() const { return playAutomatically_; }
  void setPlayAutomatically(bool p) { playAutomatically_ = p; }

  // Plays the default clip. False (with a logged error) when there is none.
  bool Play();
  // Plays a state at full weight and stops the others of its layer at once. A state already
  // playing goes on from its time; a stopped one starts from its time (0 unless set).
  bool Play(std::string_view name);
  // Fades the state in and the others of its layer out over `fadeLength` seconds of game time;
  // faded-out states turn off.
  bool CrossFade(std::string_view name, float fadeLength = 0.3f);
  // Like CrossFade and Play, once every state of its layer has stopped playing (at once when
  // none plays). The state keeps the speed set on it. Queuing a state already queued replaces
  // that entry.
  AnimationState* CrossFadeQueued(std::string_view name, float fadeLength = 0.3f);
  AnimationState* PlayQueued(std::string_view name);
  // The plays waiting for their layer to stop, in queue order.
  struct QueuedPlay {
    const AnimationState* state;
    float fadeLength;
    bool crossFade;
  };
  std::size_t queuedCount() const { return queue_.size(); }
  QueuedPlay queuedAt(std::size_t i) const { return {queue_[i].state, queue_[i].fadeLength, queue_[i].crossFade}; }
  // Stops every state (rewound to 0) and forgets the queue.
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;

  // Writes the curves of the playing states to their objects now, without advancing time.
  void Sample();

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class AnimationState;
  friend class AnimationSystem;

  // A bound object's transform values, accumulated over the states that drive them.
  struct Target {
    std::string path;
    Handle<SceneObject> object;
    float sum[6] = {};
    float weight[6] = {};
    // The Euler angles last written, so values not driven keep their authored form.
    Vector3 euler;
    Quaternion written;
    bool eulerKnown = false;
    bool reportedMissing = false;
  };
  struct QueueEntry {
    AnimationState* state;
    float fadeLength;
    bool crossFade;
  };
  struct PendingEvent {
    std::shared_ptr<AnimationClip> clip;  // kept alive while its event is sent
    std::size_t index;
    std::uint32_t revision;
  };

  AnimationState* FindState(std::string_view name) const;
  AnimationState* Require(std::string_view name, const char* operation) const;
  void PlayState(AnimationState& s);
  void CrossFadeState(AnimationState& s, float fadeLength);
  AnimationState* Enqueue(std::string_view name, float fadeLength, bool crossFade, const char* operation);
  bool LayerPlaying(int layer) const;
  // Starts queued states whose layer has stopped playing; in the frame's step they are sampled
  // and their first events queued at once.
  void RunQueue(bool inStep);
  void Unqueue(const AnimationState& s);
  void Bind(AnimationState& s);
  void ResolveTargets(AnimationState& s);
  std::size_t TargetFor(const std::string& path);
  void EraseState(std::size_t i);
  void AddNamedClip(std::shared_ptr<AnimationClip> clip, std::string_view name);
  // The frame's step: advance and fade, start queued states, write curves, then send the events.
  void StepFrame(double dt, std::int64_t frame);
  void Accumulate(const AnimationState& s);
  void WriteCurves();
  void SendEvents();

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::vector<QueueEntry> queue_;
  std::vector<Target> targets_;
  std::vector<PendingEvent> pendingEvents_;
  // States removed while events are sent stay alive until the sending ends.
  std::vector<std::unique_ptr<AnimationState>> removed_;
  std::shared_ptr<AnimationClip> defaultClip_;
  bool playAutomatically_ = false;
  bool sendingEvents_ = false;
  std::size_t systemIndex_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
