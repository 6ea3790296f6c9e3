// The scene contract: the UI template names of the race screens: the race display and its
// progress strip, the race result screen and its rows, the race lock popup and the screen tag.
#pragma once

class UiComponentRegistry;

void RegisterRaceComponents(UiComponentRegistry& registry);
