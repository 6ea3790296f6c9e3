// Placeholder.
#include "engine/window/Window.h"

namespace engine::window {
bool Window::DisplayAvailable() { return false; }
std::unique_ptr<Window> Window::Open(const WindowOptions&, std::string& error) {
  error = "not yet";
  return nullptr;
}
}  // namespace engine::window
