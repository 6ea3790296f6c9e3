// The runner executable: the played-sounds list of --sounds.
#include "app/SoundLog.h"

#include <algorithm>

#include "engine/Audio.h"

std::vector<SoundCount> PlayedSounds() {
  std::vector<SoundCount> counts;
  for (const engine::AudioSystem::ClipPlays& entry : engine::Audio().tally()) {
    const std::string& name = entry.clip->name();
    // The linear search keeps the tally's order, which a sorted map would lose; two clips named
    // "coin" with 3 and 2 plays become one entry of 5.
    auto same = std::find_if(counts.begin(), counts.end(), [&name](const SoundCount& c) { return c.name == name; });
    if (same != counts.end())
      same->plays += entry.plays;
    else
      counts.push_back({name, entry.plays});
  }
  return counts;
}

void PrintPlayedSounds(std::FILE* out) {
  const std::vector<SoundCount> counts = PlayedSounds();
  if (counts.empty()) std::fputs("sounds: none played\n", out);
  // std::int64_t may be long or long long depending on the platform, so the cast makes it match
  // %lld.
  for (const SoundCount& count : counts)
    std::fprintf(out, "sound %s %lld\n", count.name.c_str(), static_cast<long long>(count.plays));
}
