// The scene contract: the character screen family's components as UI templates name them, each
// with the settings it reads (the field names of the component).
#include "content/UiCharacterComponents.h"

#include "content/UiComponents.h"
#include "engine/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Root.h"
#include "engine/ui/Widget.h"
#include "ui/framework/SlotsHelp.h"
#include "ui/menus/AttributeButton.h"
#include "ui/menus/AttributeCell.h"
#include "ui/menus/AttributeCellsHelp.h"
#include "ui/menus/CharacterScaler.h"
#include "ui/menus/CharacterScreen.h"
#include "ui/menus/CharacterSelectButton.h"
#include "ui/menus/CharacterThemeButton.h"
#include "ui/menus/CharacterThemesClothing.h"
#include "ui/menus/SlidingBlockHelp.h"

namespace {

// Registers the character screen and the parts around it: the swipe reader, the scaler, the select
// button, the outfit row and the attribute cells. RegisterCharacterComponents handles the first
// three itself and hands the same registry to three local helpers for the rest. Each callback
// fills one component from its own settings, and the parts find each other through references in
// the template. This table gives the texts accepted for the scaler's anchor type,
// "TutorialPupupAnchor" spelt as shown.
const engine::EnumTable<CharacterScaler::ScaleAnchorType> kAnchorTypes{
    {CharacterScaler::ScaleAnchorType::CharacterAnchor, "CharacterAnchor"},
    {CharacterScaler::ScaleAnchorType::GameOverAnchor, "GameOverAnchor"},
    {CharacterScaler::ScaleAnchorType::TutorialPupupAnchor, "TutorialPupupAnchor"},
    {CharacterScaler::ScaleAnchorType::CelebrationPopupAnchor, "CelebrationPopupAnchor"},
};

void RegisterSelectButton(UiComponentRegistry& r) {
  using B = CharacterSelectButton;
  // All of the button's settings are references to objects or parts of the template; no plain
  // values are read, so amounts and captions have to be put into the labels elsewhere.
  r.Register<B>("CharacterSelectButton", [](B& b, UiSettings& s) {
    Refer(s, "fillBgSpr", b, &B::fillBgSpr);
    Refer(s, "selectGo", b, &B::selectGo);
    Refer(s, "buyGo", b, &B::buyGo);
    Refer(s, "lockedGo", b, &B::lockedGo);
    Refer(s, "adGo", b, &B::adGo);
    Refer(s, "freeViewGo", b, &B::freeViewGo);
    Refer(s, "selectLbl", b, &B::selectLbl);
    Refer(s, "selectedLbl", b, &B::selectedLbl);
    Refer(s, "buyAmountLbl", b, &B::buyAmountLbl);
    Refer(s, "buyYouHaveLbl", b, &B::buyYouHaveLbl);
    Refer(s, "lockedAmountLbl", b, &B::lockedAmountLbl);
    Refer(s, "lockDescripeLbl", b, &B::lockDescripeLbl);
    Refer(s, "freeViewCountLbl", b, &B::freeViewCountLbl);
    Refer(s, "buyUnitSpr", b, &B::buyUnitSpr);
    Refer(s, "lockedUnitSpr", b, &B::lockedUnitSpr);
  });
}

void RegisterOutfits(UiComponentRegistry& r) {
  r.Register<CharacterThemesClothing>("CharacterThemesClothing", [](CharacterThemesClothing& row, UiSettings& s) {
    // Stored as a plain value, unlike selectedTrans below, which refers to an object in the same
    // template.
    s.Read("themeButtonPrefab", row.themeButtonPrefab);
    s.Read("xShift", row.xShift);
    s.Read("xOffset", row.xOffset);
    s.Read("yShift", row.yShift);
    s.Read("yOffset", row.yOffset);
    // Three numbers are enough for a colour: [0.2, 0.2, 0.2] gets an alpha of 1. Values above 1
    // are refused, so 0 to 255 components have to be written as "#rrggbb" instead.
    s.ReadColour("defaultBgColor", row.defaultBgColor);
    s.ReadColour("defaultIconColor", row.defaultIconColor);
    Refer(s, "selectedTrans", row, &CharacterThemesClothing::selectedTrans);
  });
  r.Register<CharacterThemeButton>("CharacterThemeButton", [](CharacterThemeButton& button, UiSettings& s) {
    Refer(s, "bgSpr", button, &CharacterThemeButton::bgSpr);
    // Mind the capital I: keys are case sensitive, and AttributeCell and AttributeButton below use
    // "iconSpr" for their own icons.
    Refer(s, "IconSpr", button, &CharacterThemeButton::IconSpr);
  });
}

void RegisterAttributes(UiComponentRegistry& r) {
  r.Register<AttributeCellsHelp>("AttributeCellsHelp", [](AttributeCellsHelp& help, UiSettings& s) {
    Refer(s, "maskGo", help, &AttributeCellsHelp::maskGo);
    // ReferAll serves a field that holds several references, so this key takes a list where the
    // Refer keys take a single path.
    ReferAll(s, "attributeCells", help, &AttributeCellsHelp::attributeCells);
    // The count comes from its own key; it is not worked out here from the length of
    // attributeCells.
    s.Read("attributeCount", help.attributeCount);
  });
  r.Register<AttributeCell>("AttributeCell", [](AttributeCell& cell, UiSettings& s) {
    Refer(s, "iconSpr", cell, &AttributeCell::iconSpr);
    Refer(s, "describeLbl", cell, &AttributeCell::describeLbl);
    Refer(s, "slots", cell, &AttributeCell::slots);
    Refer(s, "upgradeButton", cell, &AttributeCell::upgradeButton);
  });
  r.Register<AttributeButton>("AttributeButton", [](AttributeButton& button, UiSettings& s) {
    Refer(s, "buy", button, &AttributeButton::buy);
    Refer(s, "needLbl", button, &AttributeButton::needLbl);
    Refer(s, "buyBtnSpr", button, &AttributeButton::buyBtnSpr);
    Refer(s, "iconSpr", button, &AttributeButton::iconSpr);
    Refer(s, "freeView", button, &AttributeButton::freeView);
    Refer(s, "complete", button, &AttributeButton::complete);
  });
}

}  // namespace

void RegisterCharacterComponents(UiComponentRegistry& r) {
  r.Register<CharacterScreen>("CharacterScreen", [](CharacterScreen& screen, UiSettings& s) {
    // The one key in this callback that differs from its field: templates write "footer" and the
    // value lands in footerTemplate.
    s.Read("footer", screen.footerTemplate);
    s.Read("selectedFooterButton", screen.selectedFooterButton);
    Refer(s, "centerAnchor", screen, &CharacterScreen::centerAnchor);
    Refer(s, "slotsHelp", screen, &CharacterScreen::slotsHelp);
    s.Read("characterSelectButtonPrefab", screen.characterSelectButtonPrefab);
    Refer(s, "_characterThemesClothing", screen, &CharacterScreen::_characterThemesClothing);
    Refer(s, "_attributeCellsHelp", screen, &CharacterScreen::_attributeCellsHelp);
    Refer(s, "skillGo", screen, &CharacterScreen::skillGo);
    Refer(s, "skillDecribe", screen, &CharacterScreen::skillDecribe);
  });
  r.Register<SlidingBlockHelp>("SlidingBlockHelp", [](SlidingBlockHelp& swipe, UiSettings& s) {
    // The swipe reader is tied to its screen by reference, so the template has to contain both.
    Refer(s, "characterScreen", swipe, &SlidingBlockHelp::characterScreen);
    s.Read("distanceMin", swipe.distanceMin);
    Refer(s, "widget", swipe, &SlidingBlockHelp::widget);
  });
  r.Register<CharacterScaler>("CharacterScaler", [](CharacterScaler& scaler, UiSettings& s) {
    s.Read("lookAtCamera", scaler.lookAtCamera);
    // The enum is given by name and looked up in kAnchorTypes, so reordering the enumerators does
    // not disturb templates, while renaming a text does.
    s.Read("_anchorType", scaler._anchorType, kAnchorTypes);
    s.Read("_posX", scaler._posX);
    s.Read("_posY", scaler._posY);
  });
  // The helpers add names that nothing above uses, so their order is free.
  RegisterSelectButton(r);
  RegisterOutfits(r);
  RegisterAttributes(r);
}
