// Run core tests: the tutorial zones as the runner leaves them: hints, the hover board's
// permission, the arrow before the camera, the end of the tutorial, and re-arming on a new laying.
#include <gtest/gtest.h>

#include <string>

#include "content/GameLayers.h"
#include "core/Game.h"
#include "core/Tutorial.h"
#include "engine/Camera.h"
#include "engine/CharacterController.h"
#include "engine/Colliders.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "profile/GameDataInfo.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/UISliderInController.h"
#include "world/Track.h"
#include "world/TrackObject.h"
#include "world/powerups/Helmet.h"

namespace {

// Moves a bare character through trigger zones along z and checks what each zone does when he
// leaves it. Zone() builds one from these settings, Cross() goes in and out again, and the effects
// show in the toasts, the helmet, the arrow, the track and the profile. A zone that has acted
// switches its collider off, which Armed() reads, and Activate() on its TrackObject switches it on
// again. SetUp puts the game in a run and the track on the tutorial before a zone is made.
struct ZoneSettings {
  const char* text = nullptr;
  bool displayMesh = false;
  bool allowHelmet = false;
  bool endTutorial = false;
};

class TutorialTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    log.Silence();
    NameGameLayers();
    rt().world.BeginBatch();
    game = &engine::SceneObject::Create("Game").AddComponent<Game>();
    engine::SceneObject& trackObject = engine::SceneObject::Create("Track");
    track = &trackObject.AddComponent<Track>();
    helmet = &engine::SceneObject::Create("Helmet").AddComponent<Helmet>();
    toasts = &engine::SceneObject::Create("SlideIns").AddComponent<UISliderInController>();
    engine::SceneObject& camera = engine::SceneObject::Create("Main Camera");
    camera.setTag(std::string(engine::Camera::MainCameraTag));
    camera.AddComponent<engine::Camera>();
    arrow = &engine::SceneObject::Create("Arrow", &camera);
    arrow->AddComponent<engine::MeshRenderer>();
    // Off from the start, so an active arrow later on is the work of a zone.
    arrow->SetActive(false);
    runner = &Walker("Character");
    rt().world.EndBatch();
    track->tutorial = true;
    track->setIsRunningOnTutorialTrack(true);
    game->IsInGame.SetValue(true);
    Step();
  }

  // Stands at z -100, ahead of the first zone at 100, so that a walker comes in from outside. The
  // runner and the stranger are built alike but for the name, so having a CharacterController is
  // not enough to set off a zone.
  static engine::SceneObject& Walker(const char* name) {
    engine::SceneObject& o = engine::SceneObject::Create(name);
    o.AddComponent<engine::CharacterController>();
    o.transform().setPosition({0, 0, -100});
    return o;
  }

  Tutorial& Zone(float z, const ZoneSettings& s) {
    rt().world.BeginBatch();
    engine::SceneObject& o = engine::SceneObject::Create("Zone");
    o.transform().setPosition({0, 0, z});
    // The box reaches from y 0 to 40 and from z to z + 20. Cross() relies on this: z + 10 is its
    // middle and z + 60 lies 40 past its far side.
    o.AddComponent<engine::BoxCollider>(engine::Vector3(60, 40, 20), engine::Vector3(0, 20, 10)).setIsTrigger(true);
    o.AddComponent<TrackObject>();
    Tutorial& zone = o.AddComponent<Tutorial>();
    // Null text stands for no hint; the zone then gets an empty string, not a null pointer.
    zone.displayText = s.text != nullptr;
    zone.text = s.text ? s.text : "";
    zone.displayMesh = s.displayMesh;
    zone.allowHelmet = s.allowHelmet;
    zone.endTutorial = s.endTutorial;
    // Half a second, so the 60 frames the tests step afterwards outlast the arrow.
    zone.time = 0.5f;
    rt().world.EndBatch();
    Step();
    return zone;
  }

  // Into the zone at `z`, then out past it.
  void Cross(engine::SceneObject& who, float z) {
    // The stop in the middle is needed: moved straight from before the zone to behind it, the
    // walker would be inside in no frame, and there would be nothing to leave.
    who.transform().setPosition({0, 0, z + 10});
    Step(2);
    who.transform().setPosition({0, 0, z + 60});
    Step(2);
  }

  // The collider is the zone's trigger, so while it is off nobody can set the zone off.
  static bool Armed(const Tutorial& zone) { return zone.object().GetComponent<engine::Collider>()->enabled(); }

  engine::LogCapture log;
  Game* game = nullptr;
  Track* track = nullptr;
  Helmet* helmet = nullptr;
  UISliderInController* toasts = nullptr;
  engine::SceneObject* arrow = nullptr;
  engine::SceneObject* runner = nullptr;
};

TEST_F(TutorialTest, ZonesShowTheirHintsSetTheBoardAndTheLastEndsTheTutorial) {
  Tutorial& jump = Zone(100, {.text = "Swipe up to jump", .displayMesh = true});
  Tutorial& board = Zone(300, {.allowHelmet = true});
  Tutorial& end = Zone(500, {.text = "Well done!", .allowHelmet = true, .endTutorial = true});

  Cross(*runner, 100);
  EXPECT_EQ(toasts->currentMessage(), "Swipe up to jump");
  // This zone does not allow the helmet, so crossing it takes the permission away until the next
  // zone gives it back.
  EXPECT_FALSE(helmet->isAllowed);
  EXPECT_TRUE(arrow->activeSelf());
  EXPECT_FALSE(Armed(jump));
  Step(60);
  EXPECT_FALSE(arrow->activeSelf()) << "the arrow goes off when its time is over";

  // No text and no arrow: the zone still gives the board back.
  Cross(*runner, 300);
  EXPECT_TRUE(helmet->isAllowed);
  // The first hint is still showing, so another toast would have to wait in this queue; empty
  // means that the zone sent none.
  EXPECT_TRUE(toasts->queueMessage.empty());
  EXPECT_FALSE(Armed(board));

  // Checked just before the last crossing, so that the change to true belongs to the ending zone.
  EXPECT_FALSE(GameDataInfo::Instance().tutorialCompleted());
  Cross(*runner, 500);
  EXPECT_FALSE(track->IsRunningOnTutorialTrack());
  EXPECT_FALSE(track->tutorial);
  EXPECT_TRUE(GameDataInfo::Instance().tutorialCompleted());
  // The second toast waits for the first to go.
  ASSERT_EQ(toasts->queueMessage.size(), 1u);
  toasts->ReadyForNextMessage();
  EXPECT_EQ(toasts->currentMessage(), "Well done!");
  // With the tutorial done the zones stop watching.
  for (const Tutorial* zone : {&jump, &board, &end}) EXPECT_FALSE(zone->enabled());
}

TEST_F(TutorialTest, OnlyTheRunnerSetsAZoneOffAndANewLayingArmsItAgain) {
  Tutorial& zone = Zone(100, {.text = "Swipe down to roll"});
  rt().world.BeginBatch();
  engine::SceneObject& stranger = Walker("Stranger");
  rt().world.EndBatch();
  Cross(stranger, 100);
  // The stranger leaves no toast and does not use the zone up: it must still be armed for the
  // runner.
  EXPECT_FALSE(toasts->messageIsShowing);
  EXPECT_TRUE(Armed(zone));

  Cross(*runner, 100);
  EXPECT_EQ(toasts->currentMessage(), "Swipe down to roll");
  EXPECT_FALSE(Armed(zone));
  // Crossing again in the same laying does nothing.
  toasts->ReadyForNextMessage();
  // Back to the near side, with frames to take effect, so that the second crossing is a full one.
  // The first toast was cleared above, so a message showing afterwards could only be a new one.
  runner->transform().setPosition({0, 0, -100});
  Step(2);
  Cross(*runner, 100);
  EXPECT_FALSE(toasts->messageIsShowing);

  // Stands for the track piece being laid anew, which switches the collider on again.
  zone.GetComponent<TrackObject>()->Activate();
  EXPECT_TRUE(Armed(zone));
  runner->transform().setPosition({0, 0, -100});
  Step(2);
  Cross(*runner, 100);
  // The same text, but a new toast: none was showing before this crossing.
  EXPECT_EQ(toasts->currentMessage(), "Swipe down to roll");
}

TEST_F(TutorialTest, LeavingTheRunPutsThePlayingArrowOutOfSight) {
  Zone(100, {.displayMesh = true});
  Cross(*runner, 100);
  ASSERT_TRUE(arrow->activeSelf());
  EXPECT_LT(arrow->transform().localPosition().z, 100.0f);
  // The run ends while the arrow still plays: only two frames have passed since the crossing's
  // last move, of its half second.
  game->IsInGame.SetValue(false);
  Step();
  const engine::Vector3 away = arrow->transform().localPosition();
  // The arrow is moved far to the side at once but stays active; it is switched off only after its
  // time has run out, as the last check shows.
  EXPECT_FLOAT_EQ(away.x, 1000);
  EXPECT_FLOAT_EQ(away.y, 1000);
  Step(60);
  EXPECT_FALSE(arrow->activeSelf());
}

}  // namespace
