// Menus: the celebration popup ("CelebrationPopup"): the pending unlocks and new best scores shown
// one after the other with their 3D model, caption, jingle and tap-to-continue prompt.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "profile/CelebrationReward.h"
#include "ui/framework/UIBaseScreen.h"

namespace engine::ui {
class TouchArea;
}  // namespace engine::ui

// The caption of one reward: "You unlocked" and the name, faded in by its alpha.
class CelebrationPopupLabelTemplate : public engine::Component {
 public:
  static constexpr const char* kUnlockedFormat = "You unlocked\n{0}";

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // The big label's alpha; written clamped to 0..1.
  float Alpha() const;
  void Alpha(float value);
  // Its panel stands one above the popup's background.
  void Init(int backgroundDepth);
  void SetupCharacter(const std::string& charName);
  void SetupHelm(const std::string& helmName);

  // The visible part waits hidden until a setup fills it.
  void OnEnabled() override;

  // Template settings.
  engine::Handle<engine::ui::Label> bigLabel;
  engine::Handle<engine::ui::Label> subLabel;
  engine::Handle<engine::SceneObject> normalStateGO;

 private:
  void SetupUnlock(const std::string& name);
};

class CelebrationPopup : public UIBaseScreen {
 public:
  static constexpr const char* kName = "CelebrationPopup";
  static constexpr const char* kTapToContinue = "Tap to continue";

  // Binds the tap area's click, which counts as the release the prompt waits for.
  void Init() override;
  // Runs at time scale 1 (the scale before is kept for Hide) and starts the celebration.
  void Show() override;
  // Restores the time scale; a celebration cut short by a close from outside leaves nothing on
  // screen, and its unreached rewards stay pending.
  void Hide() override;
  // Pushed again while it shows: the celebration that runs goes on.
  void Reset() override;

  // Takes the rewards to show and starts with the first. While a celebration runs it does nothing:
  // the running one keeps its list and its prompt.
  void SetupCelebrationScreen();
  void InitTapToStart();
  // The new-best banner for a NewHighScore reward.
  void UpdateGui(const CelebrationReward& reward);
  CelebrationPopupLabelTemplate* InitRewardLabelTemplate(const CelebrationReward& reward);

  void ShowModel(Characters::CharacterType character, int themeIndex);
  void ShowBackgroundWithHelmUnlock(Helmets::HelmType helmType);
  void ShowBackgroundWithHighScore();
  void HideModel();
  void HideSpecialHelm();
  // Fast-forward at 4x, only while _maySetTimeScale (which nothing sets).
  void SkipNow();

  void OnFrame() override;

  // The caption text for a character or board reward; empty for the other kinds and for a
  // character or board the tables do not know.
  static std::string UnlockedName(const CelebrationReward& reward);

  // Template settings.
  std::string rewardLabelTemplate;
  engine::Handle<engine::ui::TouchArea> continueButton;
  std::string tapToStartTemplate;
  engine::Handle<engine::ui::Panel> _backgroundPanel;
  std::string newHighScoreTemplate;
  engine::Vector3 _continueLabelPosition{0, -210, -5};
  engine::Vector3 _labelPositionCelebration{0, -125, -5};
  engine::Vector3 _labelPosition{0, -110, -5};

  // Run-time state.
  int _numberOfRewards = 0;
  engine::Handle<engine::SceneObject> _currentNewHighScoreHandler;
  int _currentReward = 0;
  float _timeScaleBeforeCelebrationPopup = 1;
  bool anotherReward = true;
  // From the first reward's start until the popup closes (the steps between rewards included).
  bool celebrationHasStarted = false;
  bool _maySetTimeScale = false;
  std::vector<CelebrationReward> rewardsToUnlock;
  engine::Handle<engine::SceneObject> tapToStartGo;
  engine::Handle<engine::ui::Label> tapToStartLabel;
  // The caption now shown, and whether the prompt waits for the release.
  engine::Handle<CelebrationPopupLabelTemplate> currentCaption;
  bool waitingForRelease() const { return _waitingForRelease; }

 private:
  engine::Routine _ShowReward(int index);
  engine::Routine NextReward();
  engine::Routine AnimateAlpha(engine::Handle<engine::ui::Label> label, float duration, float alpha);
  engine::Routine CloseNextFrame();
  // Starts the list taken now; false when it is empty.
  bool StartList();
  void _FinishOpening();
  void ShowModelFor(const CelebrationReward& reward);
  // Destroys the caption, the banner and the celebration model of the reward shown.
  void TearDownReward();
  void Close();
  void OnContinueClicked();
  // Where the prompt, captions and banner stand: the 2D overlay camera, else the popup.
  engine::SceneObject& OverlayParent();
  int BackgroundDepth() const;

  bool _waitingForRelease = false;
  bool _continueClicked = false;
  bool _modelShown = false;
};
