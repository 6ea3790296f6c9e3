// Screens and popups: a race result row's parts, texts and model.
#include "ui/screens/RaceGameOverCell.h"

#include "core/RuntimeReset.h"
#include "engine/Format.h"
#include "engine/ui/Bind.h"

namespace {
// Fills one result row from plain values and asks, through a shared set of callbacks, for the
// runner's model to be staged at the row's spot. The parts are bound once, at creation or at the
// first fill, whichever comes first.
RaceGameOverModels modelHooks;
bool modelHooksReset = false;
}  // namespace

RaceGameOverModels& RaceGameOverModels::Hooks() {
  RuntimeReset::Once(modelHooksReset, [] { modelHooks = RaceGameOverModels(); });
  return modelHooks;
}

void RaceGameOverCell::OnCreated() { Bind(); }

void RaceGameOverCell::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::ui::Binder parts(object());
  parts.Get(model, "Model");
  parts.Get(score, "Score");
  parts.Get(country, "Country");
  parts.Get(playerName, "PlayerName");
  parts.Get(playerName2, "PlayerName2");
}

std::string RaceGameOverCell::TimeText(std::int32_t timeInMs) {
  const std::int32_t t = timeInMs;
  // 65005 ms gives 65005 / 60000 = 1 minute, 65 - 60 = 5 seconds and a remainder of 5, so
  // "01:05:05". The last part is unscaled milliseconds: 65500 ms reads "01:05:500".
  return engine::Format("{0:00}:{1:00}:{2:00}", t / 60000, t / 1000 - (t / 60000) * 60, t % 1000);
}

void RaceGameOverCell::Set(std::int32_t timeInMs, std::string_view countryCode, std::string_view name,
                           Characters::CharacterType characterType, int themeIndex, bool isMine) {
  // A row filled while its screen was never shown has not bound its parts yet.
  Bind();
  if (engine::ui::Label* time = score.get()) time->setText(TimeText(timeInMs));
  if (engine::ui::Sprite* flag = country.get()) flag->setSpriteName(std::string(countryCode) + "@2x");
  if (engine::ui::Label* front = playerName.get()) {
    front->setColor(isMine ? kMineNameColor : kOtherNameColor);
    front->setText(name);
  }
  if (engine::ui::Label* back = playerName2.get()) back->setText(name);
  const engine::SceneObject* spot = model.get();
  const RaceGameOverModels& hooks = RaceGameOverModels::Hooks();
  // Calling an empty std::function throws, so a row filled before the callback is set keeps its
  // texts and goes without a model.
  if (spot && hooks.ActivateRaceGameOverModel)
    hooks.ActivateRaceGameOverModel(characterType, themeIndex, spot->transform().position());
}
