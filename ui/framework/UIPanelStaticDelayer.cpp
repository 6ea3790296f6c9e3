// UI framework: the static delay's set-up checks and its
// frame-by-frame refresh.
#include "ui/framework/UIPanelStaticDelayer.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Panel.h"

void UIPanelStaticDelayer::OnCreated() {
  _panel.reset(GetComponent<engine::ui::Panel>());
  if (!_panel) {
    engine::Log::Warning("UIPanelStaticDelayer is not on a panel", &object());
    return;
  }
  if (framesToWait < 0) {
    engine::Log::Warning("UIPanelStaticDelayer.framesToWait can not be less than 0", &object());
    return;
  }
  OrderStaticDelay();
  inited = true;
}

void UIPanelStaticDelayer::OnEnabled() {
  if (refreshOnEnable && inited) OrderStaticDelay();
}

// One delay at a time: a showing that comes while one runs starts it again.
void UIPanelStaticDelayer::OrderStaticDelay() {
  engine::ui::Panel* panel = _panel.get();
  if (!panel) return;
  panel->setWidgetsAreStatic(false);
  StopRoutine("SetStaticDelayed");
  StartRoutine(SetStaticDelayed(framesToWait, _panel), "SetStaticDelayed");
}

engine::Routine UIPanelStaticDelayer::SetStaticDelayed(int delayFrames, engine::Handle<engine::ui::Panel> panel) {
  for (int frame = 0; frame < delayFrames; ++frame) {
    if (engine::ui::Panel* p = panel.get()) p->Refresh();
    co_yield nullptr;
  }
  if (engine::ui::Panel* p = panel.get()) p->setWidgetsAreStatic(true);
}
