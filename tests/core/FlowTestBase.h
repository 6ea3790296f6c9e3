// Run core tests: the run scene with the screen stack, the revive object and the screens a lost
// run opens, made from the game's own templates.
#pragma once

#include <string>

#include "content/ScreenTemplates.h"
#include "core/EndlessManager.h"
#include "core/GameStats.h"
#include "core/Revive.h"
#include "core/RunTestBase.h"
#include "core/SaveMeManager.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "presentation/CharacterModel.h"
#include "profile/GameDataInfo.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/GameOverScreen.h"
#include "ui/screens/IngameScreen.h"
#include "ui/screens/SaveMeButton.h"
#include "ui/screens/SaveMePopup.h"

namespace testsupport {

class FlowTest : public RunTest {
 protected:
  void BeforeScene() override {
    RegisterScreenTemplates(rt().resources);
    screens = &engine::SceneObject::Create("UI Root").AddComponent<UIScreenController>();
    reviver = &engine::SceneObject::Create("Revive").AddComponent<Revive>();
  }

  EndlessManager& endless() { return *scene.endless; }
  GameDataInfo& profile() { return GameDataInfo::Instance(); }
  CharacterModel& model() { return *runner().characterModel; }

  // Into a run with the display on top, as the main menu's start button does.
  void StartRun() {
    LaunchIntoRun();
    screens->PushScreen("IngameUI");
  }
  // A head-on hit: the run is lost.
  void Crash(BasePlayer::CriticalHitType type = BasePlayer::CriticalHitType::HitObstacle) {
    runner().NotifyOnCriticalHit(type);
  }
  // Loses a run with the save-me popup allowed and waits for the offer.
  void LoseWithOffer(BasePlayer::CriticalHitType type = BasePlayer::CriticalHitType::HitObstacle) {
    profile().isSaveMePopupEnabled(true);
    StartRun();
    Step(30);
    Crash(type);
    // A run lost in the water waits half a second more before it dies.
    ASSERT_TRUE(StepUntil([this] { return OfferShown(); }, Frames(2.5f)));
  }
  // Steps until the die phase has made its choice: the time given to the death animation.
  void StepToDecision() { Step(Frames(endless().waitTimeBeforePopup - 0.5f) + 3); }
  static int Frames(float seconds) { return static_cast<int>(seconds / kFrame + 0.5); }

  IngameScreen* Hud() const { return dynamic_cast<IngameScreen*>(screens->GetScreenFromCache("IngameUI")); }
  SaveMePopup* Popup() const { return dynamic_cast<SaveMePopup*>(screens->GetScreenFromCache("SaveMePopup")); }
  bool OfferShown() const { return screens->GetCurrentPopupName() == "SaveMePopup"; }
  bool GameOverShown() const { return screens->GetTopScreenName() == "EndlessGameoverUI"; }
  SaveMeButton& KeyButton() const {
    return *Popup()->object().GetComponentInChildren<SaveMeButton>(true);
  }
  SaveMeCancelButton& CancelButton() const {
    return *Popup()->object().GetComponentInChildren<SaveMeCancelButton>(true);
  }
  bool Paused() const { return engine::Time::timeScale() == 0; }

  UIScreenController* screens = nullptr;
  Revive* reviver = nullptr;
};

}  // namespace testsupport
