// The scene contract: the UI template names of the slide-in banners and toasts, the label,
// shadow and slide helpers and the screen-size fitters, with the settings each reads.
#pragma once

class UiComponentRegistry;

void RegisterBannerAndHelperComponents(UiComponentRegistry& registry);
