// The scene contract: the UI template names of the celebration popup with its caption, and of the
// chest opening popup, each with the settings it reads.
#pragma once

class UiComponentRegistry;

void RegisterCelebrationComponents(UiComponentRegistry& registry);
