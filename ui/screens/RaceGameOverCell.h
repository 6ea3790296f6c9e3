// Screens and popups: one row of the race result screen: a runner's time, flag and name, and the
// spot where the runner's menu model stands.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "profile/Characters.h"

// What the race result asks of the menu model controller: stage a runner's model at a row's
// spot (a world position of the UI camera's space) and clear the staged models. The model
// controller fills these in; an empty one is not called. Cleared with every runtime.
struct RaceGameOverModels {
  std::function<void(Characters::CharacterType type, int themeId, engine::Vector3 pos)> ActivateRaceGameOverModel;
  std::function<void()> ClearModels;

  static RaceGameOverModels& Hooks();
};

class RaceGameOverCell : public engine::Component {
 public:
  // Binds "Model", "Score", "Country", "PlayerName" and "PlayerName2" under its object.
  void OnCreated() override;

  // Fills the row: the time in milliseconds, the country code of the flag, the name, and the
  // runner's character and outfit, whose model is staged at the row's spot.
  void Set(std::int32_t timeInMs, std::string_view countryCode, std::string_view name,
           Characters::CharacterType characterType, int themeIndex, bool isMine);

  // The row's time: minutes, seconds and at least two digits of milliseconds.
  static std::string TimeText(std::int32_t timeInMs);

  engine::Handle<engine::SceneObject> model;
  engine::Handle<engine::ui::Label> score;
  engine::Handle<engine::ui::Sprite> country;
  engine::Handle<engine::ui::Label> playerName;
  engine::Handle<engine::ui::Label> playerName2;

  static constexpr engine::Color kMineNameColor{1, 0.92f, 0.016f, 1};
  static constexpr engine::Color kOtherNameColor{0, 0, 1, 1};

 private:
  bool bound_ = false;
  void Bind();
};
