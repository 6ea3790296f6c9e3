// The scene contract: the chest family's components as UI templates name them, each with the
// settings it reads (the component's field names; objects and parts are paths).
#include "content/UiChestComponents.h"

#include "content/UiComponents.h"
#include "engine/ui/Tween.h"
#include "ui/menus/ChestButtonInFrontUI.h"
#include "ui/menus/ChestCell.h"
#include "ui/menus/ChestList.h"
#include "ui/menus/ChestOpenButton.h"
#include "ui/menus/ChestScreen.h"
#include "ui/menus/CopperChestHelp.h"
#include "ui/menus/CountDownTime.h"
#include "ui/menus/GoldChestHelp.h"
#include "ui/menus/SliverChestContainerHelp.h"

namespace {

namespace ui = engine::ui;

// Registers the chest family: the chest screen with its silver, copper and gold panels, the slot
// list and cells, the open button, the countdown and the menus' chest button. ChestScreen refers
// to its three panels, and the silver panel in turn refers to the countdown, the open button and
// the chest list, so a template is wired from the screen downwards. An engine rotation tween is
// registered here as well. This table holds the texts its "style" setting accepts.
const engine::EnumTable<ui::Tween::Style> kChestTweenStyles{
    {ui::Tween::Style::Once, "Once"}, {ui::Tween::Style::Loop, "Loop"}, {ui::Tween::Style::PingPong, "PingPong"}};

}  // namespace

void RegisterChestComponents(UiComponentRegistry& r) {
  r.Register<ChestButtonInFrontUI>("ChestButtonInFrontUI", [](ChestButtonInFrontUI& button, UiSettings& s) {
    Refer(s, "normal", button, &ChestButtonInFrontUI::normal);
    Refer(s, "counting", button, &ChestButtonInFrontUI::counting);
    Refer(s, "opened", button, &ChestButtonInFrontUI::opened);
    Refer(s, "free", button, &ChestButtonInFrontUI::free);
    // "coutingLbl" is the spelling templates have to use; the object for the same state is
    // "counting", two lines up.
    Refer(s, "coutingLbl", button, &ChestButtonInFrontUI::coutingLbl);
    Refer(s, "notify", button, &ChestButtonInFrontUI::notify);
  });
  r.Register<ChestScreen>("ChestScreen", [](ChestScreen& screen, UiSettings& s) {
    // The three panels are separate components with their own settings; the screen only receives
    // references to them.
    Refer(s, "sliverHelp", screen, &ChestScreen::sliverHelp);
    Refer(s, "copperHelp", screen, &ChestScreen::copperHelp);
    Refer(s, "goldHelp", screen, &ChestScreen::goldHelp);
  });
  r.Register<SliverChestContainerHelp>("SliverChestContainerHelp", [](SliverChestContainerHelp& help, UiSettings& s) {
    Refer(s, "countDown", help, &SliverChestContainerHelp::countDown);
    // "tr" appears here and on the copper panel, but each one is read from its own component's
    // settings, so the two do not clash.
    Refer(s, "tr", help, &SliverChestContainerHelp::tr);
    Refer(s, "currentChestSpr", help, &SliverChestContainerHelp::currentChestSpr);
    Refer(s, "openbutton", help, &SliverChestContainerHelp::openbutton);
    Refer(s, "chestList", help, &SliverChestContainerHelp::chestList);
  });
  r.Register<ChestOpenButton>("ChestOpenButton", [](ChestOpenButton& button, UiSettings& s) {
    Refer(s, "boxCollider", button, &ChestOpenButton::boxCollider);
    Refer(s, "openNowGo", button, &ChestOpenButton::openNowGo);
    Refer(s, "buyGo", button, &ChestOpenButton::buyGo);
    // The key carries the field's spelling, "openImmedediatelyGo", and has to be copied as it
    // stands.
    Refer(s, "openImmedediatelyGo", button, &ChestOpenButton::openImmedediatelyGo);
    Refer(s, "openGo", button, &ChestOpenButton::openGo);
    Refer(s, "openPriceLbl", button, &ChestOpenButton::openPriceLbl);
    Refer(s, "buyPriceLbl", button, &ChestOpenButton::buyPriceLbl);
  });
  r.Register<ChestList>("ChestList", [](ChestList& list, UiSettings& s) {
    Refer(s, "bg", list, &ChestList::bg);
    // A plain value, while bg, grid and center around it are references to objects already in the
    // template.
    s.Read("cell", list.cell);
    Refer(s, "grid", list, &ChestList::grid);
    Refer(s, "center", list, &ChestList::center);
    Refer(s, "leftArrow", list, &ChestList::leftArrow);
    Refer(s, "leftArrowCollider", list, &ChestList::leftArrowCollider);
    Refer(s, "rightArrow", list, &ChestList::rightArrow);
    Refer(s, "rightArrowCollider", list, &ChestList::rightArrowCollider);
    // Read as values too: the arrows themselves come in through the four references above, and
    // these two settings hold something for their enabled and disabled states.
    s.Read("arrowEnable", list.arrowEnable);
    s.Read("arrowDisable", list.arrowDisable);
  });
  r.Register<ChestCell>("ChestCell", [](ChestCell& cell, UiSettings& s) {
    Refer(s, "unlockGo", cell, &ChestCell::unlockGo);
    Refer(s, "emptyGo", cell, &ChestCell::emptyGo);
    Refer(s, "normalGo", cell, &ChestCell::normalGo);
    Refer(s, "buyBtn", cell, &ChestCell::buyBtn);
    Refer(s, "unlockBtn", cell, &ChestCell::unlockBtn);
    Refer(s, "BCollider", cell, &ChestCell::BCollider);
  });
  r.Register<CountDownTime>("CountDownTime", [](CountDownTime& timer, UiSettings& s) {
    // The text pattern is a setting of each timer, so two countdowns can show their time
    // differently while sharing the component.
    s.Read("format", timer.format);
    Refer(s, "label", timer, &CountDownTime::label);
    s.Read("willAnimate", timer.willAnimate);
    s.Read("duration", timer.duration);
  });
  r.Register<CopperChestHelp>("CopperChestHelp", [](CopperChestHelp& help, UiSettings& s) {
    Refer(s, "countDown", help, &CopperChestHelp::countDown);
    Refer(s, "tr", help, &CopperChestHelp::tr);
    Refer(s, "viewBtn", help, &CopperChestHelp::viewBtn);
    Refer(s, "openBtn", help, &CopperChestHelp::openBtn);
  });
  r.Register<GoldChestHelp>("GoldChestHelp",
                            [](GoldChestHelp& help, UiSettings& s) { Refer(s, "price", help, &GoldChestHelp::price); });
  // A chest's wiggle: a rotation tween the chest panels switch on and off.
  r.Register<ui::TweenRotation>("TweenRotation", [](ui::TweenRotation& tween, UiSettings& s) {
    // The registry is shared by all screens, so "TweenRotation" works in any template, not only on
    // chests. Registering the same name again later would replace this entry and its settings.
    s.Read("from", tween.from);
    s.Read("to", tween.to);
    s.Read("duration", tween.duration);
    // Given as "Once", "Loop" or "PingPong" and looked up in kChestTweenStyles; a further style
    // needs a row there first.
    s.Read("style", tween.style, kChestTweenStyles);
    s.Read("ignoreTimeScale", tween.ignoreTimeScale);
  });
}
