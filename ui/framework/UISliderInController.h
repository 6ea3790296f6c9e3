// UI framework: the slide-in notices at the top of the screen. Today it holds the toast queue the
// tutorial writes to, each toast on screen for as long as the toast label shows one; the banners
// of tasks and task sets come with the banner views.
#pragma once

#include <deque>
#include <string>

#include "engine/Component.h"

class UISliderInController : public engine::Component {
 public:
  // The first controller made stays the instance.
  static UISliderInController* Instance();

  // Queues a toast; the first one waiting shows as soon as none is showing.
  void QueueMessage(const std::string& message);
  // The toast label says its toast has gone: the next one shows.
  void ReadyForNextMessage();

  // The toast on screen; empty when none shows.
  const std::string& currentMessage() const { return currentMessage_; }
  bool messageIsShowing = false;
  // Game seconds a toast stays: shown, squashed to a line, gone.
  static constexpr float kToastSeconds = 2.7f;
  std::deque<std::string> queueMessage;

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  void ShowNextMessage();

  std::string currentMessage_;
  float toastLeft_ = 0;
};
