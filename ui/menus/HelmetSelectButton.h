// Menus: the board screen's select-or-buy button: one look per state (buy, select, video, free)
// for the shown board, and what a press does in each.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Events.h"
#include "profile/Helmets.h"
#include "profile/IPurchase.h"

namespace engine::ui {
class Label;
class Sprite;
class TouchArea;
}  // namespace engine::ui
class HelmScreen;

// Serves as touch handler, through OnClick, and as receiver of purchase results, through
// IPurchase. PurchaseHelmetTheme hands this object to the purchase handler, which answers through
// the two overrides.
class HelmetSelectButton : public engine::Component, public engine::ui::EventHandler, public IPurchase {
 public:
  enum class State : std::int32_t { buy = 0, select = 1, ad = 2, freeView = 3 };

  void InitButton(HelmScreen& screen);
  void UpdateSelectState(Helmets::HelmType helmtype);
  void OnClick() override;
  void PurchaseHelmetTheme();
  void PurchaseFailure() override;
  void PurchaseSuccess() override;

  void SetFillToGreen();
  void SetFillToBlue();
  void SetFillToGray();
  void SetToFreeState();
  void SetToAdState();
  void SetToBuyState();
  void SetToSelectState();
  void SetState(State state);

  State activeState() const { return _activeState; }
  // -1 until the select state is first entered, then 0 for the board in use or 1 for a selectable
  // one. Other states leave the last value in place, so read it together with activeState().
  int selectInt() const { return _selectInt; }
  bool isInited() const { return _isInited; }

  // Bound from the template.
  engine::Handle<engine::ui::Sprite> fillSprite;
  engine::Handle<engine::SceneObject> buycoinSprite;
  engine::Handle<engine::SceneObject> buykeySprite;
  engine::Handle<engine::ui::Label> buypriceLbl;
  engine::Handle<engine::SceneObject> selectLabel;
  engine::Handle<engine::SceneObject> selectedLabel;
  engine::Handle<engine::SceneObject> buy;
  engine::Handle<engine::SceneObject> select;
  engine::Handle<engine::SceneObject> ad;
  engine::Handle<engine::SceneObject> free;
  std::string format = "Pevra_btn_gman_0{0}";

  // The four fields below are a snapshot from the last UpdateSelectState; they do not follow the
  // profile by themselves.
  Helmets::HelmType currentHelmtype = Helmets::HelmType::notset;
  bool helmunlocked = false;
  Helmets::UnlockType unlocktype = Helmets::UnlockType::alwaysUnlocked;
  std::int32_t price = 0;

 private:
  void SetFill(int id, bool touchable);

  engine::Handle<HelmScreen> helmScreen;
  // Stays empty when the object has no touch area; OnClick then accepts presses in any state.
  engine::Handle<engine::ui::TouchArea> col;
  State _activeState = State::buy;
  bool _isInited = false;
  int _selectInt = -1;
  // True from the start of a purchase until its result arrives; a second press in between is
  // ignored.
  bool _purchaseInProgress = false;
};
