// The scene contract: the pause screen's and the save-me popup's components as UI templates name
// them; none reads settings, the screens bind their parts by path.
#include "content/UiRunPopupComponents.h"

#include "content/UiComponents.h"
#include "ui/screens/PauseScreen.h"
#include "ui/screens/SaveMeAnimateClock.h"
#include "ui/screens/SaveMeButton.h"
#include "ui/screens/SaveMeCancelButton.h"
#include "ui/screens/SaveMePopup.h"

void RegisterRunPopupComponents(UiComponentRegistry& r) {
  r.Register<PauseScreen>("PauseScreen");
  r.Register<SaveMePopup>("SaveMePopup");
  r.Register<SaveMeAnimateClock>("SaveMeAnimateClock");
  r.Register<SaveMeButton>("SaveMeButton");
  r.Register<SaveMeCancelButton>("SaveMeCancelButton");
}
