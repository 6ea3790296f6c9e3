// Track, obstacles and power-ups: moving trains.
#include "world/MovingTrain.h"

#include <algorithm>

#include "core/Game.h"
#include "core/RuntimeReset.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"

namespace {

// Shared by the trains of the loaded scene; a new runtime starts without them.
struct Shared {
  // OnActivate adds a train and OnDeactivate or OnDestroyed takes it out; the two auto-pilot calls
  // reach the trains through this list.
  std::vector<engine::Handle<MovingTrain>> activeTrains;
  engine::Handle<engine::CharacterController> characterController;
  bool resetRegistered = false;
};
Shared shared;

// Code below goes through this function rather than the variable, so the reset is registered
// before anything is stored.
Shared& TheShared() {
  RuntimeReset::Once(shared.resetRegistered, [] {
    shared.activeTrains.clear();
    shared.characterController = nullptr;
  });
  return shared;
}

}  // namespace

const std::vector<engine::Handle<MovingTrain>>& MovingTrain::ActiveTrains() { return TheShared().activeTrains; }

// Without a game or a child object it returns before BaseO::OnCreated, and neither the collider
// nor the sound is set up.
void MovingTrain::OnCreated() {
  game = Game::Instance();
  if (!game) return;
  if (game->awakeDone) Init();
  if (object().childCount() == 0) {
    engine::Log::Error("No train child", &object());
    return;
  }
  train = &object().child(0);
  train->transform().setLocalPosition({0, -200, 0});
  // A train running away from the runner would never meet it, and at -1 the collider's shaping
  // divides by zero: it stands at its anchor instead.
  if (!(speed >= 0)) {
    engine::Log::Error("A moving train needs a speed of 0 or more; it stands at its anchor.", &object());
    // The negated comparison is also true for NaN, so that ends up as 0 too.
    speed = 0;
  }
  trainCollider = GetComponent<engine::BoxCollider>();
  if (trainCollider) {
    engine::Vector3 size = trainCollider->size();
    engine::Vector3 center = trainCollider->center();
    // The box stays on the anchor while the train moves. At full speed the gap between train and
    // runner is (speed + 1) times the runner's distance to the anchor, so depth and centre shrink
    // by that factor. With speed 1, one train and a half length of 30, the depth halves and the
    // centre lies at 31 / 2 = 15.5.
    if (type == Type::Alongwith) {
      size.z /= speed + 1;
      center.z = (static_cast<float>(halfLengthOfEachSection * trainCount) + 1) / (speed + 1);
    } else {
      size.x += 4;
    }
    center.x = 0;
    trainCollider->setSize(size);
    trainCollider->setCenter(center);
  }
  BaseO::OnCreated();
  // Frame steps stay off until OnActivate turns them on.
  setEnabled(false);
  engine::AudioSource& source = object().AddComponent<engine::AudioSource>();
  source.setSpatialBlend(1);
  source.setLoop(true);
  source.setPlayOnCreation(false);
  source.setMinDistance(10);
  source.setMaxDistance(100);
  source.setClip(trianPassClip);
  trainPassSource = &source;
  TheShared().activeTrains.reserve(16);
}

void MovingTrain::OnDestroyed() {
  Unsubscribe();
  // Handles whose train is already gone are dropped in the same sweep.
  std::erase_if(TheShared().activeTrains, [this](const auto& h) { return !h || h.get() == this; });
}

// Runs from OnCreated, OnActivate and OnFrame. Only the runner lookup can repeat; the state below
// it is set once.
void MovingTrain::Init() {
  Shared& s = TheShared();
  // The runner may come after the first trains; look again until it is there.
  if (!s.characterController) s.characterController = Game::Charactercontroller();
  if (isInitialized) return;
  isInitialized = true;
  hasStopped = false;
  curSpeed = speed;
}

bool MovingTrain::DistanceToRunner(float& d) const {
  const engine::CharacterController* runner = TheShared().characterController.get();
  if (!runner) return false;
  d = transform().position().z - runner->transform().position().z;
  return true;
}

void MovingTrain::Unsubscribe() {
  // A token of 0 means no subscription, so calling this repeatedly does no harm.
  if (game && pauseToken) game->OnPauseChange.Remove(pauseToken);
  pauseToken = 0;
}

void MovingTrain::OnActivate() {
  Init();
  auto& active = TheShared().activeTrains;
  // A second activation without a deactivation between must not list the train twice, or one
  // removal would leave an entry behind.
  if (std::none_of(active.begin(), active.end(), [this](const auto& h) { return h.get() == this; }))
    active.emplace_back(this);
  setEnabled(true);
  autoPilot = false;
  // Only one token is kept, so an older subscription has to go before a new one replaces it.
  Unsubscribe();
  if (game) pauseToken = game->OnPauseChange.Add([this](bool pause) { HandleOnPauseChange(pause); });
  float d = 0;
  if (train && DistanceToRunner(d)) train->transform().setLocalPosition({0, 0, speed * (d - distanceWhenStop)});
  if (engine::AudioSource* source = trainPassSource.get(); source && source->clip()) {
    startSound = true;
    source->setPitch(engine::Random::Range(0.8f, 1.1f));
    source->setVolume(engine::Random::Range(0.1f, 0.6f));
    source->setTimeSamples(engine::Random::Range(0, source->timeSamples()));
    source->Play();
    startSound = false;
  }
  hasStopped = false;
  curSpeed = speed;
}

void MovingTrain::OnFrame() {
  Init();
  if (hasStopped || !train) return;
  float d = 0;
  if (!DistanceToRunner(d)) return;
  // Braking runs over the last 500 units before the stop distance. With speed 2, a stop distance
  // of 100 and d = 350, the factor is 250 / 500 and curSpeed is 1; from d = 600 upward it is the
  // full 2.
  if (willStop) curSpeed = speed * std::clamp((d - distanceWhenStop) / 500.0f, 0.0f, 1.0f);
  curSpeed = std::clamp(curSpeed, 0.0f, std::max(speed, 0.0f));
  // The offset from the anchor is proportional to d, so it reaches 0 together with d and turns
  // negative once the runner has passed. At speed 1 and d = 100 the train is 100 beyond the
  // anchor.
  train->transform().setPosition(transform().TransformPoint({0, 0, curSpeed * d}));
  // At this distance the factor above is already 0, so the train has just been put on its anchor
  // and later frames leave it there.
  if (willStop && d <= distanceWhenStop) hasStopped = true;
}

void MovingTrain::OnLateFrame() {
  if (hasStopped || !train || !childFollow) return;
  // Copied in the late step, after OnFrame has moved the train, so the follower does not trail by
  // a frame.
  childFollow->transform().setLocalPosition(train->transform().localPosition());
}

void MovingTrain::OnDeactivate() {
  Unsubscribe();
  if (trainPassSource) trainPassSource->Stop();
  auto& active = TheShared().activeTrains;
  auto it = std::find_if(active.begin(), active.end(), [this](const auto& h) { return h.get() == this; });
  if (it != active.end()) active.erase(it);
  setEnabled(false);
  // Parks the train and its follower below the anchor until the next activation places them again.
  const engine::Vector3 parked{0, -100, 0};
  if (train) train->transform().setLocalPosition(parked);
  if (childFollow) childFollow->transform().setLocalPosition(parked);
  hasStopped = false;
  curSpeed = speed;
}

void MovingTrain::HandleOnPauseChange(bool pause) {
  engine::AudioSource* source = trainPassSource.get();
  if (!source) return;
  if (pause) {
    if (source->isPlaying()) {
      source->Pause();
      // Set only when this call silenced a playing source, so resuming does not start a sound that
      // was not running.
      isPaused = true;
    }
  } else {
    if (isPaused) source->Play();
    isPaused = false;
  }
}

// Goes through the pause handler, so a crash and a game pause share each train's isPaused flag.
void MovingTrain::ActivateAutoPilot() {
  for (auto& t : TheShared().activeTrains)
    if (t) t->HandleOnPauseChange(true);
}

void MovingTrain::DeactivateAutoPilot() {
  for (auto& t : TheShared().activeTrains)
    if (t) t->HandleOnPauseChange(false);
}
