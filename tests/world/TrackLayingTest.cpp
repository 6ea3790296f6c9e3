// Track laying: the loop over the look-ahead, the tutorial first, clean-up behind the runner, the
// frame-exact activation of a laid piece, the jet-pack section, restart and the faults mended in
// the laying (pieces listed twice, gaps, used-up jet-pack pieces, routines left running).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "TrackScene.h"
#include "world/Bridge.h"
#include "world/EnvironmentSet.h"
#include "world/FlagObject.h"
#include "world/LineManager.h"
#include "world/ObjectLine.h"
#include "world/RandomizerHold.h"
#include "world/RandomizerTarget.h"

namespace {

using tracktest::PieceSettings;

// Builds a track from small pieces, lays it and checks the list of laid pieces and the frame in
// which each object is switched on or told. The order is the same in most tests: set the track's
// fields after End, call Restart, then LayTrackPieces with the runner's z. Laying places the
// pieces at once, while routines that run over the following frames switch their objects on, so
// tests of activation call Step before they look. The cursor trackPieceZ is the end of the last
// laid piece and is compared with the sum of the piece lengths.
struct Record {
  std::string name;
  std::int64_t frame;
  bool operator==(const Record&) const = default;
};
// Lets a failed comparison of records print name and frame, such as a@12.
std::ostream& operator<<(std::ostream& os, const Record& r) { return os << r.name << "@" << r.frame; }

// Notes the frame in which its object is switched on.
class EnableProbe : public engine::Component {
 public:
  // Owned by the test and null until it is assigned, which happens after the component is added;
  // OnEnabled then notes nothing.
  std::vector<Record>* out = nullptr;
  void OnEnabled() override {
    if (out) out->push_back({object().name(), engine::Runtime::Current().time.frameCount});
  }
};

class TrackLayingTest : public tracktest::TrackSceneTest {
 protected:
  std::int64_t Frame() { return rt().time.frameCount; }

  // Notes the frames of a piece object's OnActivate and OnDeactivate.
  TrackObject& Listen(engine::SceneObject& o) {
    TrackObject& t = o.AddComponent<TrackObject>();
    // Holds references to the fixture and the object, so both must outlive the event.
    t.OnActivate.Add([this, &o] { activations.push_back({o.name(), Frame()}); });
    t.OnDeactivate.Add([this, &o] { deactivations.push_back({o.name(), Frame()}); });
    return t;
  }
  void Plain(int count, float length = 100, PieceSettings s = {}) {
    // The length argument replaces whatever zSize the settings carry.
    s.zSize = length;
    for (int i = 0; i < count; ++i) MakePiece("p" + std::to_string(i), s);
  }
  // A track of `count` plain pieces, laid from 0 up to the look-ahead without the tutorial.
  Track& LaidPlainTrack(int count) {
    Begin();
    Track& t = MakeTrack();
    Plain(count);
    End();
    // With the tutorial off, the first piece comes from the plain ones; the flag is set before
    // Restart and the laying.
    t.tutorial = false;
    t.Restart();
    t.LayTrackPieces(0);
    return t;
  }
  void ExpectLaidEndToEnd(const Track& t) {
    // Starts at the first listed piece, since clean-up may have removed those before it. For an
    // empty list it starts at 0, so the cursor must be 0 as well.
    float z = t.ActiveTrackPieces().empty() ? 0 : t.ActiveTrackPieces().front()->WorldZ();
    std::set<const TrackPiece*> seen;
    for (const auto& p : t.ActiveTrackPieces()) {
      EXPECT_TRUE(seen.insert(p.get()).second) << p->object().name() << " is listed twice";
      // Each piece must begin exactly where the one before it ended, so a gap, an overlap or a
      // wrong order fails at the piece concerned.
      EXPECT_FLOAT_EQ(p->WorldZ(), z) << p->object().name();
      EXPECT_FLOAT_EQ(p->transform().position().y, 0);
      z += p->zSize;
    }
    EXPECT_FLOAT_EQ(z, t.trackPieceZ);
  }

  std::vector<Record> activations, deactivations, enabled;
};

TEST_F(TrackLayingTest, LanesLieTwentyApartAroundTheCentre) {
  Begin();
  Track& t = MakeTrack();
  End();
  EXPECT_FLOAT_EQ(t.trackSpacing, 20);
  EXPECT_FLOAT_EQ(t.GetTrackX(0), 0);
  // Two scales are in use: GetTrackX counts from the left lane, which is 0, and GetTrackPosX from
  // the centre, where the left lane is -20. GetPosition takes the first and returns the second: 40
  // becomes 20.
  EXPECT_FLOAT_EQ(t.GetTrackX(2), 40);
  EXPECT_FLOAT_EQ(t.GetTrackPosX(0), -20);
  EXPECT_FLOAT_EQ(t.GetTrackPosX(1), 0);
  const engine::Vector3 p = t.GetPosition(40, 300);
  EXPECT_FLOAT_EQ(p.x, 20);
  EXPECT_FLOAT_EQ(p.z, 300);
}

TEST_F(TrackLayingTest, LaysEndToEndUpToTheLookAheadAndRecyclesBehindTheRunner) {
  Track& t = LaidPlainTrack(40);
  EXPECT_GE(t.trackPieceZ, 700);
  // Laying stops as soon as the cursor has reached the look-ahead of 700, so it never runs a whole
  // piece past it: seven pieces of 100.
  EXPECT_LT(t.trackPieceZ, 800);
  EXPECT_EQ(t.ActiveTrackPieces().size(), 7u);
  ExpectLaidEndToEnd(t);
  // 2000 behind the runner at 2800 is 800: the pieces ending before it leave the list.
  t.LayTrackPieces(2800);
  EXPECT_GE(t.trackPieceZ, 3500);
  // The piece from 700 to 800 ends exactly on the line and stays, and the one before it goes. That
  // leaves 28 pieces up to 3500, which the 40 available can cover.
  EXPECT_FLOAT_EQ(t.ActiveTrackPieces().front()->WorldZ(), 700);
  ExpectLaidEndToEnd(t);
}

TEST_F(TrackLayingTest, APieceEndingExactlyAtTheCleanUpLineStays) {
  Track& t = LaidPlainTrack(40);
  t.CleanupTrackPieces(2100);  // line at 100: the first piece ends there and stays
  EXPECT_FLOAT_EQ(t.ActiveTrackPieces().front()->WorldZ(), 0);
  // Half a unit further the line is at 100.5, so the piece ending at 100 now lies wholly behind
  // it.
  t.CleanupTrackPieces(2100.5f);
  EXPECT_FLOAT_EQ(t.ActiveTrackPieces().front()->WorldZ(), 100);
}

TEST_F(TrackLayingTest, ThePendingTutorialIsTheFirstPieceOfEveryRun) {
  Begin();
  Track& t = MakeTrack();
  Plain(20);
  TrackPiece& tutorial = MakePiece("tutorial", {.zSize = 300, .noRandom = true, .isTutorial = true});
  // Each entry is a lane number and a distance: lane 1 from 0 and lane 2 from 150. A query at 200
  // therefore gives 150, and one at 100 gives 0.
  tutorial.CheckPoints = {{1, 0}, {2, 150}};
  Listen(Child(tutorial.object(), "zone", 50));
  End();
  t.tutorialTrackPiece = &tutorial;
  t.tutorial = true;
  // The second round shows that laying the tutorial does not use up the flag and that Restart
  // brings the piece back to 0.
  for (int run = 0; run < 2; ++run) {
    t.Restart();
    t.LayTrackPieces(0);
    EXPECT_EQ(t.ActiveTrackPieces().front().get(), &tutorial);
    EXPECT_FLOAT_EQ(tutorial.WorldZ(), 0);
    EXPECT_TRUE(t.IsRunningOnTutorialTrack());
    EXPECT_FALSE(t.firstTrackPiece);
    EXPECT_FLOAT_EQ(t.GetLastCheckPoint(200), 150);
    EXPECT_FLOAT_EQ(t.GetLastCheckPoint(100), 0);
  }
  // Leaving the laid list does not tell the tutorial's objects.
  Step(10);
  deactivations.clear();
  // The clean-up line is now at 1000, far past the tutorial's end at 300.
  t.LayTrackPieces(3000);
  EXPECT_FALSE(t.IsLaid(tutorial));
  EXPECT_TRUE(deactivations.empty());
  t.tutorial = false;
  t.setIsRunningOnTutorialTrack(false);
  t.Restart();
  t.LayTrackPieces(0);
  EXPECT_NE(t.ActiveTrackPieces().front().get(), &tutorial);
  EXPECT_FLOAT_EQ(t.GetLastCheckPoint(200), 0);
}

TEST_F(TrackLayingTest, ALaidPieceSwitchesItsObjectsOnFourAFrameThenTellsThemOneAFrame) {
  Begin();
  Track& t = MakeTrack();
  TrackPiece& piece = MakePiece("piece");
  engine::SceneObject& holder = Child(piece.object(), "Holder", 0);
  holder.AddComponent<tracktest::KeepAll>();
  auto probe = [&](const std::string& name, float z, int layer) -> engine::SceneObject& {
    engine::SceneObject& o = Child(holder, name, z, layer);
    o.AddComponent<EnableProbe>().out = &enabled;
    return o;
  };
  engine::SceneObject& h1 = probe("h1", 30, kHighPriorityTrackLayer);
  probe("h2", 10, kHighPriorityTrackLayer);
  engine::SceneObject& a = probe("a", 5, 0);
  engine::SceneObject& b = probe("b", 20, 0);
  probe("c", 40, 0);
  probe("d", 60, 0);
  probe("e", 80, 0);
  // A variant that is never chosen: it is passed over without a notice.
  engine::SceneObject& unchosen = Child(holder, "unchosenHolder", 15);
  // It is given no entries, so it keeps nothing and its child stays off.
  unchosen.AddComponent<RandomizerTarget>();
  engine::SceneObject& off = Child(unchosen, "off", 15);
  Listen(a);
  Listen(off);
  Listen(b);
  Listen(h1);
  piece.object().AddComponent<Bridge>();
  End();
  t.tutorial = false;
  // A short look-ahead that the single piece covers, so that it is laid once and not moved while
  // its objects are being switched on.
  t.aheadDistance = 50;
  t.Restart();
  // Taken before the laying, so the expected frames below are counted from the frame in which the
  // piece was laid.
  const std::int64_t laid = Frame();
  t.LayTrackPieces(0);
  EXPECT_TRUE(enabled.empty());  // the frame of laying only chooses the variants
  // The last notice is due in frame 5; the three frames beyond it would show a surplus one.
  Step(8);
  // Recorded: piece and Holder (z 0), unchosenHolder (z 15), all already on, and the seven
  // probes. Layer 16 first, then by z; four a frame:
  //   frame 1: h2 h1 piece Holder   frame 2: a unchosenHolder b c   frame 3: d e
  const std::vector<Record> expectedEnabled = {
      {"h2", laid + 1}, {"h1", laid + 1}, {"a", laid + 2}, {"b", laid + 2}, {"c", laid + 2},
      {"d", laid + 3},  {"e", laid + 3},
  };
  // Ten objects at four a frame take 4 + 4 + 2. The three already on fill places without leaving a
  // record, which is why a comes in frame 2 and not in frame 1.
  EXPECT_EQ(enabled, expectedEnabled);
  // The notices start in the frame of the last switch, one a frame, nearest first.
  const std::vector<Record> expectedNotices = {{"a", laid + 3}, {"b", laid + 4}, {"h1", laid + 5}};
  // Notices go by z alone: h1 at 30 comes after a at 5 and b at 20, although its layer had it
  // switched on first.
  EXPECT_EQ(activations, expectedNotices);
  EXPECT_FALSE(off.activeInHierarchy());
  EXPECT_EQ(t.LayingInFlight(), 0u);
}

TEST_F(TrackLayingTest, TheJetpackSectionTakesItsPiecesFromTheEndAndReturnsTheLandingDistance) {
  Begin();
  Track& t = MakeTrack();
  Plain(20);
  // The high minimum marks a piece of the jet-pack section. The three differ by one so that their
  // order in the registry is fixed.
  MakePiece("jetA", {.zSize = 300, .zMinimum = 1000000, .zMaximum = -1});
  MakePiece("jetB", {.zSize = 300, .zMinimum = 1000001, .zMaximum = -1});
  MakePiece("jetC", {.zSize = 300, .zMinimum = 1000002, .zMaximum = -1});
  TrackPiece& landing = MakePiece("landing", {.zSize = 200, .noRandom = true});
  End();
  t.jetpackLandingPiece = &landing;
  t.tutorial = false;
  t.Restart();
  t.LayTrackPieces(0);
  const float cursor = t.trackPieceZ;
  // The first argument is the runner's z, from which the returned distance is measured.
  const float d = t.LayJetpackPieces(100, 1500);
  // Pieces from the end backwards until the cursor passes 100 + 1000; the landing follows.
  std::vector<std::string> names = LaidNames(t);
  const std::vector<std::string> tail(names.end() - 4, names.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"jetC", "jetB", "jetA", "landing"}));
  // Three pieces of 300 move the cursor on by 900. From a cursor of 700 the landing starts at
  // 1600, which is 1500 ahead of the runner at 100.
  EXPECT_FLOAT_EQ(d, cursor + 900 - 100);
  EXPECT_FLOAT_EQ(landing.WorldZ(), cursor + 900);
  // The landing's own 200 is not counted: the themes are shifted by the flight pieces alone.
  EXPECT_FLOAT_EQ(EnvironmentSet::offset, 900);
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
  ExpectLaidEndToEnd(t);
}

TEST_F(TrackLayingTest, ASectionLongerThanTheJetpackPiecesStopsWithAnError) {
  Begin();
  Track& t = MakeTrack();
  Plain(20);
  MakePiece("jet", {.zSize = 300, .zMinimum = 1000000, .zMaximum = -1});
  End();
  t.tutorial = false;
  t.Restart();
  t.LayTrackPieces(0);
  const float cursor = t.trackPieceZ;
  // The registry holds 21 pieces with at most 2300 of length, far less than the 100000 asked for.
  const float d = t.LayJetpackPieces(0, 100000);
  // The jet-pack piece, then the ordinary pieces before it in the registry (logged), until the
  // registry is used up: no negative position is read.
  EXPECT_LT(t.trackPieceZ, cursor + 300 + 20 * 100 + 1);
  // The runner is at 0 and no landing piece was set, so the distance equals the cursor.
  EXPECT_FLOAT_EQ(d, t.trackPieceZ);
  EXPECT_TRUE(log->Contains("The jet-pack section has used up its 21 pieces. Index=21", engine::LogLevel::Error));
  EXPECT_TRUE(log->Contains("Illegal TrackChunk used in jetpack mode.", engine::LogLevel::Error));
  ExpectLaidEndToEnd(t);
}

TEST_F(TrackLayingTest, APieceIsNeverListedTwiceEvenWhenEveryCandidateIsLaid) {
  Begin();
  Track& t = MakeTrack();
  TrackPiece& a = MakePiece("a");
  TrackPiece& b = MakePiece("b");
  Listen(Child(a.object(), "coinA", 10));
  Listen(Child(b.object(), "coinB", 10));
  End();
  t.tutorial = false;
  t.Restart();
  t.LayTrackPieces(0);
  ExpectLaidEndToEnd(t);
  // Two pieces cannot cover 700 while both stay listed. A laid one is taken out of the list and
  // put at the end again, so the cursor still gets there.
  EXPECT_LE(t.ActiveTrackPieces().size(), 2u);
  EXPECT_GE(t.trackPieceZ, 700);
  // The piece taken out before it moved heard OnDeactivate first.
  EXPECT_FALSE(deactivations.empty());
}

TEST_F(TrackLayingTest, AGapInTheWindowsNeitherHangsNorIndexesNothing) {
  Begin();
  Track& t = MakeTrack();
  // Both windows end at 100, so beyond that no piece fits the position.
  MakePiece("short", {.zMinimum = 0, .zMaximum = 100});
  MakePiece("short2", {.zMinimum = 0, .zMaximum = 100});
  End();
  t.tutorial = false;
  t.Restart();
  t.LayTrackPieces(0);
  // The pieces are laid outside their windows, with a warning, because stopping would leave the
  // runner without a track.
  EXPECT_GE(t.trackPieceZ, 700);
  EXPECT_TRUE(log->Contains("No track piece can be laid at z", engine::LogLevel::Warning));
  ExpectLaidEndToEnd(t);
}

TEST_F(TrackLayingTest, NoPieceForZeroLaysNothing) {
  Begin();
  Track& t = MakeTrack();
  // Its window opens at 100, so there is no candidate for the start of the track. The call must
  // return with the cursor still at 0 instead of looking on.
  MakePiece("late", {.zMinimum = 100});
  End();
  t.tutorial = false;
  t.Restart();
  t.LayTrackPieces(0);
  EXPECT_TRUE(t.ActiveTrackPieces().empty());
  EXPECT_FLOAT_EQ(t.trackPieceZ, 0);
}

TEST_F(TrackLayingTest, ASceneWithoutPiecesGetsAPlainTrack) {
  Begin();
  Track& t = MakeTrack();
  End();
  t.tutorial = false;
  t.Restart();
  t.LayTrackPieces(0);
  // The track makes pieces of its own here, and they have to meet the same rules as authored ones.
  EXPECT_GE(t.trackPieceZ, 700);
  ExpectLaidEndToEnd(t);
  EXPECT_TRUE(log->Contains("plain straight track", engine::LogLevel::Warning));
}

TEST_F(TrackLayingTest, RestartAndTheMenuStopTheLayingStillUnderWay) {
  Begin();
  Track& t = MakeTrack();
  for (int i = 0; i < 12; ++i) {
    TrackPiece& p = MakePiece("p" + std::to_string(i));
    // Six listeners a piece, told one a frame, keep the routines busy well past the two frames
    // stepped below.
    for (int k = 0; k < 6; ++k) Listen(Child(p.object(), "o" + std::to_string(i) + "_" + std::to_string(k), 10.0f * k));
  }
  End();
  t.tutorial = false;
  for (bool viaMenu : {false, true}) {
    t.Restart();
    t.LayTrackPieces(0);
    Step(2);
    // Without this check the test would pass even if the routines had simply finished by
    // themselves.
    EXPECT_GT(t.LayingInFlight(), 0u);
    if (viaMenu) {
      t.DeactivateTrackPieces();
      EXPECT_FALSE(t.ActiveTrackPieces().empty());  // cleared by the next restart
    } else {
      t.Restart();
    }
    EXPECT_EQ(t.LayingInFlight(), 0u);
    // Notices from before the stop are allowed; only those that come after it count.
    activations.clear();
    Step(20);
    EXPECT_TRUE(activations.empty()) << (viaMenu ? "menu" : "restart");
  }
}

// Every replay from the game over restarts the track with its high lines laid.
TEST_F(TrackLayingTest, ReplaysListEachLaidHighLineOnce) {
  Begin();
  engine::SceneObject::Create("LineManager").AddComponent<LineManager>();
  Track& t = MakeTrack();
  std::vector<ObjectLine*> lines;
  for (int i = 0; i < 10; ++i) {
    TrackPiece& p = MakePiece("p" + std::to_string(i));
    engine::SceneObject& high = Child(p.object(), "high", 20);
    // At height 100 the line counts as a high one, which is what puts it on the manager's list of
    // placed lines.
    high.transform().setLocalPosition({0, 100, 20});
    high.AddComponent<TrackObject>();
    lines.push_back(&high.AddComponent<ObjectLine>());
  }
  End();
  t.tutorial = false;
  const LineManager& manager = *LineManager::Instance();
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    t.Restart();
    // Restart has to give back the coins and empty the list of high lines before pieces are laid
    // again, or the second run would add to what the first left.
    EXPECT_TRUE(manager.TopLevelPlaced().empty());
    EXPECT_EQ(pool->ActiveCount(), 0u);
    t.LayTrackPieces(0);
    Step(20);
    // The counts below hold only once the objects of all laid pieces have been told, hence an
    // assertion that ends the test.
    ASSERT_EQ(t.LayingInFlight(), 0u);
    std::size_t holding = 0;
    for (const ObjectLine* line : lines) holding += line->ActiveObjects().empty() ? 0 : 1;
    EXPECT_EQ(holding, t.ActiveTrackPieces().size());
    // Each laid piece has one high line, so the list must be as long as the number of lines that
    // hold objects. A line entered twice would make it longer.
    EXPECT_EQ(manager.TopLevelPlaced().size(), holding);
  }
}

TEST_F(TrackLayingTest, AChangeOfThemeLaysTheTransitionRightBehindThePiece) {
  Begin();
  Track& t = MakeTrack();
  for (int i = 0; i < 10; ++i) {
    TrackPiece& p = MakePiece("n" + std::to_string(i));
    engine::SceneObject& env = Child(p.object(), "env", 10);
    auto& hold = env.AddComponent<RandomizerHold>();
    // One child for each of themes 0 to 3; the hold picks by index, so the order matters.
    for (int k = 0; k < 4; ++k) hold.children.emplace_back(&Child(env, "theme" + std::to_string(k), 10));
    hold.tp = &p;
  }
  for (int i = 0; i < 10; ++i) MakePiece("t" + std::to_string(i), {.isTrain = true});
  TrackPiece& end0 = MakePiece("end0", {.zSize = 50, .noRandom = true});
  TrackPiece& start0 = MakePiece("trainStart0", {.zSize = 50, .noRandom = true});
  End();
  // The ordinary side supplies only the piece that ends it, and the train side only the piece that
  // begins it. The transition is thus one of each, 50 + 50 long.
  t.pairs = {{0, nullptr, &end0}};
  t.trainpairs = {{0, &start0, nullptr}};
  t.tutorial = false;
  t.Restart();
  EnvironmentSet::startIndex = 5;  // blocks read 4, 3, 2 ...: the first block has trains
  EnvironmentSet::nextIndex = EnvironmentSet::randomIndices[10];
  t.LayTrackPieces(0);
  const std::vector<std::string> names = LaidNames(t);
  // The lines below read names[3], so a shorter list must end the test here.
  ASSERT_GE(names.size(), 4u);
  EXPECT_EQ(names[0].substr(0, 1), "n");
  EXPECT_EQ(names[1], "end0");
  EXPECT_EQ(names[2], "trainStart0");
  EXPECT_EQ(names[3].substr(0, 1), "t");  // the train registry from then on
  EXPECT_TRUE(EnvironmentSet::willTrain);
  // The two transition pieces are ordinary links of the chain: the first train piece starts 100
  // behind the end of the n piece.
  ExpectLaidEndToEnd(t);
}

TEST_F(TrackLayingTest, ClearingHidesMarkedObstaclesAheadAndTheNextLayingRestoresThem) {
  Begin();
  Track& t = MakeTrack();
  TrackPiece& p = MakePiece("p", {.zSize = 800});
  auto obstacle = [&](engine::SceneObject& parent, const std::string& name, float z, int layer = 0) -> engine::SceneObject& {
    engine::SceneObject& o = Child(parent, name, z, layer);
    // The flag component is what marks an object as one that clearing may hide.
    o.AddComponent<FlagObject>();
    return o;
  };
  engine::SceneObject& near = obstacle(p.object(), "near", 10);
  engine::SceneObject& container = Child(p.object(), "container", 0);
  // Marked two levels down, below parents without a mark: clearing has to search the whole tree,
  // yet move only the marked object.
  engine::SceneObject& deep = obstacle(Child(container, "inner", 0), "deep", 20);
  engine::SceneObject& edge = obstacle(p.object(), "edge", 40);
  // The box is 20 long with its centre at 10, so it spans 40 to 60. Its front lies exactly on the
  // end of the cleared stretch, and it stays.
  edge.AddComponent<engine::BoxCollider>(engine::Vector3(10, 10, 20), engine::Vector3(0, 0, 10));  // front at 40
  engine::SceneObject& longOne = obstacle(p.object(), "long", 30);
  // Spans 30 to 230. The front at 30 lies inside the cleared 40, so the whole object is hidden
  // although most of it reaches beyond.
  longOne.AddComponent<engine::BoxCollider>(engine::Vector3(10, 10, 200), engine::Vector3(0, 0, 100));
  // Well inside the stretch and marked, but the high-priority layer exempts it, both here and in
  // the direct call further down.
  engine::SceneObject& keep = obstacle(p.object(), "keep", 5, kHighPriorityTrackLayer);
  End();
  t.tutorial = false;
  t.aheadDistance = 50;
  t.Restart();
  t.LayTrackPieces(0);
  t.LayEmptyPieces(0, 40);
  EXPECT_FLOAT_EQ(near.transform().localPosition().y, -1000);
  EXPECT_FLOAT_EQ(deep.transform().localPosition().y, -1000);
  EXPECT_FLOAT_EQ(longOne.transform().localPosition().y, -1000);
  EXPECT_FLOAT_EQ(edge.transform().localPosition().y, 0);
  EXPECT_FLOAT_EQ(keep.transform().localPosition().y, 0);
  EXPECT_FLOAT_EQ(container.transform().localPosition().y, 0);
  // If the second call stored the present place, restoring would put the object back at y -1000.
  p.DeactivateObstacle(near.transform());  // a second hide keeps the first place
  p.DeactivateObstacle(keep.transform());
  EXPECT_FLOAT_EQ(keep.transform().localPosition().y, 0);
  p.RestoreHiddenObstacles();
  EXPECT_FLOAT_EQ(near.transform().localPosition().y, 0);
  EXPECT_FLOAT_EQ(near.transform().localPosition().z, 10);
  EXPECT_FLOAT_EQ(deep.transform().localPosition().y, 0);
  // -1 means that no hold has chosen a theme for the piece; this one has no hold.
  EXPECT_EQ(p.RandomizeHoldExcuseNumber(), -1);
}

TEST_F(TrackLayingTest, CheckpointsAndBridgeLanes) {
  Begin();
  Track& t = MakeTrack();
  TrackPiece& p = MakePiece("p", {.zSize = 500});
  // Given out of order on purpose, as the lookups need them sorted by distance.
  p.CheckPoints = {{1, 300}, {0, 0}, {2, 100}};
  engine::SceneObject& m0 = Child(p.object(), "m0");
  engine::SceneObject& m1 = Child(p.object(), "m1");
  engine::SceneObject& m2 = Child(p.object(), "m2");
  auto& bridge = p.object().AddComponent<Bridge>();
  bridge.bridges = {&m0, &m1, &m2};
  TrackPiece& bare = MakePiece("bare");
  End();
  // Sorted by Z at creation.
  EXPECT_FLOAT_EQ(p.CheckPoints[0].Z, 0);
  EXPECT_FLOAT_EQ(p.CheckPoints[2].Z, 300);
  EXPECT_FLOAT_EQ(p.GetLastCheckPoint(250), 100);
  EXPECT_FLOAT_EQ(p.GetLastCheckPoint(50), 0);
  p.transform().setPosition({0, 0, 1000});
  // This lookup takes a world z: 1350 less the piece's 1000 is 350, past the checkpoint at 300,
  // which has lane 1.
  EXPECT_EQ(p.GetLastCheckPoint_Number(1350), 1);
  EXPECT_EQ(p.GetLastCheckPoint_Number(1150), 2);
  EXPECT_EQ(p.GetLastCheckPoint_Number(1000), 0);
  // Without checkpoints the answer is -1, which is not a lane; callers must check for it.
  EXPECT_EQ(bare.GetLastCheckPoint_Number(0), -1);
  // Marker i sets the lane of the i-th checkpoint in sorted order. The lane is not the nearest
  // one: -0.5 is close to the centre but gives lane 0, as (-0.5 + 20) / 20 is 0.975 and is rounded
  // down.
  m0.transform().setPosition({-0.5f, 0, 0});
  m1.transform().setPosition({0, 0, 0});
  m2.transform().setPosition({20, 0, 0});
  // Writes 0, 1, 2 over the authored lanes, which read 0, 2, 1 after sorting.
  bridge.Reset();
  EXPECT_EQ(p.CheckPoints[0].TrackNumber, 0);
  EXPECT_EQ(p.CheckPoints[1].TrackNumber, 1);
  EXPECT_EQ(p.CheckPoints[2].TrackNumber, 2);
  // A marker authored off the road still gives a lane of the road.
  m0.transform().setPosition({-45, 0, 0});
  m2.transform().setPosition({65, 0, 0});
  bridge.Reset();
  // Both markers lie beyond the road, and each is held to the outer lane on its side, 0 or 2.
  EXPECT_EQ(p.CheckPoints[0].TrackNumber, 0);
  EXPECT_EQ(p.CheckPoints[2].TrackNumber, 2);
  EXPECT_TRUE(log->Contains("outside the lanes", engine::LogLevel::Warning));
  EXPECT_TRUE(p.CheckIfOnTrackPiece(1000));
  // The start belongs to the piece and the end does not, so 1500 falls to whatever follows.
  EXPECT_FALSE(p.CheckIfOnTrackPiece(1500));
  (void)t;
}

}  // namespace
