// Menus tests: the real game booted to its main menu, with the character screen opened through the
// screen stack and its parts reached by their template paths.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "profile/GameDataInfo.h"
#include "tests/ui/menus/MainMenuFixture.h"
#include "ui/framework/UIScreenController.h"
#include "ui/menus/CharacterScreen.h"
#include "ui/menus/CharacterScreenManager.h"
#include "ui/menus/CharacterSelectButton.h"

namespace testsupport {

class CharacterScreenTest : public MenuBootTest {
 protected:
  using Type = Characters::CharacterType;

  void SetUp() override {
    MenuBootTest::SetUp();
    // What the boot told belongs to the main menu; the counts below are the character screen's.
    logs.Clear();
  }

  // Opens the character screen; false when it does not come on top.
  bool Open() {
    screens->PushScreen("CharacterScreen");
    Step();
    return screens->GetTopScreenName() == "CharacterScreen" && Screen() != nullptr;
  }
  CharacterScreen* Screen() const {
    return dynamic_cast<CharacterScreen*>(screens->GetScreenFromCache("CharacterScreen"));
  }
  engine::SceneObject* Part(const std::string& path) const {
    CharacterScreen* screen = Screen();
    return screen ? screen->object().FindChild(path) : nullptr;
  }
  template <class T>
  T* Part(const std::string& path) const {
    engine::SceneObject* part = Part(path);
    return part ? part->GetComponent<T>() : nullptr;
  }
  std::string Text(const std::string& path) const {
    const engine::ui::Label* label = Part<engine::ui::Label>(path);
    return label ? label->text() : "<no label " + path + ">";
  }
  bool Shows(const std::string& path) const {
    const engine::SceneObject* part = Part(path);
    return part && part->activeInHierarchy();
  }
  // A finger's click on the part at `path` of the character screen.
  bool Press(const std::string& path) {
    engine::SceneObject* button = Part(path);
    return button && engine::ui::Ui::System().Click(*button);
  }
  CharacterSelectButton& SelectButton() const { return *Part<CharacterSelectButton>("Center/SelectButton"); }
  static CharacterScreenManager& Manager() { return CharacterScreenManager::Instance(); }
  static GameDataInfo& Profile() { return GameDataInfo::Instance(); }
  // Shows `type` in outfit `themeId` as the arrows would.
  void ShowPair(Type type, int themeId) {
    Manager().CurrentShowCharacterType(type);
    Manager().CurrentShowCharacterThemeId(themeId);
    Screen()->OnChangeCharacterType();
  }
  int Errors() const { return logs.Count(engine::LogLevel::Error); }
  int Warnings() const { return logs.Count(engine::LogLevel::Warning); }
  std::string FirstError() const {
    for (const engine::LogEntry& e : logs.Entries())
      if (e.level == engine::LogLevel::Error) return e.message;
    return {};
  }
};

}  // namespace testsupport
