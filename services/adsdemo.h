// Platform services: the ad manager: drives the advertising plugin, keeps one interstitial and
// one rewarded video preloaded, and turns the plugin's video events into the bridge's ad events.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class AdsPlugin;
}

class adsdemo : public engine::Component {
 public:
  // Seconds of game time from a close or a failed requested load to the next preload.
  static constexpr float kReloadDelay = 1.5f;
  // Seconds the pause interstitial gate stays shut after it opens once.
  static constexpr float kGateSeconds = 8;

  // Operations of the bridge.
  static void showbanner();
  static void hidebanner();
  static void showInterstitial();
  static bool HasReward();
  static void showRewardVideo();
  static void LoadAD();
  static void loadads();
  static void loasvis();
  static void showbannerABS() { showbanner(); }
  // A rewarded event as if the plugin had sent it.
  static void rewardrevie();

  // The plugin's handlers: (event name, message text).
  static void onRewardedVideoEvent(const std::string& name, const std::string& message);
  static void OninterstitialEventHandler(const std::string& name, const std::string& message);
  static void OnbannerEventHandler(const std::string& name, const std::string& message) {}

  void InitALLData();
  void StartAD();
  // The per-frame reload check.
  void delayreward();
  void Jisuan() { loasvis(); }
  engine::Routine intime();
  void sSTAR();

  // The first manager made; none until one is.
  static adsdemo* Instance();

  void OnCreated() override;
  void OnFrame() override { delayreward(); }
  void OnPause(bool paused) override { PauseGate(); }
  void OnDestroyed() override;

  // Settings handed to the plugin.
  static std::string bannerUnitId;
  static std::string interstitialUnitId;
  static std::string rewardedVideoUnitId;

  // Class-wide state, shared by every manager.
  static bool prLoadVIS;   // the rewarded-video load under way is a preload
  static bool closeViedo;  // a rewarded video has started and not closed
  static bool startc;      // a reload of the rewarded video is pending
  static float startTime;  // game time at which that reload was scheduled
  static bool canshowad;   // the pause interstitial gate is open

 private:
  static engine::AdsPlugin& Plugin();
  static void ScheduleReload();
  void PauseGate();
};
