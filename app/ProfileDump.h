// The runner executable: the maintainer's view of a saved profile, printed as JSON.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Json.h"

// The profile as it loads from the save files in `dataDir` (empty: the user's data folder): every
// saved key with its stored text, the consumable and token counts, and whether it is new.
engine::Json ProfileToJson();
// Prints the profile of `dataDir` to stdout and returns the exit status. Reads only: nothing is
// saved, and a folder that does not exist is not created.
int DumpProfile(const std::string& dataDir, std::uint64_t seed);
