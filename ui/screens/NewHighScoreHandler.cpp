// Screens and popups: the new-best banner's fill.
#include "ui/screens/NewHighScoreHandler.h"

#include "profile/GameDataInfo.h"

namespace {
// Hides both labels on creation, then has a routine write the caption and the stored highest score
// before making them opaque. Each label is fetched through its handle at every use, so an unset
// one is skipped.
void SetAlpha(engine::Handle<engine::ui::Label>& label, float alpha) {
  if (engine::ui::Label* shown = label.get()) shown->setAlpha(alpha);
}
}  // namespace

void NewHighScoreHandler::OnCreated() {
  SetAlpha(_Title, 0);
  SetAlpha(_highScoreLbl, 0);
  StartRoutine(ShowBanner());
}

engine::Routine NewHighScoreHandler::ShowBanner() {
  if (engine::ui::Label* title = _Title.get()) title->setText(kTitle);
  if (engine::ui::Label* best = _highScoreLbl.get()) best->SetNumber(GameDataInfo::Instance().highestScore());
  SetAlpha(_Title, 1);
  SetAlpha(_highScoreLbl, 1);
  co_yield engine::Wait::Seconds(1);
}
