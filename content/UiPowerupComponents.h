// The scene contract: the UI template names of the heads-up display's power-up parts: the
// start-of-run consumable offers and their buttons, the running power-ups' timers and indicators.
#pragma once

class UiComponentRegistry;

void RegisterPowerupComponents(UiComponentRegistry& registry);
