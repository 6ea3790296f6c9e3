// Screens and popups: the best-score marker's run start, its per-frame count of the points still
// missing, and its fading slide out once the run has passed the best.
#include "ui/screens/HighestScoreHelper.h"

#include <algorithm>

#include "core/Game.h"
#include "core/GameStats.h"
#include "profile/GameDataInfo.h"
#include "ui/framework/SlideIn.h"
#include "ui/framework/UIPosScalesAndAtlas.h"

void HighestScoreHelper::OnCreated() {
  Init();
  NewGame();
}

void HighestScoreHelper::Init() {
  if (const engine::ui::Sprite* plate = background.get()) _backgroundAlphaDefault = plate->alpha();
  if (const engine::ui::Label* label = points.get()) _pointsAlphaDefault = label->alpha();
  if (const engine::ui::Label* label = scoreType.get()) _scoreTypeAlphaDefault = label->alpha();
  inited = true;
  Game::OnGameStarted().Remove(this, &HighestScoreHelper::NewGame);
  Game::OnGameStarted().Add(this, &HighestScoreHelper::NewGame);
}

void HighestScoreHelper::OnDestroyed() {
  Game::OnGameStarted().Remove(this, &HighestScoreHelper::NewGame);
  // The slide may live on another object: it must not call back into a marker that is gone.
  if (SlideIn* slide = slideIn.get()) {
    slide->UnRegisterAnimatingOUTUpdate();
    slide->UnRegisterAnimatingOUTFinished();
  }
}

void HighestScoreHelper::NewGame() {
  // The marker compares against the run's score, so the run starts from nothing first.
  GameStats::Instance().Reset();
  GameOver();
  _gameRunning = true;
  if (!GameDataInfo::Instance().tutorialCompleted()) return;
  SetNewHighScore();
  AnimateIn();
}

void HighestScoreHelper::GameOver() {
  _gameRunning = false;
  _labelsFilled = false;
  SetAlphas(1);
  if (SlideIn* slide = slideIn.get()) slide->OUTImmediately();
}

void HighestScoreHelper::SetNewHighScore() {
  if (!_gameRunning) return;
  _HighestScore = GameDataInfo::Instance().highestScore();
  _passedHighScore = false;
  if (CheckNewHighScore()) AnimateIn();
}

bool HighestScoreHelper::CheckNewHighScore() {
  if (GameStats::Instance().score >= _HighestScore) return false;
  const UIPosScalesAndAtlas* constants = UIPosScalesAndAtlas::Instance();
  if (engine::ui::Label* label = points.get()) {
    if (constants) label->setColor(constants->ingameHighScorePointsColor);
    label->SetNumber(_HighestScore);
  }
  if (engine::ui::Label* label = scoreType.get()) {
    if (constants) label->setColor(constants->ingameHighScoreScoreTxtColor);
    label->setText(kCaption);
  }
  _labelsFilled = true;
  return true;
}

// A best of 0 leaves nothing to chase: the labels would show the last run's text, so the marker
// stays off screen for the run.
void HighestScoreHelper::AnimateIn() {
  if (_passedHighScore || !_labelsFilled) return;
  if (SlideIn* slide = slideIn.get()) slide->AnimatingIN();
}

void HighestScoreHelper::AnimateOut() {
  if (!_gameRunning) return;
  SlideIn* slide = slideIn.get();
  if (!slide) return;
  slide->OnOUTUpdate([this](float progress) { SetAlphas(1 - progress); })
      .OnOUTFinished([this] { SetAlphas(1); })
      .AnimatingOUT();
}

void HighestScoreHelper::SetAlphas(float share) {
  share = std::clamp(share, 0.0f, 1.0f);
  if (engine::ui::Sprite* plate = background.get()) plate->setAlpha(_backgroundAlphaDefault * share);
  if (engine::ui::Label* label = points.get()) label->setAlpha(_pointsAlphaDefault * share);
  if (engine::ui::Label* label = scoreType.get()) label->setAlpha(_scoreTypeAlphaDefault * share);
}

void HighestScoreHelper::OnFrame() {
  if (!inited) Init();
  const SlideIn* slide = slideIn.get();
  if (!slide || slide->IsOffScreen() || !_gameRunning || _passedHighScore ||
      !GameDataInfo::Instance().tutorialCompleted())
    return;
  const std::int32_t score = GameStats::Instance().score;
  engine::ui::Label* label = points.get();
  if (_HighestScore < score) {
    _passedHighScore = true;
    if (label) label->SetNumber(0);
    AnimateOut();
  } else if (label) {
    label->SetNumber(_HighestScore - score);
  }
}
