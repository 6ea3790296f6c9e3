// Authored track pieces: every set loads, every piece has a length and known kinds, the windows of
// both registries cover the whole run for all five environment indices, the built pieces carry
// the tags, names and layers the runner looks up, and damaged data is refused with a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "content/GameLayers.h"
#include "content/TrackContent.h"
#include "content/TrackData.h"
#include "content/TrackPieceBuilder.h"
#include "engine/Colliders.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "support/RuntimeFixture.h"
#include "world/ObjectJumpCurve.h"
#include "world/ObjectLine.h"
#include "world/RandomizerHold.h"
#include "world/Track.h"
#include "world/TrackPiece.h"
#include "world/TrackPieceController.h"

namespace {

// Gathers the authored sets as plain data, which the first tests check for names, lengths, kinds
// and windows without building an object; a later test builds the pieces under a Track and walks
// the result. A set that fails to load is skipped here rather than reported, so a caller that
// needs them all must compare the count with the index.
std::vector<TrackPieceSet> LoadAll() {
  std::vector<TrackPieceSet> sets;
  for (const std::string& path : LoadTrackPieceIndex())
    if (auto set = LoadTrackPieceSet(path)) sets.push_back(std::move(*set));
  return sets;
}

// Visits a parent before its children, to any depth; an object with no children ends the
// recursion.
void ForEachObject(const std::vector<TrackObjectData>& objects, const std::function<void(const TrackObjectData&)>& fn) {
  for (const TrackObjectData& o : objects) {
    fn(o);
    ForEachObject(o.children, fn);
  }
}

class TrackContentTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    log.Silence();
  }
  engine::LogCapture log;
};

TEST_F(TrackContentTest, EveryAuthoredPieceLoadsWithALengthAndKnownKinds) {
  const std::vector<TrackPieceSet> sets = LoadAll();
  // Catches a set that LoadAll skipped.
  ASSERT_EQ(sets.size(), LoadTrackPieceIndex().size());
  std::size_t pieces = 0;
  // Shared by all sets, so a name may not come back in another set either; a lookup by name could
  // reach only one of the two.
  std::set<std::string> names;
  for (const TrackPieceSet& set : sets)
    for (const TrackPieceData& piece : set.pieces) {
      ++pieces;
      EXPECT_TRUE(names.insert(piece.name).second) << piece.name << " is authored twice";
      EXPECT_GT(piece.zSize, 0) << piece.name;
      EXPECT_GT(piece.probability, 0) << piece.name;
      // Nested objects are checked too, because an unknown kind shows up otherwise only when the
      // piece is built.
      ForEachObject(piece.objects, [&](const TrackObjectData& o) {
        EXPECT_TRUE(HasTrackObjectKind(o.kind)) << piece.name << ": " << o.kind;
      });
    }
  // Without a lower bound an empty index would pass: 0 sets equal 0 paths and the loops above
  // would check nothing.
  EXPECT_GT(pieces, 60u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The laying positions [zMinimum, zMaximum] (both inclusive when moving forward) of one registry
// must leave no gap from 0 to far beyond any run.
void ExpectCovered(const std::vector<const TrackPieceData*>& registry, const char* what) {
  // A piece without an active maximum can be laid without end, so its window runs to infinity.
  std::vector<std::pair<float, float>> windows;
  for (const TrackPieceData* p : registry)
    windows.emplace_back(p->zMinimum, p->zMaximumActive ? p->zMaximum : std::numeric_limits<float>::infinity());
  // The sweep below needs the windows in order of their lower ends. With [0, 500], [400, 1200] and
  // [1500, inf], covered goes 0, 500, 1200, and then 1500 lies above 1200: a gap.
  std::sort(windows.begin(), windows.end());
  float covered = 0;
  // Guards front() below. A failed assertion leaves only this helper, and the calling test goes
  // on.
  ASSERT_FALSE(windows.empty()) << what;
  EXPECT_LE(windows.front().first, 0) << what;
  for (const auto& [low, high] : windows) {
    EXPECT_LE(low, covered) << what << ": a gap from " << covered << " to " << low;
    // Takes the larger end because a window that starts later may end sooner: after [0, 900], the
    // window [100, 300] must leave covered at 900.
    covered = std::max(covered, high);
  }
  // Holds only if at least one piece has no active maximum.
  EXPECT_TRUE(std::isinf(covered)) << what << " ends at " << covered;
  // Enough candidates everywhere that a draw finds a piece not laid yet.
  for (float z = 0; z < 200000; z += 250) {
    int candidates = 0;
    for (const auto& [low, high] : windows) candidates += (low <= z && z <= high) ? 1 : 0;
    EXPECT_GE(candidates, 12) << what << " at z " << z;
    // Reports the first thin position only, instead of up to 800 failures for one cause.
    if (candidates < 12) break;
  }
}

TEST_F(TrackContentTest, TheWindowsCoverEveryCursorPositionForAllFiveEnvironmentIndices) {
  const std::vector<TrackPieceSet> sets = LoadAll();
  std::vector<const TrackPieceData*> normal, train;
  // Keyed by id and train flag together, so the special for id 0 of one registry does not stand in
  // for that of the other.
  std::set<std::pair<int, bool>> specials;
  float jetNormal = 0, jetTrain = 0;
  for (const TrackPieceSet& set : sets)
    for (const TrackPieceData& p : set.pieces) {
      if (p.role != "random" || p.noRandom) continue;
      if (p.isSpecial) {
        specials.insert({p.specialId, p.isTrain});
        continue;
      }
      // A window from 1000000 or more down to -1 holds no position, so such a piece never counts
      // as a candidate in ordinary laying. Its length is added up instead.
      const bool jetpack = p.zMaximumActive && p.zMaximum == -1 && p.zMinimum >= 1000000;
      if (jetpack) {
        (p.isTrain ? jetTrain : jetNormal) += p.zSize;
        continue;
      }
      (p.isTrain ? train : normal).push_back(&p);
    }
  // Indices 0 to 3 draw from the normal registry, index 4 from the train registry.
  ExpectCovered(normal, "normal registry");
  ExpectCovered(train, "train registry");
  for (int theme = 0; theme < 4; ++theme) EXPECT_TRUE(specials.count({theme, false})) << "special of theme " << theme;
  EXPECT_TRUE(specials.count({0, true}));
  // The longest flight: 16 s at twice the top level speed, plus the take-off.
  EXPECT_GE(jetNormal, 16 * 440 + 1.5f * 440);
  // 16 * 440 + 1.5 * 440 = 7700, so the jetpack pieces of each registry must be at least that long
  // when laid end to end.
  EXPECT_GE(jetTrain, 16 * 440 + 1.5f * 440);
}

TEST_F(TrackContentTest, TheBuiltPiecesCarryTheTagsNamesAndLayersOfTheSceneContract) {
  engine::World& world = rt().world;
  world.BeginBatch();
  engine::SceneObject& root = engine::SceneObject::Create("Track");
  Track& track = root.AddComponent<Track>();
  world.EndBatch();
  // The Track component is already on the root at this point; the references checked at the end
  // are read from it.
  const BuiltTrack built = BuildTrackPieces(root);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_GT(built.pieces.size(), 60u);
  std::set<std::string> tags, names;
  std::set<int> layers;
  int ramps = 0, roofCoins = 0, highLines = 0, arcs = 0, spawnPoints = 0, holds = 0;
  // A std::function, because the lambda has to call itself by name. Tags, names and layers are
  // gathered only from objects with a collider, so a tag on a bare object does not satisfy the
  // checks below, while spawn points and holds count with or without one.
  std::function<void(engine::SceneObject&)> walk = [&](engine::SceneObject& o) {
    if (o.GetComponent<engine::Collider>()) {
      tags.insert(o.tag());
      names.insert(o.name());
      layers.insert(o.layer());
    }
    if (o.GetComponent<engine::RampCollider>()) ++ramps;
    if (auto* line = o.GetComponent<ObjectLine>()) {
      const float y = line->transform().localPosition().y;
      // Compared exactly: a line at any other height is not counted as roof coins.
      roofCoins += y == 22.0f ? 1 : 0;
      highLines += y > 70 ? 1 : 0;
    }
    arcs += o.GetComponent<ObjectJumpCurve>() ? 1 : 0;
    holds += o.GetComponent<RandomizerHold>() ? 1 : 0;
    spawnPoints += o.name() == "spawnPoint" ? 1 : 0;
    for (std::size_t i = 0; i < o.childCount(); ++i) walk(o.child(i));
  };
  for (TrackPiece* p : built.pieces) walk(p->object());
  for (const char* tag : {"Ground", "Station", "HitTrain", "HitMovingTrain", "HitBarrier", "FallIntoWater", "Underpass",
                          "Ombrel", "OneWay", "HitLeftBoundSide", "HitRightBoundSide", "JumpTrain", "RollBarrier",
                          "JumpBarrier", "JumpHighBarrier"})
    EXPECT_TRUE(tags.count(tag)) << "tag " << tag;
  for (const char* name : {"bush", "lightSignal", "powerbox", "water"}) EXPECT_TRUE(names.count(name)) << name;
  EXPECT_TRUE(layers.count(gamelayers::Default));
  EXPECT_TRUE(layers.count(gamelayers::HitBounceOnly));
  EXPECT_TRUE(layers.count(gamelayers::Obstacle));
  // The number comes from two places, the layer's name and a constant in the code, and they must
  // agree.
  EXPECT_EQ(engine::Layer::NameToLayer(gamelayers::kTrackHighPriority), kHighPriorityTrackLayer);
  EXPECT_EQ(engine::Layer::NameToLayer("KeepOnHelmet"), gamelayers::KeepOnHelmet);
  // Lower bounds, so authoring more pieces does not break the test, while losing a whole sort of
  // object does.
  EXPECT_GT(ramps, 5);
  EXPECT_GT(roofCoins, 5);
  EXPECT_GT(highLines, 2);
  EXPECT_GT(arcs, 5);
  EXPECT_GT(spawnPoints, 10);
  EXPECT_GT(holds, 50);
  // The track knows its special pieces.
  ASSERT_TRUE(track.tutorialTrackPiece);
  EXPECT_FALSE(track.tutorialTrackPiece->CheckPoints.empty());
  EXPECT_TRUE(track.tutorialTrackPiece->isTutorial);
  EXPECT_TRUE(track.jetpackLandingPiece);
  EXPECT_TRUE(track.trainJetpackLandingPiece);
  // Asserted, like the train pairs below, because an exact number of pairs is part of the
  // contract.
  ASSERT_EQ(track.pairs.size(), 4u);
  for (const auto& pair : track.pairs) EXPECT_TRUE(pair.startPiece && pair.endPiece);
  ASSERT_EQ(track.trainpairs.size(), 1u);
  EXPECT_TRUE(track.trainpairs[0].startPiece && track.trainpairs[0].endPiece);
  EXPECT_GT(TrackPieceController::TrackPieces().size(), 40u);
  EXPECT_GT(TrackPieceController::TrainTrackPieces().size(), 30u);
  // Ids 0 to 3 without the train flag and id 0 with it, as the windows test looks for them, make
  // five.
  EXPECT_EQ(TrackPieceController::SpecialTrackPieces().size(), 5u);
}

// Damage costs as little as possible: unreadable text or a missing list loses the set, a bad piece
// loses only itself, and an unknown kind still gives an object.
TEST_F(TrackContentTest, DamagedDataIsRefusedWithAMessage) {
  EXPECT_FALSE(ParseTrackPieceSet("{ not json", "Track/Broken"));
  EXPECT_TRUE(log.Contains("The track piece set 'Track/Broken' is damaged", engine::LogLevel::Error));
  EXPECT_FALSE(ParseTrackPieceSet(R"({"sets": []})", "Track/NoPieces"));
  EXPECT_TRUE(log.Contains("has no \"pieces\" list", engine::LogLevel::Error));
  const auto set = ParseTrackPieceSet(R"({"pieces": [{"name": "bad", "zSize": "long"}, {"name": "good", "zSize": 50}]})",
                                      "Track/Mixed");
  ASSERT_TRUE(set);
  ASSERT_EQ(set->pieces.size(), 1u);
  EXPECT_EQ(set->pieces[0].name, "good");
  // The number in the message is the piece's place in the list, counted from 0.
  EXPECT_TRUE(log.Contains("The track piece 0 of 'Track/Mixed' is left out", engine::LogLevel::Error));
  EXPECT_FALSE(LoadTrackPieceSet("Track/NoSuchSet"));
  EXPECT_TRUE(LoadTrackPieceIndex("Track/NoSuchIndex").empty());
  TrackObjectData odd;
  odd.kind = "catapult";
  odd.name = "odd";
  engine::SceneObject& parent = engine::SceneObject::Create("parent");
  // The caller gets a named object even for an unknown kind; the logged error is the only sign of
  // trouble.
  engine::SceneObject& built = BuildTrackObject(odd, parent);
  EXPECT_EQ(built.name(), "odd");
  EXPECT_TRUE(log.Contains("Unknown track object kind 'catapult'", engine::LogLevel::Error));
}

TEST_F(TrackContentTest, AKindCanBeReplacedByAnotherPartOfTheGame) {
  bool called = false;
  // The function registered receives the object that BuildTrackObject returns, so the tag set
  // inside it can be read from the result.
  RegisterTrackObjectKind("testKind", [&](engine::SceneObject& o, const TrackObjectData&) {
    called = true;
    o.setTag("Tested");
  });
  TrackObjectData data;
  data.kind = "testKind";
  engine::SceneObject& parent = engine::SceneObject::Create("parent");
  EXPECT_EQ(BuildTrackObject(data, parent).tag(), "Tested");
  EXPECT_TRUE(called);
}

}  // namespace
