// The scene contract: the UI template names of the character screen, its select button, outfit
// row and attribute cells, and the swipe reader.
#pragma once

class UiComponentRegistry;

void RegisterCharacterComponents(UiComponentRegistry& registry);
