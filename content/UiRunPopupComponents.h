// The scene contract: the UI template names of the pause screen and the save-me popup with its
// clock, offers and cancel button.
#pragma once

class UiComponentRegistry;

void RegisterRunPopupComponents(UiComponentRegistry& registry);
