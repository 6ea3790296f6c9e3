// Track, obstacles and power-ups: laying, the variant pass, activation and recycling of the track.
#include "world/Track.h"

#include <algorithm>
#include <cmath>

#include "core/Character.h"
#include "core/SceneInstance.h"
#include "engine/Colliders.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "profile/GameDataInfo.h"
#include "world/Bridge.h"
#include "world/EnvironmentSet.h"
#include "world/Randomizer.h"
#include "world/SelectorOffset.h"
#include "world/TrackObject.h"
#include "world/powerups/Flypack.h"

namespace {

// Lays pieces end to end at the cursor trackPieceZ, which each laying moves on by the piece's
// zSize. Position and variants are settled at once; switching the objects on and telling them
// follows over later frames as a LayingJob, stepped by the one routine DriveLaying. Restart puts
// cursor, list and jobs back to the start of a run. New pieces join activeTrackPieces at the end,
// so its front is the piece laid longest ago. Calls made during a laying can lay or stop other
// pieces, which is why the stopped flag is tested again after them.
SceneInstance<Track> instance;
constexpr float kParkedY = -1000;
constexpr float kGroundDepth = 10;
constexpr int kRedraws = 500;
constexpr int kObjectsPerFrame = 4;
constexpr const char* kDriverName = "LayTrackPieceAsync";

std::int64_t FrameNow() { return engine::Runtime::Current().time.frameCount; }

}  // namespace

// Progress of one piece's laying, kept between frames so that StepJob can go on where it left off.
// The stopped and finished flags only mark a record; ReleaseJobs alone takes it out of
// jobsInFlight, so a pass over that list is not disturbed by a piece being cleared.
struct Track::LayingJob {
  enum class Phase { Variants, Activation, Notices };
  struct Recorded {
    engine::Handle<engine::SceneObject> object;
    float z = 0;
    bool highPriority = false;
  };
  struct SpawnPoint {
    engine::Handle<Randomizer> selector;
    float z = 0;
  };

  LayingJob() {
    queue.reserve(256);
    activation.reserve(256);
    spawnPoints.reserve(16);
  }
  void Reset(TrackPiece& p) {
    piece = &p;
    phase = Phase::Variants;
    // Counts the laying frame as already used: the first step comes in a later frame, even if the
    // driver runs again in this one.
    waitFrame = FrameNow();
    queue.clear();
    activation.clear();
    spawnPoints.clear();
    next = 0;
    nextObject = 0;
    stopped = false;
    finished = false;
  }

  engine::Handle<TrackPiece> piece;
  Phase phase = Phase::Variants;
  // The frame in which the job last waited; it goes on in a later frame.
  std::int64_t waitFrame = 0;
  std::vector<engine::SceneObject*> queue;  // the visit queue, used within one step only
  std::vector<Recorded> activation;
  std::vector<SpawnPoint> spawnPoints;
  std::size_t next = 0;
  std::size_t nextObject = 0;
  bool stopped = false;
  bool finished = false;
};

Track::Track() {
  activeTrackPieces.reserve(64);
  jobs.reserve(32);
  freeJobs.reserve(32);
  jobsInFlight.reserve(32);
}

Track::~Track() = default;

Track* Track::Instance() { return instance.Get(); }

void Track::OnCreated() {
  if (!trackLeft) {
    engine::SceneObject& left = engine::SceneObject::Create("TrackLeft", &object());
    left.transform().setLocalPosition({-20, 0, 0});
    trackLeft.reset(&left);
  }
  if (!trackRight) {
    engine::SceneObject& right = engine::SceneObject::Create("TrackRight", &object());
    right.transform().setLocalPosition({20, 0, 0});
    trackRight.reset(&right);
  }
  const float width = engine::Vector3::Distance(trackLeft->transform().position(), trackRight->transform().position());
  // With the default markers 40 apart and 3 lanes the spacing is 40 / 2 = 20. A single lane keeps
  // the preset value, as the division would be by zero.
  if (numberOfTracks > 1) trackSpacing = width / static_cast<float>(numberOfTracks - 1);
  flypack = Flypack::Instance();
  tutorial = !GameDataInfo::Instance().tutorialCompleted();
  // Enough records for the pieces laid at once in a run, so laying never makes one later.
  while (jobs.size() < 12) {
    jobs.push_back(std::make_unique<LayingJob>());
    freeJobs.push_back(jobs.back().get());
  }
}

// Here x counts from the left marker, not from the centre. Without a marker the centre lane is
// taken to be at x 0: with spacing 20, x 20 gives 0.
engine::Vector3 Track::GetPosition(float x, float z) const {
  const engine::SceneObject* left = trackLeft.get();
  if (!left) return {x - trackSpacing, 0, z};
  const engine::Transform& t = left->transform();
  return t.position() + t.forward() * z + t.right() * x;
}

bool Track::IsLaid(const TrackPiece& piece) const {
  return std::any_of(activeTrackPieces.begin(), activeTrackPieces.end(),
                     [&](const engine::Handle<TrackPiece>& h) { return h.get() == &piece; });
}

// ---- Restart and the menu ----

void Track::ParkAll() {
  // Only the height changes; x and z stay, so a piece has to be given a new position before it is
  // track again.
  auto park = [](TrackPiece* piece) {
    if (!piece) return;
    const engine::Vector3 at = piece->transform().position();
    piece->transform().setPosition({at.x, kParkedY, at.z});
  };
  for (TrackPiece* p : TrackPieceController::TrackPieces()) park(p);
  for (TrackPiece* p : TrackPieceController::TrainTrackPieces()) park(p);
  for (TrackPiece* p : TrackPieceController::SpecialTrackPieces()) park(p);
  park(tutorialTrackPiece.get());
  park(jetpackLandingPiece.get());
  park(trainJetpackLandingPiece.get());
  for (const RacePieces& race : raceTrackPieces)
    for (const auto& p : race.pieces) park(p.get());
  for (const auto* list : {&pairs, &trainpairs})
    for (const EnvironmentPair& pair : *list) {
      park(pair.startPiece.get());
      park(pair.endPiece.get());
    }
  for (const auto& p : plainPieces) park(p.get());
}

void Track::Restart() {
  // Laying stops before anything is parked, so no job left from the last run goes on switching on
  // objects of a parked piece.
  StopLaying();
  // Made once: at later restarts plainPieces is no longer empty and the same pieces are parked and
  // used again.
  if (TrackPieceController::TrackPieces().empty() && plainPieces.empty()) MakePlainPieces();
  EnvironmentSet::Initialize();
  ParkAll();
  trackPieceZ = 0;
  trackPieces.Initialize(0);
  // The pieces are told before the list is cleared, since the list is the only record of which
  // ones were laid.
  for (const auto& piece : activeTrackPieces)
    if (piece) piece->Deactivate();
  activeTrackPieces.clear();
  if (Character* runner = Character::Instance()) runner->OnTrackPiece(nullptr);
  firstTrackPiece = true;
}

void Track::DeactivateTrackPieces() {
  StopLaying();
  for (const auto& piece : activeTrackPieces)
    if (piece) piece->Deactivate();
}

// A scene without authored pieces still runs: plain ground pieces drawn from z 0 on.
void Track::MakePlainPieces() {
  engine::Log::Warning("The scene registers no track pieces; a plain straight track is laid.", &object());
  // Enough to cover the stretch from the clean-up limit to the look-ahead, with three to spare:
  // (700 + 2000) / 100 = 27, so 30 pieces with the default values.
  const int count = static_cast<int>(std::ceil((aheadDistance + cleanUpDistance) / plainPieceLength)) + 3;
  const float width = trackSpacing * static_cast<float>(numberOfTracks) + trackSpacing;
  engine::World& world = engine::Runtime::Current().world;
  world.BeginBatch();
  for (int i = 0; i < count; ++i) {
    engine::SceneObject& pieceObject = engine::SceneObject::Create("PlainPiece", &object());
    pieceObject.transform().setPosition({0, kParkedY, 0});
    TrackPiece& piece = pieceObject.AddComponent<TrackPiece>();
    piece.zSize = plainPieceLength;
    engine::SceneObject& ground = engine::SceneObject::Create("Ground", &pieceObject);
    ground.setTag("Ground");
    // The box is shifted so that its top lies at y 0 and it runs from z 0 to the piece's length.
    // The piece's origin is thus its near end, as the laying cursor expects.
    ground.AddComponent<engine::BoxCollider>(engine::Vector3(width, kGroundDepth, plainPieceLength),
                                             engine::Vector3(0, -kGroundDepth / 2, plainPieceLength / 2));
    plainPieces.emplace_back(&piece);
  }
  world.EndBatch();
}

// ---- The laying loop ----

void Track::LayTrackPieces(float characterZ) { LayTracksUpTo(characterZ, aheadDistance, false); }

TrackPiece* Track::DrawPiece() {
  TrackPiece* piece = trackPieces.GetRandomActive();
  if (!piece) return nullptr;
  for (int i = 0; i < kRedraws && IsLaid(*piece); ++i) piece = trackPieces.GetRandomActive();
  if (!piece || !IsLaid(*piece)) return piece;
  // Kept on purpose: when every redraw met a laid piece, the candidate laid longest ago is laid,
  // not the last draw. That one is most likely far behind the runner, where the last draw could be
  // the piece under its feet; the laying takes it out of the list before it moves.
  for (const auto& laid : activeTrackPieces)
    for (const auto& candidate : trackPieces.Candidates())
      if (laid && laid.get() == candidate.get() && candidate->probability > 0) return candidate.get();
  // Reached when no laid candidate has a probability above 0. The last draw is laid again although
  // it is still in the list; TakeOut removes it first.
  return piece;
}

void Track::LayTracksUpTo(float characterZ, float trackAheadDistance, bool isJetpack) {
  if (!trackPieces.CanDeliver()) return;
  const float target = characterZ + trackAheadDistance;
  // Clearing comes before drawing, so pieces far behind the runner count as free again for
  // DrawPiece. It is skipped when the cursor has already reached the target.
  if (trackPieceZ < target) CleanupTrackPieces(characterZ);
  int jetpackIndex = 0;
  // The last piece may reach past the target: with the cursor at 650, a target of 700 and a piece
  // of 100, the cursor ends at 750.
  while (trackPieceZ < target) {
    trackPieces.MoveForward(trackPieceZ);
    TrackPiece* piece = nullptr;
    if (firstTrackPiece && tutorial && tutorialTrackPiece) {
      piece = tutorialTrackPiece.get();
      // Cleared so that the tutorial piece is laid once per run; Restart sets it again.
      firstTrackPiece = false;
      if (!piece->CheckPoints.empty()) isRunningOnTutorialTrack = true;
    } else if (isJetpack) {
      piece = trackPieces.GetJetPakPiece(jetpackIndex++);
    } else {
      piece = DrawPiece();
    }
    if (!piece) return;
    // A piece without length would leave the cursor where it is, and this loop would never end.
    if (piece->zSize <= 0) {
      engine::Log::Error("Track piece '" + piece->object().name() + "' has no length and cannot be laid.",
                         &piece->object());
      return;
    }
    LayTrackPieceAsync(*piece, false);
  }
}

float Track::LayJetpackPieces(float characterZ, float flyLength) {
  LayTracksUpTo(characterZ, flyLength, true);
  // Taken before the landing piece is laid, because that laying moves the cursor on. For a runner
  // at 1000 and a cursor at 2540 the result is 1540.
  const float d = trackPieceZ - characterZ;
  TrackPiece* landing = EnvironmentSet::willTrain ? trainJetpackLandingPiece.get() : jetpackLandingPiece.get();
  if (landing) LayTrackPieceAsync(*landing, false);
  return d;
}

void Track::LayTrackPiece(TrackPiece& piece, bool race) { LayTrackPieceAsync(piece, race); }

void Track::LayRacePieces(int id, float characterZ) {
  const float target = characterZ + aheadDistance;
  if (trackPieceZ > target) return;
  if (id < 0 || id >= static_cast<int>(raceTrackPieces.size())) return;
  const auto& sequence = raceTrackPieces[static_cast<std::size_t>(id)].pieces;
  std::size_t i = 0;
  float sum = 0;
  // Finds the piece at the cursor by adding up lengths from z 0. The comparison is strict so that
  // a piece ending exactly at the cursor is passed: with lengths of 100 and the cursor at 200, the
  // sums 100 and 200 go by and the third piece is chosen. Empty entries count as length 0.
  for (; i < sequence.size(); ++i) {
    sum += sequence[i] ? sequence[i]->zSize : 0.0f;
    if (sum > trackPieceZ) break;
  }
  for (; i < sequence.size() && trackPieceZ < target; ++i)
    if (TrackPiece* piece = sequence[i].get(); piece && !IsLaid(*piece) && piece->zSize > 0)
      LayTrackPieceAsync(*piece, false);
}

// The index is the position in the list, not the pair's own index field. A bad index or an empty
// handle lays nothing and returns 0. The same holds for LayStartPieces.
float Track::LayEndPieces(int index, bool hasTrain) {
  const auto& list = hasTrain ? trainpairs : pairs;
  if (index < 0 || index >= static_cast<int>(list.size())) return 0;
  TrackPiece* piece = list[static_cast<std::size_t>(index)].endPiece.get();
  if (!piece) return 0;
  LayTrackPieceAsync(*piece, false);
  return piece->zSize;
}

float Track::LayStartPieces(int index, bool hasTrain) {
  const auto& list = hasTrain ? trainpairs : pairs;
  if (index < 0 || index >= static_cast<int>(list.size())) return 0;
  TrackPiece* piece = list[static_cast<std::size_t>(index)].startPiece.get();
  if (!piece) return 0;
  LayTrackPieceAsync(*piece, false);
  return piece->zSize;
}

// ---- Clearing ----

void Track::CleanupTrackPieces(float characterZ) {
  // Runs from the back so that erasing an entry doesn't shift those still to be visited.
  for (std::size_t i = activeTrackPieces.size(); i-- > 0;) {
    TrackPiece* piece = activeTrackPieces[i].get();
    // The piece's far end counts: one from z 0 to 100 is cleared once the runner is beyond 2100,
    // with a clean-up distance of 2000. Entries whose piece no longer exists are erased as well.
    if (piece && !(piece->WorldZ() + piece->zSize < characterZ - cleanUpDistance)) continue;
    if (piece) {
      StopJobFor(*piece);
      // The tutorial piece leaves the list like the others but isn't told.
      if (!piece->isTutorial) piece->Deactivate();
    }
    activeTrackPieces.erase(activeTrackPieces.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Stopping the old job matters when a piece is laid again soon: its remaining steps would
// otherwise work on the same objects alongside the new job. A piece that isn't in the list is left
// alone.
void Track::TakeOut(TrackPiece& piece) {
  auto it = std::find_if(activeTrackPieces.begin(), activeTrackPieces.end(),
                         [&](const engine::Handle<TrackPiece>& h) { return h.get() == &piece; });
  if (it == activeTrackPieces.end()) return;
  activeTrackPieces.erase(it);
  StopJobFor(piece);
  piece.Deactivate();
}

// Turns a distance ahead of the runner into a z: 300 for a runner at 1000 is passed on as 1300.
void Track::LayEmptyPieces(float characterZ, float removeDistance) { RemovePieceObstacles(characterZ + removeDistance); }

void Track::RemovePieceObstacles(float removeDistance) {
  for (const auto& piece : activeTrackPieces)
    if (piece) piece->DeactivateObstacles(removeDistance);
}

float Track::GetLastCheckPoint(float characterZ) const {
  const TrackPiece* piece = tutorialTrackPiece.get();
  if (!isRunningOnTutorialTrack || !piece || !IsLaid(*piece)) return 0;
  return piece->GetLastCheckPoint(characterZ);
}

// ---- Laying one piece ----

Track::LayingJob& Track::TakeJob() {
  if (freeJobs.empty()) {
    jobs.push_back(std::make_unique<LayingJob>());
    freeJobs.push_back(jobs.back().get());
  }
  LayingJob* job = freeJobs.back();
  freeJobs.pop_back();
  jobsInFlight.push_back(job);
  return *job;
}

void Track::LayTrackPieceAsync(TrackPiece& piece, bool race) {
  TakeOut(piece);
  // A race laying leaves the piece where it stands, yet the cursor still moves on by its length.
  if (!race) piece.transform().setPosition({0, 0, trackPieceZ});
  // Cursor and list are brought up to date before the randomizers run, because one of them may lay
  // a transition piece, which has to begin where this piece ends.
  trackPieceZ += piece.zSize;
  activeTrackPieces.emplace_back(&piece);
  if (piece.zMaximum == -1) {
    if (!flypack) flypack = Flypack::Instance();
    // A headstart's pickup rows move before each jet-pack piece laid.
    if (Flypack* jetpack = flypack.get()) jetpack->PlacePickups(piece.WorldZ());
    EnvironmentSet::offset += piece.zSize;
  }
  piece.RestoreHiddenObstacles();
  LayingJob& job = TakeJob();
  job.Reset(piece);
  PerformRecursiveRandomizer(job, piece.object(), true);
  // One driver serves all jobs. StopLaying ends it, and the next laying starts it anew.
  if (!driver.IsRunning()) driver = StartRoutine(DriveLaying(), kDriverName);
}

// Walks the piece's objects breadth first, with the queue growing while it is read. A plain object
// adds all its children, while a randomizer is handed the queue to add to. Spawn points are set
// aside with their children unvisited, and StepJob deals with them once the other objects are on.
void Track::PerformRecursiveRandomizer(LayingJob& job, engine::SceneObject& parent, bool sortSpawnUpgrades) {
  auto& queue = job.queue;
  queue.clear();
  queue.push_back(&parent);
  for (std::size_t head = 0; head < queue.size(); ++head) {
    // Refers to the object, not to the queue's slot, so it stays valid when the queue grows and
    // moves its storage.
    engine::SceneObject& current = *queue[head];
    Randomizer* randomizer = current.GetComponent<Randomizer>();
    if (sortSpawnUpgrades && randomizer && randomizer->IsSpawnPoint()) {
      job.spawnPoints.push_back({engine::Handle<Randomizer>(randomizer), current.transform().position().z});
      continue;
    }
    if (SelectorOffset* offset = current.GetComponent<SelectorOffset>()) offset->ChooseRandomOffset();
    job.activation.push_back({engine::Handle<engine::SceneObject>(&current), current.transform().position().z,
                              current.layer() == kHighPriorityTrackLayer});
    if (randomizer) {
      // Randomizers may lay an environment transition right here, which moves the cursor on.
      randomizer->PerformRandomizer(queue);
      // The randomizer's call may have led to this very job being stopped; the rest of the walk
      // would be wasted, and Reset clears what is left in the queue.
      if (job.stopped) return;
    } else {
      for (std::size_t i = 0; i < current.childCount(); ++i) queue.push_back(&current.child(i));
    }
  }
  queue.clear();
}

bool Track::StepJob(LayingJob& job) {
  TrackPiece* piece = job.piece.get();
  // With its piece gone, the job has nothing left to do and counts as finished.
  if (!piece) return true;
  switch (job.phase) {
    case LayingJob::Phase::Variants:
      // Layer 16 first, then the rest; each part nearest first.
      std::sort(job.activation.begin(), job.activation.end(), [](const auto& a, const auto& b) {
        if (a.highPriority != b.highPriority) return a.highPriority;
        return a.z < b.z;
      });
      job.phase = LayingJob::Phase::Activation;
      job.next = 0;
      [[fallthrough]];
    case LayingJob::Phase::Activation:
      while (job.next < job.activation.size()) {
        engine::SceneObject* o = job.activation[job.next++].object.get();
        if (o) o->SetActive(true);
        if (job.stopped) return true;
        // Ends the step after every fourth entry, counting empty handles too. Ten entries take
        // steps of 4, 4 and 2, and the third step goes straight on to the spawn points and the
        // first notice.
        if (job.next % kObjectsPerFrame == 0) return false;
      }
      if (!job.spawnPoints.empty()) {
        // Ascending z matters for the spacing of pickups: a choice at z 1000 with a spacing of 300
        // bars points up to 1300, so taking the far point first would shut out a nearer one.
        std::sort(job.spawnPoints.begin(), job.spawnPoints.end(),
                  [](const auto& a, const auto& b) { return a.z < b.z; });
        job.queue.clear();
        for (const auto& spawn : job.spawnPoints)
          if (Randomizer* selector = spawn.selector.get()) selector->PerformRandomizer(job.queue);
        for (engine::SceneObject* o : job.queue) o->SetActive(true);
        job.queue.clear();
        if (job.stopped) return true;
      }
      piece->SortObjects();
      job.phase = LayingJob::Phase::Notices;
      job.nextObject = 0;
      [[fallthrough]];
    case LayingJob::Phase::Notices: {
      const auto& objects = piece->Objects();
      while (job.nextObject < objects.size()) {
        TrackObject* o = objects[job.nextObject++].get();
        // Objects switched off by the variants are passed over without costing a frame; each step
        // tells at most one active object.
        if (!o || !o->object().activeInHierarchy()) continue;
        o->Activate();
        // Activate may have stopped this job, in which case it ends here; otherwise the next
        // object waits for a later frame.
        return job.stopped;
      }
      if (Bridge* bridge = piece->GetComponent<Bridge>()) bridge->Reset();
      return true;
    }
  }
  return true;
}

void Track::StepJobs() {
  const std::int64_t now = FrameNow();
  steppingJobs = true;
  // Jobs laid while this runs wait for the next frame; the list may grow meanwhile.
  for (std::size_t i = 0; i < jobsInFlight.size(); ++i) {
    LayingJob& job = *jobsInFlight[i];
    if (job.stopped || job.finished || job.waitFrame >= now) continue;
    if (StepJob(job))
      job.finished = true;
    else
      job.waitFrame = now;
  }
  // Has to be cleared before ReleaseJobs, which returns at once while it is set.
  steppingJobs = false;
  ReleaseJobs();
}

// Closes the gaps in place and keeps the order of the remaining jobs; the write position never
// gets ahead of the one being read.
void Track::ReleaseJobs() {
  if (steppingJobs) return;
  std::size_t kept = 0;
  for (LayingJob* job : jobsInFlight) {
    if (job->stopped || job->finished) {
      job->piece = nullptr;
      freeJobs.push_back(job);
    } else {
      jobsInFlight[kept++] = job;
    }
  }
  jobsInFlight.resize(kept);
}

// Doesn't end by itself: it keeps running through frames without jobs until StopLaying stops it.
engine::Routine Track::DriveLaying() {
  for (;;) {
    StepJobs();
    co_yield engine::Wait::NextFrame();
  }
}

// Only marks the job, so it can be called during StepJobs; the record is freed at the next
// release.
void Track::StopJobFor(const TrackPiece& piece) {
  for (LayingJob* job : jobsInFlight)
    if (job->piece.get() == &piece) job->stopped = true;
}

void Track::StopLaying() {
  StopAllRoutines();
  for (LayingJob* job : jobsInFlight) job->stopped = true;
  // The records go back to the free list now, or after the pass that is running.
  ReleaseJobs();
}
