// Track, obstacles and power-ups: the coin magnet. While it runs, the coins that enter the
// runner's magnet volume at the runner's height fly into the magnet mesh and are taken.
#pragma once

#include <memory>

#include "core/ActiveProp.h"
#include "engine/Colliders.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "presentation/AudioClipInfo.h"
#include "world/powerups/CharacterAttachment.h"

class Character;
class CharacterModel;
class Coin;
class Game;
class Glow;
class TriggerRelay;

class CoinMagnet : public CharacterAttachment {
 public:
  // Nothing in the game asks for it; the attachment collection keeps its own look-up.
  static CoinMagnet* Instance();

  engine::Routine Begain() override;
  void Reset() override { isPause = false; }
  void Before();
  void After();
  // The magnet trigger's entry handler while the magnet runs.
  void CoinTriggerHit(engine::Collider& collider);
  // One coin's flight into the magnet mesh; runs on this component's scheduler and takes the coin
  // at its end, also when the magnet has ended meanwhile.
  engine::Routine Pull(engine::Handle<Coin> coin, engine::Handle<Glow> glow);
  bool IsActive() const { return isActive; }

  // What the magnets share of a coin pull.
  // The coin of a collider entering a magnet volume, or none.
  static Coin* CoinOf(engine::Collider& collider);
  // Runner and coin in the same height band, the runner's contact rule (Character::HeightBand).
  static bool InSameHeightBand(float runnerY, float coinY);
  // The coin that entered, when it is at the runner's height, taken out of the runner's reach for
  // its flight (its pickup collider, or the collider that entered when it has none); else none.
  static Coin* CatchCoin(engine::Collider& collider);
  // Seconds of a pull over `distance` at `pullSpeed` (at the run's start speed).
  static float PullDuration(float distance, float pullSpeed, const Game* game);
  // Moves `moved` (and `glow`) along t² towards the target over `duration`. A coin that goes is
  // left alone; a target that goes keeps its last place.
  static engine::Routine Fly(engine::Handle<engine::SceneObject> moved, engine::Handle<engine::SceneObject> glow,
                             engine::Handle<engine::SceneObject> target, engine::Vector3 targetOffset, float duration);
  // The flight into the runner's magnet mesh and the runner taking the coin; `countsForMagnet`
  // adds it to the magnet's coins of the run. A coin that leaves play during its flight is left
  // where it is, neither taken nor counted.
  static engine::Routine PullIntoMagnetMesh(engine::Handle<Coin> coin, engine::Handle<Glow> glow, float pullSpeed,
                                            bool countsForMagnet);

  void OnCreated() override;

  // Units per second at the run's start speed.
  float pullSpeed = 150;
  AudioClipInfo powerDownSound;
  std::shared_ptr<ActiveProp> Powerup;
  engine::Handle<Character> character;
  engine::Handle<CharacterModel> characterModel;
  // The coin effect of the runner's pickup feedback; it follows the magnet mesh while the magnet runs.
  engine::Handle<engine::SceneObject> coinEFX;
  engine::Handle<TriggerRelay> coinMagnetCollider;
  // The hover board carries the magnet: it runs, untimed, until the board lets go.
  bool withHelmet = false;

 private:
  // Takes what the runner and its model offer now; a model made after this component is found here.
  void CacheRunner();
  engine::SceneObject* MagnetMesh() const;
  void ShowMagnetMesh(bool visible);
  void SetTriggerEnabled(bool enabled);

  bool isActive = false;
  engine::Handle<engine::Collider> magnetTriggerCollider;
};
