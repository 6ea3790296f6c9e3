// Presentation: the sound switch.
#include "presentation/SoundButton.h"

#include "presentation/Settings.h"

void SoundButton::OnCreated() { Show(Settings::optionSound()); }

void SoundButton::ClickON() {
  if (!Settings::optionSound()) Settings::setOptionSound(true);
  Show(true);
}

void SoundButton::ClickOFF() {
  if (Settings::optionSound()) Settings::setOptionSound(false);
  Show(false);
}

void SoundButton::Show(bool soundOn) {
  if (engine::SceneObject* shown = on.get()) shown->SetActive(soundOn);
  if (engine::SceneObject* shown = off.get()) shown->SetActive(!soundOn);
}
