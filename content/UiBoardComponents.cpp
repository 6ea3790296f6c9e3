// The scene contract: the board screen's and the board offer popup's components as UI templates
// name them, with their settings under the fields' own names.
#include "content/UiBoardComponents.h"

#include "content/UiComponents.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "ui/framework/SlotsHelp.h"
#include "ui/menus/BuyHelmetButton.h"
#include "ui/menus/HelmScreen.h"
#include "ui/menus/HelmetPopup.h"
#include "ui/menus/HelmetSelectButton.h"
#include "ui/menus/UIHelmetUpdateLabel.h"

// Registers the components of the board screen and the board offer popup, each under its template
// name with a callback that copies settings into its fields. MakeGameComponents calls it while the
// shared registry is being filled; the callbacks read nothing until they are handed a component
// and its settings. Refer is used where a field points at another part of the template, Read where
// the field holds a plain value, and ReadSound for the selection sound.
void RegisterBoardComponents(UiComponentRegistry& r) {
  r.Register<HelmScreen>("HelmScreen", [](HelmScreen& screen, UiSettings& s) {
    Refer(s, "scrollAnchor", screen, &HelmScreen::scrollAnchor);
    Refer(s, "scrollGrid", screen, &HelmScreen::scrollGrid);
    Refer(s, "scrollPanel", screen, &HelmScreen::scrollPanel);
    Refer(s, "nameLabel", screen, &HelmScreen::nameLabel);
    // The key repeats the field's spelling letter for letter, as does "skillDecribe" below; a
    // template that spells either one differently leaves the field unset.
    Refer(s, "skillGo", screen, &HelmScreen::skillGo);
    Refer(s, "skillDecribe", screen, &HelmScreen::skillDecribe);
    Refer(s, "selectBtn", screen, &HelmScreen::selectBtn);
    Refer(s, "slotsHelp", screen, &HelmScreen::slotsHelp);
    // From here on the fields take values from the template itself, not references to its objects,
    // so a path to an object does not belong in them.
    s.Read("dummyObject", screen.dummyObject);
    s.Read("localEulerAngles", screen.localEulerAngles);
    s.Read("bigScale", screen.bigScale);
    s.Read("smallScale", screen.smallScale);
    ReadSound(s, "selectSound", screen.selectSound);
  });
  r.Register<OverlayIndex>("OverlayIndex", [](OverlayIndex& tag, UiSettings& s) { s.Read("index", tag.index); });
  r.Register<HelmetSelectButton>("HelmetSelectButton", [](HelmetSelectButton& button, UiSettings& s) {
    Refer(s, "fillSprite", button, &HelmetSelectButton::fillSprite);
    Refer(s, "buycoinSprite", button, &HelmetSelectButton::buycoinSprite);
    Refer(s, "buykeySprite", button, &HelmetSelectButton::buykeySprite);
    Refer(s, "buypriceLbl", button, &HelmetSelectButton::buypriceLbl);
    Refer(s, "selectLabel", button, &HelmetSelectButton::selectLabel);
    Refer(s, "selectedLabel", button, &HelmetSelectButton::selectedLabel);
    Refer(s, "buy", button, &HelmetSelectButton::buy);
    Refer(s, "select", button, &HelmetSelectButton::select);
    Refer(s, "ad", button, &HelmetSelectButton::ad);
    Refer(s, "free", button, &HelmetSelectButton::free);
    s.Read("format", button.format);
  });
  r.Register<UIHelmetUpdateLabel>("UIHelmetUpdateLabel", [](UIHelmetUpdateLabel& label, UiSettings& s) {
    Refer(s, "amountLabel", label, &UIHelmetUpdateLabel::amountLabel);
    Refer(s, "blinkSprite", label, &UIHelmetUpdateLabel::blinkSprite);
    // Read rather than Refer: the setting is stored as it stands and is not looked up among the
    // template's objects, unlike the label and sprite above.
    s.Read("scrollingLabelPrefab", label.scrollingLabelPrefab);
  });
  r.Register<HelmetPopup>("HelmetPopup", [](HelmetPopup& popup, UiSettings& s) {
    Refer(s, "popupTitle", popup, &HelmetPopup::popupTitle);
    Refer(s, "helmetButtonPriceLabel", popup, &HelmetPopup::helmetButtonPriceLabel);
    Refer(s, "helmetDescription1", popup, &HelmetPopup::helmetDescription1);
    Refer(s, "helmetDescription2", popup, &HelmetPopup::helmetDescription2);
    Refer(s, "coinsLabel", popup, &HelmetPopup::coinsLabel);
    Refer(s, "gemsLabel", popup, &HelmetPopup::gemsLabel);
  });
  r.Register<BuyHelmetButton>("BuyHelmetButton", [](BuyHelmetButton& button, UiSettings& s) {
    // Each buy button carries its own number, so several buttons in one popup can share this
    // component and differ only in their settings.
    s.Read("number", button.number);
    Refer(s, "amountLabel", button, &BuyHelmetButton::amountLabel);
    Refer(s, "priceLabel", button, &BuyHelmetButton::priceLabel);
  });
}
