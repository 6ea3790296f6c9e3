// The scene contract: the UI template names of the chest family: the chest screen with its silver
// container, open button, slot list and cells, the copper and gold panels, the countdown and the
// menus' chest button.
#pragma once

class UiComponentRegistry;

void RegisterChestComponents(UiComponentRegistry& registry);
