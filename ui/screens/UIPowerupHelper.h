// Screens and popups: one running power-up's indicator on the heads-up display: its icon, the bar
// of time left, the blink of the hover board's cool-down and double score's closing-time pulse.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Widget.h"
#include "profile/PropType.h"

class ActiveProp;
class IngameScreen;
class UIPowerupHandler;

class UIPowerupHelper : public engine::Component {
 public:
  // Shows one running power-up.
  void SetPowerupSlot(const std::shared_ptr<ActiveProp>& powerup);
  // The indicator's size: the sums of its measuring sprites (a missing one counts 0).
  int getSliderWidth() const;
  int getSliderHeight() const;
  // Puts the indicator's first child at (x, y, 0).
  void SetPosition(float x, float y);
  // Starts the multiplier's pulse for the power-up shown, once; stops it again.
  void StartAnimating();
  void ReturnToNormal();

  // Whether this indicator shows `powerup` (the record, not its kind).
  bool Shows(const std::shared_ptr<ActiveProp>& powerup) const {
    return powerup && !shown_.owner_before(powerup) && !powerup.owner_before(shown_);
  }
  // This indicator holds the multiplier's pulse.
  bool inverse() const;
  // The display, through the handler on the indicator's parent (found on first use).
  IngameScreen* ingameScreen() const;

  // Template settings.
  engine::Handle<engine::ui::ProgressBar> slider;
  std::vector<engine::Handle<engine::ui::Sprite>> totalWidth;
  std::vector<engine::Handle<engine::ui::Sprite>> totalHeight;
  engine::Handle<engine::ui::Sprite> icon;
  engine::Handle<engine::ui::Sprite> iconBG;
  // The anchor on the indicator's own object when the template names none.
  engine::Handle<engine::ui::Anchor> anchor;

  static constexpr float kPulseBelowSeconds = 2;

 protected:
  void OnCreated() override;
  void OnDisabled() override { ReturnToNormal(); }

 private:
  UIPowerupHandler* Handler() const;
  void ShowIcon(PropType type);
  void ShowBar(bool shown);
  void SetTint(const engine::Color& colour);

  mutable engine::Handle<UIPowerupHandler> handler_;
  mutable bool handlerLooked_ = false;
  std::weak_ptr<ActiveProp> shown_;
  PropType iconType_ = PropType::_notset;
  bool iconSet_ = false;
};
