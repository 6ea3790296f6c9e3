// The scene contract: the UI template names of the main menu, its fold-away button group and the
// two-label list title of the shop's lists.
#pragma once

class UiComponentRegistry;

void RegisterMainMenuComponents(UiComponentRegistry& registry);
