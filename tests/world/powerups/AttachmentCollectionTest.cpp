// Power-up tests: the attachment collection with the real power-ups and with scripted effects:
// restarts, pauses, the stop requests of the run's start and of the way back to the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/world/powerups/PowerupTestBase.h"

namespace testsupport {
namespace {

// An effect of a few steps that writes down what it does.
class ScriptedAttachment : public CharacterAttachment {
 public:
  engine::Routine Begain() override {
    ++starts;
    for (step = 0; step < length; ++step) co_yield nullptr;
    log->push_back(name() + " ended");
  }
  void Reset() override { log->push_back(name() + " reset"); }
  bool ShouldPauseInFlypack() const override { return pausesInFlight; }

  std::vector<std::string>* log = nullptr;
  int length = 3;
  int step = 0;
  int starts = 0;
  bool pausesInFlight = false;
};

class AttachmentCollectionTest : public PowerupTest {
 protected:
  ScriptedAttachment& Scripted(const char* name, int length, bool pausesInFlight = false) {
    ScriptedAttachment& a = engine::SceneObject::Create(name).AddComponent<ScriptedAttachment>();
    a.log = &log;
    a.length = length;
    a.pausesInFlight = pausesInFlight;
    return a;
  }
  std::vector<std::string> log;
};

TEST_F(AttachmentCollectionTest, ARestartBeginsAfreshInItsPlaceWithoutTheOldEnding) {
  ScriptedAttachment& first = Scripted("first", 3);
  ScriptedAttachment& second = Scripted("second", 10);
  attachments().Add(first);
  attachments().Add(second);
  attachments().Step();
  attachments().Step();
  EXPECT_EQ(first.step, 1);
  attachments().Add(first);
  EXPECT_EQ(log, std::vector<std::string>{"first reset"});
  EXPECT_EQ(attachments().RunningCount(), 2u);
  attachments().Step();
  EXPECT_EQ(first.step, 0);
  EXPECT_EQ(first.starts, 2);
  for (int i = 0; i < 3; ++i) attachments().Step();
  // The old effect's ending never ran; the fresh one ended once.
  EXPECT_EQ(log, (std::vector<std::string>{"first reset", "first ended"}));
  EXPECT_FALSE(IsRunning(first));
  EXPECT_TRUE(IsRunning(second));
}

TEST_F(AttachmentCollectionTest, APausedAttachmentKeepsItsPlaceAndGoesOnWhereItStood) {
  ScriptedAttachment& board = Scripted("board", 5, true);
  ScriptedAttachment& other = Scripted("other", 5);
  attachments().Add(board);
  attachments().Add(other);
  attachments().Step();
  attachments().Step();
  attachments().PauseInFlypackMode();
  EXPECT_TRUE(board.isPause);
  EXPECT_FALSE(other.isPause);
  for (int i = 0; i < 10; ++i) attachments().Step();
  EXPECT_EQ(board.step, 1);
  EXPECT_FALSE(IsRunning(other));
  EXPECT_TRUE(IsRunning(board));
  attachments().Continue();
  attachments().Step();
  EXPECT_EQ(board.step, 2);
}

// The magnet runs out in the very frame in which a magnet board's first step starts it again: the
// fresh magnet stays, rather than leaving with the old effect's ending.
TEST_F(AttachmentCollectionTest, AnAttachmentRestartedInThePassThatEndedItStays) {
  LaunchIntoRun();
  attachments().Add(magnet());
  Step();
  profile().currentHelmet(Helmets::HelmType::monster);
  magnet().Powerup->timeLeft = 0;
  attachments().Add(board());
  Step();
  EXPECT_TRUE(board().isActive);
  EXPECT_TRUE(magnet().withHelmet);
  EXPECT_TRUE(IsRunning(magnet()));
  Step();
  EXPECT_TRUE(magnet().IsActive());
  EXPECT_TRUE(magnetMesh().enabled());
}

TEST_F(AttachmentCollectionTest, TheRunsStartStopsEverythingAndLetsGoOfTheBoardsMagnet) {
  LaunchIntoRun();
  // Nothing running: the magnet still lets go of the board.
  magnet().withHelmet = true;
  attachments().SetAllStop();
  EXPECT_FALSE(magnet().withHelmet);

  attachments().Add(magnet());
  attachments().Add(doubleScore());
  attachments().Add(doubleCoins());
  Step();
  attachments().SetAllStop();
  attachments().Step();
  EXPECT_EQ(attachments().RunningCount(), 0u);
}

// Back to the menu: the magnet advanced before the board that carries it is still held by the
// board in that pass, so it is the one attachment left; the board's end lets go of it.
TEST_F(AttachmentCollectionTest, TheWayBackToTheMenuLeavesOnlyAMagnetStillCarriedInThatPass) {
  struct Case {
    const char* name;
    bool magnetFirst;
  };
  for (const Case& c : {Case{"magnet before the board", true}, Case{"magnet added by the board", false}}) {
    SCOPED_TRACE(c.name);
    LaunchIntoRun();
    profile().SetUpgradeAmount(PropType::helmet, kBoardUses);
    profile().currentHelmet(Helmets::HelmType::monster);
    if (c.magnetFirst) attachments().Add(magnet());
    attachments().Add(doubleScore());
    attachments().Add(board());
    Step();
    ASSERT_TRUE(magnet().withHelmet);
    attachments().SetAllToStopImmediately();
    attachments().Step();
    EXPECT_FALSE(IsRunning(board()));
    EXPECT_FALSE(IsRunning(doubleScore()));
    EXPECT_EQ(IsRunning(magnet()), c.magnetFirst);
    EXPECT_FALSE(magnet().withHelmet);
    attachments().Step();
    EXPECT_EQ(attachments().RunningCount(), 0u);
    // A picked-up magnet stopped with time left is silent; the board's own has no time to leave.
    EXPECT_EQ(IsPlaying("MagnetDown"), !c.magnetFirst);
    game().StartTopMenu();
    Step();
  }
}

}  // namespace
}  // namespace testsupport
