// Menus: the select-or-buy button's rule table, its looks and its press.
#include "ui/menus/CharacterSelectButton.h"

#include "engine/Format.h"
#include "engine/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "profile/CharacterThemes.h"
#include "profile/GameDataInfo.h"
#include "profile/PurchaseHandler.h"
#include "services/QueltSdk.h"
#include "services/RewardAdId.h"
#include "ui/framework/UIPosScalesAndAtlas.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UISliderInController.h"
#include "ui/menus/CharacterScreenManager.h"

namespace {

// Decides what the shown character and outfit allow, shows the matching state object and acts on a
// press accordingly. ReloadButton takes the pair from CharacterScreenManager and hands it to
// SetStateAccordingCharacterInfo, which reads the tables and the profile, stores unlock type,
// price and text, and picks one ChangeStateTo method. Those methods switch the objects through
// SetState and then fill labels and sprites from the stored values, so the values have to be in
// place first. OnClick relies on the stored state and pair, and ignores presses until Init has
// run.
void SetText(const engine::Handle<engine::ui::Label>& label, std::string_view text) {
  if (engine::ui::Label* l = label.get()) l->setText(text);
}

void Enable(const engine::Handle<engine::ui::Label>& label, bool on) {
  if (engine::ui::Label* l = label.get()) l->object().SetActive(on);
}

// The size test comes first, so element 1 is not read from a list with fewer than two characters.
bool IsSecondInDisplayOrder(Characters::CharacterType type) {
  return Characters::characterOrder.size() >= 2 && Characters::characterOrder[1] == type;
}

}  // namespace

// Starting from None makes the first real state differ from the stored one, so SetState does not
// skip it and the template's objects get switched.
void CharacterSelectButton::Init() {
  _inited = true;
  state = State::None;
}

void CharacterSelectButton::ReloadButton() {
  CharacterScreenManager& manager = CharacterScreenManager::Instance();
  type = manager.CurrentShowCharacterType();
  themeId = manager.CurrentShowCharacterThemeId();
  SetStateAccordingCharacterInfo(type, themeId);
}

// Stores the pair again because it can also be called directly; the selected test and OnClick read
// the members, not the arguments.
void CharacterSelectButton::SetStateAccordingCharacterInfo(Characters::CharacterType characterType,
                                                           int characterThemeId) {
  type = characterType;
  themeId = characterThemeId;
  const CharacterTheme* theme = CharacterThemes::GetThemeForCharacter(characterType, characterThemeId);
  const Characters::Model* model = Characters::TryGetModel(characterType);
  // An outfit with its own table row brings its own unlock type, price and text. Without a row the
  // character's model supplies them, and without a model either the result is free at price 0.
  if (theme) {
    unlockType = theme->unlockType;
    price = theme->price;
    lockDescipe = theme->unlockDescription;
  } else {
    unlockType = model ? model->unlockType : Characters::UnlockType::free;
    price = model ? model->Price : 0;
    lockDescipe.clear();
  }
  const GameDataInfo& profile = GameDataInfo::Instance();
  const bool characterUnlocked = profile.IsCharacterTypeUnlock(characterType);
  const bool themeUnlocked = profile.IsThemeUnlockedForCharacter(characterType, characterThemeId);

  // The order of the tests decides. A null theme means the character itself is judged: the second
  // character in display order, still locked, gets the video count even if its unlock type is ad,
  // because that test comes before the ad test. A locked outfit of a locked character shows
  // Locked, while the same outfit of an unlocked character falls through to Buy.
  if (characterUnlocked && (!theme || themeUnlocked))
    ChangeStateToSelectState();
  else if (!theme && IsSecondInDisplayOrder(characterType))
    ChangeStateToFreeState();
  else if (theme && !themeUnlocked && !characterUnlocked)
    ChangeStateToLockState();
  else if (!theme && unlockType == Characters::UnlockType::ad)
    ChangeStateToAdState();
  else
    ChangeStateToBuyState();
}

void CharacterSelectButton::SetState(State newState) {
  if (newState == state) return;
  state = newState;
  // None is recorded but switches no object, so the last look stays until the next real state,
  // which then counts as a change.
  if (newState == State::None) return;
  engine::SetActive(selectGo, newState == State::Select);
  engine::SetActive(lockedGo, newState == State::Locked);
  engine::SetActive(buyGo, newState == State::Buy);
  engine::SetActive(adGo, newState == State::Ad);
  engine::SetActive(freeViewGo, newState == State::FreeView);
}

// SetState may return early when the button is already in Select, but the lines after it still
// run. That is how the background and labels follow a change of outfit or a fresh selection.
void CharacterSelectButton::ChangeStateToSelectState() {
  SetState(State::Select);
  const GameDataInfo& profile = GameDataInfo::Instance();
  // Character and outfit must both match the profile. With character 3 and outfit 1 in play,
  // showing character 3 with outfit 0 gives false, so background 3 and the select label appear.
  isSelected = static_cast<Characters::CharacterType>(profile.currentCharacter()) == type &&
               profile.currentThemeIndex() == themeId;
  ChangeButtonBgSprite(isSelected ? 2 : 3);
  Enable(selectedLbl, isSelected);
  Enable(selectLbl, !isSelected);
}

void CharacterSelectButton::ChangeStateToFreeState() {
  SetState(State::FreeView);
  ChangeButtonBgSprite(2);
  // The count is read afresh on each call, even if the state is unchanged; two videos watched
  // gives "2/6".
  SetText(freeViewCountLbl, engine::ToText(GameDataInfo::Instance().WatchvideoForCharacter()) + "/" +
                                engine::ToText(kFreeViewTarget));
}

void CharacterSelectButton::ChangeStateToLockState() {
  SetState(State::Locked);
  ChangeButtonBgSprite(1);
  // The table's own text, shown as written.
  SetText(lockDescripeLbl, lockDescipe);
  SetText(lockedAmountLbl, engine::ToText(price));
  SetUnitSprite(lockedUnitSpr.get());
}

void CharacterSelectButton::ChangeStateToAdState() {
  SetState(State::Ad);
  ChangeButtonBgSprite(3);
}

void CharacterSelectButton::ChangeStateToBuyState() {
  SetState(State::Buy);
  ChangeButtonBgSprite(3);
  SetText(buyAmountLbl, engine::ToText(price));
  SetUnitSprite(buyUnitSpr.get());
  // Only fragments show the owned amount here; for coins and keys the label is emptied, which
  // removes a fragment text left by an earlier character.
  if (unlockType == Characters::UnlockType::fragments)
    SetText(buyYouHaveLbl, engine::Format("You Have {0}", GameDataInfo::Instance().amountOfFragments()));
  else if (unlockType == Characters::UnlockType::coins || unlockType == Characters::UnlockType::keys)
    SetText(buyYouHaveLbl, "");
}

// The id is put into the format held by the shared constants. Without the sprite or the constants
// the background keeps its present look.
void CharacterSelectButton::ChangeButtonBgSprite(int id) {
  engine::ui::Sprite* background = fillBgSpr.get();
  const UIPosScalesAndAtlas* constants = UIPosScalesAndAtlas::Instance();
  if (!background || !constants) return;
  background->setSpriteName(engine::Format(constants->fillSpriteNameFormat, id));
}

void CharacterSelectButton::SetUnitSprite(engine::ui::Sprite* sprite) const {
  const UIPosScalesAndAtlas* constants = UIPosScalesAndAtlas::Instance();
  if (!sprite || !constants) return;
  switch (unlockType) {
    case Characters::UnlockType::fragments: sprite->setSpriteName(constants->fragment); break;
    case Characters::UnlockType::coins: sprite->setSpriteName(constants->coin); break;
    case Characters::UnlockType::keys: sprite->setSpriteName(constants->key); break;
    default: break;
  }
}

void CharacterSelectButton::OnClick() {
  if (!_inited) return;
  switch (state) {
    case State::Select:
      // A pair already in play needs no action. Otherwise the reload after selecting recomputes
      // isSelected, so the button turns to its selected look at once.
      if (!isSelected) {
        CharacterScreenManager::Instance().SelectCharacter(type, themeId);
        ReloadButton();
      }
      break;
    case State::Buy:
      // The purchase is only started here; the button's own state is not changed by the press.
      PurchaseHandler::Instance().PurchaseCharacter(type, themeId);
      break;
    case State::Ad:
      if (UIScreenController* screens = UIScreenController::Instance()) screens->PushPopup("SpecialPackPopup");
      break;
    case State::FreeView:
      // A video is requested only if one is ready; otherwise the banner controller, when present,
      // is told of a network error.
      if (QueltSdk::Instance().HasRewardAd())
        QueltSdk::Instance().ShowRewardAd(static_cast<int>(RewardAdId::CharacterVideo));
      else if (UISliderInController* banners = UISliderInController::Instance())
        banners->OnNetErrorPickedUp();
      break;
    case State::Locked:
    case State::None:
      break;
  }
}
