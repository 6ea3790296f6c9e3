// The scene contract: the registry of scenes and templates built in code.
#include "content/Content.h"

#include "engine/Resources.h"
#include "engine/Scene.h"

void RegisterContent(engine::ResourceStore& resources) {
  // The start scene holds what launches the game; it grows with the game.
  resources.RegisterScene(kStartSceneName, [](engine::Scene& scene) { engine::SceneObject::CreateIn(scene, "Launch"); }, 0);
}
