// Platform services: the hub through which advert results come back to the game controller and
// the screens that asked for rewarded videos.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "services/QueltSdk.h"

class QueltSdkListener : public engine::Component {
 public:
  using AdEventDelegate = std::function<void(QueltSdk::AdEventType type, int rewardId, const std::string& text)>;

  // (event type, reward id, text); subscribers remove their handler before adding it.
  static engine::Event<QueltSdk::AdEventType, int, const std::string&>& OnAdEvent();
  static engine::Event<bool, bool, const std::string&, const std::string&>& OnLeaderBoardEvent();

  // Raises OnAdEvent with the bridge's current reward id and an empty text.
  static void ExeOnEvent(QueltSdk::AdEventType curType);

  // The scene's listener, or a new persistent "QueltSdkListener" object carrying one.
  static QueltSdkListener& Instance();

  void OnCreated() override { QueltSdk::Instance().OnStart(); }
  void OnFocus(bool focused) override {
    if (focused) QueltSdk::Instance().OnResume();
  }
  void OnPause(bool paused) override {
    if (paused) QueltSdk::Instance().OnPause();
  }
  void OnQuit() override { QueltSdk::Instance().OnStop(); }
};
