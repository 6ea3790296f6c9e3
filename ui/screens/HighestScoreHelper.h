// Screens and popups: the best-score marker of the heads-up display: it slides in as a run starts,
// counts down the points still missing to the player's best and slides out, fading, once passed.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

class SlideIn;

class HighestScoreHelper : public engine::Component {
 public:
  // Each run start (the game controller's OnGameStarted): the run statistics start from nothing
  // and, after the tutorial, the marker takes the best score and slides in.
  void NewGame();
  // Off screen at once, the template's alphas back, no run under way.
  void GameOver();

  bool gameRunning() const { return _gameRunning; }
  bool passedHighScore() const { return _passedHighScore; }
  std::int32_t highestScore() const { return _HighestScore; }

  // Template settings.
  engine::Handle<engine::ui::Sprite> background;
  engine::Handle<engine::ui::Label> points;
  engine::Handle<engine::ui::Label> scoreType;
  engine::Handle<SlideIn> slideIn;

  static constexpr const char* kCaption = "HIGH SCORE";

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void Init();
  void SetNewHighScore();
  // False, changing nothing, when the run has reached the best already; else fills the labels.
  bool CheckNewHighScore();
  void AnimateIn();
  void AnimateOut();
  void SetAlphas(float share);

  std::int32_t _HighestScore = 0;
  bool _passedHighScore = false;
  bool _gameRunning = false;
  // The labels hold this run's best; a marker with nothing to chase stays off screen.
  bool _labelsFilled = false;
  float _backgroundAlphaDefault = 1;
  float _pointsAlphaDefault = 1;
  float _scoreTypeAlphaDefault = 1;
  bool inited = false;
};
