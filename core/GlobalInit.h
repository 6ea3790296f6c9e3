// Run core: the start-up initialiser: once per process it caps the frame rate, loads the design
// tables, creates the profile (marking a first launch), computes the menu badges, saves at quit.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

class GlobalInit : public engine::Component {
 public:
  // The preference that asks for the copy of shipped assets; nothing writes it.
  static constexpr const char* kCopyPreference = "CopyStreamingToPersistent";

  // The static design tables, in the launch's order.
  static void LoadTables();

  // The share of the loading bar's measure that the copy stands for.
  static float CopyCountRate() { return 0.1f; }
  bool Copying() const { return isCopying; }
  // No copy is defined: the routine yields once and ends.
  engine::Routine MoveStreamingToPersistentDataPath(int id = 0);
  static std::string GetStreamingAssetsPathForWWW();

  // The launch sequence; a second copy (the start scene loaded again) destroys itself.
  void OnCreated() override;
  // Saves the profile when it changed.
  void OnQuit() override;

  // Set once the launch has run in this process (reset with every runtime).
  static bool hasExcuted;
  bool isCopying = false;
  // Scene setting `delete` (the word is reserved): drop the copy preference at start-up.
  bool delete_ = false;

 private:
  bool launched = false;
};
