// Track, obstacles and power-ups: a tunnel or a flight of stairs on a track piece: it tells the
// running state when the runner comes in and goes out, and fades the sky along the stairs.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class Game;

class Tunnel : public engine::Component {
 public:
  enum class TunnelType { Tunnel = 0, Upstair = 1, Downstair = 2, None = 3 };

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // The stair height at `z`, measured along the stairs from `start`.
  float GetYFromZ(float z) const;
  float GetDeltaY(float deltaZ) const { return slope * deltaZ; }
  float GetEndY() const;
  // The sky fade from rate `start` to rate `end` over `distance` from `startZ`, resumed once per
  // frame.
  engine::Routine FadeInOut(float start, float end, float distance);

  void OnCreated() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  TunnelType type = TunnelType::Tunnel;
  engine::Handle<Game> game;
  float tunnelLength = 0;
  float slope = 0;
  engine::Handle<engine::SceneObject> start;
  engine::Handle<engine::SceneObject> end;
  engine::Handle<engine::SceneObject> fadeInOut;
  float fadeDistance = 0;
  float startZ = 0;
  bool inTunnel = false;

 private:
  // From the markers, or from the volume itself when a marker is missing.
  void MeasureVolume();
  // Both fade ends must be marked; a fade without them is skipped.
  void StartFade(const engine::SceneObject* from, const engine::SceneObject* to, float startRate, float endRate);

  engine::RoutineHandle fade;
};
