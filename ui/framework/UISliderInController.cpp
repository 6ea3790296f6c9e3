// UI framework: the toast queue: one toast at a time, first in, first out.
#include "ui/framework/UISliderInController.h"

#include "core/SceneInstance.h"
#include "engine/Time.h"

namespace {
SceneInstance<UISliderInController> instance;
}

UISliderInController* UISliderInController::Instance() { return instance.Get(); }

void UISliderInController::OnCreated() {
  if (!instance.Cached()) instance.Set(this);
}

void UISliderInController::OnFrame() {
  if (!messageIsShowing) return;
  toastLeft_ -= static_cast<float>(engine::Time::deltaTime());
  if (toastLeft_ <= 0) ReadyForNextMessage();
}

void UISliderInController::QueueMessage(const std::string& message) {
  queueMessage.push_back(message);
  if (!messageIsShowing) ShowNextMessage();
}

void UISliderInController::ReadyForNextMessage() {
  messageIsShowing = false;
  currentMessage_.clear();
  ShowNextMessage();
}

void UISliderInController::ShowNextMessage() {
  if (queueMessage.empty()) return;
  currentMessage_ = std::move(queueMessage.front());
  queueMessage.pop_front();
  messageIsShowing = true;
  toastLeft_ = kToastSeconds;
}
