// Track, obstacles and power-ups: the piece registries and the weighted draw of the next piece
// from the candidates whose laying window holds the cursor.
#pragma once

#include <vector>

#include "engine/Handle.h"

class TrackPiece;

class TrackPieceController {
 public:
  TrackPieceController();

  // Candidates of the normal registry with zMinimum <= z < zMaximum.
  void Initialize(float z);
  // Candidates for the cursor z, both bounds inclusive, from the train or the normal registry and
  // the special pieces of the coming theme. A z no window holds keeps the previous candidates.
  void MoveForward(float z);
  // The weight table: each candidate's index, repeated `probability` times.
  void Recalculate();
  bool CanDeliver() const { return !randomSpace.empty(); }
  // A candidate drawn with chance probability / sum of probabilities; none when nothing can be.
  TrackPiece* GetRandomActive() const;
  // The jet-pack section takes the pieces from the end of its registry backwards; none (logged)
  // once they are used up.
  TrackPiece* GetJetPakPiece(int index) const;

  // Registration, kept in order of zMinimum (a new piece goes before equal ones). A piece with a
  // length of zero or less is refused; a piece already registered is not added again.
  static void AddToChunks(TrackPiece& newPiece);
  static void AddToTrainChunks(TrackPiece& newPiece);
  static void AddToSpecialChunks(TrackPiece& newPiece);
  // A destroyed piece leaves every registry, so a reloaded scene starts clean.
  static void Unregister(TrackPiece& piece);

  static std::vector<TrackPiece*> TrackPieces();
  static std::vector<TrackPiece*> TrainTrackPieces();
  static std::vector<TrackPiece*> SpecialTrackPieces();

  const std::vector<engine::Handle<TrackPiece>>& Candidates() const { return activeTrackPieces; }
  const std::vector<int>& WeightTable() const { return randomSpace; }

 private:
  using Registry = std::vector<engine::Handle<TrackPiece>>;
  static void Insert(Registry& registry, TrackPiece& newPiece, const char* which);
  static std::vector<TrackPiece*> Copy(const Registry& registry);
  static Registry& Normal();
  static Registry& Train();
  static Registry& Special();

  std::vector<engine::Handle<TrackPiece>> activeTrackPieces;
  std::vector<int> randomSpace;
};
