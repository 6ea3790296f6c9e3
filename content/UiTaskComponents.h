// The scene contract: the UI template names of the task popup, the achievement screen with its
// rows, and the free-reward popup's take button.
#pragma once

class UiComponentRegistry;

void RegisterTaskComponents(UiComponentRegistry& registry);
