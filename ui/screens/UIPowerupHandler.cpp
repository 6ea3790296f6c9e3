// Screens and popups: the running power-ups' indicators: made up front, laid out each frame in
// their columns, parked when idle, and the double-score pulse kept with its power-up.
#include "ui/screens/UIPowerupHandler.h"

#include <algorithm>

#include "core/ActiveProp.h"
#include "core/GameStats.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "ui/screens/IngameScoreHelper.h"
#include "ui/screens/IngameScreen.h"
#include "ui/screens/UIPowerupHelper.h"

namespace {
bool SameRecord(const std::weak_ptr<ActiveProp>& a, const std::shared_ptr<ActiveProp>& b) {
  return b && !a.owner_before(b) && !b.owner_before(a);
}

// The timed power-up kinds that can run at once: jet pack, magnet, the two doubles, the score
// booster, the head start and the board.
constexpr std::size_t kWarmSlots = 7;

IngameScoreHelper* ScoreHelperOf(IngameScreen* screen) { return screen ? screen->scoreHelper.get() : nullptr; }
}  // namespace

engine::Vector2 UIPowerupHandler::Vector(Side side) {
  switch (side) {
    case Side::BottomLeft: return {-1, -1};
    case Side::Left: return {-1, 0};
    case Side::TopLeft: return {-1, 1};
    case Side::Top: return {0, 1};
    case Side::TopRight: return {1, 1};
    case Side::Right: return {1, 0};
    case Side::BottomRight: return {1, -1};
    case Side::Bottom: return {0, -1};
    case Side::Center: break;
  }
  return {0, 0};
}

engine::Vector2 UIPowerupHandler::Vector(StartSide corner) {
  return Vector(corner == StartSide::BottomRight ? Side::BottomRight : Side::BottomLeft);
}

engine::ui::Anchor::Side UIPowerupHandler::AnchorSide(StartSide corner) {
  switch (corner) {
    case StartSide::BottomLeft: return engine::ui::Anchor::Side::BottomLeft;
    case StartSide::BottomRight: return engine::ui::Anchor::Side::BottomRight;
  }
  return engine::ui::Anchor::Side::Center;
}

void UIPowerupHandler::OnCreated() {
  if (startCorner == StartSide::BottomLeft) nextCorner = StartSide::BottomRight;
  if (startCorner == StartSide::BottomRight) nextCorner = StartSide::BottomLeft;
  const engine::Vector2 alignment = Vector(childAlignment);
  startOffset = (alignment - Vector(startCorner)) * 0.5f;
  nextOffset = (alignment - Vector(nextCorner)) * 0.5f;
  if (!ingameScreen) ingameScreen.reset(GetComponentInParent<IngameScreen>());
  // An indicator for every timed power-up kind is made now, while the screen is built, so that a
  // kind first taken late in a run does not build one mid-run.
  MakeSlots(kWarmSlots);
}

void UIPowerupHandler::OnFrame() {
  const auto& running = GameStats::Instance().GetActivePowerups();
  const std::size_t n = running.size();
  if (!MakeSlots(n)) return;
  // A negative count would name an indicator before the first.
  const std::size_t rows = static_cast<std::size_t>(std::max(0, constraintRowCount));
  if (n > 0) {
    const UIPowerupHelper& first = *_powerupSlots[0];
    curStartOffset = engine::Vector2(startOffset.x * first.getSliderWidth(), startOffset.y * first.getSliderHeight()) + padding;
    const std::size_t nextFirst = startAxis == Axis::Horizontal ? 1 : rows;
    if (nextFirst < n) {
      const UIPowerupHelper& next = *_powerupSlots[nextFirst];
      curNextOffset = engine::Vector2(nextOffset.x * next.getSliderWidth(), nextOffset.y * next.getSliderHeight()) + padding;
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    UIPowerupHelper& slot = *_powerupSlots[i];
    Place(slot, i);
    // The newest power-up is registered last and shown first.
    slot.SetPowerupSlot(running[n - 1 - i]);
    if (!slot.object().activeSelf()) slot.object().SetActive(true);
  }
  for (std::size_t i = n; i < _powerupSlots.size(); ++i) {
    UIPowerupHelper* slot = _powerupSlots[i].get();
    if (!slot || !slot->object().activeSelf()) continue;
    Park(*slot);
    slot->object().SetActive(false);
  }
  // Its record gone (run out, or taken again), the pulse stops and the multiplier eases back.
  if (pulsing_) {
    const UIPowerupHelper* holder = pulseHolder_.get();
    if (!holder || !holder->Shows(pulsePowerup_.lock())) StopPulse();
  }
}

bool UIPowerupHandler::MakeSlots(std::size_t count) {
  while (_powerupSlots.size() < count) {
    if (templateFailed_) return false;
    engine::SceneObject* made = engine::Resources::Instantiate(indicatorTemplate, &object());
    UIPowerupHelper* slot = made ? made->GetComponent<UIPowerupHelper>() : nullptr;
    if (!slot) {
      // Once: every later frame would make another object and log again.
      templateFailed_ = true;
      engine::Log::Error("The template '" + indicatorTemplate + "' makes no power-up indicator", &object());
      if (made) engine::Destroy(*made);
      return false;
    }
    Park(*slot);
    _powerupSlots.emplace_back(slot);
  }
  // Any destroyed from outside leave the list rather than be laid out.
  std::erase_if(_powerupSlots, [](const engine::Handle<UIPowerupHelper>& slot) { return !slot; });
  return _powerupSlots.size() >= count;
}

void UIPowerupHandler::Place(UIPowerupHelper& slot, std::size_t index) {
  const float step = static_cast<float>(slot.getSliderHeight()) + spacing.y;
  bool startColumn = index % 2 == 0;
  if (startAxis == Axis::Vertical) {
    const std::size_t rows = static_cast<std::size_t>(std::max(0, constraintRowCount));
    startColumn = rows == 0 || index / rows == 0;
  }
  const engine::ui::Anchor::Side side = AnchorSide(startColumn ? startCorner : nextCorner);
  if (engine::ui::Anchor* pin = slot.anchor.get(); pin && pin->side() != side) pin->setSide(side);
  engine::Vector2& place = startColumn ? curStartOffset : curNextOffset;
  slot.SetPosition(place.x, place.y);
  place.y += step;
}

void UIPowerupHandler::Park(UIPowerupHelper& slot) const { slot.SetPosition(_offScreenPosition.x, _offScreenPosition.y); }

bool UIPowerupHandler::ClaimPulse(UIPowerupHelper& holder, const std::shared_ptr<ActiveProp>& powerup) {
  if (pulsing_ && SameRecord(pulsePowerup_, powerup)) {
    // The record moved to another place: the pulse follows it without starting again.
    pulseHolder_.reset(&holder);
    return false;
  }
  StopPulse();
  pulsing_ = true;
  pulsePowerup_ = powerup;
  pulseHolder_.reset(&holder);
  if (IngameScoreHelper* score = ScoreHelperOf(ingameScreen.get())) score->StartAnimating();
  return true;
}

void UIPowerupHandler::ReleasePulse(UIPowerupHelper& holder) {
  if (pulseHolder_.get() == &holder) StopPulse();
}

void UIPowerupHandler::StopPulse() {
  if (!pulsing_) return;
  pulsing_ = false;
  pulseHolder_.reset();
  pulsePowerup_.reset();
  if (IngameScoreHelper* score = ScoreHelperOf(ingameScreen.get())) score->StopAnimating();
}
