// Screens and popups: the menu button that opens the privacy policy ("PrivacyPolicyPopup"),
// whose text belongs to its template.
#pragma once

#include "engine/Component.h"

class PrivacyPolicyButton : public engine::Component {
 public:
  // Binds the click of the button on the same object.
  void OnCreated() override;
  void OnClick();

 private:
  bool _bound = false;
};
