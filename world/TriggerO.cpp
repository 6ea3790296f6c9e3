// Track, obstacles and power-ups: the trigger ahead of an object.
#include "world/TriggerO.h"

#include "core/Game.h"
#include "core/SpeedManager.h"
#include "core/util/TriggerRelay.h"
#include "engine/SceneObject.h"

// Links the relay's enter event to TriggerOnEnter and moves the trigger on each activation, so
// that warning time rather than distance stays constant. Creation ends in the deactivated state,
// with the clip stopped.
void TriggerO::OnCreated() {
  if (onTrigger) onTrigger->OnEnter.Add(this, &TriggerO::TriggerOnEnter);
  BaseO::OnCreated();
  OnDeactivate();
}

void TriggerO::OnActivate() {
  if (!onTrigger) return;
  const Game* game = Game::Instance();
  float s = game ? game->CurrentSpeed() : 0.0f;
  if (s <= 0) {
    const SpeedManager* speeds = SpeedManager::Instance();
    s = speeds ? speeds->normalSpeed.min : 0.0f;
  }
  // At speed 20 and interval 1.5 the trigger sits 30 units before the object.
  onTrigger->transform().setLocalPosition({0, 0, -s * interval});
  if (anim && !idleClip.empty() && anim->HasClip(idleClip)) {
    anim->setEnabled(true);
    anim->Play(idleClip);
  }
}

void TriggerO::OnDeactivate() {
  if (!onTrigger || !anim) return;
  anim->Stop();
  anim->setEnabled(false);
}
