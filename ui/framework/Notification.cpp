// UI framework: the badge holder's dots, lit or put out one by one as the badge observer paints
// them.
#include "ui/framework/Notification.h"

void Notification::SetNotification(std::size_t index, bool lit) {
  if (index >= dots.size()) return;
  if (engine::ui::Sprite* dot = dots[index].get()) dot->setEnabled(lit);
}
