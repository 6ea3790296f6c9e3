// Track, obstacles and power-ups: the pickup sounds, the coin pitch ladder and the pop effect.
#include "world/powerups/PickupParticles.h"

#include <algorithm>
#include <cmath>

#include "core/RuntimeReset.h"
#include "engine/Material.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "presentation/SoundManager.h"
#include "world/powerups/Flypack.h"
#include "world/powerups/IPickup.h"

namespace {
// Above it a coin belongs to the jet-pack flight.
constexpr float kFlightCoinHeight = 80;
// The number of flight coins at which the curve's input reaches 1: the 12th coin in a row
// evaluates it at 0.25, the 48th at 1.
constexpr float kFlightCoinsForFullCurve = 48;
constexpr std::string_view kMainColor = "_MainColor";

// The heights of the first coin of a row (the ground, the tops of trains and ramps): they start
// the ladder again.
bool IsLadderResetHeight(float y) {
  // Narrow bands absorb float error around each height: 8.8 restarts the ladder, while 9 counts as
  // the next coin of the row. The first test also takes in every height below 0.
  return y < 0.1f || (8.795f < y && y < 8.805f) || (9.95f < y && y < 10.05f) || (28.95f < y && y < 29.05f) ||
         (34.95f < y && y < 35.05f);
}

float LadderPitch(int step) {
  // Table entries are semitones above half pitch: an entry of 0 gives 0.5 and an entry of 12 gives
  // 1. The step indexes the table unchecked, so it has to come from the range SetCoinStairway
  // clamps to.
  return std::pow(2.0f, static_cast<float>(PickupParticles::slendro[static_cast<std::size_t>(step)]) / 12.0f) * 0.5f;
}

void Play(const AudioClipInfo& sound) {
  // No clip plays nothing, without asking for the sound manager.
  if (!sound.Clip) return;
  if (SoundManager* manager = SoundManager::Instance()) manager->PlayAudioClip(sound);
}
}  // namespace

int PickupParticles::coinStairway = 0;
bool PickupParticles::stairwayReset = false;

void PickupParticles::SetCoinStairway(int step) {
  // The reset has to come before the assignment, or it could wipe out the step just set. Clamping
  // keeps a long row on the top step instead of running past the table.
  RuntimeReset::Once(stairwayReset, [] { coinStairway = 0; });
  coinStairway = std::clamp(step, 0, kLadderLength - 1);
}

void PickupParticles::OnEnabled() {
  if (subscribed) return;
  subscribed = true;
  // The pops' colour entries are made now, so that a first pop late in a run allocates nothing.
  for (const EffectDetails* details : {&coinEffect, &powerupEffect}) {
    engine::SceneObject* mesh = details->target.get();
    engine::Renderer* renderer = mesh ? mesh->GetComponent<engine::Renderer>() : nullptr;
    if (renderer)
      if (const auto& material = renderer->sharedMaterial())
        if (!material->colors().Has(kMainColor)) material->SetColor(kMainColor, engine::Color::White());
  }
  if (!flypack) flypack.reset(Flypack::Instance());
  if (Flypack* jetpack = flypack.get()) jetpack->OnStop.Add(this, &PickupParticles::OnFlypackStop);
}

void PickupParticles::OnDestroyed() {
  if (Flypack* jetpack = flypack.get()) jetpack->OnStop.Remove(this, &PickupParticles::OnFlypackStop);
}

// ---- Feedback ---------------------------------------------------------------------------------

void PickupParticles::PickedupCoin(IPickup& pickup) {
  const float y = pickup.transform().position().y;
  float pitch = 1;
  if (y > kFlightCoinHeight) {
    // The ladder is held at 0 during a flight, so the first coin afterwards starts low: step 0 at
    // a reset height, step 1 elsewhere.
    SetCoinStairway(0);
    ++flyCount;
    pitch = std::pow(2.0f, compressCurve.Evaluate(static_cast<float>(flyCount) / kFlightCoinsForFullCurve));
  } else if (IsLadderResetHeight(y)) {
    SetCoinStairway(0);
    flyCount = 0;
    pitch = LadderPitch(0);
  } else {
    flyCount = 0;
    SetCoinStairway(coinStairway + 1);
    pitch = LadderPitch(coinStairway);
  }
  // Both ends of the pitch range get the same value, which leaves no spread around the chosen
  // note.
  CoinPickup.minPitch = pitch;
  CoinPickup.maxPitch = pitch;
  Play(CoinPickup);
  StartEffect(coinEffect);
}

void PickupParticles::PickedupEnergy() {
  // The pitch fields are not set here, so the sound keeps the pitch of the last coin taken.
  Play(CoinPickup);
  StartEffect(coinEffect);
}

void PickupParticles::PickedupPowerUp() {
  Play(PowerUpPickup);
  StartEffect(powerupEffect);
}

void PickupParticles::PickedupDefaultPowerUp() { StartEffect(powerupEffect); }

// ---- The pop ----------------------------------------------------------------------------------

float PickupParticles::Progress(const EffectDetails& details, double elapsed) {
  // A duration of zero, below zero or NaN counts as finished, which also avoids dividing by it.
  // With a duration of 0.5, an elapsed 0.2 gives 0.4 and an elapsed 0.7 is capped at 1.
  if (!(details.duration > 0)) return 1;
  return static_cast<float>(std::min(1.0, elapsed / details.duration));
}

void PickupParticles::ApplyPop(const EffectDetails& details, float t) {
  engine::SceneObject* mesh = details.target.get();
  if (!mesh) return;
  engine::Renderer* renderer = mesh->GetComponent<engine::Renderer>();
  if (renderer)
    if (const auto& material = renderer->sharedMaterial())
      material->SetColor(kMainColor, engine::Color::Lerp(engine::Color::White(), engine::Color::Black(), t));
  mesh->transform().setLocalScale(engine::Vector3::One() * details.scaleCurve.Evaluate(t));
  // The last step hides the mesh, so a pop must be driven all the way to 1 to disappear; BeginPop
  // shows it again.
  if (t >= 1 && renderer) renderer->setEnabled(false);
}

void PickupParticles::BeginPop(const EffectDetails& details) {
  engine::SceneObject* mesh = details.target.get();
  if (!mesh) return;
  mesh->transform().Rotate(engine::Vector3::Forward(), engine::Random::Range(0.0f, 360.0f));
  // Enabled before the first step is applied, because an effect without a duration reaches 1 in
  // that step and must end up hidden.
  if (engine::Renderer* renderer = mesh->GetComponent<engine::Renderer>()) renderer->setEnabled(true);
  ApplyPop(details, Progress(details, 0));
}

// The slot stores a pointer to the details, not a copy, so they must outlive the pop; the callers
// here pass members of this component.
void PickupParticles::StartEffect(const EffectDetails& details) {
  if (!details.target) return;
  auto slot = std::find_if(pops.begin(), pops.end(), [](const Pop& p) { return p.details == nullptr; });
  if (slot == pops.end()) {
    // Every slot busy: the oldest pop ends now and gives its place up.
    slot = std::min_element(pops.begin(), pops.end(),
                            [](const Pop& a, const Pop& b) { return a.startTime < b.startTime; });
    // The old pop is finished before the new one begins. Both may use the same mesh, and the other
    // order would hide the pop just started.
    ApplyPop(*slot->details, 1);
    slot->details = nullptr;
  }
  BeginPop(details);
  // An effect that is already over needs no slot, as BeginPop has applied its final step.
  if (Progress(details, 0) >= 1) return;
  *slot = Pop{&details, engine::Time::timeExact(), engine::Time::frameCount()};
}

void PickupParticles::OnFrame() {
  const double now = engine::Time::timeExact();
  const std::int64_t frame = engine::Time::frameCount();
  for (Pop& pop : pops) {
    // A pop's first step is the one it started with.
    if (!pop.details || pop.startFrame == frame) continue;
    // Progress comes from the time since the start rather than from summed frame steps, so a long
    // frame lands directly on the right point, at most 1. The final step is applied before the
    // slot is freed.
    const float t = Progress(*pop.details, now - pop.startTime);
    ApplyPop(*pop.details, t);
    if (t >= 1) pop.details = nullptr;
  }
}

// Runs one pop as a routine, without taking a slot. The routine holds a reference across its
// yields, so the details must live until it ends.
engine::Routine PickupParticles::EffectCoroutine(const EffectDetails& details) {
  BeginPop(details);
  const double start = engine::Time::timeExact();
  float t = Progress(details, 0);
  while (t < 1) {
    co_yield nullptr;
    t = Progress(details, engine::Time::timeExact() - start);
    ApplyPop(details, t);
  }
}
