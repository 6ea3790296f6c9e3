// Presentation: the sound switch.
#include "presentation/SoundButton.h"

#include "presentation/Settings.h"

// Routes clicks to the sound or music option picked by `option`, and shows whichever of two
// objects matches the state, read from Settings at creation.
void SoundButton::OnCreated() { Show(IsOn()); }

bool SoundButton::IsOn() const { return option == Option::Music ? Settings::optionMusic() : Settings::optionSound(); }

void SoundButton::Set(bool on) {
  // A click that changes nothing ends here, sparing a needless save.
  if (IsOn() == on) return;
  if (option == Option::Music)
    Settings::setOptionMusic(on);
  else
    Settings::setOptionSound(on);
}

void SoundButton::ClickON() {
  Set(true);
  Show(true);
}

void SoundButton::ClickOFF() {
  Set(false);
  Show(false);
}

void SoundButton::Show(bool soundOn) {
  if (engine::SceneObject* shown = on.get()) shown->SetActive(soundOn);
  if (engine::SceneObject* shown = off.get()) shown->SetActive(!soundOn);
}
