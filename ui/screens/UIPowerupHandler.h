// Screens and popups: the heads-up display's timers of the running power-ups: one indicator per
// power-up, newest first, stacked upwards in up to two columns from the bottom corners.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Anchor.h"

class ActiveProp;
class IngameScreen;
class UIPowerupHelper;

class UIPowerupHandler : public engine::Component {
 public:
  enum class StartSide : std::int32_t { BottomLeft = 0, BottomRight = 1 };
  enum class Side : std::int32_t {
    BottomLeft = 0,
    Left = 1,
    TopLeft = 2,
    Top = 3,
    TopRight = 4,
    Right = 5,
    BottomRight = 6,
    Bottom = 7,
    Center = 8,
  };
  enum class Axis : std::int32_t { Horizontal = 0, Vertical = 1 };

  // The corner and side points as (x, y) from -1 to 1.
  static engine::Vector2 Vector(Side side);
  static engine::Vector2 Vector(StartSide corner);
  // Where an anchor pins a column of that corner.
  static engine::ui::Anchor::Side AnchorSide(StartSide corner);

  // Template settings.
  StartSide startCorner = StartSide::BottomLeft;
  Axis startAxis = Axis::Vertical;
  Side childAlignment = Side::Center;
  engine::Vector2 padding;
  int constraintRowCount = 2;
  engine::Vector2 spacing;
  engine::Vector3 _offScreenPosition{0, -1000, 0};
  // The template path each indicator is made from.
  std::string indicatorTemplate = "Prefabs/DynamicLoad/PowerupIndicator";
  engine::Handle<IngameScreen> ingameScreen;

  // Derived when the handler is created.
  StartSide nextCorner = StartSide::BottomRight;
  engine::Vector2 startOffset, nextOffset;
  // The next free place of each column, this frame.
  engine::Vector2 curStartOffset, curNextOffset;

  // The indicators made so far, parked ones among them; never shrinks.
  const std::vector<engine::Handle<UIPowerupHelper>>& Slots() const { return _powerupSlots; }

  // Double score's closing-time pulse belongs to its timer record, not to the place that shows it:
  // when the indicators move up a place the pulse goes on, and it stops only when that record is
  // shown no more. `holder` is the indicator showing it now; true when the pulse started now.
  bool ClaimPulse(UIPowerupHelper& holder, const std::shared_ptr<ActiveProp>& powerup);
  // The holder lets go: the pulse stops.
  void ReleasePulse(UIPowerupHelper& holder);
  UIPowerupHelper* PulseHolder() const { return pulseHolder_.get(); }
  bool IsPulsing() const { return pulsing_; }

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnDisabled() override { StopPulse(); }

 private:
  // Makes indicators up to `count`; false when the template gives none.
  bool MakeSlots(std::size_t count);
  void Place(UIPowerupHelper& slot, std::size_t index);
  void Park(UIPowerupHelper& slot) const;
  void StopPulse();

  std::vector<engine::Handle<UIPowerupHelper>> _powerupSlots;
  std::weak_ptr<ActiveProp> pulsePowerup_;
  engine::Handle<UIPowerupHelper> pulseHolder_;
  bool pulsing_ = false;
  bool templateFailed_ = false;
};
