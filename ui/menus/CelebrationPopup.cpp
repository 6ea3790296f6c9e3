// Menus: the celebration popup's sequence: one pending reward after the other, each taken off the
// profile's list once it has been seen.
#include "ui/menus/CelebrationPopup.h"

#include <algorithm>

#include "core/util/Utility.h"
#include "engine/Camera.h"
#include "engine/Format.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Events.h"
#include "presentation/SoundManager.h"
#include "profile/CharacterThemes.h"
#include "profile/Characters.h"
#include "profile/GameDataInfo.h"
#include "profile/Helmets.h"
#include "profile/RewardManager.h"
#include "ui/framework/UIScreenController.h"
#include "ui/menus/UIModelController.h"

namespace {

// The names are the handles by which StopRoutine finds a running routine. The two fades have
// separate names, so stopping the prompt's fade leaves the caption's running.
constexpr const char* kShowReward = "ShowReward";
constexpr const char* kNextReward = "NextReward";
constexpr const char* kPromptFade = "PromptFade";
constexpr const char* kCaptionFade = "CaptionFade";
constexpr float kPromptFadeTime = 0.5f;
constexpr float kCaptionFadeTime = 0.2f;
constexpr float kBeforeRemoval = 0.5f;
constexpr float kHighScoreExtraWait = 1;
constexpr float kBetweenRewards = 0.35f;
constexpr float kSkipTimeScale = 4;

const engine::Color kCaptionColour{0, 0, 0, 1};
const engine::Color kCaptionOutline{1, 1, 1, 1};

// Decides two things: which position the caption takes, and whether the prompt comes without the
// extra high score wait.
bool IsUnlock(CelebrationRewardOrigin origin) {
  return origin == CelebrationRewardOrigin::CharacterUnlock || origin == CelebrationRewardOrigin::HelmetUnlock;
}

UIScreenController* Screens() { return UIScreenController::Instance(); }

// An empty handle, or one whose object is gone, passes through without effect, so callers need not
// check what they hold.
void DestroyHeld(engine::Handle<engine::SceneObject>& held) {
  if (engine::SceneObject* object = held.get()) engine::Destroy(*object);
  held.reset();
}

}  // namespace

// ---- The caption ----------------------------------------------------------------------------

float CelebrationPopupLabelTemplate::Alpha() const {
  const engine::ui::Label* label = bigLabel.get();
  return label ? label->alpha() : 0;
}

void CelebrationPopupLabelTemplate::Alpha(float value) {
  if (engine::ui::Label* label = bigLabel.get()) label->setAlpha(std::clamp(value, 0.0f, 1.0f));
}

void CelebrationPopupLabelTemplate::Init(int backgroundDepth) {
  if (engine::ui::Panel* panel = object().GetComponent<engine::ui::Panel>()) panel->setDepth(backgroundDepth + 1);
}

// The caption starts hidden; only SetupUnlock turns its content on. An unlock without a name
// therefore shows no text.
void CelebrationPopupLabelTemplate::OnEnabled() {
  if (engine::SceneObject* shown = normalStateGO.get()) shown->SetActive(false);
}

void CelebrationPopupLabelTemplate::SetupUnlock(const std::string& name) {
  if (engine::SceneObject* shown = normalStateGO.get()) shown->SetActive(true);
  // Zero is the starting point of the fade-in: AnimateAlpha reads the label's present alpha as its
  // first value.
  Alpha(0);
  // A name from the tables is an argument, never a format: braces in it are shown as written.
  if (engine::ui::Label* label = bigLabel.get()) label->setText(engine::Format(kUnlockedFormat, name));
  if (engine::ui::Label* label = subLabel.get()) label->setText("");
}

void CelebrationPopupLabelTemplate::SetupCharacter(const std::string& charName) { SetupUnlock(charName); }
void CelebrationPopupLabelTemplate::SetupHelm(const std::string& helmName) { SetupUnlock(helmName); }

// ---- Showing and hiding ---------------------------------------------------------------------

void CelebrationPopup::Init() {
  UIBaseScreen::Init();
  if (engine::ui::TouchArea* area = continueButton.get())
    if (engine::ui::Button* button = area->object().GetComponent<engine::ui::Button>())
      button->onClick.Add(this, &CelebrationPopup::OnContinueClicked);
}

void CelebrationPopup::Show() {
  UIBaseScreen::Show();
  // Saved before it is overwritten, since Hide puts this value back. The sequence itself runs at
  // scale 1.
  _timeScaleBeforeCelebrationPopup = engine::Time::timeScale();
  engine::Time::setTimeScale(1);
  SetupCelebrationScreen();
}

void CelebrationPopup::Hide() {
  UIBaseScreen::Hide();
  // Routines go first, so none can resume and use the caption, banner or prompt destroyed below. A
  // reward whose first wait had not ended has not been removed from the profile and stays pending.
  StopAllRoutines();
  TearDownReward();
  DestroyHeld(tapToStartGo);
  tapToStartLabel.reset();
  // Left set, this flag would make the next Show stop at the guard in SetupCelebrationScreen and
  // show nothing.
  celebrationHasStarted = false;
  _waitingForRelease = false;
  engine::Time::setTimeScale(_timeScaleBeforeCelebrationPopup);
}

void CelebrationPopup::Reset() { SetupCelebrationScreen(); }

void CelebrationPopup::Close() {
  if (UIScreenController* screens = Screens()) screens->ClosePopup(std::string(kName));
}

// ---- The list -------------------------------------------------------------------------------

void CelebrationPopup::SetupCelebrationScreen() {
  // A second call while a sequence runs must not reload the list, because _ShowReward and
  // NextReward index into it with _currentReward.
  if (celebrationHasStarted) {
    engine::Log::Info("CelebrationPopup: a celebration is showing; the new reward waits in the pending list",
                      &object());
    return;
  }
  if (!StartList()) {
    // The close waits a frame: the screen stack is still showing the popup.
    celebrationHasStarted = true;
    StartRoutine(CloseNextFrame(), kShowReward);
  }
}

// Loads the pending rewards and starts with the first. It returns false on an empty list without
// touching celebrationHasStarted, so the caller decides how to close. Called from
// SetupCelebrationScreen and again from _FinishOpening when queued celebrations may follow each
// other.
bool CelebrationPopup::StartList() {
  rewardsToUnlock = RewardManager::GetRewardsToUnlockForCelebration();
  _numberOfRewards = static_cast<int>(rewardsToUnlock.size());
  if (rewardsToUnlock.empty()) {
    anotherReward = false;
    return false;
  }
  // The list is not empty here, so "not one" means at least two.
  anotherReward = _numberOfRewards != 1;
  InitTapToStart();
  _currentReward = 0;
  UpdateGui(rewardsToUnlock[0]);
  celebrationHasStarted = true;
  // Two fades on the same label would each write its alpha every frame, so the old one is stopped
  // before a new one starts.
  StopRoutine(kPromptFade);
  StartRoutine(AnimateAlpha(tapToStartLabel, kPromptFadeTime, 0), kPromptFade);
  StartRoutine(_ShowReward(0), kShowReward);
  return true;
}

engine::Routine CelebrationPopup::CloseNextFrame() {
  co_yield nullptr;
  // Cleared before closing, as no reward was started and the flag only covered the wait for the
  // next frame.
  celebrationHasStarted = false;
  Close();
}

// Prompt, caption and banner share this parent. Without a screen controller or an overlay camera
// they go under the popup itself.
engine::SceneObject& CelebrationPopup::OverlayParent() {
  if (UIScreenController* screens = Screens())
    if (engine::Camera* overlay = screens->CameraOverlay2d.get()) return overlay->object();
  return object();
}

int CelebrationPopup::BackgroundDepth() const {
  const engine::ui::Panel* panel = _backgroundPanel.get();
  return panel ? panel->depth() : 0;
}

// Replaces a prompt left from before, so there is one at most. If the template is missing the
// handles stay empty: the fades end at once and the sequence runs on without a prompt, still
// waiting for a release.
void CelebrationPopup::InitTapToStart() {
  DestroyHeld(tapToStartGo);
  tapToStartLabel.reset();
  engine::SceneObject* prompt = engine::Resources::Instantiate(tapToStartTemplate, &OverlayParent());
  if (!prompt) {
    engine::Log::Error("CelebrationPopup: the prompt template \"" + tapToStartTemplate + "\" is missing", &object());
    return;
  }
  tapToStartGo.reset(prompt);
  prompt->transform().setLocalPosition(_continueLabelPosition);
  if (engine::ui::Label* label = prompt->GetComponentInChildren<engine::ui::Label>(true)) {
    tapToStartLabel.reset(label);
    // Invisible until _ShowReward fades it in, when the player may continue.
    label->setAlpha(0);
  }
  // One above the background panel, so 10 gives 11; the caption's panel uses the same rule.
  if (engine::ui::Panel* panel = prompt->GetComponent<engine::ui::Panel>()) panel->setDepth(BackgroundDepth() + 1);
}

// Only a new high score has a banner; for other origins this does nothing. The banner is made
// before _ShowReward starts and lasts until TearDownReward.
void CelebrationPopup::UpdateGui(const CelebrationReward& reward) {
  if (reward.CelebrationRewardOrigin != CelebrationRewardOrigin::NewHighScore) return;
  DestroyHeld(_currentNewHighScoreHandler);
  engine::SceneObject& parent = OverlayParent();
  engine::SceneObject* banner = engine::Resources::Instantiate(newHighScoreTemplate, &parent);
  if (!banner) {
    engine::Log::Error("NewHighScoreHandler not set in CelebrationPopup", &object());
    return;
  }
  _currentNewHighScoreHandler.reset(banner);
  // The banner takes its parent's layer, whichever object OverlayParent chose.
  Utility::SetLayerRecursively(&banner->transform(), parent.layer());
}

// A theme's title takes precedence over the character's plain name. An empty result means that the
// tables have no entry or the reward is of another type, and the caller then leaves the caption
// hidden.
std::string CelebrationPopup::UnlockedName(const CelebrationReward& reward) {
  switch (reward.rewardType) {
    case CelebrationRewardType::character: {
      if (const CharacterTheme* theme = CharacterThemes::GetThemeForCharacter(reward.characterType,
                                                                              reward.characterThemeIndex))
        return theme->title;
      const Characters::Model* model = Characters::TryGetModel(reward.characterType);
      return model ? model->name : std::string();
    }
    case CelebrationRewardType::helmet: {
      const Helmets::Helm* helm = Helmets::TryGetHelm(reward.helmType);
      return helm ? helm->name : std::string();
    }
    default:
      return {};
  }
}

// Builds the caption and returns it, or null when the template cannot be used. Null does not stop
// the sequence: _ShowReward goes on without a caption. A returned caption may still be hidden, for
// a nameless unlock or a high score.
CelebrationPopupLabelTemplate* CelebrationPopup::InitRewardLabelTemplate(const CelebrationReward& reward) {
  engine::SceneObject* made = engine::Resources::Instantiate(rewardLabelTemplate, &OverlayParent());
  CelebrationPopupLabelTemplate* caption = made ? made->GetComponent<CelebrationPopupLabelTemplate>() : nullptr;
  if (!caption) {
    engine::Log::Error("CelebrationPopup: the caption template \"" + rewardLabelTemplate +
                           "\" is missing or has no CelebrationPopupLabelTemplate",
                       &object());
    // An instance without the component would have no owner: TearDownReward reaches captions only
    // through currentCaption.
    if (made) engine::Destroy(*made);
    return nullptr;
  }
  made->transform().setLocalPosition(IsUnlock(reward.CelebrationRewardOrigin) ? _labelPositionCelebration
                                                                               : _labelPosition);
  caption->Init(BackgroundDepth());
  for (engine::ui::Label* label : {caption->bigLabel.get(), caption->subLabel.get()}) {
    if (!label) continue;
    label->setColor(kCaptionColour);
    label->setEffectColor(kCaptionOutline);
  }
  switch (reward.rewardType) {
    case CelebrationRewardType::character:
    case CelebrationRewardType::helmet: {
      const std::string name = UnlockedName(reward);
      if (name.empty()) {
        // A record the tables cannot name keeps the caption hidden rather than half a sentence.
        engine::Log::Warning("CelebrationPopup: no name for the unlocked " +
                                 std::string(CelebrationRewardTypeNames().NameOf(reward.rewardType)),
                             &object());
        break;
      }
      if (reward.rewardType == CelebrationRewardType::character)
        caption->SetupCharacter(name);
      else
        caption->SetupHelm(name);
      break;
    }
    case CelebrationRewardType::highscore:
      // The banner made by UpdateGui speaks for a high score. The hidden caption is still
      // returned, so TearDownReward destroys it like the others.
      made->SetActive(false);
      break;
    default:
      break;
  }
  return caption;
}

// ---- Models ---------------------------------------------------------------------------------

void CelebrationPopup::ShowModel(Characters::CharacterType character, int themeIndex) {
  if (UIModelController* models = UIModelController::Instance())
    models->ShowCharacterInCelebration(character, themeIndex, UIModelController::ModelScreen::CelebrationCharacterUnlock);
}

void CelebrationPopup::ShowBackgroundWithHelmUnlock(Helmets::HelmType helmType) {
  if (UIModelController* models = UIModelController::Instance()) models->ActivateCelebrationHelmUnlock(helmType);
}

void CelebrationPopup::ShowBackgroundWithHighScore() {
  if (UIModelController* models = UIModelController::Instance()) models->ActivateCelebrationHighScore();
}

void CelebrationPopup::HideModel() {
  if (UIModelController* models = UIModelController::Instance()) models->DeactivateCelebrationPopupModels();
}

void CelebrationPopup::HideSpecialHelm() { HideModel(); }

// Picks by origin, whereas the caption is picked by reward type. Origins without a model return
// before _modelShown is set, so TearDownReward leaves the model controller alone for them.
void CelebrationPopup::ShowModelFor(const CelebrationReward& reward) {
  switch (reward.CelebrationRewardOrigin) {
    case CelebrationRewardOrigin::CharacterUnlock:
      ShowModel(reward.characterType, reward.characterThemeIndex);
      break;
    case CelebrationRewardOrigin::HelmetUnlock:
      ShowBackgroundWithHelmUnlock(reward.helmType);
      break;
    case CelebrationRewardOrigin::NewHighScore:
      ShowBackgroundWithHighScore();
      break;
    default:
      return;
  }
  _modelShown = true;
}

// Runs at the end of each reward and from Hide. Flag and handles are cleared as it goes, so a
// second call in a row finds nothing left to do.
void CelebrationPopup::TearDownReward() {
  if (_modelShown) {
    _modelShown = false;
    HideModel();
  }
  if (CelebrationPopupLabelTemplate* caption = currentCaption.get()) engine::Destroy(caption->object());
  currentCaption.reset();
  DestroyHeld(_currentNewHighScoreHandler);
}

// ---- The sequence ---------------------------------------------------------------------------

engine::Routine CelebrationPopup::_ShowReward(int index) {
  // A copy, because the routine uses the reward again after its waits. The index is not checked
  // here: it must be below the list's size, as it is for StartList's 0 and NextReward's counter.
  const CelebrationReward reward = rewardsToUnlock[static_cast<std::size_t>(index)];
  ShowModelFor(reward);
  if (SoundManager* sounds = SoundManager::Find()) {
    sounds->SetLoopState(LoopType::unlock);
    sounds->BackgroundSoundChange(false);
  }
  if (CelebrationPopupLabelTemplate* caption = InitRewardLabelTemplate(reward)) {
    currentCaption.reset(caption);
    // A high score's caption object is inactive, so there is nothing to fade in.
    if (reward.rewardType != CelebrationRewardType::highscore) {
      StopRoutine(kCaptionFade);
      // The caption's alpha is its big label's, which goes with the caption.
      StartRoutine(AnimateAlpha(caption->bigLabel, kCaptionFadeTime, 1), kCaptionFade);
    }
  }
  co_yield engine::Wait::Seconds(kBeforeRemoval);
  // Seen: what it celebrates was granted when it was queued.
  GameDataInfo::Instance().RemovePendingReward(reward);
  // The prompt for an unlock appears after the 0.5 s above; for other origins it waits another 1
  // s, 1.5 s in all.
  if (!IsUnlock(reward.CelebrationRewardOrigin)) co_yield engine::Wait::Seconds(kHighScoreExtraWait);
  if (engine::ui::Label* prompt = tapToStartLabel.get()) prompt->setText(kTapToContinue);
  StopRoutine(kPromptFade);
  // From here the prompt fades from its present alpha to 1 while the routine already accepts a
  // release; the player need not wait for the fade.
  StartRoutine(AnimateAlpha(tapToStartLabel, kPromptFadeTime, 1), kPromptFade);
  engine::Time::setTimeScale(1);
  // Cleared before the wait opens, so an earlier click cannot skip this reward. Either a pointer
  // release or the button's click ends the loop below.
  _continueClicked = false;
  _waitingForRelease = true;
  while (!engine::Input::PointerReleasedThisFrame() && !_continueClicked) co_yield nullptr;
  _waitingForRelease = false;
  _continueClicked = false;
  // Must come before _FinishOpening, which may start a new list at once: StartList can create the
  // next banner, and a teardown after it would destroy that one.
  TearDownReward();
  _FinishOpening();
}

void CelebrationPopup::OnContinueClicked() {
  // Clicks outside the wait are dropped, not saved for the next reward.
  if (_waitingForRelease) _continueClicked = true;
}

// Chooses between three ways on: the next reward of this list, a newly loaded list, or closing. It
// is the last step of _ShowReward, so what it starts does not overlap with work still to do there.
void CelebrationPopup::_FinishOpening() {
  if (anotherReward) {
    // The sequence still runs between rewards, so a new celebration cannot take the list over.
    StartRoutine(NextReward(), kNextReward);
    return;
  }
  // The list is finished; StartList below sets the flag again if it finds more rewards.
  celebrationHasStarted = false;
  StopRoutine(kPromptFade);
  DestroyHeld(tapToStartGo);
  tapToStartLabel.reset();
  // Nothing is pending any more, so the permission to chain celebrations is switched off as well
  // before closing.
  if (RewardManager::rewardsToUnlockCount() == 0) {
    if (RewardManager::canShowMultipleQueuedCelebrations()) RewardManager::canShowMultipleQueuedCelebrations(false);
    Close();
    return;
  }
  // Rewards queued during the sequence are shown without closing the popup, provided that chaining
  // is allowed and the new list is not empty.
  if (RewardManager::canShowMultipleQueuedCelebrations() && StartList()) return;
  // The rewards left stay pending for a later celebration.
  Close();
}

// Precondition: anotherReward is set, so the index after the increment is still inside the list.
engine::Routine CelebrationPopup::NextReward() {
  engine::Time::setTimeScale(1);
  ++_currentReward;
  // With three rewards the counter becomes 1 and the flag stays set, then 2 and the flag is
  // cleared, so _FinishOpening leaves the list after the third.
  if (_currentReward >= _numberOfRewards - 1) anotherReward = false;
  // A high score banner is thus up during the 0.35 s pause, before its model is shown.
  UpdateGui(rewardsToUnlock[static_cast<std::size_t>(_currentReward)]);
  co_yield engine::Wait::Seconds(kBetweenRewards);
  StopRoutine(kPromptFade);
  // The prompt was visible for the last reward; it fades back to 0 and returns when _ShowReward
  // reaches its wait again.
  StartRoutine(AnimateAlpha(tapToStartLabel, kPromptFadeTime, 0), kPromptFade);
  StartRoutine(_ShowReward(_currentReward), kShowReward);
}

// Moves the alpha in a straight line from its present value to the target, so a fade begun midway
// continues without a jump. From 0 to 1 over 0.5 s with frames of 0.1 s, factor grows by 0.2 and
// the fade takes five steps. Duration must be above 0, since it divides the frame time.
engine::Routine CelebrationPopup::AnimateAlpha(engine::Handle<engine::ui::Label> label, float duration, float alpha) {
  const engine::ui::Label* start = label.get();
  if (!start) co_return;
  const float from = start->alpha();
  float factor = 0;
  while (factor < 1) {
    // The clamp makes a long last frame land exactly on the target instead of past it.
    factor = std::clamp(factor + engine::Time::deltaTime() / duration, 0.0f, 1.0f);
    // Looked up anew after each yield, because the label can be destroyed between frames; the fade
    // then simply ends.
    engine::ui::Label* shown = label.get();
    if (!shown) co_return;
    shown->setAlpha(from + (alpha - from) * factor);
    co_yield nullptr;
  }
}

// ---- The dead fast-forward ------------------------------------------------------------------

void CelebrationPopup::SkipNow() {
  if (_maySetTimeScale) engine::Time::setTimeScale(kSkipTimeScale);
}

void CelebrationPopup::OnFrame() {
  if (!_maySetTimeScale) return;
  const engine::ui::TouchArea* area = continueButton.get();
  if (area && area->isActiveAndEnabled() && engine::Input::GetKeyDown(engine::Key::Escape)) SkipNow();
}
