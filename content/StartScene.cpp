// The scene contract: the start scene's builder.
#include "content/StartScene.h"

#include "content/GameLayers.h"
#include "core/GlobalInit.h"
#include "core/LaunchAdpter.h"
#include "core/LoadScene.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Texture.h"
#include "services/adsdemo.h"

namespace {
// Seconds of loading that fill one unit of the bar's measure.
constexpr float kLoadingWait = 2;
}  // namespace

StartScene BuildStartScene() {
  // The launch builds the layer table; the names must stand before it.
  NameGameLayers();
  engine::World& world = engine::Runtime::Current().world;
  world.BeginBatch();
  StartScene scene;
  scene.launch = &engine::SceneObject::Create("GlobalInit").AddComponent<GlobalInit>();
  scene.ads = &engine::SceneObject::Create("AdsManager").AddComponent<adsdemo>();
  engine::SceneObject& screen = engine::SceneObject::Create("LoadingScreen");
  scene.splash = &engine::SceneObject::Create("Splash", &screen).AddComponent<LaunchAdpter>();
  scene.loading = &screen.AddComponent<LoadScene>();
  scene.loading->wait = kLoadingWait;
  scene.loading->background = engine::Texture2D::Create(720, 1280);
  scene.loading->background->setName("Loading");
  world.EndBatch();
  return scene;
}

void RegisterStartScene(engine::ResourceStore& resources, const char* name, int buildIndex) {
  resources.RegisterScene(name, [](engine::Scene&) { BuildStartScene(); }, buildIndex);
}
