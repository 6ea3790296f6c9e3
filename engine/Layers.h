// Platform layer: the 32 named physics layers and which pairs of layers collide.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Runtime.h"

namespace engine {

class LayerTable : public Module {
 public:
  LayerTable();
  // -1 when no layer has that name.
  int NameToLayer(std::string_view name) const;
  const std::string& LayerToName(int layer) const;
  void SetName(int layer, std::string name);
  void IgnoreCollision(int a, int b, bool ignore = true);
  bool Collides(int a, int b) const;
  // A mask with the bits of the named layers; unknown names add nothing.
  std::uint32_t MaskOf(std::initializer_list<std::string_view> names) const;

 private:
  std::array<std::string, 32> names_;
  std::array<std::uint32_t, 32> collides_;
};

// Reads the current runtime's layer table.
struct Layer {
  static constexpr int Count = 32;
  static constexpr std::uint32_t AllMask = 0xFFFFFFFFu;
  static int NameToLayer(std::string_view name);
  static const std::string& LayerToName(int layer);
  static bool Collides(int a, int b);
  static LayerTable& Table();
};

}  // namespace engine
