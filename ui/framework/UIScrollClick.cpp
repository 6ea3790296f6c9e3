// UI framework: a tap on a scrolled list, handed on to the list's screen as a message with its
// screen position.
#include "ui/framework/UIScrollClick.h"

#include <any>

#include "engine/ui/UiSystem.h"

void UIScrollClick::OnClick() {
  if (!isActiveAndEnabled()) return;
  if (engine::SceneObject* receiver = target.get())
    receiver->SendMessage(kMessage, std::any(engine::ui::Ui::System().currentTouchPosition()));
}
