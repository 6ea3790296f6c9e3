// Content tests: the race track is one authored sequence from its start over its obstacles and
// speed zones to a finish line with room to run out behind it; the opponent template is a whole
// runner that meets the track but never the player or another opponent.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "content/GameLayers.h"
#include "content/RaceContent.h"
#include "content/RunnerContent.h"
#include "content/TrackContent.h"
#include "core/RacePlayer.h"
#include "core/RacePlayerRunning.h"
#include "core/Speed.h"
#include "core/util/TriggerRelay.h"
#include "engine/CharacterController.h"
#include "engine/Colliders.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "presentation/RacePlayerRendering.h"
#include "support/RuntimeFixture.h"
#include "world/Track.h"
#include "world/TrackPiece.h"

namespace {

class RaceContentTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    log.Silence();
  }
  engine::LogCapture log;
};

TEST_F(RaceContentTest, TheRaceTrackRunsFromItsStartOverItsZonesToAFinishLineWithRoomBehindIt) {
  engine::World& world = rt().world;
  world.BeginBatch();
  engine::SceneObject& root = engine::SceneObject::Create("Track");
  Track& track = root.AddComponent<Track>();
  world.EndBatch();
  BuildTrackPieces(root);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  ASSERT_EQ(track.raceTrackPieces.size(), 1u);
  const auto& pieces = track.raceTrackPieces[0].pieces;
  ASSERT_GE(pieces.size(), 4u);

  float length = 0, finishZ = -1;
  std::set<std::string> names;
  for (const auto& handle : pieces) {
    ASSERT_TRUE(handle);
    const TrackPiece& piece = *handle;
    std::function<void(const engine::SceneObject&)> walk = [&](const engine::SceneObject& o) {
      if (o.GetComponent<engine::Collider>()) names.insert(o.name());
      if (o.name() == "finishLine" && finishZ < 0)
        finishZ = length + o.transform().position().z - piece.transform().position().z;
      for (std::size_t i = 0; i < o.childCount(); ++i) walk(o.child(i));
    };
    walk(piece.object());
    length += piece.zSize;
  }
  for (const char* zone : {"speedup", "speeddown", "finishLine"}) EXPECT_TRUE(names.count(zone)) << zone;
  ASSERT_GT(finishZ, 1000);
  // The white flash lasts 0.7 s at the race's top speed, and the look-ahead lays beyond it.
  EXPECT_GT(length - finishZ, 0.7f * 220 + 300);
}

TEST_F(RaceContentTest, TheOpponentIsAWholeRunnerThatMeetsOnlyTheTrack) {
  RunnerClipLengths clips;
  RegisterRunnerModel(rt().resources, clips);
  RegisterRacePlayerTemplate(rt().resources, clips);
  NameGameLayers();
  engine::SceneObject* body = engine::Resources::Instantiate(kRacePlayerTemplate);
  ASSERT_NE(body, nullptr);
  RacePlayer* opponent = body->GetComponent<RacePlayer>();
  ASSERT_NE(opponent, nullptr);
  auto* controller = body->GetComponent<engine::CharacterController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_FALSE(controller->detectCollisions());
  EXPECT_EQ(body->GetComponent<RacePlayerRunning>()->characterController.get(), controller);
  EXPECT_EQ(opponent->speed.get(), body->GetComponent<Speed>());
  EXPECT_EQ(body->GetComponent<RacePlayerRendering>()->characterModelPrefab, kRunnerModelTemplate);
  ASSERT_TRUE(opponent->characterCollider);
  EXPECT_TRUE(opponent->characterCollider->isTrigger());
  EXPECT_NE(opponent->characterCollider->GetComponent<TriggerRelay>(), nullptr);
  for (const engine::SceneObject* part : {body, &opponent->characterCollider->object()})
    EXPECT_EQ(part->layer(), gamelayers::RacePlayer);
  EXPECT_EQ(engine::Layer::NameToLayer(gamelayers::kRacePlayer), gamelayers::RacePlayer);
  EXPECT_FALSE(engine::Layer::Collides(gamelayers::RacePlayer, gamelayers::Character));
  EXPECT_FALSE(engine::Layer::Collides(gamelayers::RacePlayer, gamelayers::RacePlayer));
  for (int layer : {gamelayers::Default, gamelayers::Obstacle, gamelayers::HitBounceOnly, gamelayers::KeepOnHelmet})
    EXPECT_TRUE(engine::Layer::Collides(gamelayers::RacePlayer, layer)) << layer;

  // Set up as the match sets it up, it carries the runner model.
  opponent->Initialize();
  EXPECT_TRUE(opponent->characterModel);
  EXPECT_TRUE(opponent->running.MoveNext());
}

}  // namespace
