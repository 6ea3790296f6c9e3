// UI framework: lets a panel redraw its widgets for a few frames after it shows, then marks them
// static so the toolkit stops re-checking widgets that have settled.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine::ui {
class Panel;
}  // namespace engine::ui

class UIPanelStaticDelayer : public engine::Component {
 public:
  UIPanelStaticDelayer() = default;
  UIPanelStaticDelayer(const UIPanelStaticDelayer&) = default;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  void OrderStaticDelay();
  // Refreshes `panel` for `delayFrames` frames, one a frame, then marks its widgets static.
  engine::Routine SetStaticDelayed(int delayFrames, engine::Handle<engine::ui::Panel> panel);

  engine::Handle<engine::ui::Panel> _panel;
  int framesToWait = 2;
  bool inited = false;
  bool refreshOnEnable = false;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
};
