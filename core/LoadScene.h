// Run core: the loading screen's finished flag; the screen stack waits for it before it shows
// the main menu. The loading screen itself comes with the launch issue.
#pragma once

class LoadScene {
 public:
  static inline bool finished = false;
};
