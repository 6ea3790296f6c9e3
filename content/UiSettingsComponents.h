// The scene contract: the UI template names of the shortage popup, the rating and privacy
// popups, the settings popup with its sound and music switches, and the no-network popup.
#pragma once

class UiComponentRegistry;

void RegisterSettingsComponents(UiComponentRegistry& registry);
