// Track, obstacles and power-ups: the runner's feedback when it takes something: the coin sound
// that climbs a semitone with every coin in a row, the power-up sound, and a short pop effect.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "presentation/AudioClipInfo.h"

class Flypack;
class IPickup;

class PickupParticles : public engine::Component {
 public:
  // One pop: the effect's mesh grows along the curve and fades from white to black.
  struct EffectDetails {
    // The effect's mesh, with its renderer.
    engine::Handle<engine::SceneObject> target;
    float duration = 0.05f;
    // Scale over the pop's progress 0..1.
    engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0, 0.5f, 1, 1.5f);
  };

  static constexpr int kLadderLength = 17;
  // Where the coin effect object sits on the runner when nothing has moved it.
  static constexpr engine::Vector3 coinEfxOffset{0, 0, 1.2f};
  // The semitones of the coin ladder.
  static constexpr std::array<int, kLadderLength> slendro{12, 13, 14, 15, 16, 17, 18, 19, 20,
                                                         21, 22, 23, 24, 25, 26, 27, 28};

  void PickedupCoin(IPickup& pickup);
  void PickedupEnergy();
  void PickedupPowerUp();
  // A hover board's start: the pop without a sound.
  void PickedupDefaultPowerUp();
  // The pop as a routine of its own, for a caller that waits for it; the pickups' pops run on
  // the component's own slots instead, which allocate nothing.
  engine::Routine EffectCoroutine(const EffectDetails& details);
  void OnFlypackStop() { flyCount = 0; }

  // The current step of the coin ladder, kept across runs.
  static int CoinStairway() { return coinStairway; }
  static void SetCoinStairway(int step);

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  engine::Handle<engine::SceneObject> CoinEFX;
  engine::Handle<engine::SceneObject> PowerUpEFX;
  AudioClipInfo CoinPickup;
  AudioClipInfo PowerUpPickup;
  // The pitch exponent of the jet-pack flight's coins over flyCount / 48.
  engine::AnimationCurve compressCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  EffectDetails coinEffect;
  EffectDetails powerupEffect;
  // Flight coins since the last ground coin or the jet pack's stop.
  int flyCount = 0;
  engine::Handle<Flypack> flypack;

 protected:
  void OnEnabled() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  // A pop under way; the few slots are reused, the oldest taken over when all are busy.
  struct Pop {
    const EffectDetails* details = nullptr;
    double startTime = 0;
    std::int64_t startFrame = 0;
  };
  static void BeginPop(const EffectDetails& details);
  // The pop at progress t; at the end the mesh's renderer goes off.
  static void ApplyPop(const EffectDetails& details, float t);
  static float Progress(const EffectDetails& details, double elapsed);
  void StartEffect(const EffectDetails& details);

  static int coinStairway;
  static bool stairwayReset;
  std::array<Pop, 8> pops{};
  bool subscribed = false;
};
