// Screens and popups: the race progress strip's parts and measures.
#include "ui/screens/RacePorgress.h"

#include "engine/ui/Bind.h"

void RacePorgress::OnCreated() {
  engine::ui::Binder parts(object());
  parts.Get(mine, "Mine");
  parts.Get(other1, "Other1");
  parts.Get(other2, "Other2");
  parts.Get(rank, "Rank");
  if (parts.Get(bg, "Bg")) {
    height = static_cast<float>(bg->height());
    origin = bg->transform().localPosition().y;
  }
}
