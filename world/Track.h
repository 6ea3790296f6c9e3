// Track, obstacles and power-ups: the endless track: pieces drawn by weight for the laying cursor,
// laid ahead of the runner with their variants, told to their objects over the following frames,
// and taken out of the laid list once the runner is far past them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "world/TrackPiece.h"
#include "world/TrackPieceController.h"

class Flypack;
class Randomizer;

class Track : public engine::Component {
 public:
  struct EnvironmentPair {
    int index = 0;  // not read by the laying
    engine::Handle<TrackPiece> startPiece;
    engine::Handle<TrackPiece> endPiece;
  };
  struct RacePieces {
    std::vector<engine::Handle<TrackPiece>> pieces;
  };

  Track();
  ~Track() override;

  static Track* Instance();

  // Prepares a new run: laying stopped, every piece parked below the track, the cursor back at 0.
  void Restart();
  // Lays track up to the runner's z plus the look-ahead.
  void LayTrackPieces(float characterZ);
  void LayTracksUpTo(float characterZ, float trackAheadDistance, bool isJetpack);
  // Lays the jet-pack section and its landing piece; the distance from `characterZ` to the start
  // of the landing piece.
  float LayJetpackPieces(float characterZ, float flyLength);
  void LayTrackPiece(TrackPiece& piece, bool race);
  void LayRacePieces(int id, float characterZ);
  // The transition pieces of theme `index`; their length, or 0 when there is none.
  float LayEndPieces(int index, bool hasTrain);
  float LayStartPieces(int index, bool hasTrain);
  void LayEmptyPieces(float characterZ, float removeDistance);
  void RemovePieceObstacles(float removeDistance);
  void CleanupTrackPieces(float characterZ);
  // Back to the menu: laying stopped, every laid piece told OnDeactivate (the list stays).
  void DeactivateTrackPieces();
  // The tutorial checkpoint z behind the runner; 0 off the tutorial track.
  float GetLastCheckPoint(float characterZ) const;
  // The x of a lane measured from the left lane, and from the centre lane.
  float GetTrackX(int trackIndex) const { return trackSpacing * static_cast<float>(trackIndex); }
  float GetTrackPosX(int trackIndex) const { return trackSpacing * static_cast<float>(trackIndex - 1); }
  // The world point `x` to the right of the left lane and `z` along the track.
  engine::Vector3 GetPosition(float x, float z) const;
  const std::vector<engine::Handle<TrackPiece>>& ActiveTrackPieces() const { return activeTrackPieces; }
  bool IsRunningOnTutorialTrack() const { return isRunningOnTutorialTrack; }
  void setIsRunningOnTutorialTrack(bool onTutorial) { isRunningOnTutorialTrack = onTutorial; }
  void Initialize(float characterZ) { trackPieces.Initialize(characterZ); }
  static bool IsLowPriority(const engine::SceneObject& object) { return object.layer() != kHighPriorityTrackLayer; }

  bool IsLaid(const TrackPiece& piece) const;
  // Pieces whose laying work is still spread over the coming frames.
  std::size_t LayingInFlight() const { return jobsInFlight.size(); }
  const TrackPieceController& Controller() const { return trackPieces; }

  std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

  // Markers of the leftmost and the rightmost lane; made at x -20 and 20 when the scene has none.
  engine::Handle<engine::SceneObject> trackLeft;
  engine::Handle<engine::SceneObject> trackRight;
  int numberOfTracks = 3;
  float cleanUpDistance = 2000;
  float aheadDistance = 700;
  engine::Handle<TrackPiece> jetpackLandingPiece;
  engine::Handle<TrackPiece> trainJetpackLandingPiece;
  std::vector<EnvironmentPair> pairs;
  std::vector<EnvironmentPair> trainpairs;
  bool tutorial = false;
  engine::Handle<TrackPiece> tutorialTrackPiece;
  std::vector<RacePieces> raceTrackPieces;
  bool firstTrackPiece = true;
  float trackPieceZ = 0;
  float trackSpacing = 20;
  // A scene without authored pieces gets plain ground pieces of this length at its first restart.
  float plainPieceLength = 100;

 protected:
  void OnCreated() override;

 private:
  struct LayingJob;

  // The laying of one piece as resumable steps. Each piece's work is spread over frames exactly as
  // a routine per piece would spread it, but the steps are plain state kept in reused records, so a
  // laying starts no routine and, once the records are warm, allocates nothing.
  LayingJob& TakeJob();
  void LayTrackPieceAsync(TrackPiece& piece, bool race);
  void PerformRecursiveRandomizer(LayingJob& job, engine::SceneObject& parent, bool sortSpawnUpgrades);
  // One resumption of a job; true when it has finished.
  bool StepJob(LayingJob& job);
  void StepJobs();
  void ReleaseJobs();
  engine::Routine DriveLaying();
  void StopLaying();
  void StopJobFor(const TrackPiece& piece);
  // A piece about to be laid that still stands in the laid list leaves it first.
  void TakeOut(TrackPiece& piece);
  TrackPiece* DrawPiece();
  void ParkAll();
  void MakePlainPieces();

  std::vector<engine::Handle<TrackPiece>> activeTrackPieces;
  engine::Handle<Flypack> flypack;
  TrackPieceController trackPieces;
  bool isRunningOnTutorialTrack = false;

  std::vector<std::unique_ptr<LayingJob>> jobs;
  std::vector<LayingJob*> freeJobs;
  std::vector<LayingJob*> jobsInFlight;
  engine::RoutineHandle driver;
  bool steppingJobs = false;
  std::vector<engine::Handle<TrackPiece>> plainPieces;
};
