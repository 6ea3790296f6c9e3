// Menus: a hover-board count label: a drop shows at once, a rise counts up one board at a time
// with a flash and a floating "+1".
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class UIHelmetUpdateLabel : public engine::Component {
 public:
  static constexpr engine::Vector3 SCROLL_TEXT_STARTOFFSET{0, -20, 0};
  static constexpr engine::Vector3 SCROLL_TEXT_ENDOFFSET{0, 20, 0};
  static constexpr float kFlashSpeed = 4;
  static constexpr float kStepPause = 0.1f;

  void UpdateLabels();
  void SpawnScrollingLabel();

  int lastAmountSet() const { return _lastAmountSet; }
  bool countUpRunning() const { return _countUpCoroutineRunning; }

  engine::Handle<engine::ui::Label> amountLabel;
  engine::Handle<engine::ui::Sprite> blinkSprite;
  std::string scrollingLabelPrefab;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  engine::Routine CountUpAndFlashCoroutine();
  void Show(int amount);

  int _lastAmountSet = -1;
  bool _countUpCoroutineRunning = false;
};
