// The scene contract: the UI template names of the free-reward popup, the free-video offer and
// the daily login popup with its day cells.
#pragma once

class UiComponentRegistry;

void RegisterRewardComponents(UiComponentRegistry& registry);
