// Screens and popups: the silver chest open button's states, clicks and purchase answers.
#include "ui/menus/ChestOpenButton.h"

#include "engine/ui/Button.h"
#include "profile/Chest.h"
#include "profile/GameDataInfo.h"
#include "profile/PropType.h"
#include "profile/PurchaseHandler.h"
#include "profile/Upgrades.h"
#include "ui/menus/ChestLooks.h"
#include "ui/menus/SliverChestContainerHelp.h"

// Leads a silver chest from purchase through its waiting time to opening, using one button whose
// meaning follows the profile. ResetButtonStateAccording picks the state from chests owned, time
// left and the open-now flag, and tells the container which look to take. OnClick acts on that
// state, and the methods that change the profile call Show afterwards so that button and container
// catch up. Init has to come first, as it binds the click and the container.
int ChestOpenButton::OpenNowPrice(engine::TimeSpan left) {
  const Chest::ChestData* data = Chest::TryGetChestData(Chest::Type::Sliver);
  return data ? data->CalcPriceForOpenInmmediately(left) : 0;
}

void ChestOpenButton::Init(SliverChestContainerHelp* container) {
  _inited = true;
  state = State::None;
  help.reset(container);
  // Init may be repeated with another container; the click is bound only the first time, so one
  // press does not act twice.
  if (bound_) return;
  bound_ = true;
  if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.Add(this, &ChestOpenButton::OnClick);
}

ChestOpenButton::State ChestOpenButton::Show() {
  ResetButtonStateAccording();
  return state;
}

void ChestOpenButton::EnterState(State next) {
  if (next == state) return;
  state = next;
  chestlooks::SetActive(buyGo, next == State::Buy);
  chestlooks::SetActive(openGo, next == State::Open);
  chestlooks::SetActive(openImmedediatelyGo, next == State::OpenImmediately);
  chestlooks::SetActive(openNowGo, next == State::OpenNow);
  // The flag is raised as soon as the wait begins. Once the time left drops below zero, the state
  // choice therefore finds it set and gives OpenNow instead of Open, which would start a new wait.
  if (next == State::OpenImmediately) GameDataInfo::Instance().CanOpenNow(true);
  transform().setLocalScale({1, 0, 1});
}

void ChestOpenButton::ShowPrice(engine::TimeSpan left) {
  // The price is kept as well as shown, because OnClick charges this stored number.
  price = OpenNowPrice(left);
  if (engine::ui::Label* label = openPriceLbl.get()) label->SetNumber(price);
}

void ChestOpenButton::ResetButtonStateAccording() {
  GameDataInfo& profile = GameDataInfo::Instance();
  SliverChestContainerHelp* container = help.get();
  const engine::TimeSpan left = profile.SliverWaitingTime();
  // Owning no chest is tested first, so timer and flag matter only when there is one to open. A
  // time left of exactly zero still counts as waiting; only a negative one reaches the flag test.
  if (profile.GetUpgradeAmount(PropType::sliverChest) < 1) {
    EnterState(State::Buy);
    const Upgrade* row = Upgrades::TryGet(PropType::sliverChest);
    // Without a table row the price is -1, which leaves the label empty rather than showing a
    // number.
    chestlooks::ShowPrice(buyPriceLbl, row ? row->getPrice(0) : -1);
    if (container) {
      container->NormalShow();
      container->ClearOtherShow();
    }
  } else if (left >= engine::TimeSpan::Zero()) {
    EnterState(State::OpenImmediately);
    ShowPrice(left);
    if (container) container->StartOpen();
  } else if (profile.CanOpenNow()) {
    EnterState(State::OpenNow);
    if (container) {
      container->SpecialShow();
      container->ClearOtherShow();
    }
  } else {
    EnterState(State::Open);
    if (container) {
      container->NormalShow();
      container->ClearOtherShow();
    }
  }
}

void ChestOpenButton::StartTimer() {
  GameDataInfo::Instance().StartOpenSliverChest();
  Show();
}

void ChestOpenButton::OnClick() {
  GameDataInfo& profile = GameDataInfo::Instance();
  switch (state) {
    case State::Buy:
      // Blocks further presses until PurchaseSuccess or PurchaseFailure clears the flag, so one
      // purchase is not requested twice.
      if (purchasing) return;
      purchasing = true;
      PurchaseHandler::Instance().PurchaseUpgrade(PropType::sliverChest, this);
      return;
    case State::Open:
      StartTimer();
      return;
    case State::OpenImmediately:
      if (profile.amountOfKeys() < price) {
        PurchaseHandler::Instance().PurchaseKeysIfNeeded(price);
        return;
      }
      // With 30 keys and a shown price of 12, 18 remain; the check above keeps the result from
      // going below zero.
      profile.amountOfKeys(profile.amountOfKeys() - price);
      profile.OpenSliverChestImmediately();
      OpenNow();
      return;
    case State::OpenNow:
      OpenNow();
      profile.OpenSliverChest();
      return;
    case State::None:
      return;
  }
}

void ChestOpenButton::OpenNow() {
  GameDataInfo& profile = GameDataInfo::Instance();
  // Clearing the flag and using up the chest both come before Show, which reads them to choose the
  // next state.
  profile.CanOpenNow(false);
  if (SliverChestContainerHelp* container = help.get()) container->Open();
  profile.UseUpgrade(PropType::sliverChest);
  Show();
}

// A bought chest starts its timer straight away, without a separate press on Open.
void ChestOpenButton::PurchaseSuccess() {
  purchasing = false;
  StartTimer();
}

void ChestOpenButton::PurchaseFailure() { purchasing = false; }

void ChestOpenButton::OnRefreshWhenTimeEnd() {
  // The flag must be set before Show, which reads it to tell a finished wait from one not yet
  // started.
  GameDataInfo::Instance().CanOpenNow(true);
  Show();
}

void ChestOpenButton::OnRefreshWhenTimeUpdate(engine::TimeSpan left) {
  // Time updates reprice only during the wait; the other states do not show this price.
  if (state == State::OpenImmediately) ShowPrice(left);
}
