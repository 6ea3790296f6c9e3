// Platform services: the in-app manager: turns a soft-currency purchase the player cannot pay
// into a shortage offer, whose title and text the shortage popup reads back.
#pragma once

#include <string>

#include "engine/Component.h"
#include "services/InAppData.h"

// What the shortage popup shows.
struct PopupData {
  std::string popupTitle;
  std::string popupDescription;
  // The shortage is of coins.
  bool isCoins = false;
};

class InAppManager : public engine::Component {
 public:
  // Unless a manager exists: a new object "InAppManager" that survives scene loads, carrying one.
  static void Init();
  // Init, then the manager.
  static InAppManager& instance();
  // The manager, or none; makes nothing.
  static InAppManager* existing();

  // The offer for what is missing of `cost` when the player holds `amount`; nothing happens while
  // there is no screen stack.
  void SetupNativePopup(int cost, int amount, InAppData::DataType type);
  const PopupData& GetPopupData() const { return _popupData; }

  // The popup an offer of this kind opens.
  static const char* PopupFor(InAppData::DataType type);

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  PopupData _popupData;
};
