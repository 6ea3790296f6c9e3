// Run core: the race mode's start, menu phase and intro, its opponents, the finish with its flash
// and the hand-off to the race's result screen.
#include "core/RaceManager.h"

#include <limits>

#include "core/CharacterCamera.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/RacePlayer.h"
#include "core/Running.h"
#include "core/SceneInstance.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "presentation/InitAssets.h"
#include "presentation/SoundManager.h"
#include "presentation/TopMenuAnimations.h"
#include "profile/GameDataInfo.h"
#include "services/QueltSdk.h"
#include "ui/framework/UIScreenController.h"
#include "world/Track.h"

namespace {
SceneInstance<RaceManager> _instance;
constexpr const char* kDelayGameOverScreen = "DelayGameOverScreen";

void SelectLoop(LoopType loop, bool stop) {
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->SetLoopState(loop);
    sound->BackgroundSoundChange(stop);
  }
}
}  // namespace

RaceManager* RaceManager::Instance() { return _instance.Get(); }

void RaceManager::StartNewGame() { SelectLoop(LoopType::raceStart, false); }

engine::Routine RaceManager::TopMenu() {
  SelectLoop(LoopType::race, true);
  co_yield nullptr;
}

void RaceManager::LayRaceTrack() {
  Track* layer = track.get();
  if (!layer) return;
  layer->Restart();
  const bool authored = raceTrack >= 0 && raceTrack < static_cast<int>(layer->raceTrackPieces.size()) &&
                        !layer->raceTrackPieces[static_cast<std::size_t>(raceTrack)].pieces.empty();
  // All of it at once: the running state's own laying then has nothing to add before its end.
  if (authored)
    layer->LayRacePieces(raceTrack, std::numeric_limits<float>::max());
  else
    layer->LayTrackPieces(0);
}

engine::Routine RaceManager::Intro() {
  SelectLoop(LoopType::race, false);
  // The menu idle would go on playing its rummages on the racing runner.
  if (TopMenuAnimations* idle = MenuIdle()) idle->StopPlayIdleRummagesAnimation();
  GameStats::Instance().Reset();
  LayRaceTrack();
  co_yield nullptr;
  float timeLeft = 0;
  if (CharacterCamera* chase = characterCamera.get())
    if (engine::Animation* rig = chase->Anim()) {
      if (engine::AnimationState* begin = rig->GetState("BeginRun")) {
        begin->setSpeed(1);
        timeLeft = begin->length();
        rig->CrossFade("BeginRun", 0.2f);
      }
    }
  while (timeLeft > 0) {
    timeLeft -= engine::Time::deltaTime();
    co_yield nullptr;
  }
  for (RacePlayer* opponent : {character1.get(), character2.get()})
    if (opponent) opponent->Restart();
  UIScreenController::isGetBtnPressed = false;
  fixedStartTime = engine::Time::fixedTime();
  if (Game* g = game.get()) g->ChangeState(Running::Instance());
}

void RaceManager::SetOtherCharacter(RacePlayer* character, const PClient::SingleRaceHandleData& data, int id) {
  if (id == 0) {
    character1.reset(character);
    player1 = data;
  } else {
    character2.reset(character);
    player2 = data;
  }
}

void RaceManager::ClearOtherCharacter() {
  player1.reset();
  player2.reset();
  for (engine::Handle<RacePlayer>* slot : {&character1, &character2}) {
    if (RacePlayer* opponent = slot->get()) engine::Destroy(opponent->object());
    slot->reset();
  }
}

void RaceManager::HandleFinishRace() { StartRoutine(FinishRace()); }

engine::Routine RaceManager::FinishRace() {
  const float endTime = engine::Time::time() + kFinishTime;
  if (InitAssets* theme = InitAssets::Instance()) theme->ShineScreenWhite();
  while (engine::Time::time() < endTime) co_yield nullptr;
  // A race left for the menu during the flash has no result to show.
  Game* g = game.get();
  if (!g || !g->IsInGame.Value()) co_return;
  // This routine ends with the others; the hand-off below is a new one.
  StopAllRoutines();
  g->StartTopMenu();
  StartRoutine(DelayGameOverScreen(), kDelayGameOverScreen);
}

void RaceManager::HandleCancelRace() {
  // A finish or a result hand-off under way belongs to the race given up.
  StopAllRoutines();
  if (Game* g = game.get()) g->StartTopMenu();
}

engine::Routine RaceManager::DelayGameOverScreen() {
  // After every race, however short: the race has no running-time rule.
  if (!GameDataInfo::Instance().hasRemoveAds()) QueltSdk::Instance().ShowAd("");
  co_yield engine::Wait::Frames(3);
  if (UIScreenController::isInstanced())
    if (UIScreenController* screens = UIScreenController::Instance()) screens->RaceGameOverTriggered();
}
