// Menu tests: the real game booted from its start scene to the main menu on a fixed UTC clock
// (installed on a Sunday morning), with helpers to show the menu again, press its buttons and
// tell what the menu asked the screen stack for.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/Content.h"
#include "core/Game.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiSystem.h"
#include "profile/GameDataInfo.h"
#include "support/MenuBootFixture.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/MainScreen.h"

namespace testsupport {

class MainMenuTest : public MenuBootTest {
 protected:
  // Sunday 28 February 2027, 10:00 UTC.
  static engine::DateTime Installed() { return engine::DateTime(2027, 2, 28, 10, 0, 0, engine::DateTimeKind::Utc); }
  // `days` whole days after the install; the weekday is days % 7 (Sunday 0).
  static engine::DateTime DaysLater(int days) { return Installed().AddDays(days); }

  void BeforeBoot() override { engine::WallClock::SetFixed(Installed()); }
  void SetUp() override {
    MenuBootTest::SetUp();
    if (HasFatalFailure()) return;
    menu = dynamic_cast<MainScreen*>(screens->GetScreenFromCache("FrontUI"));
    ASSERT_NE(menu, nullptr);
  }

  GameDataInfo& Profile() { return GameDataInfo::Instance(); }
  // The stack shows the main menu again, as when a screen above it goes.
  void ShowAgain() { screens->_ActivateScreen("FrontUI"); }
  // The menu leaves and comes back (its enable notice runs again).
  void LeaveAndReturn() {
    menu->Hide();
    ShowAgain();
  }
  void CloseAllPopups() {
    for (int i = 0; i < 16 && !screens->IsPopupQueueEmpty(); ++i) screens->ClosePopup(screens->GetCurrentPopupName());
  }
  engine::SceneObject* Part(const char* path) const { return menu->object().FindChild(path); }
  // A finger's click on the object at `path` under the cached screen or popup `name`.
  bool Press(const char* name, const char* path) {
    UIBaseScreen* screen = screens->GetScreenFromCache(name);
    engine::SceneObject* button = screen ? screen->object().FindChild(path) : nullptr;
    return button && engine::ui::Ui::System().Click(*button);
  }
  // The screen or popup `name` was asked for: it shows or waits in the queue, or the stack named
  // it as having no template yet.
  bool Asked(const std::string& name) const {
    const std::vector<std::string>& queue = screens->popupQueue();
    if (std::find(queue.begin(), queue.end(), name) != queue.end() || screens->GetTopScreenName() == name) return true;
    for (const engine::LogEntry& e : logs.Entries())
      if (e.level == engine::LogLevel::Error && e.message.find("\"" + name + "\" has no template") != std::string::npos)
        return true;
    return false;
  }
  int Errors() const { return logs.Count(engine::LogLevel::Error); }

  MainScreen* menu = nullptr;
};

}  // namespace testsupport
