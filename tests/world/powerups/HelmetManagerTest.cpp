// Power-up tests: the hover-board catalogue queries of the menus.
#include <gtest/gtest.h>

#include <map>

#include "engine/Log.h"
#include "profile/GameDataInfo.h"
#include "profile/Helmets.h"
#include "tests/support/RuntimeFixture.h"
#include "world/powerups/HelmetManager.h"

namespace testsupport {
namespace {

using Board = Helmets::HelmType;
using Unlock = Helmets::UnlockType;

// Replaces the global board table with five boards, one for each of five unlock types, and asks
// HelmetManager which of them are owned, listed and equipped. The answers combine this table with
// the profile, where a board can be unlocked or equipped. The table is static and shared with
// other tests, so SetUp keeps a copy and TearDown puts it back.
class HelmetManagerTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // Silenced messages are still captured, which lets the last test look for its error.
    log.Silence();
    saved = Helmets::helmData;
    Helmets::helmData.clear();
    auto board = [](Unlock unlock) {
      Helmets::Helm helm;
      helm.unlockType = unlock;
      return helm;
    };
    Helmets::helmData[Board::normal] = board(Unlock::alwaysUnlocked);
    Helmets::helmData[Board::monster] = board(Unlock::free);
    Helmets::helmData[Board::snowhelm] = board(Unlock::coins);
    Helmets::helmData[Board::miami] = board(Unlock::hiddenUntillUnlocked);
    Helmets::helmData[Board::rome] = board(Unlock::keys);
  }
  void TearDown() override {
    Helmets::helmData = saved;
    RuntimeTest::TearDown();
  }

  engine::LogCapture log;
  std::map<Board, Helmets::Helm> saved;
};

TEST_F(HelmetManagerTest, OwnedAndListedBoardsFollowTheTableAndTheProfile) {
  // Rome costs keys in the table, so it counts as owned just through this unlock. Snowhelm, left
  // locked, is still listed for sale, while miami stays hidden until it is unlocked.
  GameDataInfo::Instance().UnlockHelmet(Board::rome);
  struct Case {
    Board board;
    bool unlocked, listed;
  };
  const HelmetManager& boards = HelmetManager::Instance();
  for (const Case& c : {Case{Board::normal, true, true}, Case{Board::monster, true, true},
                        Case{Board::snowhelm, false, true}, Case{Board::rome, true, true},
                        Case{Board::miami, false, false}}) {
    SCOPED_TRACE(Helmets::HelmTypeNames().NameOf(c.board));
    EXPECT_EQ(boards.isHelmetUnlocked(c.board), c.unlocked);
    EXPECT_EQ(boards.isHelmActive(c.board), c.listed);
  }
  // Snowhelm is not owned here, yet it comes back as equipped: the query reports the profile's
  // choice without checking ownership.
  GameDataInfo::Instance().currentHelmet(Board::snowhelm);
  EXPECT_EQ(boards.CurrentlyEquippedHelmet(), Board::snowhelm);
}

TEST_F(HelmetManagerTest, ABoardMissingFromTheTableIsNeitherOwnedNorListed) {
  const HelmetManager& boards = HelmetManager::Instance();
  // Bouncer is not among the five boards of SetUp, so both queries have to cope with a failed
  // lookup.
  EXPECT_FALSE(boards.isHelmetUnlocked(Board::bouncer));
  EXPECT_FALSE(boards.isHelmActive(Board::bouncer));
  EXPECT_TRUE(log.Contains("HelmetManager: the board bouncer is not in the hover-board table", engine::LogLevel::Error));
}

}  // namespace
}  // namespace testsupport
