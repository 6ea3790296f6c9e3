// Screens and popups: the short notice that an action needs the network ("NoNetworkPopup"): it
// fades in, stays a moment, closes itself and fades out, all on real time so it works paused.
#pragma once

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"
#include "ui/framework/UIBaseScreen.h"

class NoNetworkPopup : public UIBaseScreen {
 public:
  // Takes the first alpha tween below the popup when the template names none, and puts its
  // sprite at the tween's start.
  void Init() override;
  void Show() override;
  // Fades out; the popup is deactivated only at the end of the fade.
  void Hide() override;

  // Background alpha at the fade's ends.
  static constexpr float kBackgroundHidden = 0.1f;
  static constexpr float kBackgroundShown = 0.8f;

  // Template settings ("tween", "background", "duartion").
  engine::Handle<engine::ui::TweenAlpha> tween;
  engine::Handle<engine::ui::Sprite> background;
  // Seconds from the show until the popup closes itself.
  float duration = 1.5f;

  bool fadingOut() const { return fadingOut_; }

 private:
  engine::Routine Showing();
  engine::Routine Hiding();
  float FadeTime() const;
  void SetBackgroundAlpha(float alpha);
  // One frame of a fade of the background begun at real time `start` (real time, so a paused
  // game still fades); false once it is over, with `to` set.
  bool FadeBackground(float start, float from, float to);

  bool fadingOut_ = false;
};
