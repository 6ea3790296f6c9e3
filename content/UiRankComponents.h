// The scene contract: the UI template names of the rank screen, its loading popup, its board's
// rows and headers, and its medal tab.
#pragma once

class UiComponentRegistry;

void RegisterRankComponents(UiComponentRegistry& registry);
