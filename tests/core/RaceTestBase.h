// Run core tests: the run scene with the screen stack and the game's screen templates, opponents
// made from their template, and a race started as the match would start it.
#pragma once

#include <cmath>

#include "content/RaceContent.h"
#include "content/ScreenTemplates.h"
#include "core/RaceManager.h"
#include "core/RacePlayer.h"
#include "core/RunTestBase.h"
#include "core/Speed.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "ui/framework/UIScreenController.h"
#include "world/Track.h"

namespace testsupport {

class RaceTest : public RunTest {
 protected:
  void BeforeScene() override {
    RegisterScreenTemplates(rt().resources);
    screens = &engine::SceneObject::Create("UI Root").AddComponent<UIScreenController>();
  }

  RaceManager& race() { return *scene.race; }

  // An opponent in `lane`, set up as the match sets one up.
  RacePlayer& MakeOpponent(int lane) {
    engine::SceneObject* body = engine::Resources::Instantiate(kRacePlayerTemplate);
    RacePlayer* opponent = body->GetComponent<RacePlayer>();
    opponent->setInitialTrackIndex(lane);
    opponent->Initialize();
    return *opponent;
  }
  // Two opponents in the outer lanes, registered under ids 0 and 1.
  void RegisterOpponents() {
    race().SetOtherCharacter(&MakeOpponent(0), {}, 0);
    race().SetOtherCharacter(&MakeOpponent(2), {}, 1);
  }
  // From launch through the top menu and the race's intro into the running state; the opponents
  // are registered in the top menu, whose first step forgets any before it.
  void StartRace(bool withOpponents = false) {
    Step();
    ASSERT_TRUE(game().IsInTopMenu.Value());
    if (withOpponents) RegisterOpponents();
    game().SetGameManager(false);
    game().StartNewRun();
    ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, 600));
  }
  // One frame of an opponent's own motion: its state, then gravity and the forward step.
  static void RunOpponent(RacePlayer& opponent) {
    opponent.running.MoveNext();
    if (Speed* speed = opponent.speed.get()) {
      speed->OnUpdate();
      speed->currentSpeed = speed->currentLevelSpeed;
    }
    opponent.ApplyGravity();
    opponent.MoveForward();
  }
  // A box in the track's lane, `ahead` units along from the start of the run.
  static engine::SceneObject& Box(const char* name, int lane, float ahead, engine::Vector3 size, int layer,
                                  bool trigger) {
    engine::SceneObject& box = engine::SceneObject::Create(name);
    box.setLayer(layer);
    box.transform().setPosition({20.0f * static_cast<float>(lane - 1), 0, ahead});
    box.AddComponent<engine::BoxCollider>(size, engine::Vector3(0, size.y / 2, 0)).setIsTrigger(trigger);
    return box;
  }

  static int Frames(float seconds) { return static_cast<int>(std::lround(seconds / kFrame)); }

  UIScreenController* screens = nullptr;
};

}  // namespace testsupport
