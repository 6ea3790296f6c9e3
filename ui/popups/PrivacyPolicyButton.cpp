// Screens and popups: the privacy policy button.
#include "ui/popups/PrivacyPolicyButton.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/framework/UIScreenController.h"

// Binds the button's click a single time, since a repeated OnCreated would otherwise add a second
// handler and push the popup twice for one click.
void PrivacyPolicyButton::OnCreated() {
  if (_bound) return;
  _bound = true;
  if (auto* button = object().GetComponent<engine::ui::Button>()) button->onClick.Add(this, &PrivacyPolicyButton::OnClick);
}

void PrivacyPolicyButton::OnClick() {
  if (UIScreenController* screens = UIScreenController::Instance()) screens->PushPopup("PrivacyPolicyPopup");
}
