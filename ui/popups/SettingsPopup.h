// Screens and popups: the settings popup ("SettingsPopup"): the player's leaderboard name, flag
// and best score, the name change, the sound and music switches and the privacy page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Widget.h"
#include "ui/framework/UIBaseScreen.h"

class SettingsPopup : public UIBaseScreen {
 public:
  // Binds "Panel/ChangeName", and below the change-name panel "Close", "Submit" and "Clear".
  void Init() override;
  void Show() override;
  void Hide() override;

  void OnChangeNameClick();
  void OnChangeNameCloseClick();
  // Empties the text input, for a name typed from scratch.
  void OnClearNameClick();
  void SubmitNameClick();
  // The service's answer to a name change; no request asks for one today.
  void SubmitNameClickListener(const std::optional<std::string>& reply);

  // The typed name as it may be stored: white space trimmed from both ends and control
  // characters dropped (the 12-unit cut is the record's).
  static std::string CleanName(std::string_view typed);

  // Template settings.
  engine::Handle<engine::ui::Label> playerNameLbl;
  engine::Handle<engine::ui::Label> weeklyHighestScoreLbl;
  engine::Handle<engine::ui::Sprite> countrySpr;
  engine::Handle<engine::SceneObject> changeNamePanel;
  engine::Handle<engine::ui::TextInput> inputField;

  // The last name submitted, trimmed.
  std::string inputName;

  // Set by the pause and game-over screens while they show; nothing reads them.
  static inline bool IsInPause = false;
  static inline bool IsInGameOver = false;

 private:
  void SetPanel(bool shown);
  void ShowName(std::string_view name);

  bool _bound = false;
};
