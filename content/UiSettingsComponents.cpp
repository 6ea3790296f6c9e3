// The scene contract: the shortage, rating, privacy, settings and no-network popups' components
// as UI templates name them, with the settings each reads.
#include "content/UiSettingsComponents.h"

#include "content/UiComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tween.h"
#include "presentation/SoundButton.h"
#include "ui/popups/NoNetworkPopup.h"
#include "ui/popups/PrivacyPolicyButton.h"
#include "ui/popups/RatingPopup.h"
#include "ui/popups/SettingsPopup.h"
#include "ui/shop/NotEnoughPopup.h"

namespace {

namespace ui = engine::ui;

const engine::EnumTable<SoundButton::Option> kSwitchOptions{{SoundButton::Option::Sound, "Sound"},
                                                            {SoundButton::Option::Music, "Music"}};

// The switch's `on` object carries the button that turns the option off, and `off` the one
// that turns it on.
void ReadSwitchSide(UiSettings& s, std::string_view key, SoundButton& sound, bool turnsOn) {
  s.ReadObject(key, [self = engine::Handle<SoundButton>(&sound), key = std::string(key), turnsOn](
                        engine::SceneObject& side, UiSettings& at) {
    SoundButton* made = self.get();
    if (!made) return;
    (turnsOn ? made->off : made->on).reset(&side);
    ui::Button* button = side.GetComponent<ui::Button>();
    if (!button) {
      at.Problem("'" + key + "': \"" + side.name() + "\" has no button");
      return;
    }
    button->onClick.Add(made, turnsOn ? &SoundButton::ClickON : &SoundButton::ClickOFF);
  });
}

}  // namespace

void RegisterSettingsComponents(UiComponentRegistry& r) {
  r.Register<NotEnoughPopup>("NotEnoughPopup", [](NotEnoughPopup& popup, UiSettings& s) {
    Refer(s, "popupTitle", popup, &NotEnoughPopup::popupTitle);
    Refer(s, "popupDescription", popup, &NotEnoughPopup::popupDescription);
    Refer(s, "buy", popup, &NotEnoughPopup::buy);
  });
  r.Register<RatingPopup>("RatingPopup");
  r.Register<PrivacyPolicyButton>("PrivacyPolicyButton");
  r.Register<SettingsPopup>("SettingsPopup", [](SettingsPopup& popup, UiSettings& s) {
    Refer(s, "playerNameLbl", popup, &SettingsPopup::playerNameLbl);
    Refer(s, "weeklyHighestScoreLbl", popup, &SettingsPopup::weeklyHighestScoreLbl);
    Refer(s, "countrySpr", popup, &SettingsPopup::countrySpr);
    Refer(s, "changeNamePanel", popup, &SettingsPopup::changeNamePanel);
    Refer(s, "inputField", popup, &SettingsPopup::inputField);
  });
  r.Register<SoundButton>("SoundButton", [](SoundButton& sound, UiSettings& s) {
    s.Read("option", sound.option, kSwitchOptions);
    ReadSwitchSide(s, "on", sound, false);
    ReadSwitchSide(s, "off", sound, true);
  });
  r.Register<NoNetworkPopup>("NoNetworkPopup", [](NoNetworkPopup& popup, UiSettings& s) {
    Refer(s, "tween", popup, &NoNetworkPopup::tween);
    Refer(s, "background", popup, &NoNetworkPopup::background);
    s.Read("duartion", popup.duration);
  });
  // A fade that waits to be played: disabled on the template unless "enabled" says otherwise,
  // since enabling a tween plays it.
  r.Register<ui::TweenAlpha>("TweenAlpha", [](ui::TweenAlpha& tween, UiSettings& s) {
    s.Read("from", tween.from);
    s.Read("to", tween.to);
    s.Read("duration", tween.duration);
    s.Read("ignoreTimeScale", tween.ignoreTimeScale);
    bool enabled = false;
    s.Read("enabled", enabled);
    tween.setEnabled(enabled);
  });
}
