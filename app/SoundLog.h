// The runner executable: what the game made heard, for a person checking a headless session:
// a line `sound NAME COUNT` per clip name played, music loops and jingles included.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct SoundCount {
  std::string name;
  std::int64_t plays = 0;
};

// The clips started in the current runtime, by name (clips that share a name count as one), in
// the order each name first sounded.
std::vector<SoundCount> PlayedSounds();
void PrintPlayedSounds(std::FILE* out);
