// Screens and popups: a running power-up's indicator: icon, time-left bar, cool-down blink and
// the hand-over of double score's closing-time pulse.
#include "ui/screens/UIPowerupHelper.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/ActiveProp.h"
#include "engine/Log.h"
#include "profile/GameDataInfo.h"
#include "profile/Upgrades.h"
#include "ui/screens/UIPowerupHandler.h"

namespace {
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

int SumOf(const std::vector<engine::Handle<engine::ui::Sprite>>& sprites, int (engine::ui::Widget::*size)() const) {
  int sum = 0;
  for (const engine::Handle<engine::ui::Sprite>& sprite : sprites)
    if (const engine::ui::Sprite* s = sprite.get()) sum += (s->*size)();
  return sum;
}
constexpr std::size_t kIconNameRoom = 64;
}  // namespace

void UIPowerupHelper::OnCreated() {
  if (!anchor) anchor.reset(GetComponent<engine::ui::Anchor>());
  // One indicator shows every kind in turn; the icon's name keeps room for the longest.
  if (engine::ui::Sprite* sprite = icon.get()) sprite->reserveSpriteName(kIconNameRoom);
}

void UIPowerupHelper::SetPowerupSlot(const std::shared_ptr<ActiveProp>& powerup) {
  if (!powerup) return;
  shown_ = powerup;
  const ActiveProp& prop = *powerup;
  ShowIcon(prop.type);
  // A kind without a row in the upgrades table has no full time to measure against.
  const float duration = GameDataInfo::Instance().GetPowerupDuration(prop.type);
  if (engine::ui::ProgressBar* bar = slider.get()) bar->setValue(duration > 0 ? prop.timeLeft / duration : 0.0f);
  if (prop.type == PropType::doubleMultiplier && prop.timeLeft < kPulseBelowSeconds) StartAnimating();
  if (prop.timeLeft < 0) {
    ShowBar(false);
    // The board's cool-down: a blink between grey and white, twice a second.
    const float blend = std::cos(prop.timeLeft * std::numbers::pi_v<float> * 4) * 0.5f + 0.5f;
    SetTint(engine::Color::Lerp(kGrey, engine::Color::White(), blend));
  } else {
    ShowBar(true);
    SetTint(engine::Color::White());
  }
}

int UIPowerupHelper::getSliderWidth() const { return SumOf(totalWidth, &engine::ui::Widget::width); }
int UIPowerupHelper::getSliderHeight() const { return SumOf(totalHeight, &engine::ui::Widget::height); }

void UIPowerupHelper::SetPosition(float x, float y) {
  if (object().childCount() == 0) return;
  engine::Transform& first = object().child(0).transform();
  const engine::Vector3 position(x, y, 0);
  // Laid out every frame: a place that did not change moves nothing.
  if (first.localPosition() != position) first.setLocalPosition(position);
}

void UIPowerupHelper::StartAnimating() {
  if (inverse()) return;
  UIPowerupHandler* handler = Handler();
  if (const std::shared_ptr<ActiveProp> powerup = shown_.lock(); handler && powerup) handler->ClaimPulse(*this, powerup);
}

void UIPowerupHelper::ReturnToNormal() {
  if (!inverse()) return;
  if (UIPowerupHandler* handler = Handler()) handler->ReleasePulse(*this);
}

bool UIPowerupHelper::inverse() const {
  const UIPowerupHandler* handler = Handler();
  return handler && handler->PulseHolder() == this;
}

IngameScreen* UIPowerupHelper::ingameScreen() const {
  const UIPowerupHandler* handler = Handler();
  return handler ? handler->ingameScreen.get() : nullptr;
}

UIPowerupHandler* UIPowerupHelper::Handler() const {
  if (!handlerLooked_) {
    handlerLooked_ = true;
    if (const engine::SceneObject* parent = object().parent()) handler_.reset(parent->GetComponent<UIPowerupHandler>());
  }
  return handler_.get();
}

void UIPowerupHelper::ShowIcon(PropType type) {
  if (iconSet_ && type == iconType_) return;
  iconSet_ = true;
  iconType_ = type;
  engine::ui::Sprite* sprite = icon.get();
  if (!sprite) return;
  const Upgrade* row = Upgrades::TryGet(type);
  if (!row) {
    engine::Log::Error("No icon for the running power-up " + std::string(PropTypeNames().NameOf(type)), &object());
    return;
  }
  sprite->setSpriteName(row->iconName);
}

void UIPowerupHelper::ShowBar(bool shown) {
  engine::ui::ProgressBar* bar = slider.get();
  // The bar hides by its own object; one on the indicator's root would hide the icon with it.
  if (!bar || &bar->object() == &object()) return;
  if (bar->object().activeSelf() != shown) bar->object().SetActive(shown);
}

void UIPowerupHelper::SetTint(const engine::Color& colour) {
  for (engine::ui::Sprite* sprite : {icon.get(), iconBG.get()})
    if (sprite && sprite->color() != colour) sprite->setColor(colour);
}
