// The scene contract: the UI template names of the endless heads-up display, its multiplier
// read-out, best-score marker and board button, with the settings each reads.
#pragma once

class UiComponentRegistry;

void RegisterIngameComponents(UiComponentRegistry& registry);
