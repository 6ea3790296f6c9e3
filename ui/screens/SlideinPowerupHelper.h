// Screens and popups: the heads-up display's offers of start-of-run consumables (the headstart and
// the score booster): a stack of buttons that slides in after the intro pan and out again.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "profile/PropType.h"

class EndlessManager;
class Flypack;
class GameStats;
class SlideinPowerupButton;
class UIScreenController;

// Hidden, then shown and armed (the 5-second timer runs and the jet pack's warning and the run's
// end hide it), then hidden again; a run's start hides it at once.
class SlideinPowerupHelper : public engine::Component {
 public:
  // The scene's one, found on first use and kept.
  static SlideinPowerupHelper* Instance();
  // The score booster was used; the runner's sounds listen.
  static engine::Event<>& OnScoreBoostActivated();

  // Slides in the button of every consumable the player owns and arms the hiding triggers.
  void ShowPowerups();
  // Cancels the 5-second timer and slides every button out.
  void HidePowerups();
  // Drops the hiding triggers and hides every button, at once or sliding.
  void HidePowerups(bool instant);
  // A press of button `index`: the consumable's effect, and one of it used.
  void SlideinPowerupClicked(int index);
  void HidePowerup(bool instant, int index);
  void ShowPowerup(int index);
  // Shown and armed.
  bool IsShowingPowerups() const { return armed; }

  // Template settings: the buttons top to bottom, the consumable of each, and the first button's
  // hidden and shown places with the step down to the next.
  std::vector<engine::Handle<SlideinPowerupButton>> powerupButtons;
  std::vector<PropType> types;
  engine::Vector3 positionOff{-100, 0, 0};
  engine::Vector3 positionOn{100, 0, 0};
  float yOff = -210;

  static constexpr const char* kHideTimer = "HidePowerups";
  static constexpr float kShownSeconds = 5;

 protected:
  void OnCreated() override;
  void OnStarted() override { InitButtons(); }
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void InitButtons();
  SlideinPowerupButton* Button(int index) const;
  engine::Vector3 Hidden(int index) const { return positionOff + engine::Vector3(0, yOff * index, 0); }
  engine::Vector3 Shown(int index) const { return positionOn + engine::Vector3(0, yOff * index, 0); }
  void SubscribeHiding();
  void UnsubscribeHiding();
  void OnHideWarning() { HidePowerups(); }
  void OnRunOver(GameStats&) { HidePowerups(); }
  void OnChangedScreen(const std::string& top);

  bool _hasInited = false;
  bool armed = false;
  bool amountsSubscribed = false;
  engine::Handle<Flypack> hidingFlypack;
  engine::Handle<EndlessManager> hidingEndless;
  engine::Handle<UIScreenController> screens;
};
