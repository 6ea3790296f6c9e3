// Platform services: the advert event hub.
#include "services/QueltSdkListener.h"

#include "core/RuntimeReset.h"
#include "core/SceneInstance.h"
#include "engine/SceneObject.h"

namespace {
engine::Event<QueltSdk::AdEventType, int, const std::string&> adEvent;
engine::Event<bool, bool, const std::string&, const std::string&> leaderBoardEvent;
bool eventsReset = false;
SceneInstance<QueltSdkListener> instance;

// Subscribers of one runtime never hear the next runtime's adverts.
void ResetWithRuntime() {
  RuntimeReset::Once(eventsReset, [] {
    adEvent.Clear();
    leaderBoardEvent.Clear();
  });
}
}  // namespace

// Reach the event through this accessor, not the variable, so that the clearing callback is
// registered before anyone subscribes.
engine::Event<QueltSdk::AdEventType, int, const std::string&>& QueltSdkListener::OnAdEvent() {
  ResetWithRuntime();
  return adEvent;
}

engine::Event<bool, bool, const std::string&, const std::string&>& QueltSdkListener::OnLeaderBoardEvent() {
  ResetWithRuntime();
  return leaderBoardEvent;
}

void QueltSdkListener::ExeOnEvent(QueltSdk::AdEventType curType) {
  // The event passes its text by reference; a static string stays valid however long a handler
  // holds on to it.
  static const std::string empty;
  // The id is read when the event is raised. If video 3 is asked for and then video 5, a late
  // event of the first carries 5.
  OnAdEvent().Raise(curType, QueltSdk::Instance().RewardCurID, empty);
}

QueltSdkListener& QueltSdkListener::Instance() {
  if (QueltSdkListener* found = instance.Get()) return *found;
  engine::SceneObject& holder = engine::SceneObject::Create("QueltSdkListener");
  holder.KeepAcrossLoads();
  QueltSdkListener& listener = holder.AddComponent<QueltSdkListener>();
  // Remembering the new component lets the next call return it instead of creating a second
  // holder.
  instance.Set(&listener);
  return listener;
}
