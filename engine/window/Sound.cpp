// Placeholder.
#include "engine/window/Sound.h"

namespace engine::window {
std::unique_ptr<SoundOutput> SoundOutput::Open() { return nullptr; }
}  // namespace engine::window
