// UI framework: the message button's send.
#include "ui/framework/UIButtonMessageCenter.h"

#include "engine/Log.h"
#include "ui/framework/MessageCenter.h"

void UIButtonMessageCenter::Send() {
  if (!enabled() || !object().activeInHierarchy() || functionName.empty()) return;
  if (!target) {
    // A failed lookup leaves the target empty, so the next click tries again. Once found, the
    // hub's object is reused and this test is skipped.
    if (!MessageCenter::IsInstanced()) {
      engine::Log::Error("MessageCenter called but not instanced.", &object());
      return;
    }
    target.reset(&MessageCenter::Instance()->object());
  }
  MessageCenter::Send(*target, functionName, object());
}
