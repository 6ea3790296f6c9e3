// Screens and popups: the save-me popup ("SaveMePopup"): the key and video offers laid out by the
// price, the 10-second clock on game time, and the rewarded video it waits for.
#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "services/QueltSdk.h"
#include "ui/framework/UIBaseScreen.h"
// The popup's cancel button comes with it wherever the popup is used.
#include "ui/screens/SaveMeCancelButton.h"

class SaveMeAnimateClock;

class SaveMePopup : public UIBaseScreen {
 public:
  static constexpr float ANIMATION_DURATION = 10;
  static constexpr const char* kName = "SaveMePopup";

  // Binds the parts of the template: the caption "Title", the clock "Clock" with its "Face" and
  // "Time", the key button "UseKeysBtn" and the video button "WatchVideoBtn", each with its
  // "Price" label, and the "CancelBtn"; each button answers its click. The two offers' template
  // positions are kept here.
  void Init() override;
  // Starts the clock, hides the display's pause button and lays the offers out.
  void Show() override;
  // Forgets the showing's video.
  void Hide() override;
  // Another popup over this one stops the clock with the game; its closing starts both again.
  void GainFocus() override;
  void LooseFocus() override;
  void OnEnabled() override;
  void OnDisabled() override;

  float getAnimationTimeLeft() const { return timeLeft; }
  float getAnimationDuration() const { return ANIMATION_DURATION; }
  // The clock stands still from the save-me video's start until it closes unwatched, and for good
  // once it has been watched to its end (the revive follows).
  bool ClockStopped() const { return video != Video::None; }

  // The popup is open and its run still waits for the save-me decision: only then does a finished
  // save-me video revive. A payout that comes after the offer ended (the clock ran out, the player
  // cancelled, the game went to the menu) pays nothing.
  static bool IsWaitingForVideo();
  // Closes "SaveMePopup" wherever it stands in the popup queue, once; nothing when it is not open.
  static void Close();

  engine::Handle<SaveMeAnimateClock> saveMeAnimateClock;
  engine::Handle<engine::ui::Label> saveMeButtonLabel;
  engine::Handle<engine::SceneObject> WatchVideoBtn;
  engine::Handle<engine::SceneObject> UseKeysBtn;
  float timeLeft = 0;
  engine::Vector3 originWatchVideoPos;
  engine::Vector3 originUseKeysVideoPos;

 private:
  // The showing's save-me video: none playing, playing, watched to its end.
  enum class Video { None, Playing, Watched };

  engine::Routine Clock();
  // By the price and whether a video is loaded.
  void LayOutButtons();
  void OnAdEvent(QueltSdk::AdEventType type, int rewardId, const std::string& text);

  Video video = Video::None;
};
