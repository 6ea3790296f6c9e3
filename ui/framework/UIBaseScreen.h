// UI framework: the base of every screen and popup: made once from its template, then shown,
// hidden, focused and reset by the screen stack; it adds its extra elements, footer and currency box.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"

class UIFooterHandler;

class UIBaseScreen : public engine::Component {
 public:
  // Taller than 16:9 (height / width above 1.7777778).
  static bool IsOutOfProportion();

  // A popup covering this one has closed.
  virtual void GainFocus() {}
  virtual void Hide();
  // Once, right after the screen is made: the extra elements, in order, under the screen.
  virtual void Init();
  // The footer bar, built once at the first show.
  virtual void InitFooter();
  // A popup now covers this one.
  virtual void LooseFocus() {}
  virtual void Show();
  // An already showing popup is pushed again.
  virtual void Reset() {}

  // Adds the currency box ("Prefabs/DynamicLoad/CoinboxQuick") showing the chosen balances;
  // none when its template is missing.
  engine::SceneObject* InitializeCoinbox(bool coinsEnabled, bool keysEnabled);

  bool isActive() const { return _isActive; }
  bool footerInited() const { return _footerInited; }
  UIFooterHandler* footerHandler() const { return _footerHandler.get(); }

  // Template settings: the templates made under the screen at Init, the footer's template (empty:
  // none) and the footer tab shown selected.
  std::vector<std::string> dynamicallyLoadedElements;
  std::string footerTemplate;
  int selectedFooterButton = 0;
  // The popup this one was pushed over while it shows; empty otherwise. The screen stack writes it.
  std::string parentScreen;

  static constexpr const char* kCoinboxTemplate = "Prefabs/DynamicLoad/CoinboxQuick";
  // The anchor offsets that the notched phone's layout would use; the device kind never asks for them.
  static constexpr float kFooterOffsetNotched = 102;
  static constexpr float kCoinboxOffsetNotched = -132;

 protected:
  // For a screen whose Hide ends later (a fade-out): the stack treats it as hidden from now on,
  // while its object stays active until the base Hide runs.
  void MarkHidden() { _isActive = false; }

 private:
  engine::Handle<UIFooterHandler> _footerHandler;
  bool _footerInited = false;
  bool _isActive = false;
};
