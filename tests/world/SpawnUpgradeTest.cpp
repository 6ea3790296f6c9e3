// Pickup spawn choice: at most one pickup per spawn point, nothing before 250 metres, 300 metres
// between any two, each kind its own distance, the weights of the upgrades table, and the two
// kinds that are left out at times.
#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ProfileLink.h"
#include "core/RunTestBase.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "profile/GameDataInfo.h"
#include "profile/Upgrades.h"
#include "world/SpawnUpgrade.h"
#include "world/SpawnUpgradeManager.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/CoinMagnet.h"

namespace {

using engine::SceneObject;

// Checks which pickup a spawn point shows as it moves along the track, with z in world units, 8 to
// the metre. A test first fills the process-wide upgrades table, then calls Restart so that the
// manager takes in its weights and distances, and then calls Choose at rising z. SpawnZ is the
// position a point must lie beyond before anything may show; a pickup moves it on by 300 metres,
// and an empty point leaves it alone. The manager is reached through Instance, so Restart is also
// what clears the distances of earlier choices.
constexpr float kMetre = 8;

struct Row {
  PropType kind;
  int weight;
  int minMeters;
};

class SpawnUpgradeTest : public testsupport::RunTest {
 protected:
  void TearDown() override {
    // The table is the process's; the next test loads its own.
    Upgrades::upgrades.clear();
    RunTest::TearDown();
  }

  // Replaces the table before the manager is made; every kind not named has no row.
  static void Table(const std::vector<Row>& rows) {
    Upgrades::upgrades.clear();
    for (const Row& r : rows) {
      Upgrade row;
      row.spawnProbability = r.weight;
      row.minMeters = r.minMeters;
      Upgrades::upgrades[r.kind] = row;
    }
  }
  // Rows come in the order of kKinds, and tests rely on it: rows[3] is the coin magnet, rows[4]
  // the chest, and the last row the gem.
  static std::vector<Row> AllKinds(int weight, int minMeters) {
    std::vector<Row> rows;
    for (PropType k : kKinds) rows.push_back({k, weight, minMeters});
    return rows;
  }

  SpawnUpgradeManager& Manager() { return SpawnUpgradeManager::Instance(); }

  // One spawn point with its six objects, named after their kinds, moved along for every choice.
  SpawnUpgrade& Point() {
    // Made on the first choice and then reused. The pointer belongs to the fixture, which is new
    // for each test, so it starts out null again.
    if (point) return *point;
    SceneObject& o = SceneObject::Create("spawnPoint");
    point = &o.AddComponent<SpawnUpgrade>();
    for (const auto& [kind, field] : Fields()) {
      SceneObject& pickup = SceneObject::Create(std::string(PropTypeNames().NameOf(kind)), &o);
      point->*field = engine::Handle<SceneObject>(&pickup);
    }
    return *point;
  }

  // The kind the point shows at world z, or none; its other objects are switched off.
  std::optional<PropType> Choose(float z) {
    SpawnUpgrade& at = Point();
    at.transform().setPosition({20, 0, z});
    // The previous choice switched the unchosen objects off. All six go on again, so that the
    // check below sees what this selection did and not what the last one left.
    for (const auto& [kind, field] : Fields()) (at.*field)->SetActive(true);
    std::vector<SceneObject*> visit;
    Manager().PerformSelection(at, visit);
    EXPECT_LE(visit.size(), 1u) << z;
    std::optional<PropType> chosen;
    for (const auto& [kind, field] : Fields()) {
      SceneObject* o = (at.*field).get();
      const bool picked = !visit.empty() && visit.front() == o;
      if (picked) chosen = kind;
      // The visit list and the switches must agree: the listed object is on and the other five are
      // off. With an empty list all six must be off.
      EXPECT_EQ(o->activeSelf(), picked) << PropTypeNames().NameOf(kind) << " at " << z;
    }
    return chosen;
  }

  // Ties each kind to the member that holds its object, so that building the point, resetting it
  // and reading the result go through one list.
  static const std::vector<std::pair<PropType, engine::Handle<SceneObject> SpawnUpgrade::*>>& Fields() {
    static const std::vector<std::pair<PropType, engine::Handle<SceneObject> SpawnUpgrade::*>> fields{
        {PropType::doubleMultiplier, &SpawnUpgrade::doubleScoreMultiplier},
        {PropType::flypack, &SpawnUpgrade::flypackPickup},
        {PropType::doubleCoins, &SpawnUpgrade::doubleCoins},
        {PropType::coinmagnet, &SpawnUpgrade::magnetBooster},
        {PropType::sliverChest, &SpawnUpgrade::mysteryBox},
        {PropType::gem, &SpawnUpgrade::gem},
    };
    return fields;
  }

  static constexpr PropType kKinds[] = {PropType::doubleMultiplier, PropType::flypack,     PropType::doubleCoins,
                                        PropType::coinmagnet,       PropType::sliverChest, PropType::gem};
  SpawnUpgrade* point = nullptr;
};

TEST_F(SpawnUpgradeTest, TheFirstPickupComesAfter250MetresAndAnyTwoStandMoreThan300Apart) {
  // Uses the table loaded from the file, where the other tests write their own rows.
  ASSERT_TRUE(Upgrades::LoadFile());
  Manager().Restart();
  std::vector<std::pair<float, PropType>> shown;
  for (float z = 0; z < 150000; z += 90)
    if (const auto kind = Choose(z)) shown.emplace_back(z, *kind);
  // Points lie 90 apart, so two pickups are at least 2430 apart, and the stretch from 2070 to
  // 149940 holds 61 at most. Twenty is a loose lower limit that the kinds' own distances still
  // leave room for.
  ASSERT_GT(shown.size(), 20u);
  EXPECT_GT(shown.front().first, 250 * kMetre);
  // The first point beyond 2000 is 23 * 90 = 2070, and it must already show something.
  EXPECT_LE(shown.front().first, 250 * kMetre + 90);
  std::map<PropType, float> last;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const auto [z, kind] = shown[i];
    if (i > 0) {
      EXPECT_GT(z - shown[i - 1].first, 300 * kMetre) << z;
    }
    if (last.count(kind)) {
      // The distance is compared with the last pickup of the same kind, whatever others stood in
      // between.
      EXPECT_GT(z - last[kind], Upgrades::TryGet(kind)->minMeters * kMetre) << z;
    }
    last[kind] = z;
  }
  // Every kind of the table shows up in a long run.
  EXPECT_EQ(last.size(), 6u);
}

TEST_F(SpawnUpgradeTest, EveryEndlessIntroStartsTheSpawnChoiceAfresh) {
  Table(AllKinds(10, 500));
  LaunchIntoRun();
  EXPECT_FLOAT_EQ(Manager().SpawnSpacing(), 300 * kMetre);
  EXPECT_FLOAT_EQ(Manager().SpawnZ(), 250 * kMetre);
  const std::optional<PropType> first = Choose(2001);
  ASSERT_NE(first, std::nullopt);
  // 2001 + 2400 = 4401: the spacing counts from the pickup itself, not from the old limit.
  EXPECT_FLOAT_EQ(Manager().SpawnZ(), 2001 + 300 * kMetre);
  // The next run begins with nothing waiting for a distance from the last one.
  game().StartNewRun();
  ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, 600));
  EXPECT_FLOAT_EQ(Manager().SpawnZ(), 250 * kMetre);
  // The lowest float stands for no earlier appearance, so a distance of any length is already
  // behind the first point.
  for (const SpawnUpgradeManager::PickupType* kind : Manager().Pickups())
    EXPECT_EQ(kind->spawnZ, std::numeric_limits<float>::lowest()) << PropTypeNames().NameOf(kind->kind);
  // The limit of 4401 from the first run would have refused this point.
  EXPECT_NE(Choose(2001), std::nullopt);
}

TEST_F(SpawnUpgradeTest, MakingTheManagerLeavesTheSharedRandomSourceAsItWas) {
  Table(AllKinds(10, 0));
  // A copy of the generator in its present state. If anything below drew from the shared source,
  // the two would give different next numbers at the end.
  engine::Prng expected = engine::Random::Generator();
  Manager().Restart();
  // So the track lays the same pieces whenever the manager is made, and choosing draws nothing
  // from the shared source either.
  for (float z = 2001; z < 40000; z += 2401) Choose(z);
  EXPECT_EQ(engine::Random::Generator().NextU32(), expected.NextU32());
}

TEST_F(SpawnUpgradeTest, APointWhereNothingMayShowLeavesTheSpacingAsItWas) {
  Table(AllKinds(10, 0));
  Manager().Restart();
  // The comparison is strict: a point exactly at the limit of 2000 is refused, and one unit
  // further on is accepted. The same holds for 4401 and 4402 below.
  EXPECT_EQ(Choose(2000), std::nullopt);  // not beyond 250 metres
  EXPECT_FLOAT_EQ(Manager().SpawnZ(), 2000);
  ASSERT_NE(Choose(2001), std::nullopt);
  EXPECT_FLOAT_EQ(Manager().SpawnZ(), 2001 + 2400);
  EXPECT_EQ(Choose(4401), std::nullopt);  // not more than 300 metres on
  EXPECT_FLOAT_EQ(Manager().SpawnZ(), 4401);
  // A kind with no distance of its own is a candidate again at the next point past the spacing.
  EXPECT_NE(Choose(4402), std::nullopt);
}

TEST_F(SpawnUpgradeTest, EachKindWaitsOutItsOwnDistanceFromItsLastAppearance) {
  // The gem is the one kind that can be chosen: the magnet has weight zero and the other four have
  // no row.
  Table({{PropType::gem, 10, 1000}, {PropType::coinmagnet, 0, 0}});
  Manager().Restart();
  std::vector<float> gems;
  // Gems need more than 8000 between them. Three steps give 7500 and four give 10000, so they
  // stand at 2001, 12001, 22001 and so on.
  for (float z = 2001; z < 60000; z += 2500)
    if (const auto kind = Choose(z)) {
      EXPECT_EQ(*kind, PropType::gem);
      gems.push_back(z);
    }
  ASSERT_GE(gems.size(), 3u);
  for (std::size_t i = 1; i < gems.size(); ++i) {
    EXPECT_GT(gems[i] - gems[i - 1], 1000 * kMetre);
    // The first point past the distance takes it.
    EXPECT_LE(gems[i] - gems[i - 1], 1000 * kMetre + 2500);
  }
}

TEST_F(SpawnUpgradeTest, KindsAreDrawnByTheirWeightsInCandidateOrder) {
  Table({{PropType::doubleMultiplier, 1, 0},
         {PropType::flypack, 2, 0},
         {PropType::doubleCoins, 3, 0},
         {PropType::coinmagnet, 4, 0},
         {PropType::gem, 0, 0},
         {PropType::sliverChest, 5, 0}});
  Manager().Restart();
  std::map<PropType, int> counts;
  const int draws = 3000;
  float z = 2001;
  // A step of 2401 is just past the spacing, so each point shows a pickup and counts as one draw.
  // An empty point would be counted under _notset.
  for (int i = 0; i < draws; ++i, z += 2401) ++counts[Choose(z).value_or(PropType::_notset)];
  EXPECT_EQ(counts[PropType::_notset], 0);
  EXPECT_EQ(counts[PropType::gem], 0);
  const std::pair<PropType, int> weights[] = {{PropType::doubleMultiplier, 1},
                                              {PropType::flypack, 2},
                                              {PropType::doubleCoins, 3},
                                              {PropType::coinmagnet, 4},
                                              {PropType::sliverChest, 5}};
  // The weights add up to 15, so the multiplier should take 1/15, about 0.067, and the chest 5/15,
  // about 0.333. For the chest, 0.025 is nearly three standard deviations over 3000 draws.
  for (const auto& [kind, weight] : weights)
    EXPECT_NEAR(counts[kind] / static_cast<double>(draws), weight / 15.0, 0.025) << PropTypeNames().NameOf(kind);
}

TEST_F(SpawnUpgradeTest, KindsOfWeightZeroAreNeverChosenAndWithoutWeightNothingIs) {
  Table(AllKinds(0, 0));
  Manager().Restart();
  for (float z = 2001; z < 30000; z += 500) EXPECT_EQ(Choose(z), std::nullopt);
  // Nothing was shown at any of these points, so the limit has not moved from 250 metres.
  EXPECT_FLOAT_EQ(Manager().SpawnZ(), 2000);
}

TEST_F(SpawnUpgradeTest, TheCoinMagnetIsLeftOutWhileTheHoverBoardCarriesOne) {
  std::vector<Row> rows = AllKinds(0, 0);
  rows[3] = {PropType::coinmagnet, 10, 0};
  Table(rows);
  Manager().Restart();
  CoinMagnet& magnet = *game().Attachment()->CoinMagnet();
  magnet.withHelmet = true;
  for (float z = 2001; z < 20000; z += 2401) EXPECT_EQ(Choose(z), std::nullopt);
  // The manager's own weight for the magnet drops to 0 during the choice and returns to 10 on the
  // next one without the board's magnet; no Restart is needed.
  EXPECT_EQ(Manager().Pickup(PropType::coinmagnet).spawnProbability, 0);
  magnet.withHelmet = false;
  EXPECT_EQ(Choose(20001), PropType::coinmagnet);
  EXPECT_EQ(Manager().Pickup(PropType::coinmagnet).spawnProbability, 10);
}

TEST_F(SpawnUpgradeTest, TheSilverChestIsLeftOutOnceTheHolderIsFullAndOneMore) {
  std::vector<Row> rows = AllKinds(0, 0);
  rows[4] = {PropType::sliverChest, 5, 0};
  Table(rows);
  Manager().Restart();
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.SliverChestContainerCount(3);
  struct Case {
    int owned;
    int weight;
  };
  // With room for three, owning three still leaves the weight at 5, and the fourth chest brings it
  // to 0. The full case comes last because the choice after the loop relies on it.
  for (const Case c : {Case{0, 5}, Case{3, 5}, Case{4, 0}}) {
    // Only a change can be applied, so the difference to the present amount is added: 3 - 0, then
    // 4 - 3.
    profile.IncreaseUpgradeAmount(PropType::sliverChest, c.owned - ProfileLink::GetUpgradeAmount(PropType::sliverChest));
    ASSERT_EQ(ProfileLink::GetUpgradeAmount(PropType::sliverChest), c.owned);
    Manager().CheckSliverChestSpawnRate();
    EXPECT_EQ(Manager().Pickup(PropType::sliverChest).spawnProbability, c.weight) << c.owned;
  }
  EXPECT_EQ(Choose(2001), std::nullopt);
}

TEST_F(SpawnUpgradeTest, AKindWithoutItsTableRowIsReportedAndNeverShown) {
  std::vector<Row> rows = AllKinds(10, 0);
  rows.pop_back();  // no gem
  Table(rows);
  // Drops what was logged before, so the message found below comes from this Restart.
  logs.Clear();
  Manager().Restart();
  EXPECT_TRUE(logs.Contains("no row for gem", engine::LogLevel::Error));
  EXPECT_FALSE(Manager().Pickup(PropType::gem).listed);
  // An empty point also differs from gem and passes. There are 83 points; a gem with the same
  // weight as the other five would be missed at all of them less than once in a million runs.
  for (float z = 2001; z < 200000; z += 2401) EXPECT_NE(Choose(z), PropType::gem);
}

}  // namespace
