// Screens and popups: the race heads-up display ("MatchIngameUI"): the race clock, the player's
// place among the three runners, the energy sprint and the race's resume countdown.
#pragma once

#include <cstdint>

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Label.h"
#include "ui/framework/UIBaseScreen.h"

class CountDownIngame;
class RacePorgress;

class MatchIngameScreen : public UIBaseScreen {
 public:
  // Binds the parts of the template: the corner anchors "TopLeft" and "TopRight" (moved below the
  // banner ad), the labels "TopRight/Time" and "TopLeft/Rank", the strip "TopLeft/Progress", the
  // sprint's "EnergyButton" (its click) and "EnergySlider", and the "Countdown" with its
  // "CountdownNumber" and "CountdownCaption".
  void Init() override;
  void Show() override;
  void Hide() override;
  void OnFrame() override;

  // The sprint button: the runner sprints on the run's energy.
  void EnergyButtonClick();
  // A race hit ends a sprint started from the button; the button does not come back.
  void EndEnergySprint();
  // The race clock as minutes, seconds and milliseconds of fixed-step time.
  void UpdateTimeLbl();
  // 1 ahead of both opponents, 3 behind both, else 2; only while both opponents exist.
  void UpdateRank();
  // The run's energy changed; the race shows no energy read-out.
  void ChangeSlider() {}
  void UpdateEnergy() {}
  // The player's place among the runners at z, z1 and z2.
  static int Place(float z, float z1, float z2);

  engine::Handle<engine::ui::Anchor> topLeft;
  engine::Handle<engine::ui::Anchor> topRight;
  engine::Handle<engine::SceneObject> energySlider;
  engine::Handle<engine::SceneObject> energyBtn;
  engine::Handle<engine::ui::Label> timeLbl;
  engine::Handle<engine::ui::Label> rankLbl;
  engine::Handle<RacePorgress> progress;
  engine::Handle<CountDownIngame> countdown;
  bool isInSprint = false;
  float factor = 0;
  std::int32_t energyForSprint = -1;

 private:
  int shownMilliseconds = -1;
};
