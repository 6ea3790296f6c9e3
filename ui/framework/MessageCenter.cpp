// UI framework: the message hub's instance and the buttons' sending steps.
#include "ui/framework/MessageCenter.h"

#include <any>

#include "core/SceneInstance.h"
#include "engine/Log.h"

namespace {
SceneInstance<MessageCenter> instance;
}  // namespace

MessageCenter* MessageCenter::Instance() {
  if (MessageCenter* hub = instance.Get()) return hub;
  engine::Log::Error("MessageCenter not found in the scene.");
  return nullptr;
}

// Reads what is cached and does not go through Instance(), so asking while there is no hub logs no
// error.
bool MessageCenter::IsInstanced() { return instance.Cached() != nullptr; }

void MessageCenter::OnCreated() { instance.Set(this); }

// The argument is wrapped as a plain engine::SceneObject pointer, and std::any matches types
// exactly: a receiver has to cast to that pointer type, not to a const or derived one.
void MessageCenter::Send(engine::SceneObject& target, std::string_view functionName, engine::SceneObject& sender) {
  target.BroadcastMessage(functionName, std::any(&sender));
}
