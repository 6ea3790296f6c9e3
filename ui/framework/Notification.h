// UI framework: a badge holder on a menu button: a row of red dots, each lit when any badge kind
// of its mask has its flag set (the badge observer does the painting).
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Widget.h"

class Notification : public engine::Component {
 public:
  Notification() = default;
  Notification(const Notification&) = default;
  std::unique_ptr<Component> Clone() const override { return engine::CloneAs(*this); }

  // Shows or hides the dot at `index`; an index past the dots (or a dot that is gone) is ignored.
  void SetNotification(std::size_t index, bool lit);
  // One mask per dot: bit k stands for badge kind k (NotificationsObserver::NotificationType).
  const std::vector<int>& GetIds() const { return ids; }

  std::vector<engine::Handle<engine::ui::Sprite>> dots;
  std::vector<int> ids;
};
