// The scene contract: the UI template names of the screen framework's parts: the base screen's
// settings, the screen-change, message and run-start buttons, the footer tabs and the currency box.
#pragma once

class UiComponentRegistry;

void RegisterScreenFrameworkComponents(UiComponentRegistry& registry);
