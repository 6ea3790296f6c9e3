// Screens and popups: the chest screen's copper chest panel: a copper chest opened for a rewarded
// video (three a UTC day, an hour apart), and otherwise on its own timer.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Tween.h"
#include "services/QueltSdk.h"
#include "ui/menus/CountDownTime.h"

class CopperChestHelp : public engine::Component {
 public:
  enum class State : std::int32_t {
    View = 0,           // a video opens a chest now
    ViewCountDown = 1,  // videos are left today; the next one after the wait
    CountDown = 2,      // no video left today; the chest opens after the wait
    OpenNow = 3,        // the wait is over
    None = 4,
  };

  static constexpr int kCopperTimer = 0;

  // The state from the profile's video allowance and copper timer.
  void RefreshState();
  void Show() { RefreshState(); }
  void ChangeState(State next);
  // The copper chest's opening: the profile's timer and day count, then "ChestPopup".
  void Open();
  void OnOpenButtonClick();
  void OnFreeViewClick();
  void OnFreeView(QueltSdk::AdEventType type, int rewardId, const std::string& text);
  void DelayInvoke();

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  engine::Handle<CountDownTime> countDown;
  engine::Handle<engine::ui::TweenRotation> tr;
  engine::Handle<engine::SceneObject> viewBtn;
  engine::Handle<engine::SceneObject> openBtn;
  State state = State::None;

 private:
  // A wait that ends while the panel shows returns it to what the profile now allows.
  void OnCountDownEnd();
  bool bound_ = false;
};
