// The scene contract: the start scene "Start": the splash, the loading screen and the launch
// object. The process boots into it; it loads the game scene behind the loading bar.
#pragma once

namespace engine {
class ResourceStore;
}  // namespace engine
class adsdemo;
class GlobalInit;
class LaunchAdpter;
class LoadScene;

struct StartScene {
  GlobalInit* launch = nullptr;
  // The ad manager; it and its object outlive the scene.
  adsdemo* ads = nullptr;
  LoadScene* loading = nullptr;
  LaunchAdpter* splash = nullptr;
};

// Builds the scene's objects in one batch in the current runtime.
StartScene BuildStartScene();

void RegisterStartScene(engine::ResourceStore& resources, const char* name, int buildIndex);
