// Screens and popups: the endless game-over screen ("EndlessGameoverUI"): the run's total as digit
// sprites, the new best and its celebration, the coins banked and counted up, the rating prompt
// and the doubling of the coins for a rewarded video.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/ui/Events.h"
#include "engine/ui/Label.h"
#include "services/QueltSdk.h"
#include "ui/framework/UIBaseScreen.h"

class ChestButtonInFrontUI;
class DigitalToSprites;
class ScoreCounterSoundPlayer;

class GameOverScreen : public UIBaseScreen {
 public:
  // Raised on every show; nothing in the game listens. Cleared with every runtime.
  static engine::Event<>& OnGameOverScreenShown();

  // Binds the template's parts: the total "Score" (digit sprites), the coin label
  // "Coins/CollectedCoins", the footer row "Foot" with the double-coins button "Foot/DoubleBtnBox",
  // and the full-screen "ClickCatcherBox"; finds the tick sound on the screen's object.
  void Init() override;
  // The run's total and best score, its celebration, the count of 1000-coin runs.
  void Show() override;
  void Hide() override;
  void GainFocus() override {}
  void LooseFocus() override {}

  // Called by the screen stack right after the show: the ranges the count-up runs over.
  void SetupBeforeChest();
  // Called at once, or when the celebrations over this screen are done; once per game over: the
  // rating prompt, the coins banked, the count-up started.
  void SetupAfterChest();
  // The click catcher's tap: the count-up jumps to its end.
  void StopCoinsCountUp();
  // The double-coins button: a rewarded video, when the network and a video allow.
  void DoubleOnClick();
  // Listens to the ad events while the screen is enabled.
  void RewardAdSuc(QueltSdk::AdEventType type, int rewardId, const std::string& text);
  // Pays the run's coins once more.
  void DoubleCoinsSet();
  // Queues the celebration of the new best score (saved at once).
  void PushNewHighScoreCelebrationScreen();
  // The double-coins button's touch and pulse.
  void SetDoubleBtnActive(bool active);

  // Seconds the numbers take to count up: 0.3 for no coins, rising to 3 at 200 coins and more.
  static float CountTime(std::int32_t coins);
  // Whether the rating popup opens after this run, and whether the runs-since-rating count starts
  // again; `runs` includes this run, `days` are whole UTC days since the install.
  struct RatingPrompt {
    bool open = false;
    bool restartCount = false;
    bool operator==(const RatingPrompt&) const = default;
  };
  static RatingPrompt DecideRatingPrompt(std::int32_t runs, int days, bool hasRated, std::int32_t runsSinceRating);

  // Template settings.
  int footStartY = 120;
  engine::Color doubleCoinLabelColor{0.5f, 0.5f, 0.5f, 1};

  // The template's parts.
  engine::Handle<DigitalToSprites> score;
  engine::Handle<engine::ui::Label> collectedCoinLabel;
  engine::Handle<engine::SceneObject> foot;
  engine::Handle<engine::ui::TouchArea> ClickCatcherBox;
  engine::Handle<engine::ui::TouchArea> doubleBtnBox;
  engine::Handle<ScoreCounterSoundPlayer> scoreCounterSoundPlayer;
  // Template setting: the timed-chest button, refreshed on every show.
  engine::Handle<ChestButtonInFrontUI> chestButton;

  // Run-time state.
  engine::Color coinLabelColor = engine::Color::White();
  std::int32_t collectedCoinsFrom = 0;
  std::int32_t collectedCoinsTo = 0;
  std::int32_t scoreFrom = 0;
  std::int32_t scoreTo = 0;
  bool countingUpCoins = false;
  bool hasBeenSetupAfterAGame = false;
  // The total last shown and whether it was a new best.
  std::int32_t total = 0;
  bool newHighScore = false;

  static constexpr std::int32_t kManyCoins = 1000;
  static constexpr const char* kCountUpCoins = "CountUpCoins";
  static constexpr const char* kDelayInvoke = "DelayInvoke";

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  engine::Routine CountUpCoins();
  // The numbers at the count-up's share `u` (0..1), eased; at 1 the final numbers.
  void DrawCount(float u);
  void PlaceFoot(float y);
  void SetClickCatcher(bool enabled);
  void StopTick();
  // The trial character's visit ends here too (nothing starts one today).
  void EndTrialCharacter();
};
