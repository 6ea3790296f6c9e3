// The scene contract: the UI template names of the game-over screen and its parts (the digit
// sprites, the replay button, the tick sound, the new-best banner), with the settings each reads.
#pragma once

class UiComponentRegistry;

void RegisterGameOverComponents(UiComponentRegistry& registry);
