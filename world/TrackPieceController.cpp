// Track, obstacles and power-ups: registries and the weighted draw.
#include "world/TrackPieceController.h"

#include <algorithm>

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "world/EnvironmentSet.h"
#include "world/TrackPiece.h"

namespace {

// The registries live as long as the pieces of the loaded scene: pieces leave them when they are
// destroyed, and a new runtime starts them empty.
struct Registries {
  // Each list ascends by zMinimum, which Insert maintains and GetJetPakPiece relies on.
  std::vector<engine::Handle<TrackPiece>> normal, train, special;
  // The runtime whose pieces the lists hold; used only for comparison, never dereferenced.
  engine::Runtime* owner = nullptr;
};

Registries registries;

void Clear(Registries& r) {
  r.normal.clear();
  r.train.clear();
  r.special.clear();
}

// All access to the lists goes through here, so the first call under a different runtime empties
// them before anything is read. With no current runtime the lists are returned as they are.
Registries& TheRegistries() {
  engine::Runtime* current = engine::Runtime::TryCurrent();
  if (current && registries.owner != current) {
    Clear(registries);
    registries.owner = current;
    current->AddResetHook([current] {
      // If another runtime has taken the lists over by now, the old one's reset must not empty
      // them.
      if (registries.owner != current) return;
      Clear(registries);
      registries.owner = nullptr;
    });
  }
  return registries;
}

}  // namespace

TrackPieceController::TrackPieceController() {
  activeTrackPieces.reserve(64);
  randomSpace.reserve(512);
}

TrackPieceController::Registry& TrackPieceController::Normal() { return TheRegistries().normal; }
TrackPieceController::Registry& TrackPieceController::Train() { return TheRegistries().train; }
TrackPieceController::Registry& TrackPieceController::Special() { return TheRegistries().special; }

// `which` serves only the error text. The registry must be the one that fits the piece, as nothing
// here checks its flags.
void TrackPieceController::Insert(Registry& registry, TrackPiece& newPiece, const char* which) {
  if (newPiece.zSize <= 0) {
    engine::Log::Error(engine::Format("Track piece '{0}' has a length of {1} and is not registered as a {2} piece.",
                                      newPiece.object().name(), newPiece.zSize, which),
                       &newPiece.object());
    return;
  }
  // Destroyed pieces go first, because the position search below dereferences each handle without
  // testing it.
  std::erase_if(registry, [](const engine::Handle<TrackPiece>& h) { return !h; });
  for (const auto& h : registry)
    if (h.get() == &newPiece) return;
  // With windows starting at 0, 100, 100 and 300, a new piece starting at 100 lands at index 1,
  // ahead of both equals.
  auto at = std::find_if(registry.begin(), registry.end(),
                         [&](const engine::Handle<TrackPiece>& h) { return h->zMinimum >= newPiece.zMinimum; });
  registry.insert(at, engine::Handle<TrackPiece>(&newPiece));
}

void TrackPieceController::AddToChunks(TrackPiece& newPiece) { Insert(Normal(), newPiece, "normal"); }
void TrackPieceController::AddToTrainChunks(TrackPiece& newPiece) { Insert(Train(), newPiece, "train"); }
void TrackPieceController::AddToSpecialChunks(TrackPiece& newPiece) { Insert(Special(), newPiece, "special"); }

// Goes through all three lists, so it need not know where the piece was registered; for a noRandom
// piece there is simply nothing to remove.
void TrackPieceController::Unregister(TrackPiece& piece) {
  for (Registry* r : {&Normal(), &Train(), &Special()})
    std::erase_if(*r, [&](const engine::Handle<TrackPiece>& h) { return !h || h.get() == &piece; });
}

// The result is a snapshot of plain pointers: later registrations do not show in it, and it does
// not notice when a piece is destroyed.
std::vector<TrackPiece*> TrackPieceController::Copy(const Registry& registry) {
  std::vector<TrackPiece*> out;
  for (const auto& h : registry)
    if (h) out.push_back(h.get());
  return out;
}

std::vector<TrackPiece*> TrackPieceController::TrackPieces() { return Copy(Normal()); }
std::vector<TrackPiece*> TrackPieceController::TrainTrackPieces() { return Copy(Train()); }
std::vector<TrackPiece*> TrackPieceController::SpecialTrackPieces() { return Copy(Special()); }

void TrackPieceController::Initialize(float z) {
  activeTrackPieces.clear();
  // The upper bound is exclusive here, unlike in MoveForward: at z 500 a window of 0 to 500 is
  // left out now but would be accepted there.
  for (const auto& p : Normal())
    if (p && p->zMinimum <= z && z < p->zMaximum) activeTrackPieces.push_back(p);
  Recalculate();
}

void TrackPieceController::MoveForward(float z) {
  const Registry& source = EnvironmentSet::willTrain ? Train() : Normal();
  const int theme = EnvironmentSet::CalcNextIndex();
  auto holds = [z](const TrackPiece& p) { return p.zMinimum <= z && z <= p.zMaximum; };
  // A special piece needs three things to agree: the train or normal section, the coming theme and
  // the window.
  auto matches = [&](const TrackPiece& p) {
    return p.isTrain == EnvironmentSet::willTrain && p.specialId == theme && holds(p);
  };
  bool any = false;
  // This pass only looks. Clearing the candidates before knowing that a replacement exists would
  // leave nothing to draw from in a gap.
  for (const auto& p : source) any = any || (p && holds(*p));
  for (const auto& p : Special()) any = any || (p && matches(*p));
  if (!any) {
    // A gap in the authored windows: keep drawing from the last candidates rather than from none.
    engine::Log::Warning(engine::Format("No track piece can be laid at z {0}; the previous candidates are kept.", z));
    return;
  }
  activeTrackPieces.clear();
  for (const auto& p : source)
    if (p && holds(*p)) activeTrackPieces.push_back(p);
  for (const auto& p : Special())
    if (p && matches(*p)) activeTrackPieces.push_back(p);
  Recalculate();
}

// Must follow every change of activeTrackPieces, since the table stores positions in that list.
// Probabilities 2, 0 and 3 give 0, 0, 2, 2, 2, so the second candidate is never drawn.
void TrackPieceController::Recalculate() {
  randomSpace.clear();
  for (int k = 0; k < static_cast<int>(activeTrackPieces.size()); ++k) {
    const TrackPiece* p = activeTrackPieces[static_cast<std::size_t>(k)].get();
    const int times = p ? p->probability : 0;
    for (int i = 0; i < times; ++i) randomSpace.push_back(k);
  }
}

// One uniform draw from the table gives the weighting: with probabilities 1 and 3 the second
// candidate fills three of four entries. The result is also null when the drawn piece has been
// destroyed since the table was built.
TrackPiece* TrackPieceController::GetRandomActive() const {
  if (randomSpace.empty()) return nullptr;
  const int r = engine::Random::Range(0, static_cast<int>(randomSpace.size()));
  const auto k = static_cast<std::size_t>(randomSpace[static_cast<std::size_t>(r)]);
  return k < activeTrackPieces.size() ? activeTrackPieces[k].get() : nullptr;
}

// Counts back from the highest zMinimum. In a registry of 10 pieces, index 0 gives position 9,
// index 9 gives position 0, and index 10 gives -1, which is logged and returns null.
TrackPiece* TrackPieceController::GetJetPakPiece(int index) const {
  const Registry& registry = EnvironmentSet::willTrain ? Train() : Normal();
  const int position = static_cast<int>(registry.size()) - 1 - index;
  if (position < 0) {
    engine::Log::Error(engine::Format("The jet-pack section has used up its {0} pieces. Index={1}",
                                      static_cast<int>(registry.size()), index));
    return nullptr;
  }
  TrackPiece* piece = registry[static_cast<std::size_t>(position)].get();
  // An unsuitable window is only reported; the piece is still returned to the caller.
  if (piece && (piece->zMaximum > 0 || piece->zMinimum < 1000000.0f))
    engine::Log::Error(engine::Format("Illegal TrackChunk used in jetpack mode. Index={0} Name : {1} zmax : {2} zmin : {3}",
                                      index, piece->object().name(), piece->zMaximum, piece->zMinimum));
  return piece;
}
