// Run core: the loading screen's load, bar and hand-over to the main menu.
#include "core/LoadScene.h"

#include <algorithm>

#include "core/GlobalInit.h"
#include "core/RuntimeReset.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace {
bool finishedReset = false;
}  // namespace

void LoadScene::MarkFinished() {
  RuntimeReset::Once(finishedReset, [] { finished = false; });
  finished = true;
}

float LoadScene::Progress() const {
  // A wait of 0 would make the measure infinite: the time part is left out then.
  const float timeShare = wait > 0 ? loadingTime / wait : 0.0f;
  const float s = progress + GlobalInit::CopyCountRate() + timeShare;
  return s > 1.75f ? 0.45f * s - 0.35f : 0.25f * s;
}

void LoadScene::OnCreated() {
  slider = 0;
  global.reset(engine::Runtime::Current().world.FindFirst<GlobalInit>(true));
}

void LoadScene::OnStarted() {
  async = engine::Resources::Store().LoadSceneAsync(kGameSceneName, true);
  StartRoutine(Loading());
}

engine::Routine LoadScene::Loading() {
  // A scene that is not there never reports done: the bar stays and the menu never comes.
  while (!(async && async->isDone()) || (global && global->Copying())) {
    progress = async ? async->progress() : 0.0f;
    slider = std::clamp(Progress(), 0.0f, 1.0f);
    loadingTime += engine::Time::deltaTime();
    co_yield nullptr;
  }
  MarkFinished();
  co_yield nullptr;
  background.reset();
  engine::Resources::Store().UnloadUnused();
  engine::Destroy(object());
}
