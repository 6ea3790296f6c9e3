// Presentation: the renderer of every runner: it makes the runner's model, keeps the clip-name
// table, and turns the runner's events into clips. The roll lasts as long as its clip plays.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Animation.h"
#include "engine/CharacterController.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "presentation/ClipNames.h"
#include "core/BasePlayer.h"

class CharacterModel;
class Game;

class RacePlayerRendering : public engine::Component {
 public:
  using ClipList = std::vector<std::shared_ptr<engine::AnimationClip>>;

  // The runner's clips for each action, set on the template.
  struct AnimationClipLists {
    ClipList run, backRun, jump, hangtime, landing, dodgeLeft, dodgeRight, roll, hitMid, hitUpper, hitLower,
        hitMoving, fallWater, stumble, stumbleMix, stumbleLeftSide, stumbleRightSide, stumbleLeftCorner,
        stumbleRightCorner;
  };

  // The clip-name table: a list of names per action; each property picks one name at random.
  class Animations {
   public:
    using Names = ClipNames;
    Names RUN{"run"}, BACKRUN{"run_Rotation"}, LAND{"landing"}, JUMP{"jump", "jump2", "jump_salto"},
        HANGTIME{"hangtime"}, ROLL{"roll"}, DODGE_LEFT{"dodgeLeft"}, DODGE_RIGHT{"dodgeRight"}, HIT_MID{"hitMid"},
        HIT_UPPER{"hitUpper"}, HIT_LOWER{"hitLower"}, HIT_MOVING{"hitMoving"}, FALLWATER{"intoWater"},
        STUMBLE_MIX{"stumble"}, STUMBLE_LEFT_SIDE{"stumbleLeftSide"}, STUMBLE_RIGHT_SIDE{"stumbleRightSide"},
        STUMBLE_LEFT_CORNER{"stumbleLeftCorner"}, STUMBLE_RIGHT_CORNER{"stumbleRightCorner"}, GRIND{"run"},
        GET_ON_BOARD{"run"}, STUMBLE{"stumble"};
    std::string DEFAULT_HELMET_ANIMATION;

    const std::string& Run() const { return GetRandomAnimationName(RUN); }
    const std::string& BackRun() const { return GetRandomAnimationName(BACKRUN); }
    const std::string& Land() const { return GetRandomAnimationName(LAND); }
    const std::string& Jump() const { return GetRandomAnimationName(JUMP); }
    const std::string& Hangtime() const { return GetRandomAnimationName(HANGTIME); }
    const std::string& Roll() const { return GetRandomAnimationName(ROLL); }
    const std::string& DodgeLeft() const { return GetRandomAnimationName(DODGE_LEFT); }
    const std::string& DodgeRight() const { return GetRandomAnimationName(DODGE_RIGHT); }
    const std::string& HitMid() const { return GetRandomAnimationName(HIT_MID); }
    const std::string& HitUpper() const { return GetRandomAnimationName(HIT_UPPER); }
    const std::string& HitLower() const { return GetRandomAnimationName(HIT_LOWER); }
    const std::string& HitMoving() const { return GetRandomAnimationName(HIT_MOVING); }
    const std::string& FallWater() const { return GetRandomAnimationName(FALLWATER); }
    const std::string& StumbleMix() const { return GetRandomAnimationName(STUMBLE_MIX); }
    const std::string& StumbleLeftSide() const { return GetRandomAnimationName(STUMBLE_LEFT_SIDE); }
    const std::string& StumbleRightSide() const { return GetRandomAnimationName(STUMBLE_RIGHT_SIDE); }
    const std::string& StumbleLeftCorner() const { return GetRandomAnimationName(STUMBLE_LEFT_CORNER); }
    const std::string& StumbleRightCorner() const { return GetRandomAnimationName(STUMBLE_RIGHT_CORNER); }
    const std::string& Grind() const { return GetRandomAnimationName(GRIND); }
    const std::string& GetOnHelm() const { return GetRandomAnimationName(GET_ON_BOARD); }
    const std::string& Stumble() const { return GetRandomAnimationName(STUMBLE); }
    // A jump and the hangtime at the same index, for the board's paired jumps.
    std::pair<std::string, std::string> HelmetJump() const { return GetRandomHoverJumps(JUMP, HANGTIME); }

    // An empty list gives an empty name, which the renderer's play helpers skip.
    static const std::string& GetRandomAnimationName(const Names& names);
    static std::pair<std::string, std::string> GetRandomHoverJumps(const Names& jumps, const Names& hangtimes);
  };

  ~RacePlayerRendering() override;

  virtual void InitializeAnimations();
  // Called once by the runner controller when the runner initialises.
  virtual void Initialize();
  virtual void OnHaloStart(engine::SceneObject* collider);
  virtual void OnHaloEnd();
  virtual void OnChangeTrack(BasePlayer::OnChangeTrackDirection direction);
  virtual void OnHangtime();
  virtual void OnJump();
  virtual void OnLanding(engine::Transform& runner);
  virtual engine::Routine OnRollPlayAnimation();
  virtual void OnRun();
  virtual void OnIntroRun();

  void InitializeCharacterModel();
  ClipNames InitializeClips(const ClipList& clips);
  // The same, into `names` in place: a switch of clip sets mid-run reuses the names' room.
  void InitializeClips(const ClipList& clips, ClipNames& names);
  void OnRoll();
  void EndRollAnim();
  void OnChangeIsGrounded(bool grounded);

  AnimationClipLists defaultAnimations;
  Animations animations;
  // The runner model's template path; its root carries a CharacterModel.
  std::string characterModelPrefab;
  engine::Handle<engine::Animation> characterAnimation;
  engine::Handle<engine::Animation> stumbleAnim;
  engine::Handle<engine::CharacterController> characterController;
  engine::Handle<CharacterModel> characterModel;
  engine::Handle<BasePlayer> player;
  engine::Handle<Game> game;
  bool isRolling = false;
  std::string jumpAnimation;
  ClipList addedAnimClipsNames;

 protected:
  // The clip's state speed follows the run's speed.
  void AtGameSpeed(const std::string& clip);
  void SetSpeed(const std::string& clip, float speed);
  bool Grounded() const;
  // Play calls on `characterAnimation` that skip an empty name (an empty clip list), reporting the
  // first such skip of this renderer.
  void CrossFade(const std::string& clip, float fade = 0.3f);
  void CrossFadeQueued(const std::string& clip, float fade = 0.3f);
  void Play(const std::string& clip);
  void PlayQueued(const std::string& clip);
  bool Playable(const std::string& clip);
  // Whether the player's board runs in the attachment collection.
  bool BoardRunning() const;
  // The roll's later steps: it ends when its clip has played its length, stops playing, or
  // `isRolling` is cleared.
  engine::Routine RollUntilEnd(std::string roll);

 private:
  void Subscribe(bool add);
  void Unsubscribe();

  bool reportedEmptyClip_ = false;
};
