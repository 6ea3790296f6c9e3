// Screens and popups: the "New High Score!" banner that the celebration popup shows for a new best
// score, with the best score beneath.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Label.h"

class NewHighScoreHandler : public engine::Component {
 public:
  static constexpr const char* kTitle = "New High Score!";

  // Both labels start transparent; the banner's routine fills and shows them.
  void OnCreated() override;

  // Template settings.
  engine::Handle<engine::ui::Label> _Title;
  engine::Handle<engine::ui::Label> _highScoreLbl;

 private:
  engine::Routine ShowBanner();
};
