// Pickup content: the spawn point and pickup kinds of the authored pieces, the pool's coin, and a
// run over the authored track in which pickups appear where the spawn choice allows and are taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "AuthoredRun.h"
#include "content/GameScene.h"
#include "content/PickupContent.h"
#include "content/TrackContent.h"
#include "content/TrackPieceBuilder.h"
// Character.h needs the piece type complete.
#include "world/TrackPiece.h"
#include "core/Character.h"
#include "core/CharacterState.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/SwipeDir.h"
#include "core/util/VisibleObject.h"
#include "core/util/TriggerRelay.h"
#include "profile/Upgrades.h"
#include "world/powerups/Helmet.h"
#include "world/powerups/LongMagnet.h"
#include "world/powerups/SpringJump.h"
#include "world/powerups/Flypack.h"
#include "core/EndlessManager.h"
#include "presentation/CharacterModel.h"
#include "engine/Colliders.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "profile/GameDataInfo.h"
#include "support/AllocationCounter.h"
#include "support/RuntimeFixture.h"
#include "world/PoolManager.h"
#include "world/SpawnObject.h"
#include "world/SpawnPool.h"
#include "world/SpawnUpgrade.h"
#include "world/Track.h"
#include "world/TrackObject.h"
#include "world/powerups/ChestPickup.h"
#include "world/powerups/Coin.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/CoinMagnet.h"
#include "world/powerups/CoinMagnetPickup.h"
#include "world/powerups/DoubleCoinPickup.h"
#include "world/powerups/DoubleScoreMultiplierPickup.h"
#include "world/powerups/FlypackPickup.h"
#include "world/powerups/GemPickup.h"
#include "world/powerups/PickupParticles.h"
#include "world/powerups/PickupRotate.h"
#include "world/powerups/PickupRotatePower.h"
#include "world/powerups/SpringJumpPickup.h"

namespace {

using engine::SceneObject;

// Checks pickups from single built objects up to whole runs. The first tests register the pickup
// content, build objects from track data or from a template, and inspect them without stepping a
// frame. The run tests build the full scene, switch off the obstacles' colliders and start a run,
// which RunTo carries forward by repeating Watch, Steer and Step. Watch keeps the list of pickups
// now on offer, Steer reads that list to pick a lane, and GameStats tells afterwards what was
// taken.
template <class P>
bool Holds(const SceneObject* o) {
  return o && o->GetComponent<P>() != nullptr;
}

// Built, not yet laid: hidden, not collectable, spinning while seen once shown.
void ExpectWaitingPickup(const SceneObject& o) {
  const IPickup* pickup = o.GetComponent<IPickup>();
  // A failed ASSERT leaves this helper alone, not the calling test, which goes on to its next
  // pickup. The object's name in the message tells which one failed.
  ASSERT_NE(pickup, nullptr) << o.name();
  EXPECT_FALSE(pickup->canPickup) << o.name();
  ASSERT_TRUE(pickup->pickupCollider && pickup->meshRenderer && pickup->glow) << o.name();
  EXPECT_TRUE(pickup->pickupCollider->isTrigger()) << o.name();
  EXPECT_FALSE(pickup->pickupCollider->enabled()) << o.name();
  EXPECT_FALSE(pickup->meshRenderer->enabled()) << o.name();
  EXPECT_NE(pickup->meshRenderer->GetComponent<VisibleObject>(), nullptr) << o.name();
  EXPECT_NE(o.GetComponent<TrackObject>(), nullptr) << o.name();
  const PickupRotatePower* spin = o.GetComponent<PickupRotatePower>();
  ASSERT_NE(spin, nullptr) << o.name();
  EXPECT_EQ(spin->target.get(), &pickup->meshRenderer->object()) << o.name();
}

class PickupContentTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    log.Silence();
    RegisterPickupContent(rt().resources);
  }
  engine::LogCapture log;
};

TEST_F(PickupContentTest, ASpawnPointHoldsOneHiddenPickupOfEachOfItsSixKinds) {
  SceneObject& root = SceneObject::Create("Piece");
  TrackObjectData data;
  data.kind = "spawnPoint";
  data.lane = 2;
  data.z = 200;
  SceneObject& o = BuildTrackObject(data, root);
  const SpawnUpgrade* point = o.GetComponent<SpawnUpgrade>();
  ASSERT_NE(point, nullptr);
  EXPECT_TRUE(point->IsSpawnPoint());
  // Holds needs its pickup type at compile time, so each answer is worked out while the table is
  // filled and one loop can then check all the kinds. Holds returns false for null, which lets the
  // table be built before the loop's null check.
  struct Field {
    const SceneObject* object;
    bool right;
  };
  const Field fields[] = {
      {point->doubleScoreMultiplier.get(), Holds<DoubleScoreMultiplierPickup>(point->doubleScoreMultiplier.get())},
      {point->flypackPickup.get(), Holds<FlypackPickup>(point->flypackPickup.get())},
      {point->doubleCoins.get(), Holds<DoubleCoinPickup>(point->doubleCoins.get())},
      {point->magnetBooster.get(), Holds<CoinMagnetPickup>(point->magnetBooster.get())},
      {point->mysteryBox.get(), Holds<ChestPickup>(point->mysteryBox.get())},
      {point->gem.get(), Holds<GemPickup>(point->gem.get())},
  };
  for (const Field& f : fields) {
    ASSERT_NE(f.object, nullptr);
    EXPECT_TRUE(f.right) << f.object->name();
    EXPECT_EQ(f.object->parent(), &o);
    ExpectWaitingPickup(*f.object);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PickupContentTest, EveryPickupKindAPieceMayPlaceBuildsItsPickup) {
  SceneObject& root = SceneObject::Create("Piece");
  using Check = std::function<bool(const SceneObject*)>;
  // The same idea with the check stored as a function, since here the object does not exist until
  // the loop has built it from its kind.
  struct Kind {
    const char* kind;
    Check holds;
  };
  const Kind kinds[] = {{"gemPickup", Holds<GemPickup>},
                        {"chestPickup", Holds<ChestPickup>},
                        {"coinMagnetPickup", Holds<CoinMagnetPickup>},
                        {"doubleCoinPickup", Holds<DoubleCoinPickup>},
                        {"doubleScorePickup", Holds<DoubleScoreMultiplierPickup>},
                        {"flypackPickup", Holds<FlypackPickup>},
                        {"springJumpPickup", Holds<SpringJumpPickup>}};
  for (const Kind& k : kinds) {
    TrackObjectData data;
    data.kind = k.kind;
    const SceneObject& o = BuildTrackObject(data, root);
    EXPECT_TRUE(k.holds(&o)) << k.kind;
    ExpectWaitingPickup(o);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PickupContentTest, ThePoolsCoinSpinsItsPivotAndHasADoubleLook) {
  SceneObject* made = engine::Resources::Instantiate(kCoinTemplatePath);
  ASSERT_NE(made, nullptr);
  const Coin* coin = made->GetComponent<Coin>();
  ASSERT_NE(coin, nullptr);
  EXPECT_NE(made->GetComponent<SpawnObject>(), nullptr);
  ASSERT_TRUE(coin->pickupCollider && coin->meshRenderer && coin->doubleRender && coin->glow);
  // The collider has to be the one on the coin's root object, while the part that spins is the
  // root's first child.
  EXPECT_EQ(coin->pickupCollider.get(), made->GetComponent<engine::SphereCollider>());
  EXPECT_TRUE(coin->pickupCollider->isTrigger());
  EXPECT_FALSE(coin->doubleRender->enabled());
  ASSERT_NE(coin->PivotTransform(), nullptr);
  EXPECT_EQ(coin->PivotTransform(), &made->child(0));
  const PickupRotate* spin = made->GetComponent<PickupRotate>();
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->target.get(), coin->PivotTransform());
  EXPECT_FALSE(spin->enabled());
}

// ---- A run over the authored track ----

struct Appearance {
  // World z at the moment Watch first saw the pickup on offer; it is not updated afterwards.
  float z;
  // The object's name, used to make a failed spacing check readable.
  std::string kind;
};

class PickupRunTest : public testsupport::RuntimeTest {
 protected:
  // The order matters: the scene must exist before its colliders can be switched off and its spawn
  // points gathered, and both happen before the first frame. A fatal failure in here keeps the
  // test body from running.
  void SetUp() override {
    RuntimeTest::SetUp();
    log.Silence();
    ASSERT_TRUE(testsupport::BuildAuthoredRunScene(scene));
    particles = scene.runner->CharacterPickupParticleSystem.get();
    ASSERT_NE(particles, nullptr);
    GhostTheObstacles();
    // Gathered once and then read by Watch for the whole run, so the track's pieces must already
    // be built at this point.
    engine::Runtime::Current().world.FindAll(points, true);
    Step();
    ASSERT_TRUE(scene.game->IsInTopMenu.Value());
    scene.game->StartNewRun();
    ASSERT_TRUE(StepUntil([this] { return scene.game->IsInRunningMode(); }, 600));
  }

  // The runner passes through every obstacle: only the ground, the sections and the pickups
  // answer it, so a run lasts as long as the test wants.
  void GhostTheObstacles() {
    // A collider stays on if its object is on layer 0 or if GetComponentInParent finds an IPickup
    // for it. The rest are disabled, including those on pieces not yet laid.
    std::vector<engine::Collider*> colliders;
    scene.track->object().GetComponentsInChildren(colliders, true);
    for (engine::Collider* c : colliders)
      if (c->object().layer() != 0 && !c->object().GetComponentInParent<IPickup>()) c->setEnabled(false);
  }

  // Every pickup shown since the last look, once.
  void Watch() {
    for (SpawnUpgrade* point : points)
      for (SceneObject* o : {point->doubleScoreMultiplier.get(), point->flypackPickup.get(), point->doubleCoins.get(),
                             point->magnetBooster.get(), point->mysteryBox.get(), point->gem.get()}) {
        // A spawn point's field may be empty, and then the null pickup counts as not out and is
        // never recorded.
        const IPickup* pickup = o ? o->GetComponent<IPickup>() : nullptr;
        const bool out = pickup && pickup->canPickup && o->activeInHierarchy();
        const bool known = std::find(shown.begin(), shown.end(), pickup) != shown.end();
        // Records the change from hidden to on offer, not the state, so a pickup on offer for 40
        // frames gives one appearance.
        if (out && !known) {
          shown.push_back(pickup);
          appearances.push_back({o->transform().position().z, o->name()});
        }
        // Forgetting a pickup once it is taken or hidden lets the same object count again when it
        // is laid further on. One object shown at z 3000 and later at z 9000 gives two
        // appearances.
        if (!out && known) std::erase(shown, pickup);
      }
  }

  // Towards the lane of the nearest pickup ahead, else of the nearest coin, one lane at a time;
  // true when it swiped.
  bool Steer() {
    const float z = scene.runner->z;
    // Reads the list Watch has just refreshed, so Watch has to run first in the same frame. Coins
    // are looked for only when no pickup lies within 600, and then only within 200.
    const IPickup* next = Nearest(shown, z, 600);
    if (!next) {
      // The list is rebuilt from the pool's active objects at each search, so no pointer to a coin
      // returned to the pool is carried over. Coins at a height of 20 or more are left out as
      // targets.
      coins.clear();
      if (SpawnPool* pool = PoolManager::Instance()->GetSpawnPool("Coin"))
        for (const auto& spawned : pool->ActiveObjects())
          if (const IPickup* coin = spawned ? spawned->GetComponent<IPickup>() : nullptr)
            if (coin->canPickup && coin->transform().position().y < 20) coins.push_back(coin);
      next = Nearest(coins, z, 200);
    }
    CharacterState* state = scene.game->CharacterState();
    if (!next || !state) return false;
    // Lanes lie 20 apart around x 0, so x -20, 0 and 20 become lanes 0, 1 and 2. Rounding absorbs
    // small offsets: x 18.5 gives 1.925 and so lane 2.
    const int lane = static_cast<int>(std::lround((next->transform().position().x + 20) / 20));
    const int at = scene.runner->TrackIndexTarget();
    // No new swipe while a lane change is under way. Moving from lane 1 to lane 2, the position
    // may read 1.4 while the target is already 2, and the method waits until the two are equal.
    if (lane == at || scene.runner->TrackIndexPosition() != static_cast<float>(at)) return false;
    // Moves one lane per call; from lane 0 to lane 2 it takes two swipes, with the wait above
    // between them.
    state->HandleSwipe(lane < at ? SwipeDir::Left : SwipeDir::Right);
    return true;
  }
  static const IPickup* Nearest(const std::vector<const IPickup*>& among, float z, float within) {
    const IPickup* next = nullptr;
    for (const IPickup* p : among) {
      // Distance along the track, which must lie strictly between 5 and the limit. With the runner
      // at z 1000 and a limit of 200, a pickup at 1004 is too close to steer for, one at 1150
      // qualifies and one at 1200 does not. Of two at the same z the first in the list wins.
      const float ahead = p->transform().position().z - z;
      if (ahead > 5 && ahead < within && (!next || p->transform().position().z < next->transform().position().z))
        next = p;
    }
    return next;
  }

  // Ends once the runner has reached z, or with a fatal failure if the run ends first; without
  // that check a stopped runner would keep the loop going for ever. The failure returns from this
  // method alone, which is why callers test HasFatalFailure() before they go on.
  void RunTo(float z) {
    while (scene.runner->z < z) {
      Watch();
      Steer();
      Step();
      ASSERT_TRUE(scene.game->IsInGame.Value()) << "the run ended at z " << scene.runner->z;
    }
  }

  // A running total that callers compare before and after a stretch of play. Coins and spring
  // shoes are not part of it.
  int PickupsTaken() {
    GameStats& stats = GameStats::Instance();
    return stats.gemsPickup + stats.chestPickups + stats.coinMagnetsPickups + stats.doubleCoinsPickups +
           stats.doubleMultiplierPickups + stats.flypackPickups;
  }

  engine::LogCapture log;
  GameScene scene;
  PickupParticles* particles = nullptr;
  std::vector<SpawnUpgrade*> points;
  // Pickups on offer at the last look, as borrowed pointers used both to spot new ones and to
  // steer. The scene owns the objects.
  std::vector<const IPickup*> shown;
  // Scratch list for Steer, kept as a member so that its storage is reused from frame to frame.
  std::vector<const IPickup*> coins;
  std::vector<Appearance> appearances;
};

TEST_F(PickupRunTest, PickupsAppearOnlyWhereTheSpawnChoiceAllowsAndTheRunnerTakesThem) {
  ASSERT_GT(points.size(), 10u);
  RunTo(40000);
  if (HasFatalFailure()) return;
  ASSERT_GT(appearances.size(), 5u);
  // Watch records pickups in the order it notices them, which need not be their order along the
  // track. The spacing check compares neighbours and so needs them sorted by z.
  std::sort(appearances.begin(), appearances.end(), [](const auto& a, const auto& b) { return a.z < b.z; });
  // 250 * 8 is 2000, so the first pickup has to lie beyond z 2000. The loop below asks for more
  // than 2400 between neighbours: 5000 followed by 7500 passes, 5000 followed by 7300 fails.
  EXPECT_GT(appearances.front().z, 250 * 8);
  for (std::size_t i = 1; i < appearances.size(); ++i)
    EXPECT_GT(appearances[i].z - appearances[i - 1].z, 300 * 8) << appearances[i].kind << " at " << appearances[i].z;
  EXPECT_GT(PickupsTaken(), 2);
  EXPECT_GT(GameStats::Instance().coins, 100);
  EXPECT_GT(GameStats::Instance().coinsCollectedOnCenterTrack, 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PickupRunTest, SteadyFramesWithCoinsBeingTakenAllocateNothing) {
  // The pop sounds start routines of the sound service; the pickups' own part is measured.
  particles->CoinPickup.Clip = nullptr;
  particles->PowerUpPickup.Clip = nullptr;
  // A long run before measuring lets containers and pools grow to their working size, so that
  // first-time growth is mostly over.
  RunTo(30000);
  if (HasFatalFailure()) return;
  SpawnPool* pool = PoolManager::Instance()->GetSpawnPool("Coin");
  ASSERT_NE(pool, nullptr);
  const engine::Scheduler& scheduler = rt().scheduler;
  const CoinMagnet* magnet = scene.game->Attachment()->CoinMagnet();
  const int measured = static_cast<int>(60 / kFrame);
  int coinFrames = 0, allocatingCoinFrames = 0;
  std::uint64_t worst = 0;
  for (int f = 0; f < measured; ++f) {
    // Watch and Steer belong to the test and may grow its lists, so both run before the allocation
    // scope opens.
    Watch();
    const bool swiped = Steer();
    const int coins = GameStats::Instance().coins;
    const int pickups = PickupsTaken();
    // The two counts are added, not subtracted, so that one coin made and one destroyed in the
    // same frame still show as a change of 2 instead of cancelling out.
    const std::int64_t poolChanges = pool->MadeCount() + pool->DestroyedCount();
    const std::size_t routines = scheduler.RunningCount();
    const int pulled = GameStats::Instance().coinsCoinMagnet;
    const bool magnetBefore = magnet && magnet->IsActive();
    // The scope covers a single game step, and its count is read straight afterwards, before the
    // bookkeeping that follows.
    testsupport::AllocationScope scope;
    Step();
    const std::uint64_t n = scope.Count();
    // Power-ups start timers and flights of their own; the pool makes and trims coins at times;
    // the platform's scheduler makes and collects the frames of routines that start or end (a
    // lane change, a sound, a tween), and a swipe ends the lane change under way.
    if (PickupsTaken() != pickups || pool->MadeCount() + pool->DestroyedCount() != poolChanges) continue;
    // The swipe is tested on its own because it can end one lane change and start another in the
    // same frame, which leaves the number of running routines as it was.
    if (swiped || scheduler.RunningCount() != routines) continue;
    // Each coin the magnet pulls flies on a routine of its own.
    if (magnetBefore || (magnet && magnet->IsActive()) || GameStats::Instance().coinsCoinMagnet != pulled) continue;
    // Frames that took no coin are passed over, so the share checked at the end is measured
    // against frames in which coins were really collected.
    if (GameStats::Instance().coins == coins) continue;
    ++coinFrames;
    if (n == 0) continue;
    ++allocatingCoinFrames;
    worst = std::max(worst, n);
  }
  // A floor on the sample, since the limit below is a share of it. With 400 coin frames, 400 / 50
  // lets 8 of them allocate; integer division rounds the limit down.
  EXPECT_GT(coinFrames, 100);
  // What remains is the platform's child list of a coin line or arc growing the first time the
  // line holds its coins, rarer the longer the run.
  EXPECT_LE(allocatingCoinFrames, coinFrames / 50) << "worst " << worst;
}


// ---- The power-ups in the game scene ----

TEST_F(PickupRunTest, TheGameSceneFitsTheRunnerAndThePowerUpsWithTheirParts) {
  const Character& runner = *scene.runner;
  ASSERT_NE(particles, nullptr);
  EXPECT_TRUE(particles->CoinEFX && particles->PowerUpEFX && particles->CoinPickup.Clip);
  // Both magnet volumes hang directly on the runner and start disabled, so neither collects
  // anything until a magnet is switched on.
  for (const TriggerRelay* relay : {runner.coinMagnetCollider.get(), runner.coinMagnetLongCollider.get()}) {
    ASSERT_NE(relay, nullptr);
    const engine::Collider* volume = relay->GetComponent<engine::Collider>();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->isTrigger());
    EXPECT_FALSE(volume->enabled());
    EXPECT_EQ(volume->object().parent(), &runner.object()) << volume->object().name();
  }
  ASSERT_TRUE(runner.helmetCrashParticleSystem);
  EXPECT_FALSE(runner.helmetCrashParticleSystem->object().activeSelf());

  // Every board of the table, each with its model; the magnet board among them.
  const Helmet& board = *scene.helmet;
  EXPECT_NE(board.GetComponent<LongMagnet>(), nullptr);
  int magnetBoards = 0;
  for (Helmets::HelmType type : {Helmets::HelmType::normal, Helmets::HelmType::monster, Helmets::HelmType::snowhelm,
                                 Helmets::HelmType::miami, Helmets::HelmType::bouncer, Helmets::HelmType::rome}) {
    const Helmet::HelmetSelection::CustomSet* set = board.GetCustomSet(type);
    ASSERT_NE(set, nullptr) << Helmets::HelmTypeNames().NameOf(type);
    // A board counts as a magnet board when its ability says so and its flag is set as well; one
    // without the other is not counted.
    if (set->ability == Helmet::HelmAbility::Magent && set->useMagent) ++magnetBoards;
    const auto model = board.helmetThatMatchHelmType.find(type);
    ASSERT_NE(model, board.helmetThatMatchHelmType.end());
    EXPECT_TRUE(rt().resources.HasTemplate(model->second)) << model->second;
  }
  EXPECT_EQ(magnetBoards, 1);
  EXPECT_GT(board.WaitForParticlesDelay, 0);

  // The headstart's three rows, hidden, each with three pickups to choose from.
  const auto& rows = scene.flypack->TurboHeadstartPickups();
  ASSERT_EQ(rows.size(), 3u);
  for (const auto& row : rows) {
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->activeSelf());
    std::vector<IPickup*> pickups;
    row->GetComponentsInChildren(pickups, true);
    EXPECT_EQ(pickups.size(), 3u);
  }
  ASSERT_TRUE(scene.flypack->ceilingBrickExpolsion);

  // The spring jump's end pickup, hidden, each kind as often as its weight.
  const SpringJump& shoes = *scene.springJump;
  ASSERT_NE(shoes.EndPickup(), nullptr);
  EXPECT_FALSE(shoes.EndPickup()->activeSelf());
  int weights = 0;
  // The weighted list repeats each kind as often as its weight, so its length must equal the sum
  // of the weights: weights of 3, 2 and 1 call for 6 entries.
  for (const SpringJump::pickupWeight& w : shoes.weightList) weights += Upgrades::GetSpawnProbability(w.type);
  EXPECT_GT(weights, 0);
  EXPECT_EQ(shoes.WeightedList().size(), static_cast<std::size_t>(weights));
  for (const auto& o : shoes.EndPickupObjects()) EXPECT_NE(o->GetComponent<IPickup>(), nullptr) << o->object().name();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  // Warnings are checked here too, so a part that was fitted with a mere complaint in the log
  // fails the test.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(PickupRunTest, TheCoinMagnetPullsTheCoinsOfTheAuthoredTrack) {
  RunTo(3000);
  if (HasFatalFailure()) return;
  CharacterAttachmentCollection& attachments = *scene.game->Attachment();
  CoinMagnet& magnet = *attachments.CoinMagnet();
  // Switches the magnet on directly, so the test does not depend on a magnet pickup lying on the
  // way.
  attachments.Add(magnet);
  // A magnet pickup on the way here may have pulled coins already.
  const int coins = GameStats::Instance().coins;
  const int pulledBefore = GameStats::Instance().coinsCoinMagnet;
  RunTo(scene.runner->z + 700);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(magnet.IsActive());
  EXPECT_TRUE(scene.runner->characterModel->meshCoinMagnet->enabled());
  const int pulled = GameStats::Instance().coinsCoinMagnet - pulledBefore;
  EXPECT_GT(pulled, 5);
  // Pulled coins must also reach the runner's coin total. Coins taken by touch may raise it
  // further, hence at least: 12 pulled with 15 gained passes, 12 pulled with 10 gained fails.
  EXPECT_GE(GameStats::Instance().coins - coins, pulled);
}

TEST_F(PickupRunTest, TheBoardPutsTheEquippedModelUnderTheRunnersFeet) {
  // A stock of exactly one, so that the zero at the end shows that using the board spent it. The
  // stock and the chosen board are set before the double tap that calls for them.
  GameDataInfo::Instance().SetUpgradeAmount(PropType::helmet, 1);
  GameDataInfo::Instance().currentHelmet(Helmets::HelmType::snowhelm);
  RunTo(500);
  if (HasFatalFailure()) return;
  scene.game->CharacterState()->HandleDoubleTap();
  Step();
  Helmet& board = *scene.helmet;
  ASSERT_TRUE(board.isActive);
  ASSERT_NE(board.Helm(), nullptr);
  EXPECT_EQ(board.Helm()->parent(), scene.runner->characterModel->BoneHelmet());
  EXPECT_EQ(GameDataInfo::Instance().GetUpgradeAmount(PropType::helmet), 0);
}

TEST_F(PickupRunTest, AHeadstartFliesOverTheJetPackSectionPastThreeDifferentRowsOfPickups) {
  RunTo(300);
  if (HasFatalFailure()) return;
  scene.endless->Megaheadstart();
  Step();
  ASSERT_TRUE(scene.flypack->isActive);
  std::set<std::string> shownVariants;
  const auto& rows = scene.flypack->TurboHeadstartPickups();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ASSERT_TRUE(rows[i]->activeSelf()) << i;
    // Row 0, 1 and 2 belong at x -20, 0 and 20, one over each lane.
    EXPECT_NEAR(rows[i]->transform().position().x, 20.0f * static_cast<float>(i) - 20, 1e-3f);
    EXPECT_NEAR(rows[i]->transform().position().y, scene.flypack->flyHeight - 5, 1e-3f);
    int active = 0;
    // Each row must show exactly one of its variants, and that one must be ready to be taken. The
    // names go into a set shared by all rows, so a variant shown in two rows would leave the set
    // with fewer than 3 names.
    for (std::size_t k = 0; k < rows[i]->childCount(); ++k) {
      const SceneObject& variant = rows[i]->child(k);
      if (!variant.activeSelf() || !variant.GetComponent<IPickup>()) continue;
      ++active;
      shownVariants.insert(variant.name());
      EXPECT_TRUE(variant.GetComponent<IPickup>()->canPickup);
    }
    EXPECT_EQ(active, 1) << i;
  }
  EXPECT_EQ(shownVariants.size(), 3u);
  // Taken before the flight. The wait that follows steps the game without steering, so the runner
  // meets just the row in its own lane and the total rises by one.
  const int before = PickupsTaken();
  ASSERT_TRUE(StepUntil([this] { return scene.game->IsInRunningMode(); }, static_cast<int>(30 / kFrame)));
  // The runner flew through the middle row.
  EXPECT_EQ(PickupsTaken(), before + 1);
  EXPECT_FALSE(scene.flypack->headStart);
}

TEST_F(PickupRunTest, SpringShoesThrowTheRunnerTowardsAPickupWaitingBeyondTheLanding) {
  RunTo(300);
  if (HasFatalFailure()) return;
  // Noted before the jump starts, because the end pickup's place and the landing are both measured
  // from here. Starting at z 300 with a jump distance of 500, the pickup would belong at z 820.
  const float startZ = scene.runner->transform().position().z;
  scene.game->StartSpringJump(true);
  Step();
  ASSERT_TRUE(scene.springJump->isActive);
  const SceneObject* end = scene.springJump->EndPickup();
  ASSERT_NE(end, nullptr);
  ASSERT_TRUE(end->activeSelf());
  EXPECT_NEAR(end->transform().position().z, startZ + scene.springJump->jumpDistance + 20, 1e-2f);
  int shownPickups = 0;
  for (const auto& o : scene.springJump->EndPickupObjects())
    if (o->object().activeSelf() && o->GetComponent<IPickup>()->canPickup) ++shownPickups;
  EXPECT_EQ(shownPickups, 1);
  ASSERT_TRUE(StepUntil([this] { return scene.game->IsInRunningMode(); }, static_cast<int>(20 / kFrame)));
  // The landing has to lie past the full jump distance. The run then goes on to 150 beyond that
  // distance, which is 130 past the end pickup, before the pickup is expected to be gone.
  EXPECT_GT(scene.runner->z, startZ + scene.springJump->jumpDistance);
  // Behind the runner the end pickup goes again.
  RunTo(startZ + scene.springJump->jumpDistance + 150);
  EXPECT_FALSE(end->activeSelf());
}

TEST_F(PickupContentTest, TheAuthoredTrackCarriesSpawnPointsAndSpringShoes) {
  std::set<std::string> kinds;
  for (const std::string& path : LoadTrackPieceIndex()) {
    const std::optional<TrackPieceSet> set = LoadTrackPieceSet(path);
    ASSERT_TRUE(set) << path;
    // A std::function, because the lambda has to call itself for the children of each object and
    // so needs a name with a known type. Kinds nested at any depth end up in the set.
    std::function<void(const std::vector<TrackObjectData>&)> walk = [&](const std::vector<TrackObjectData>& objects) {
      for (const TrackObjectData& o : objects) {
        kinds.insert(o.kind);
        walk(o.children);
      }
    };
    for (const TrackPieceData& piece : set->pieces) walk(piece.objects);
  }
  EXPECT_TRUE(kinds.contains("spawnPoint"));
  EXPECT_TRUE(kinds.contains("springJumpPickup"));
}

}  // namespace
