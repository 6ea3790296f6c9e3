// The scene contract: the templates of the screens and popups that the game shows by name, made
// under "Prefabs/screens/" and "Prefabs/popups/". Each holds its screen component; a screen whose
// own component does not exist yet gets the base screen.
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

void RegisterScreenTemplates(engine::ResourceStore& resources);
