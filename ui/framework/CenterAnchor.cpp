// UI framework: the one-off placement at half the UI's height, read from the root the screen
// stack holds.
#include "ui/framework/CenterAnchor.h"

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Root.h"
#include "ui/framework/UIScreenController.h"

void CenterAnchor::OnStarted() {
  if (hasInited) return;
  if (useY) {
    const UIScreenController* screens = UIScreenController::Instance();
    if (const engine::ui::Root* root = screens ? screens->root.get() : nullptr) {
      engine::Transform& t = transform();
      const engine::Vector3& p = t.localPosition();
      t.setLocalPosition({p.x, static_cast<float>(root->manualHeight()) * 0.5f, p.z});
    } else {
      engine::Log::Warning("Root is not set in the UIScreenController", &object());
    }
  }
  hasInited = true;
}
