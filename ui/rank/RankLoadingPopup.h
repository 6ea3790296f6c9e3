// Screens and popups: the popup that covers the rank screen while the week's list is pulled; a
// tip fades in under it, and a press on its background (or the back keys) cancels the wait.
#pragma once

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "ui/framework/UIBaseScreen.h"

class RankLoadingPopup : public UIBaseScreen {
 public:
  static constexpr const char* kName = "RankLoadingPopup";
  static constexpr float kTipSeconds = 3;

  void Init() override;
  void Show() override;
  void Hide() override;
  // The background's press: the popup closes, and a rank screen left in front shows no result
  // of the pull it gave up on.
  void OnPress(engine::SceneObject& pressed, bool down);

  // Template.
  engine::Handle<engine::SceneObject> bgBtn;
  engine::Handle<engine::ui::Label> tipLbl;

  engine::ui::TweenAlpha* tipTween() const { return ta.get(); }

  void OnFrame() override;

 private:
  engine::Routine ShowTip();
  void StopTip();

  engine::Handle<engine::ui::TweenAlpha> ta;
};
