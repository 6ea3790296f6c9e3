// Screens and popups: the silver chest container's open button, in one of four looks: buy a
// chest for coins, start its timer, open it at once for keys, or open it free.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Events.h"
#include "engine/ui/Label.h"
#include "profile/IPurchase.h"

class SliverChestContainerHelp;

class ChestOpenButton : public engine::Component, public IPurchase {
 public:
  enum class State : std::int32_t {
    Buy = 0,              // no silver chest owned; one is offered for coins
    Open = 1,             // a chest is owned and its timer is idle; a click starts it
    OpenImmediately = 2,  // the timer runs; a click opens it at once for keys
    OpenNow = 3,          // the timer has ended; a click opens it free
    None = 4,             // before the first refresh
  };

  void Init(SliverChestContainerHelp* container);
  // Recomputes the state from the profile and returns it.
  State Show();
  void OnClick();
  void PurchaseFailure() override;
  void PurchaseSuccess() override;
  void OnRefreshWhenTimeEnd();
  void OnRefreshWhenTimeUpdate(engine::TimeSpan left);

  // The key price of opening now with `left` to wait (the silver chest's table; 0 without it).
  static int OpenNowPrice(engine::TimeSpan left);

  engine::Handle<engine::ui::TouchArea> boxCollider;
  engine::Handle<engine::SceneObject> openNowGo;
  engine::Handle<engine::SceneObject> buyGo;
  engine::Handle<engine::SceneObject> openImmedediatelyGo;
  engine::Handle<engine::SceneObject> openGo;
  engine::Handle<engine::ui::Label> openPriceLbl;
  engine::Handle<engine::ui::Label> buyPriceLbl;
  bool _inited = false;
  State state = State::None;
  int price = 0;
  engine::Handle<SliverChestContainerHelp> help;
  bool purchasing = false;

 private:
  void ResetButtonStateAccording();
  void EnterState(State next);
  void ShowPrice(engine::TimeSpan left);
  void StartTimer();
  // The container opens the chest in the popup; one silver chest is used.
  void OpenNow();
  bool bound_ = false;
};
