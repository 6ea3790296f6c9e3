// UI framework: the colours of one kind of menu button: its pressed-overlay tint, selected and
// unavailable fills and its own fill, each of which a kind may leave unset.
#pragma once

#include <optional>

#include "engine/Math.h"

struct ButtonColorScheme {
  std::optional<engine::Color> light;
  std::optional<engine::Color> selected;
  std::optional<engine::Color> unavailable;
  std::optional<engine::Color> original;

  bool operator==(const ButtonColorScheme&) const = default;
};
