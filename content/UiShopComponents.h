// The scene contract: the UI template names of the shop popup, its coin and upgrade tabs, their
// rows, the paid offer popups and the shop's background screen.
#pragma once

class UiComponentRegistry;

void RegisterShopComponents(UiComponentRegistry& registry);
