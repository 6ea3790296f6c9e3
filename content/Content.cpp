// The scene contract: the registry of scenes and templates built in code.
#include "content/Content.h"

#include "content/GameScene.h"
#include "content/RunnerContent.h"
#include "content/ScreenTemplates.h"
#include "content/StartScene.h"
#include "content/TrackContent.h"
#include "engine/Resources.h"

void RegisterContent(engine::ResourceStore& resources) {
  RegisterStartScene(resources, kStartSceneName, kStartSceneBuildIndex);
  RegisterGameScene(resources, kGameSceneBuildIndex);
  RegisterRunnerModel(resources, RunnerClipLengths{});
  RegisterTrackTemplates(resources);
  RegisterScreenTemplates(resources);
}
