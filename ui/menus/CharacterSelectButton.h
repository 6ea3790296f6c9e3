// Menus: the character screen's one button that selects, buys, or offers the video unlock of the
// shown character and outfit, showing one state object at a time.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Events.h"
#include "profile/Characters.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class CharacterSelectButton : public engine::Component, public engine::ui::EventHandler {
 public:
  enum class State : std::int32_t { Select = 0, Locked = 1, Buy = 2, Ad = 3, FreeView = 4, None = 5 };

  // The video unlock pays this many towards the second character of the display order.
  static constexpr int kFreeViewTarget = 6;

  void Init();
  // Takes the character screen's shown pair and shows what can be done with it.
  void ReloadButton();
  void SetStateAccordingCharacterInfo(Characters::CharacterType characterType, int characterThemeId);
  // Shows exactly the state's object; an unchanged state or None changes nothing.
  void SetState(State newState);
  void ChangeStateToSelectState();
  void ChangeStateToFreeState();
  void ChangeStateToLockState();
  void ChangeStateToAdState();
  void ChangeStateToBuyState();
  // The background from the constants' format: 1 grey, 2 green, 3 blue.
  void ChangeButtonBgSprite(int id);

  void OnClick() override;

  // ---- Template settings ----
  engine::Handle<engine::ui::Sprite> fillBgSpr;
  engine::Handle<engine::SceneObject> selectGo, buyGo, lockedGo, adGo, freeViewGo;
  engine::Handle<engine::ui::Label> selectLbl, selectedLbl, buyAmountLbl, buyYouHaveLbl, lockedAmountLbl,
      lockDescripeLbl, freeViewCountLbl;
  engine::Handle<engine::ui::Sprite> buyUnitSpr, lockedUnitSpr;

  // ---- Run-time state ----
  State state = State::None;
  Characters::CharacterType type = Characters::CharacterType::none;
  int themeId = 0;
  bool isSelected = false;
  Characters::UnlockType unlockType = Characters::UnlockType::free;
  int price = 0;
  std::string lockDescipe;
  bool _inited = false;

 private:
  // The unit sprite of a currency; the sprite stays as it was for the other unlock types.
  void SetUnitSprite(engine::ui::Sprite* sprite) const;
};
