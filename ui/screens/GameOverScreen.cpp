// Screens and popups: the game-over screen's show, its two set-ups around the celebrations, the
// count-up and its skip, the rating prompt and the doubling of the coins.
#include "ui/screens/GameOverScreen.h"

#include <cmath>

#include "core/Game.h"
#include "core/GameStats.h"
#include "core/ProfileLink.h"
#include "core/RuntimeReset.h"
#include "engine/DateTime.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tween.h"
#include "presentation/ScoreCounterSoundPlayer.h"
#include "profile/FreeRewardManager.h"
#include "profile/GameDataInfo.h"
#include "profile/MenuLink.h"
#include "profile/RewardManager.h"
#include "profile/Saturating.h"
#include "services/QueltSdkListener.h"
#include "services/RewardAdId.h"
#include "ui/framework/RewardVideoRequest.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UISliderInController.h"
#include "ui/menus/ChestButtonInFrontUI.h"
#include "ui/screens/DigitalToSprites.h"

namespace {

engine::Event<> shownEvent;
bool shownEventReset = false;

constexpr const char* kRatingPopup = "RatingPopup";
// The count-up waits this long after the set-up, then takes 0.3 s to 3 s by the coins.
constexpr double kCountUpWait = 1.2;
constexpr float kShortestCount = 0.3f;
constexpr float kLongestCount = 3;
constexpr float kCoinsForLongestCount = 200;
// The footer rises from this far below its place over this time.
constexpr float kFootRiseFrom = -100;
constexpr float kFootRiseSeconds = 0.6f;
constexpr double kAfterCountWait = 0.1;
constexpr double kDoublePayoutDelay = 0.1;
// The rating prompt: on the second run, on day 3, and from day 4 every 50 runs.
constexpr std::int32_t kRatingRun = 2;
constexpr int kRatingDay = 3;
constexpr std::int32_t kRunsBetweenRatings = 50;

UIScreenController* Screens() { return UIScreenController::Instance(); }

// The eased value between two counts, to the nearest whole number (halves to even).
std::int32_t Eased(std::int32_t from, std::int32_t to, float share) {
  // The share is clamped, so a frame that steps past 1 lands on `to`. Doubles keep the difference
  // of two large counts from overflowing 32 bits. From 0 to 100 at share 0.25, s is 0.0625 * 2.5 =
  // 0.15625, which gives 16.
  const double u = engine::math::Clamp01(share);
  const double s = u * u * (3 - 2 * u);
  return static_cast<std::int32_t>(std::nearbyint(from + (static_cast<double>(to) - from) * s));
}

}  // namespace

engine::Event<>& GameOverScreen::OnGameOverScreenShown() {
  RuntimeReset::Once(shownEventReset, [] { shownEvent.Clear(); });
  return shownEvent;
}

float GameOverScreen::CountTime(std::int32_t coins) {
  // Clamping bounds the time at both ends. For 50 coins the share is 0.25 and the count takes 0.3
  // + 2.7 * 0.25 = 0.975 s.
  const float share = engine::math::Clamp01(static_cast<float>(coins) / kCoinsForLongestCount);
  return kShortestCount + (kLongestCount - kShortestCount) * share;
}

GameOverScreen::RatingPrompt GameOverScreen::DecideRatingPrompt(std::int32_t runs, int days, bool hasRated,
                                                                std::int32_t runsSinceRating) {
  // The second run asks even a player who has rated; its count restarts only from day 3 on.
  if (runs == kRatingRun) return {true, days >= kRatingDay};
  // On day 3 the number of runs since the last prompt plays no part, so each game over that day is
  // due until the player has rated. On day 5 a count of 49 is not due and 50 is.
  const bool due = days == kRatingDay || (days > kRatingDay && runsSinceRating >= kRunsBetweenRatings);
  if (!hasRated && due) return {true, true};
  return {};
}

// ---- Screen -------------------------------------------------------------------------------

void GameOverScreen::Init() {
  UIBaseScreen::Init();
  engine::ui::Binder parts(object());
  parts.Get(score, "Score");
  parts.Get(collectedCoinLabel, "Coins/CollectedCoins");
  parts.Get(foot, "Foot");
  parts.Get(doubleBtnBox, "Foot/DoubleBtnBox");
  parts.Get(ClickCatcherBox, "ClickCatcherBox");
  scoreCounterSoundPlayer.reset(GetComponent<ScoreCounterSoundPlayer>());
  // The template's colour is kept because DoubleCoinsSet recolours the label; both the set-up and
  // the count-up put this one back for the next run.
  if (const engine::ui::Label* label = collectedCoinLabel.get()) coinLabelColor = label->color();
  if (engine::ui::Button* button = parts.Get<engine::ui::Button>("ClickCatcherBox"))
    button->onClick.Add(this, &GameOverScreen::StopCoinsCountUp);
  if (engine::ui::Button* button = parts.Get<engine::ui::Button>("Foot/DoubleBtnBox"))
    button->onClick.Add(this, &GameOverScreen::DoubleOnClick);
  // The screen was enabled when it was made, before its parts were bound.
  SetDoubleBtnActive(false);
  SetClickCatcher(false);
}

void GameOverScreen::Show() {
  UIBaseScreen::Show();
  if (UISliderInController* banners = UISliderInController::Instance()) banners->Stop(true);
  OnGameOverScreenShown().Raise();
  if (ChestButtonInFrontUI* chest = chestButton.get()) chest->Show();
  // The footer waits at -120 by default, below its place, until CountUpCoins raises it or a tap
  // puts it at 0.
  PlaceFoot(static_cast<float>(-footStartY));

  const GameStats& stats = GameStats::Instance();
  GameDataInfo& profile = GameDataInfo::Instance();
  const std::int32_t coins = stats.coins;
  total = GameStats::RunTotal(stats.score, coins);
  // The old best must be read before the new total is stored, or no run could beat it. The
  // comparison uses the total with coins included, and equalling the best is not a new one.
  const std::int32_t previousBest = profile.highestScore();
  newHighScore = total > previousBest;
  if (newHighScore) {
    profile.highestScore(total);
    PushNewHighScoreCelebrationScreen();
    ProfileLink::PlayerDidThis(TaskTarget::BeatOwnHighscore, 1, -1);
  }
  // This threshold looks at the coins alone, not the total, and exactly 1000 counts.
  if (coins >= kManyCoins) profile.coinAbove1000Count(SaturatingAdd(profile.coinAbove1000Count(), 1));
  engine::Resources::Store().UnloadUnused();
}

void GameOverScreen::Hide() {
  UIBaseScreen::Hide();
  if (UISliderInController* banners = UISliderInController::Instance()) banners->Stop(false);
  // A count-up cut short by leaving leaves nothing running for the next game over.
  countingUpCoins = false;
  StopTick();
  SetClickCatcher(false);
}

void GameOverScreen::OnEnabled() {
  auto& adEvents = QueltSdkListener::OnAdEvent();
  // Removing first keeps a single registration however often the screen is enabled. A second one
  // would run the payout handler twice for one video.
  adEvents.Remove(this, &GameOverScreen::RewardAdSuc);
  adEvents.Add(this, &GameOverScreen::RewardAdSuc);
  SetDoubleBtnActive(false);
  EndTrialCharacter();
}

void GameOverScreen::OnDisabled() { QueltSdkListener::OnAdEvent().Remove(this, &GameOverScreen::RewardAdSuc); }

void GameOverScreen::EndTrialCharacter() {
  if (!Game::IsTestChar) return;
  // Clearing the flag first makes this a one-time step: later enables return above and leave the
  // player's current choice alone. The earlier character then goes back into both the profile and
  // the menu.
  Game::IsTestChar = false;
  GameDataInfo::Instance().currentCharacter(Game::preCharacter);
  MenuLink::SelectCharacter(static_cast<Characters::CharacterType>(Game::preCharacter), Game::preCharacterSkin);
}

void GameOverScreen::PushNewHighScoreCelebrationScreen() {
  const GameDataInfo& profile = GameDataInfo::Instance();
  const auto character = static_cast<Characters::CharacterType>(profile.currentCharacter());
  CelebrationReward reward;
  reward.CelebrationRewardOrigin = CelebrationRewardOrigin::NewHighScore;
  reward.rewardType = CelebrationRewardType::highscore;
  reward.characterType = character;
  reward.characterThemeIndex = profile.GetIndexForLastSelectedTheme(character);
  RewardManager::AddRewardToUnlock(reward, true);
}

// ---- The two set-ups ----------------------------------------------------------------------

void GameOverScreen::SetupBeforeChest() {
  const GameStats& stats = GameStats::Instance();
  // Arms SetupAfterChest, which does nothing without this flag and clears it when done.
  hasBeenSetupAfterAGame = true;
  collectedCoinsFrom = 0;
  collectedCoinsTo = stats.coins;
  // The score starts without the coins and ends with them, so the big number grows by the coin
  // bonus while the coin label climbs from 0. DrawCount moves both ranges by the same share.
  scoreFrom = stats.score;
  scoreTo = GameStats::RunTotal(stats.score, stats.coins);
  if (DigitalToSprites* digits = score.get()) {
    digits->PrepareDigital(scoreTo);
    digits->SetDigital(scoreFrom);
  }
  // Under the celebrations the label shows no coins yet, not the last game over's.
  if (engine::ui::Label* label = collectedCoinLabel.get()) {
    label->setColor(coinLabelColor);
    label->SetNumber(collectedCoinsFrom);
  }
}

void GameOverScreen::SetupAfterChest() {
  // The coins are banked below, so a repeated call for the same game over must stop here or it
  // would pay them again.
  if (!hasBeenSetupAfterAGame) return;
  GameDataInfo& profile = GameDataInfo::Instance();
  const int days = (engine::WallClock::UtcNow() - profile.firstInstallDate()).Days();
  const RatingPrompt rating =
      DecideRatingPrompt(profile.numberOfRuns(), days, profile.hasRated(), profile.numberOfRunsSinceLastRate());
  // Restarting the count is separate from opening the popup: a prompt on run 2 before day 3 opens
  // it but leaves the count running.
  if (rating.restartCount) profile.numberOfRunsSinceLastRate(0);
  if (rating.open)
    if (UIScreenController* screens = Screens()) screens->QueuePopup(kRatingPopup);

  // The amount comes from the snapshot made in SetupBeforeChest, not from the live run statistics,
  // so the sum banked is the one the label counts up to.
  const std::int32_t coins = collectedCoinsTo;
  profile.coinsCollectByRun(SaturatingAdd(profile.coinsCollectByRun(), coins));
  // The spendable balance is raised in full before the count-up starts. The animation only
  // displays the coins, so skipping it or leaving early costs the player nothing.
  profile.amountOfCoins(SaturatingAdd(profile.amountOfCoins(), coins));
  ProfileLink::PlayerDidThis(TaskTarget::GetExactlyAmountOfCoins, coins, -1);
  // Banked after a celebration, the coins would wait for the next screen change to be saved.
  profile.SaveIfDirty();

  // A count-up still running under this name is ended first, since two would write the same labels
  // and footer in turn.
  StopRoutine(kCountUpCoins);
  StartRoutine(CountUpCoins(), kCountUpCoins);
  hasBeenSetupAfterAGame = false;
}

// ---- Count-up -----------------------------------------------------------------------------

engine::Routine GameOverScreen::CountUpCoins() {
  SetClickCatcher(true);
  const float countTime = CountTime(collectedCoinsTo);
  // Set before the first wait, so a tap during the 1.2 s pause already skips to the end.
  countingUpCoins = true;
  if (engine::ui::Label* label = collectedCoinLabel.get()) {
    label->setColor(coinLabelColor);
    label->SetNumber(collectedCoinsFrom);
  }
  co_yield engine::Wait::Seconds(kCountUpWait);

  float t = 0;
  while (t < 1) {
    // The sound gets the share from before this frame's step, which the loop condition keeps below
    // 1; the step after it may go past 1.
    if (ScoreCounterSoundPlayer* tick = scoreCounterSoundPlayer.get()) tick->PlayCoinSound(t);
    t += engine::Time::deltaTime() / countTime;
    DrawCount(t);
    co_yield nullptr;
  }

  // The share starts over for the footer, which begins to rise only when the numbers have
  // finished. The body runs at least once, and each frame adds its part of 0.6 s.
  t = 0;
  do {
    t += engine::Time::deltaTime() / kFootRiseSeconds;
    PlaceFoot(engine::math::SmoothStep(kFootRiseFrom, 0, t));
    co_yield nullptr;
  } while (t < 1);

  StopTick();
  // Writes the exact end values once more, the same final state that StopCoinsCountUp produces.
  DrawCount(1);
  // From here a tap no longer skips anything, though the catcher stays enabled for another 0.1 s
  // and StopCoinsCountUp simply returns.
  countingUpCoins = false;
  SetDoubleBtnActive(true);
  co_yield engine::Wait::Seconds(kAfterCountWait);
  SetClickCatcher(false);
}

void GameOverScreen::DrawCount(float u) {
  if (DigitalToSprites* digits = score.get()) digits->SetDigital(Eased(scoreFrom, scoreTo, u));
  if (engine::ui::Label* label = collectedCoinLabel.get())
    label->SetNumber(Eased(collectedCoinsFrom, collectedCoinsTo, u));
}

// A tap jumps to where the count-up ends: the numbers, the footer in place and the doubling
// offered. Left half-way, the footer would stay below the screen and the offer would be lost.
void GameOverScreen::StopCoinsCountUp() {
  if (!countingUpCoins) return;
  // The routine is stopped before the end state is written; left running, it would draw its
  // part-way numbers and footer position over it on the next frame.
  StopRoutine(kCountUpCoins);
  StopTick();
  DrawCount(1);
  countingUpCoins = false;
  PlaceFoot(0);
  SetDoubleBtnActive(true);
  SetClickCatcher(false);
}

void GameOverScreen::PlaceFoot(float y) {
  if (engine::SceneObject* row = foot.get()) row->transform().setLocalPosition({0, y, 0});
}

void GameOverScreen::SetClickCatcher(bool enabled) {
  if (engine::ui::TouchArea* catcher = ClickCatcherBox.get()) catcher->setEnabled(enabled);
}

void GameOverScreen::StopTick() {
  if (ScoreCounterSoundPlayer* tick = scoreCounterSoundPlayer.get()) tick->StopScoreSound();
}

void GameOverScreen::SetDoubleBtnActive(bool active) {
  engine::ui::TouchArea* box = doubleBtnBox.get();
  // Init and OnEnabled both call this, and the screen is enabled before Init has bound the button,
  // so an empty handle is a normal case.
  if (!box) return;
  box->setEnabled(active);
  if (engine::ui::TweenScale* pulse = box->GetComponentInChildren<engine::ui::TweenScale>(true))
    pulse->setEnabled(active);
}

// ---- Double coins -------------------------------------------------------------------------

// Over this screen the banner queue lets the network error pass unseen.
void GameOverScreen::DoubleOnClick() { RewardVideoRequest::Ask(RewardAdId::DoubleCoins); }

void GameOverScreen::RewardAdSuc(QueltSdk::AdEventType type, int rewardId, const std::string& text) {
  // The event also reports other ad stages and other rewards. Only a finished showing with the
  // double-coins id may pay here.
  if (type != QueltSdk::AdEventType::RewardAdShowFinished || rewardId != static_cast<int>(RewardAdId::DoubleCoins))
    return;
  Invoke(kDelayInvoke, kDoublePayoutDelay, [this] { DoubleCoinsSet(); });
}

void GameOverScreen::DoubleCoinsSet() {
  GameDataInfo& profile = GameDataInfo::Instance();
  // SetupAfterChest has already banked these coins once, so adding the same amount again makes the
  // double. A run of 80 coins adds 80 here and the label shows 160.
  const std::int32_t coins = collectedCoinsTo;
  profile.amountOfCoins(SaturatingAdd(profile.amountOfCoins(), coins));
  // The payout is in the balance and saved before the reward is announced below, so it does not
  // depend on that callback ever running.
  profile.SaveIfDirty();
  if (engine::ui::Label* label = collectedCoinLabel.get()) {
    // Widened before multiplying, because twice a large 32-bit count could overflow.
    label->SetNumber(static_cast<std::int64_t>(coins) * 2);
    label->setColor(doubleCoinLabelColor);
  }
  if (coins <= 0) return;
  // The callback may run after this screen is gone, so it holds a handle and checks it instead of
  // capturing `this`.
  engine::Handle<GameOverScreen> self(this);
  FreeRewardManager::Instance().SetFreeRewardType(
      FreeRewardType::doublecoins, coins, false, false,
      [self] {
        if (GameOverScreen* screen = self.get()) screen->SetDoubleBtnActive(false);
      },
      {});
}
