// Platform layer: layer names and the collision matrix.
#include "engine/Layers.h"

namespace engine {

// Keeps 32 layer slots: a name for each, and a 32-bit row saying which layers it collides with.
// LayerTable does the work on its own arrays, while the static Layer calls forward to the current
// runtime's table. IgnoreCollision keeps the matrix symmetric, which lets Collides read a single
// row.
LayerTable::LayerTable() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
  collides_.fill(0xFFFFFFFFu);
}

int LayerTable::NameToLayer(std::string_view name) const {
  // Unnamed slots such as 3 hold an empty string, so without this check an empty name would find
  // layer 3.
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i)
    if (names_[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

const std::string& LayerTable::LayerToName(int layer) const {
  static const std::string none;
  return layer >= 0 && layer < 32 ? names_[static_cast<std::size_t>(layer)] : none;
}

void LayerTable::SetName(int layer, std::string name) {
  if (layer >= 0 && layer < 32) names_[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerTable::IgnoreCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
  auto set = [&](int x, int y) {
    // Row x, bit y: ignoring 0 and 5 clears bit 5 of row 0 and bit 0 of row 5.
    std::uint32_t bit = 1u << static_cast<unsigned>(y);
    auto& m = collides_[static_cast<std::size_t>(x)];
    m = ignore ? (m & ~bit) : (m | bit);
  };
  set(a, b);
  set(b, a);
}

bool LayerTable::Collides(int a, int b) const {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  return (collides_[static_cast<std::size_t>(a)] >> static_cast<unsigned>(b)) & 1u;
}

std::uint32_t LayerTable::MaskOf(std::initializer_list<std::string_view> names) const {
  std::uint32_t m = 0;
  for (auto n : names)
    if (int l = NameToLayer(n); l >= 0) m |= 1u << static_cast<unsigned>(l);
  return m;
}

LayerTable& Layer::Table() { return Runtime::Current().Get<LayerTable>(); }
int Layer::NameToLayer(std::string_view name) { return Table().NameToLayer(name); }
const std::string& Layer::LayerToName(int layer) { return Table().LayerToName(layer); }
bool Layer::Collides(int a, int b) { return Table().Collides(a, b); }

}  // namespace engine
