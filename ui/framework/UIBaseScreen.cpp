// UI framework: the base screen's show and hide, its extra elements, footer and currency box.
#include "ui/framework/UIBaseScreen.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/ui/Anchor.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/CoinBoxSizer.h"
#include "ui/screens/UIFooterHandler.h"

namespace {

// Also false while there is no screen controller, so the callers then get the ordinary layout.
bool Notched() {
  const UIScreenController* screens = UIScreenController::Instance();
  return screens && screens->curDeviceType == UIScreenController::DeviceType::iPhoneX;
}

// Looks through inactive children too. Only x survives from the template: y is replaced on every
// device, with 0 when the screen is not notched. Without an anchor the object stays where its
// template put it.
void OffsetAnchor(engine::SceneObject& made, float notchedOffset) {
  engine::ui::Anchor* anchor = made.GetComponentInChildren<engine::ui::Anchor>(true);
  if (!anchor) return;
  anchor->setPixelOffset({anchor->pixelOffset().x, Notched() ? notchedOffset : 0.0f});
}

}  // namespace

// The limit itself does not count: 1920 by 1080 gives exactly the float 1.7777778 and returns
// false, while 2400 by 1080 gives about 2.22 and returns true.
bool UIBaseScreen::IsOutOfProportion() {
  const int width = engine::Screen::width();
  return width > 0 && static_cast<float>(engine::Screen::height()) / static_cast<float>(width) > 1.7777778f;
}

void UIBaseScreen::Init() {
  for (const std::string& element : dynamicallyLoadedElements) engine::Resources::Instantiate(element, &object());
}

void UIBaseScreen::Show() {
  object().SetActive(true);
  _isActive = true;
  if (!_footerInited) {
    InitFooter();
    // Set whatever InitFooter achieved, so a screen with no footer template, or one that failed to
    // load, does not try again at the next show.
    _footerInited = true;
  }
}

void UIBaseScreen::Hide() {
  object().SetActive(false);
  _isActive = false;
}

void UIBaseScreen::InitFooter() {
  if (footerTemplate.empty()) return;
  engine::SceneObject* footer = engine::Resources::Instantiate(footerTemplate, &object());
  if (!footer) return;
  // Without a handler in the footer this handle stays empty and footerHandler() returns null, but
  // the bar itself is kept and still anchored below.
  _footerHandler.reset(footer->GetComponentInChildren<UIFooterHandler>(true));
  if (UIFooterHandler* handler = _footerHandler.get()) {
    handler->InitButtonType();
    handler->OnButtonClick(selectedFooterButton);
  } else {
    engine::Log::Error("The footer \"" + footerTemplate + "\" has no footer handler", &object());
  }
  OffsetAnchor(*footer, kFooterOffsetNotched);
}

// Null only when the template could not be made; a box without a sizer is logged and still
// returned. The screen keeps no reference to the box, and each call makes another one.
engine::SceneObject* UIBaseScreen::InitializeCoinbox(bool coinsEnabled, bool keysEnabled) {
  engine::SceneObject* box = engine::Resources::Instantiate(kCoinboxTemplate, &object());
  if (!box) return nullptr;
  if (CoinBoxSizer* sizer = box->GetComponentInChildren<CoinBoxSizer>(true))
    sizer->Init(coinsEnabled, keysEnabled);
  else
    engine::Log::Error(std::string("The currency box \"") + kCoinboxTemplate + "\" has no box sizer", &object());
  OffsetAnchor(*box, kCoinboxOffsetNotched);
  return box;
}
