// Run core: the loading screen: it loads the game scene into the start scene in the background,
// drives the loading bar and raises the finished flag the screen stack waits for.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Texture.h"

class GlobalInit;

// The game scene, loaded additively behind the loading screen.
inline constexpr const char* kGameSceneName = "Merge";

class LoadScene : public engine::Component {
 public:
  // Sets `finished` for the rest of this runtime.
  static void MarkFinished();

  // The bar's value: 0.25 s, or 0.45 s - 0.35 past s = 1.75, for s = progress + copy share +
  // loading seconds / wait.
  float Progress() const;

  // Sets the bar to 0 and finds the launch object.
  void OnCreated() override;
  // Starts the load and the loading routine.
  void OnStarted() override;

  // The loading bar's value (0 to 1); the toolkit's slider stands here as its value.
  float slider = 0;
  // The loading picture; let go once the game scene is in.
  std::shared_ptr<engine::Texture2D> background;
  // Seconds of loading that fill one unit of the bar's measure.
  float wait = 2;
  std::shared_ptr<engine::SceneLoad> async;
  // False from process start until the game scene is in, then true.
  static inline bool finished = false;
  float progress = 0;
  engine::Handle<GlobalInit> global;
  float loadingTime = 0;

 private:
  engine::Routine Loading();
};
