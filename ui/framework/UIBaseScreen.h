// UI framework: the base of every screen and popup: made once from its template, then shown,
// hidden, focused and reset by the screen stack.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

class UIBaseScreen : public engine::Component {
 public:
  // Taller than 16:9.
  static bool IsOutOfProportion();

  // Once, right after the screen is made.
  virtual void Init() {}
  virtual void Show();
  virtual void Hide();
  virtual void GainFocus() {}
  virtual void LooseFocus() {}
  virtual void Reset() {}
  virtual void InitFooter() {}

  bool isActive = false;
  engine::Handle<UIBaseScreen> parentScreen;
};
