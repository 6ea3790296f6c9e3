// The scene contract: the screen and popup templates.
#include "content/ScreenTemplates.h"

#include "core/CountDownIngame.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/screens/GameOverScreen.h"
#include "ui/screens/IngameScreen.h"
#include "ui/screens/MatchIngameScreen.h"
#include "ui/screens/SaveMeButton.h"
#include "ui/screens/SaveMePopup.h"
#include "ui/screens/TextLabel.h"

namespace {

constexpr const char* kScreens[] = {"FrontUI",       "IngameUI",        "PauseUI",
                                    "EndlessGameoverUI", "MatchIngameUI", "MatchGameoverUI"};
constexpr const char* kPopups[] = {"SaveMePopup",    "CelebrationPopup", "GetFreeRewardPopup",
                                   "HelmetPopup",    "NotEnoughPopup",   "NotEnoughUpgrdesPopup"};

template <class Screen>
void Plain(engine::SceneObject& root) {
  root.AddComponent<Screen>();
}

// The heads-up display: its pause button and the two labels of the resume countdown.
void Ingame(engine::SceneObject& root) {
  IngameScreen& screen = root.AddComponent<IngameScreen>();
  screen.pauseButton.reset(&engine::SceneObject::Create("PauseButton", &root));
  screen.countdownStartingLabel.reset(&engine::SceneObject::Create("StartingIn", &root).AddComponent<TextLabel>());
  screen.countdownLabel.reset(&engine::SceneObject::Create("Countdown", &root).AddComponent<TextLabel>());
}

// The race display: clock, place, the sprint button with its slider, and the resume countdown.
void MatchIngame(engine::SceneObject& root) {
  MatchIngameScreen& screen = root.AddComponent<MatchIngameScreen>();
  auto label = [&root](const char* name) { return &engine::SceneObject::Create(name, &root).AddComponent<TextLabel>(); };
  screen.timeLbl.reset(label("Time"));
  screen.rankLbl.reset(label("Rank"));
  screen.energyBtn.reset(&engine::SceneObject::Create("EnergyButton", &root));
  engine::SceneObject& slider = engine::SceneObject::Create("EnergySlider", &root);
  slider.SetActive(false);
  screen.energySlider.reset(&slider);
  CountDownIngame& countdown = engine::SceneObject::Create("Countdown", &root).AddComponent<CountDownIngame>();
  countdown.numLbl.reset(label("CountdownNumber"));
  countdown.startLbl.reset(label("CountdownCaption"));
  screen.countdown.reset(&countdown);
}

// The save-me offer: pay keys or watch a video, each with its price label, or give up.
void SaveMe(engine::SceneObject& root) {
  SaveMePopup& popup = root.AddComponent<SaveMePopup>();
  for (const char* name : {"UseKeysBtn", "WatchVideoBtn"}) {
    engine::SceneObject& button = engine::SceneObject::Create(name, &root);
    SaveMeButton& handler = button.AddComponent<SaveMeButton>();
    handler.saveMePopup.reset(&popup);
    handler.saveMePrice.reset(&engine::SceneObject::Create("Price", &button).AddComponent<TextLabel>());
  }
  engine::SceneObject::Create("CancelBtn", &root).AddComponent<SaveMeCancelButton>().saveMePopup.reset(&popup);
}

// Each screen with its own component where the game has one, else the base screen.
engine::TemplateBuilder BuilderFor(std::string_view name) {
  if (name == "IngameUI") return Ingame;
  if (name == "EndlessGameoverUI") return Plain<GameOverScreen>;
  if (name == "MatchIngameUI") return MatchIngame;
  if (name == "SaveMePopup") return SaveMe;
  return Plain<UIBaseScreen>;
}

}  // namespace

std::span<const char* const> GameScreenNames() { return kScreens; }
std::span<const char* const> GamePopupNames() { return kPopups; }

std::string ScreenTemplatePath(const char* screenName) { return std::string(kScreenTemplateFolder) + screenName; }
std::string PopupTemplatePath(const char* popupName) { return std::string(kPopupTemplateFolder) + popupName; }

void RegisterScreenTemplates(engine::ResourceStore& resources) {
  for (const char* name : kScreens) resources.RegisterTemplate(ScreenTemplatePath(name), BuilderFor(name));
  for (const char* name : kPopups) resources.RegisterTemplate(PopupTemplatePath(name), BuilderFor(name));
}
