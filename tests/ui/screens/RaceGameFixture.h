// Screens tests: the real game booted from its start scene to the main menu, and a race started
// there as the online match starts one: two opponents in the outer lanes, the race mode, the run
// and the race display.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "content/RaceContent.h"
#include "core/Game.h"
#include "core/RaceManager.h"
#include "core/RacePlayer.h"
#include "core/SaveMeManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiSystem.h"
#include "support/MenuBootFixture.h"
#include "ui/framework/UIScreenController.h"
#include "world/Track.h"

namespace testsupport {

class RaceGameTest : public MenuBootTest {
 protected:
  // From the main menu's top menu: opponents standing in lanes 0 and 2, then the race.
  void StartRace() {
    Game& game = *Game::Instance();
    Track& track = *Track::Instance();
    RaceManager& race = *game.RaceManager();
    for (int id = 0; id < 2; ++id) {
      const int lane = id == 0 ? 0 : 2;
      engine::SceneObject* body = engine::Resources::Instantiate(
          kRacePlayerTemplate, track.GetPosition(track.GetTrackX(lane), 0), engine::Quaternion::Identity());
      ASSERT_NE(body, nullptr);
      RacePlayer* opponent = body->GetComponent<RacePlayer>();
      ASSERT_NE(opponent, nullptr);
      opponent->setInitialTrackIndex(lane);
      opponent->Initialize();
      race.SetOtherCharacter(opponent, {}, id);
    }
    UIScreenController::isGetBtnPressed = true;
    game.SetGameManager(false);
    SaveMeManager::ResetSaveMeForNewRun();
    game.StartNewRun();
    screens->PushScreen("MatchIngameUI");
  }

  const std::string& Top() const { return UIScreenController::Instance()->GetTopScreenName(); }
  template <class T>
  T* Screen(const char* name) const {
    return dynamic_cast<T*>(UIScreenController::Instance()->GetScreenFromCache(name));
  }
  // A finger's click on the object at `path` under the cached screen or popup `name`.
  bool Press(const char* name, const char* path) {
    UIBaseScreen* screen = screens->GetScreenFromCache(name);
    engine::SceneObject* button = screen ? screen->object().FindChild(path) : nullptr;
    return button && engine::ui::Ui::System().Click(*button);
  }
  int Errors() const { return logs.Count(engine::LogLevel::Error); }
};

}  // namespace testsupport
