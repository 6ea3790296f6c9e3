// Screens and popups: the rank loading popup's tip and its cancel.
#include "ui/rank/RankLoadingPopup.h"

#include "engine/Input.h"
#include "engine/ui/Events.h"
#include "ui/framework/UIScreenController.h"
#include "ui/rank/RankScreen.h"

// Shows a fading tip for kTipSeconds and turns a background press, Escape or Home into a cancel.
// Init finds or adds the tip's tween, ShowTip plays it, and StopTip ends tip and tween, on time or
// on Hide. Every cancel goes through OnPress, which closes this popup and, when the rank screen is
// in front, calls its SetCancelShow.
void RankLoadingPopup::Init() {
  UIBaseScreen::Init();
  if (engine::SceneObject* bg = bgBtn.get())
    engine::ui::EventListener::Get(*bg).onPress.Add(this, &RankLoadingPopup::OnPress);
  if (engine::ui::Label* tip = tipLbl.get()) {
    engine::ui::TweenAlpha* tween = tip->GetComponent<engine::ui::TweenAlpha>();
    if (!tween) {
      // A template without a tween of its own gets a plain fade-in.
      tween = &tip->object().AddComponent<engine::ui::TweenAlpha>();
      tween->from = 0;
      tween->to = 1;
      tween->duration = 0.5f;
    }
    tween->setEnabled(false);
    ta.reset(tween);
  }
}

void RankLoadingPopup::Show() {
  UIBaseScreen::Show();
  // An earlier routine still waiting would reach its StopTip during the new showing and cut the
  // new tip short.
  StopRoutine("ShowTip");
  StartRoutine(ShowTip(), "ShowTip");
}

void RankLoadingPopup::Hide() {
  UIBaseScreen::Hide();
  StopTip();
}

void RankLoadingPopup::StopTip() {
  if (engine::ui::TweenAlpha* tween = ta.get()) tween->setEnabled(false);
  if (engine::ui::Label* tip = tipLbl.get()) tip->setEnabled(false);
}

engine::Routine RankLoadingPopup::ShowTip() {
  if (engine::ui::Label* tip = tipLbl.get()) tip->setEnabled(true);
  if (engine::ui::TweenAlpha* tween = ta.get()) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  co_yield engine::Wait::Seconds(kTipSeconds);
  StopTip();
}

void RankLoadingPopup::OnPress(engine::SceneObject&, bool down) {
  // The release half of a press is ignored, so one tap cancels once.
  if (!down || !isActive()) return;
  UIScreenController* screens = UIScreenController::Instance();
  if (!screens) return;
  // By name: whatever else shows in front must not be what a cancel closes.
  screens->ClosePopup(std::string(kName));
  // Read after the close, so this popup no longer counts as the current one. The top screen counts
  // only with an empty queue, since a popup would cover it.
  const bool rankInFront = screens->GetCurrentPopupName() == RankScreen::kName ||
                           (screens->IsPopupQueueEmpty() && screens->GetTopScreenName() == RankScreen::kName);
  if (!rankInFront) return;
  if (auto* rank = dynamic_cast<RankScreen*>(screens->GetScreenFromCache(RankScreen::kName))) rank->SetCancelShow();
}

void RankLoadingPopup::OnFrame() {
  // OnPress ignores which object it is given, so the popup's own object serves when there is no
  // background.
  if (engine::Input::GetKeyDown(engine::Key::Escape) || engine::Input::GetKeyDown(engine::Key::Home)) {
    if (engine::SceneObject* bg = bgBtn.get())
      OnPress(*bg, true);
    else
      OnPress(object(), true);
  }
}
