// Run core: the splash of the start scene, fitted to the screen once: to the UI root's height on
// screens taller than 16:9, else to the screen's width.
#pragma once

#include "engine/Component.h"

class LaunchAdpter : public engine::Component {
 public:
  // The splash picture's size in UI pixels as laid out in the scene (the toolkit's widget).
  struct Widget {
    int width = 720;
    int height = 1280;
  };
  // The UI root, which scales the UI to a fixed height.
  struct Root {
    int manualHeight = 1280;
    int activeHeight = 1280;
  };

  // The fitted size for a screen of `screenWidth` x `screenHeight` pixels.
  static Widget Fit(Widget laidOut, const Root& root, int screenWidth, int screenHeight);

  void OnStarted() override;

  Widget texture;
  Root root;
};
