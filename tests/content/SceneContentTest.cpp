// Content tests: the game scene "Merge" as the game boots into it: built with no error logged,
// holding every part the run looks up, with every clip the run plays and every screen and popup
// template it shows; and opened on its own, without the loading screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/RunnerContent.h"
#include "content/TrackContent.h"
#include "core/Character.h"
#include "core/CountDownIngame.h"
#include "core/CharacterCamera.h"
#include "core/EndlessManager.h"
#include "core/Game.h"
#include "core/LoadScene.h"
#include "core/RaceManager.h"
#include "core/Revive.h"
#include "core/Running.h"
#include "core/SpeedManager.h"
#include "core/util/TriggerRelay.h"
#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/CharacterController.h"
#include "engine/Colliders.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "presentation/CharacterModel.h"
#include "presentation/CharacterRendering.h"
#include "presentation/CameraCulling.h"
#include "presentation/InitAssets.h"
#include "presentation/SoundManager.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/UIPosScalesAndAtlas.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/GameOverScreen.h"
#include "ui/screens/IngameScreen.h"
#include "ui/screens/MainScreen.h"
#include "ui/screens/MatchIngameScreen.h"
#include "ui/screens/SaveMeButton.h"
#include "ui/screens/SaveMePopup.h"
#include "world/Clouds.h"
#include "world/EnvironmentBackground.h"
#include "world/OnlyOneTheme.h"
#include "world/Track.h"
#include "world/powerups/CoinMagnet.h"
#include "world/powerups/DoubleCoins.h"
#include "world/powerups/DoubleScore.h"
#include "world/powerups/Flypack.h"
#include "world/powerups/Helmet.h"
#include "world/powerups/SpringJump.h"

namespace {

// Boots the game's scenes and checks what stands in the world once the menu screen is on top. The
// boot tests load a scene, step frames until FrontUI shows, and only then look parts up in the
// world or through the singletons that came with the scene. The template test loads no scene and
// makes each template by its path. All of them share one captured log, silenced but still
// recording, so a problem reported while content is built becomes a failed check.
class SceneContentTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
    // Has to come before the first LoadScene or Instantiate, since both look their content up by
    // name in these resources.
    RegisterContent(rt().resources);
  }

  // Asks isInstanced first, so Instance() is reached only when a controller exists; in the first
  // frames of a boot there may be none. Callers assert the result, because the lines after it use
  // singletons that come with the game scene.
  bool MenuShows() {
    return StepUntil([] {
      return UIScreenController::isInstanced() && UIScreenController::Instance()->GetTopScreenName() == "FrontUI";
    }, 120);
  }

  // Null when the world holds no T. The table of parts relies on that to turn a missing object
  // into a false row.
  template <class T>
  T* Find() {
    return rt().world.FindFirst<T>(true);
  }

  // Stricter than counting errors: a warning fails the test too. Each entry is its own non-fatal
  // failure, so one run lists every message.
  void ExpectNothingLogged() {
    for (const engine::LogEntry& e : logs.Entries())
      if (e.level != engine::LogLevel::Info) ADD_FAILURE() << e.message;
  }

  engine::LogCapture logs;
};

// Enters through the start scene, so the hand-over from loading to the game scene is part of what
// is tested.
TEST_F(SceneContentTest, TheGameSceneBootsBehindTheStartSceneWithEveryPartInPlace) {
  ASSERT_NE(rt().resources.LoadScene(kStartSceneName), nullptr);
  ASSERT_TRUE(MenuShows());
  ExpectNothingLogged();

  // The rows are worked out while the array is built, so a row that reads a field of an object
  // must test the pointer before it, as the Revive and Clouds rows do.
  struct Part {
    const char* what;
    bool found;
  };
  // Looked up once ahead of the table because their rows read fields of the object found.
  SoundManager* sound = Find<SoundManager>();
  UIScreenController* screens = Find<UIScreenController>();
  Track* track = Find<Track>();
  const Part parts[] = {
      {"Game", Find<Game>() != nullptr},
      {"SpeedManager", Find<SpeedManager>() != nullptr},
      {"Running", Find<Running>() != nullptr},
      {"Flypack", Find<Flypack>() != nullptr},
      {"SpringJump", Find<SpringJump>() != nullptr},
      {"EndlessManager", Find<EndlessManager>() != nullptr},
      {"RaceManager", Find<RaceManager>() != nullptr},
      {"Revive with its effect", Find<Revive>() && Find<Revive>()->reviveParticle},
      {"Helmet", Find<Helmet>() != nullptr},
      {"CoinMagnet", Find<CoinMagnet>() != nullptr},
      {"DoubleScore", Find<DoubleScore>() != nullptr},
      {"DoubleCoins", Find<DoubleCoins>() != nullptr},
      {"InitAssets", Find<InitAssets>() != nullptr},
      {"OnlyOneTheme", Find<OnlyOneTheme>() != nullptr},
      {"EnvironmentBackground", Find<EnvironmentBackground>() != nullptr},
      {"Clouds with their template", Find<Clouds>() && rt().resources.HasTemplate(Find<Clouds>()->cloudPrefab)},
      {"CameraCulling on the main camera",
       engine::Camera::main() && engine::Camera::main()->GetComponent<CameraCulling>() != nullptr},
      {"UIPosScalesAndAtlas", Find<UIPosScalesAndAtlas>() != nullptr},
      {"the track's tutorial piece", track && track->tutorialTrackPiece},
      {"the screen anchors", screens && screens->screenAnchor && screens->popupAnchor && screens->backgroundAnchor},
      {"the sound manager's eight players",
       sound && sound->flyback && sound->magnet && sound->revive && sound->chestOpen && sound->unlock && sound->start &&
           sound->chestShow && sound->ingame},
  };
  // Expected rather than asserted, so a single run names every part that is missing.
  for (const Part& part : parts) EXPECT_TRUE(part.found) << part.what;

  Character* runner = Find<Character>();
  ASSERT_NE(runner, nullptr);
  EXPECT_EQ(runner->object().layer(), engine::Layer::NameToLayer("Character"));
  ASSERT_TRUE(runner->characterController);
  // The capsule stands on its own child object, so the Player tag and the TriggerRelay are checked
  // there, while the Character layer is checked on the runner above it.
  engine::CapsuleCollider* capsule = runner->characterCollider.get();
  ASSERT_NE(capsule, nullptr);
  EXPECT_TRUE(capsule->isTrigger());
  EXPECT_TRUE(capsule->object().CompareTag("Player"));
  EXPECT_EQ(capsule->object().parent(), &runner->object());
  EXPECT_NE(capsule->GetComponent<TriggerRelay>(), nullptr);
  // The model is made from its template under the runner when the game starts.
  CharacterModel* model = runner->characterModel.get();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->object().parent(), &runner->object());
  // A model made from its template can still have parts left unbound, so its references are
  // checked as well as its place under the runner.
  EXPECT_TRUE(model->characterAnimation && model->currentRender && model->meshBlobShadow && model->focus);

  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  CharacterCamera* chase = camera->GetComponent<CharacterCamera>();
  ASSERT_NE(chase, nullptr);
  ASSERT_NE(chase->Anim(), nullptr);
  // A clip can be present under its name and still hold no curves, in which case playing it would
  // move nothing, so both are checked. HasClip is asserted because the next line dereferences the
  // clip.
  for (const char* clip : {"menuIdle", "startPan"}) {
    ASSERT_TRUE(chase->Anim()->HasClip(clip)) << clip;
    EXPECT_TRUE(chase->Anim()->GetClip(clip)->hasCurves()) << clip;
  }
}

TEST_F(SceneContentTest, EveryClipTheGamePlaysStandsOnTheRunnerAndTheRig) {
  ASSERT_NE(rt().resources.LoadScene(kStartSceneName), nullptr);
  ASSERT_TRUE(MenuShows());
  const engine::Animation* runner = CharacterRendering::Instance()->characterAnimation.get();
  ASSERT_NE(runner, nullptr);
  // Ties a clip name to the animation that must hold it: a clip that exists only on another player
  // fails.
  struct ClipOn {
    const engine::Animation* player;
    const char* name;
  };
  const engine::Animation* rig = CharacterCamera::Instance()->Anim();
  const engine::Animation* stars = CharacterRendering::Instance()->stumbleAnim.get();
  ASSERT_NE(stars, nullptr);
  const std::vector<ClipOn> clips = {
      {runner, "Drusk_IntroTurn_01"}, {runner, "Drusk_Die_02"},    {runner, "TopMenuIdlestart"},
      {runner, "run"},                {runner, "run_Rotation"},    {runner, "jump"},
      {runner, "jump2"},              {runner, "jump_salto"},      {runner, "hangtime"},
      {runner, "landing"},            {runner, "roll"},            {runner, "dodgeLeft"},
      {runner, "dodgeRight"},         {runner, "hitMid"},          {runner, "hitUpper"},
      {runner, "hitLower"},           {runner, "hitMoving"},       {runner, "intoWater"},
      {runner, "stumble"},            {runner, "stumbleLeftSide"}, {runner, "stumbleRightSide"},
      {runner, "stumbleLeftCorner"},  {runner, "stumbleRightCorner"},
      {rig, "menuIdle"},              {rig, "startPan"},           {rig, "BeginRun"},
      {stars, "xuanyun"},
  };
  // A missing clip ends the test, since its length is read next; a clip of zero length is reported
  // and the loop goes on.
  for (const ClipOn& c : clips) {
    const auto clip = c.player->GetClip(c.name);
    ASSERT_TRUE(clip) << c.name;
    EXPECT_GT(clip->length(), 0) << c.name;
  }
  // The roll lasts as long as its clip; the intro as long as the turn, which the pan matches.
  EXPECT_FLOAT_EQ(runner->GetClip("roll")->length(), RunnerClipLengths{}.roll);
  // The pan is compared as played at 1.2 times its speed: a pan of 2.4 s would match a turn of 2
  // s. Changing the length of one clip alone breaks the pair.
  EXPECT_FLOAT_EQ(rig->GetClip("startPan")->length() / 1.2f, runner->GetClip("Drusk_IntroTurn_01")->length());
}

TEST_F(SceneContentTest, EveryScreenAndPopupTheGameShowsHasItsTemplate) {
  using Check = std::function<bool(engine::SceneObject&)>;
  // The least a screen must have, for templates whose own parts are not looked at here.
  auto base = [](engine::SceneObject& o) { return o.GetComponent<UIBaseScreen>() != nullptr; };
  struct Template {
    const char* path;
    Check holds;
  };
  const Template templates[] = {
      {"Prefabs/screens/FrontUI",
       [](engine::SceneObject& o) {
         const MainScreen* menu = o.GetComponent<MainScreen>();
         return menu && menu->endless && menu->athletics;
       }},
      {"Prefabs/screens/IngameUI",
       [](engine::SceneObject& o) {
         const IngameScreen* hud = o.GetComponent<IngameScreen>();
         return hud && hud->pauseButton && hud->countdownLabel && hud->countdownStartingLabel;
       }},
      {"Prefabs/screens/PauseUI", base},
      {"Prefabs/screens/EndlessGameoverUI",
       [](engine::SceneObject& o) { return o.GetComponent<GameOverScreen>() != nullptr; }},
      {"Prefabs/screens/MatchIngameUI",
       [](engine::SceneObject& o) {
         const MatchIngameScreen* hud = o.GetComponent<MatchIngameScreen>();
         // The countdown is tested before its labels, because they are reached through it.
         return hud && hud->timeLbl && hud->rankLbl && hud->energyBtn && hud->energySlider && hud->countdown &&
                hud->countdown->numLbl && hud->countdown->startLbl;
       }},
      {"Prefabs/screens/MatchGameoverUI", base},
      {"Prefabs/popups/SaveMePopup",
       [](engine::SceneObject& o) {
         const SaveMePopup* popup = o.GetComponent<SaveMePopup>();
         const SaveMeCancelButton* cancel = o.GetComponentInChildren<SaveMeCancelButton>();
         std::vector<SaveMeButton*> buttons;
         o.GetComponentsInChildren(buttons);
         // Exactly two buttons, each pointing back to this very popup and carrying a price. With
         // one or three buttons this starts false and no button can make it true again.
         bool wired = buttons.size() == 2;
         for (const SaveMeButton* b : buttons) wired = wired && b->saveMePopup.get() == popup && b->saveMePrice;
         // The popup is tested first: were it null, a button with no link would compare equal to
         // it and look wired.
         return popup && cancel && cancel->saveMePopup.get() == popup && wired;
       }},
      {"Prefabs/popups/CelebrationPopup", base},
      {"Prefabs/popups/GetFreeRewardPopup", base},
      {"Prefabs/popups/HelmetPopup", base},
      {"Prefabs/popups/NotEnoughPopup", base},
      {"Prefabs/popups/NotEnoughUpgrdesPopup", base},
      {kRunnerModelTemplate, [](engine::SceneObject& o) { return o.GetComponent<CharacterModel>() != nullptr; }},
      {"Track/Coin", [](engine::SceneObject& o) { return o.GetComponent<engine::SphereCollider>() != nullptr; }},
  };
  for (const Template& t : templates) {
    // The objects made stay in the world, so each template is also built beside those before it.
    engine::SceneObject* made = rt().resources.Instantiate(t.path);
    ASSERT_NE(made, nullptr) << t.path;
    // Screens bind their parts when the screen stack has made them.
    if (UIBaseScreen* screen = made->GetComponent<UIBaseScreen>()) screen->Init();
    EXPECT_TRUE(t.holds(*made)) << t.path;
  }
  // Only errors count here; a warning does not fail this test, unlike in ExpectNothingLogged.
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0);
}

TEST_F(SceneContentTest, TheGameSceneOpenedOnItsOwnShowsTheMenuWithoutALoadingScreen) {
  ASSERT_NE(rt().resources.LoadScene(kGameSceneName), nullptr);
  // Checked before any frame is stepped: the flag must be up as soon as the scene is loaded, with
  // no loading object needed to raise it.
  EXPECT_TRUE(LoadScene::finished);
  EXPECT_EQ(Find<LoadScene>(), nullptr);
  ASSERT_TRUE(MenuShows());
  // The screen stack and the game keep this state separately, so both must say that the menu is
  // open.
  EXPECT_TRUE(Game::Instance()->IsInTopMenu.Value());
  ExpectNothingLogged();
}

}  // namespace
