// Piece registries and the weighted draw: registry order, refused and repeated registrations,
// window bounds, special pieces, draw frequencies, gaps and the jet-pack pieces.
#include <gtest/gtest.h>

#include <map>

#include "TrackScene.h"
#include "engine/Scene.h"
#include "world/EnvironmentSet.h"
#include "world/TrackPieceController.h"

namespace {

using tracktest::PieceSettings;

// Builds pieces in a batch, lets them register themselves, and then reads either the static
// registries or the candidates of one controller. The registries are shared by all controllers of
// a runtime, while each controller holds its own candidate list, which Initialize or MoveForward
// fills for a given z and GetRandomActive draws from. Which pieces become candidates also depends
// on the static theme index and train flag in EnvironmentSet. SetUp therefore puts both back
// before each test.
class TrackPieceControllerTest : public tracktest::TrackSceneTest {
 protected:
  void SetUp() override {
    TrackSceneTest::SetUp();
    // Two tests below end with willTrain on, and one of them with nextIndex at 4. Without this
    // reset those values could decide which pieces the next test gets.
    EnvironmentSet::Initialize();
    EnvironmentSet::willTrain = false;
    EnvironmentSet::nextIndex = 0;
  }
  // Both overloads keep the order of their source, so comparing with a list of names checks order
  // as well as membership.
  static std::vector<std::string> Names(const std::vector<TrackPiece*>& pieces) {
    std::vector<std::string> out;
    for (auto* p : pieces) out.push_back(p->object().name());
    return out;
  }
  static std::vector<std::string> Names(const TrackPieceController& c) {
    std::vector<std::string> out;
    for (const auto& p : c.Candidates()) out.push_back(p->object().name());
    return out;
  }
};

TEST_F(TrackPieceControllerTest, RegistriesFollowTheFlagsAndStayOrderedByZMinimum) {
  Begin();
  // Made as b, a, c on purpose: the expected a, c, b can come neither from creation order nor from
  // its reverse.
  MakePiece("b", {.zMinimum = 500});
  MakePiece("a", {.zMinimum = 0});
  MakePiece("c", {.zMinimum = 500});  // goes before the equal one
  MakePiece("train", {.isTrain = true});
  // Both flags are set, and the special list wins: the piece must not show up among the train
  // pieces as well.
  MakePiece("special", {.isTrain = true, .isSpecial = true});
  // noRandom keeps the piece out of all three lists checked below.
  MakePiece("hidden", {.noRandom = true});
  End();
  EXPECT_EQ(Names(TrackPieceController::TrackPieces()), (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_EQ(Names(TrackPieceController::TrainTrackPieces()), (std::vector<std::string>{"train"}));
  EXPECT_EQ(Names(TrackPieceController::SpecialTrackPieces()), (std::vector<std::string>{"special"}));
}

TEST_F(TrackPieceControllerTest, APieceWithoutLengthIsRefusedWithAnError) {
  Begin();
  MakePiece("flat", {.zSize = 0});
  MakePiece("negative", {.zSize = -5});
  MakePiece("fine", {.zSize = 10});
  End();
  EXPECT_EQ(Names(TrackPieceController::TrackPieces()), (std::vector<std::string>{"fine"}));
  // Lengths 0 and -5 give one error each, and the piece of length 10 gives none.
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(log->Contains("Track piece 'flat' has a length of 0"));
}

TEST_F(TrackPieceControllerTest, RegisteringTwiceListsOnceAndDestroyedPiecesLeave) {
  Begin();
  TrackPiece& a = MakePiece("a");
  TrackPiece& b = MakePiece("b");
  End();
  // The batch has already registered this piece, so the second call must leave the list at two
  // entries.
  TrackPieceController::AddToChunks(a);
  EXPECT_EQ(TrackPieceController::TrackPieces().size(), 2u);
  // Destroying at once lets the list be checked without running a frame first.
  engine::DestroyImmediate(b.object());
  EXPECT_EQ(Names(TrackPieceController::TrackPieces()), (std::vector<std::string>{"a"}));
}

TEST_F(TrackPieceControllerTest, AReloadedSceneRegistersItsOwnPiecesOnly) {
  // Repeating the load exposes leftovers: if the pieces of the first scene stayed listed, the
  // second load would count 4 instead of 2.
  for (int load = 0; load < 3; ++load) {
    engine::Scene& scene = World().CreateScene("Merge");
    World().SetActiveScene(scene);
    Begin();
    MakePiece("a");
    MakePiece("b");
    End();
    EXPECT_EQ(TrackPieceController::TrackPieces().size(), 2u) << "load " << load;
    World().UnloadScene(scene);
    Step();
    EXPECT_TRUE(TrackPieceController::TrackPieces().empty()) << "load " << load;
  }
}

TEST_F(TrackPieceControllerTest, EachRuntimeStartsWithEmptyRegistries) {
  Begin();
  MakePiece("a");
  End();
  {
    // The fixture's own runtime still holds piece "a" here. While the inner one lives, the static
    // calls must answer for it, with lists of its own.
    engine::Runtime inner;
    EXPECT_TRUE(TrackPieceController::TrackPieces().empty());
  }
}

TEST_F(TrackPieceControllerTest, WindowBoundsAreInclusiveWhenMovingForwardAndExclusiveAtInitialize) {
  Begin();
  MakePiece("low", {.zMinimum = 0, .zMaximum = 100});
  MakePiece("high", {.zMinimum = 100, .zMaximum = 200});
  MakePiece("open", {.zMinimum = 150});  // no upper bound
  End();
  TrackPieceController c;
  struct Case {
    float z;
    std::vector<std::string> initialize, moveForward;
  };
  // Only the upper bound differs between the two calls. At z 100 "low" has reached its maximum, so
  // Initialize drops it and MoveForward still takes it; "high" starts at 100 and is in for both.
  // At 200 the same happens to "high".
  const Case cases[] = {
      {0, {"low"}, {"low"}},
      {100, {"high"}, {"low", "high"}},
      {150, {"high", "open"}, {"high", "open"}},
      {200, {"open"}, {"high", "open"}},
      {1e30f, {"open"}, {"open"}},
  };
  for (const Case& k : cases) {
    c.Initialize(k.z);
    EXPECT_EQ(Names(c), k.initialize) << "Initialize at " << k.z;
    // The same controller serves every case, so each call must rebuild the list from the registry.
    // At z 200 Initialize leaves only "open", and MoveForward has to bring "high" back.
    c.MoveForward(k.z);
    EXPECT_EQ(Names(c), k.moveForward) << "MoveForward at " << k.z;
  }
}

TEST_F(TrackPieceControllerTest, SpecialPiecesJoinOnlyForTheirThemeAndTrainFlag) {
  Begin();
  MakePiece("normal");
  MakePiece("trainNormal", {.isTrain = true});
  MakePiece("special2", {.isSpecial = true, .specialId = 2});
  MakePiece("trainSpecial0", {.isTrain = true, .isSpecial = true, .specialId = 0});
  End();
  TrackPieceController c;
  struct Case {
    int nextIndex;
    std::vector<std::string> expected;
  };
  // A special piece needs both its specialId and its train flag to match. At index 0
  // "trainSpecial0" has the right id but stays out, because no trains run there.
  const Case cases[] = {
      {0, {"normal"}},
      {2, {"normal", "special2"}},
      {4, {"trainNormal", "trainSpecial0"}},  // index 4: theme 0 with trains
  };
  for (const Case& k : cases) {
    EnvironmentSet::nextIndex = k.nextIndex;
    // The flag is derived from the index so that the two agree, and both must be set before
    // MoveForward picks the candidates.
    EnvironmentSet::willTrain = EnvironmentSet::HasTrains(k.nextIndex);
    c.MoveForward(0);
    EXPECT_EQ(Names(c), k.expected) << "index " << k.nextIndex;
  }
}

TEST_F(TrackPieceControllerTest, DrawsFollowTheWeightsAndNeverTakeAWeightOfZero) {
  Begin();
  MakePiece("one", {.probability = 1});
  MakePiece("three", {.probability = 3});
  MakePiece("never", {.probability = 0});
  MakePiece("negative", {.probability = -2});
  End();
  TrackPieceController c;
  c.Initialize(0);
  // Each candidate is listed as often as its weight.
  std::map<std::string, int> listed;
  // The table holds indices into Candidates. Weights 1 and 3 give four entries, while 0 and -2
  // give none, although those pieces may still be candidates.
  for (int k : c.WeightTable()) ++listed[c.Candidates()[static_cast<std::size_t>(k)]->object().name()];
  EXPECT_EQ(listed, (std::map<std::string, int>{{"one", 1}, {"three", 3}}));
  std::map<std::string, int> counts;
  // With 40000 draws the share of a one-in-four piece has a standard deviation of about 0.002, so
  // the tolerance of 0.01 leaves more than four deviations for chance.
  const int draws = 40000;
  for (int i = 0; i < draws; ++i) ++counts[c.GetRandomActive()->object().name()];
  EXPECT_EQ(counts.count("never"), 0u);
  EXPECT_EQ(counts.count("negative"), 0u);
  EXPECT_NEAR(counts["one"] / static_cast<double>(draws), 0.25, 0.01);
  EXPECT_NEAR(counts["three"] / static_cast<double>(draws), 0.75, 0.01);
}

TEST_F(TrackPieceControllerTest, AGapInTheWindowsKeepsThePreviousCandidatesWithAWarning) {
  Begin();
  MakePiece("start", {.zMinimum = 0, .zMaximum = 100});
  End();
  TrackPieceController c;
  c.Initialize(0);
  // The only window ends at 100, so nothing matches at 500. Keeping the old candidates means there
  // is still something to draw.
  c.MoveForward(500);
  EXPECT_EQ(Names(c), (std::vector<std::string>{"start"}));
  EXPECT_TRUE(c.CanDeliver());
  EXPECT_EQ(c.GetRandomActive()->object().name(), "start");
  EXPECT_TRUE(log->Contains("No track piece can be laid at z 500", engine::LogLevel::Warning));
}

TEST_F(TrackPieceControllerTest, NothingToDrawGivesNone) {
  // No piece is registered, so there are no earlier candidates to fall back on. A caller has to be
  // ready for null.
  TrackPieceController c;
  c.Initialize(0);
  EXPECT_FALSE(c.CanDeliver());
  EXPECT_EQ(c.GetRandomActive(), nullptr);
}

TEST_F(TrackPieceControllerTest, JetpackPiecesComeFromTheEndOfTheRegistryAndRunOut) {
  Begin();
  MakePiece("ordinary");
  // A maximum of -1 lies below the minimum, so no z falls inside the window and the normal draw
  // never finds these pieces. The huge minimum sorts them to the end of the registry, where
  // GetJetPakPiece looks.
  MakePiece("jet1", {.zMinimum = 1000001, .zMaximum = -1});
  MakePiece("jet2", {.zMinimum = 1000002, .zMaximum = -1});
  MakePiece("trainJet", {.zMinimum = 1000000, .zMaximum = -1, .isTrain = true});
  End();
  TrackPieceController c;
  // The index counts back from the end: the registry is ordinary, jet1, jet2, so 0 gives jet2, 1
  // gives jet1 and 2 reaches the ordinary piece.
  EXPECT_EQ(c.GetJetPakPiece(0)->object().name(), "jet2");
  EXPECT_EQ(c.GetJetPakPiece(1)->object().name(), "jet1");
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
  // Running past the jet-pack pieces is logged, but the ordinary piece is still handed out; null
  // comes only when the whole registry is used up, at index 3.
  EXPECT_EQ(c.GetJetPakPiece(2)->object().name(), "ordinary");
  EXPECT_TRUE(log->Contains("Illegal TrackChunk used in jetpack mode. Index=2 Name : ordinary zmax : 3.4028235E+38 zmin : 0") ||
              log->Contains("Illegal TrackChunk used in jetpack mode. Index=2 Name : ordinary"));
  EXPECT_EQ(c.GetJetPakPiece(3), nullptr);
  EXPECT_TRUE(log->Contains("The jet-pack section has used up its 3 pieces. Index=3", engine::LogLevel::Error));
  // With trains on, the same index counts from the end of the train registry instead.
  EnvironmentSet::willTrain = true;
  EXPECT_EQ(c.GetJetPakPiece(0)->object().name(), "trainJet");
}

}  // namespace
