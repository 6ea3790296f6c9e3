// The scene contract: the screens and popups the game shows by name, made from the templates
// under "Prefabs/screens/" and "Prefabs/popups/" (data under Resources/UI/, see UiTemplates.h).
#pragma once

#include <span>
#include <string>

namespace engine {
class ResourceStore;
}  // namespace engine

inline constexpr const char* kScreenTemplateFolder = "Prefabs/screens/";
inline constexpr const char* kPopupTemplateFolder = "Prefabs/popups/";

// The screens and popups the run core and the screen stack push.
std::span<const char* const> GameScreenNames();
std::span<const char* const> GamePopupNames();

std::string ScreenTemplatePath(const char* screenName);
std::string PopupTemplatePath(const char* popupName);

// Every UI template under Resources/UI/, these among them.
void RegisterScreenTemplates(engine::ResourceStore& resources);
