// Profile, tables and progression: connects the run core's narrow door into the profile
// (ProfileLink) to the profile and the task engine, once the profile exists.
#pragma once

class RunCoreLink {
 public:
  // Fills every ProfileLink hook that is still empty, so a stand-in set beforehand stays.
  static void Connect();
};
