// Platform layer: textures written pixel by pixel, and colour gradients.
#include "engine/Texture.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

int ValidSize(int v, const char* what) {
  if (v >= 1 && v <= Texture2D::MaxSize) return v;
  Log::Error(std::string("Texture ") + what + " " + std::to_string(v) + " is outside 1.." +
             std::to_string(Texture2D::MaxSize) + "; clamped");
  return std::clamp(v, 1, Texture2D::MaxSize);
}

int WrapCoordinate(int v, int size, TextureWrapMode mode) {
  if (mode == TextureWrapMode::Clamp) return std::clamp(v, 0, size - 1);
  int r = v % size;
  return r < 0 ? r + size : r;
}

}  // namespace

Texture2D::Texture2D(int width, int height)
    : width_(ValidSize(width, "width")), height_(ValidSize(height, "height")) {}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height) {
  return std::make_shared<Texture2D>(width, height);
}

void Texture2D::Materialize() const {
  if (pixels_.empty()) pixels_.assign(PixelCount(), Color::Clear());
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Materialize();
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
  changed_ = true;
}

Color Texture2D::GetPixel(int x, int y) const {
  x = WrapCoordinate(x, width_, wrapMode_);
  y = WrapCoordinate(y, height_, wrapMode_);
  if (pixels_.empty()) return Color::Clear();
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Texture2D::SetPixels(std::span<const Color> pixels) {
  if (pixels.size() != PixelCount()) {
    Log::Error("Texture2D::SetPixels got " + std::to_string(pixels.size()) + " pixels for a texture of " +
               std::to_string(PixelCount()));
    return;
  }
  pixels_.assign(pixels.begin(), pixels.end());
  changed_ = true;
}

bool Texture2D::Resize(int width, int height) {
  if (width < 1 || height < 1 || width > MaxSize || height > MaxSize) {
    Log::Error("Texture2D::Resize to " + std::to_string(width) + " x " + std::to_string(height) + " refused");
    return false;
  }
  width_ = width;
  height_ = height;
  pixels_.clear();
  pixels_.shrink_to_fit();
  changed_ = true;
  return true;
}

void Texture2D::Apply() {
  ++applyCount_;
  changed_ = false;
}

Gradient::Gradient()
    : colorKeys_{{Color::White(), 0.0f}, {Color::White(), 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::span<const GradientColorKey> colorKeys, std::span<const GradientAlphaKey> alphaKeys) {
  colorKeys_.assign(colorKeys.begin(), colorKeys.end());
  alphaKeys_.assign(alphaKeys.begin(), alphaKeys.end());
  if (colorKeys_.empty()) colorKeys_.push_back({Color::White(), 0.0f});
  if (alphaKeys_.empty()) alphaKeys_.push_back({1.0f, 0.0f});
  for (auto& k : colorKeys_) k.time = math::Clamp01(k.time);
  for (auto& k : alphaKeys_) k.time = math::Clamp01(k.time);
  auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
  std::stable_sort(colorKeys_.begin(), colorKeys_.end(), byTime);
  std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), byTime);
}

namespace {

// The value of sorted keys at t: held at the ends, linear or stepped between.
template <class Key, class Value, class Get>
Value KeyedValue(const std::vector<Key>& keys, float t, GradientMode mode, Get get) {
  if (t <= keys.front().time) return get(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t > keys[i].time) continue;
    if (mode == GradientMode::Fixed) return get(keys[i]);
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    float span = b.time - a.time;
    float f = span > 0 ? (t - a.time) / span : 1.0f;
    return get(a) + (get(b) - get(a)) * f;
  }
  return get(keys.back());
}

struct Rgb {
  float r, g, b;
  Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
  Rgb operator-(const Rgb& o) const { return {r - o.r, g - o.g, b - o.b}; }
  Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
};

}  // namespace

Color Gradient::Evaluate(float time) const {
  time = math::Clamp01(time);
  Rgb rgb = KeyedValue<GradientColorKey, Rgb>(colorKeys_, time, mode_, [](const GradientColorKey& k) {
    return Rgb{k.color.r, k.color.g, k.color.b};
  });
  float a = KeyedValue<GradientAlphaKey, float>(alphaKeys_, time, mode_, [](const GradientAlphaKey& k) { return k.alpha; });
  return {rgb.r, rgb.g, rgb.b, a};
}

}  // namespace engine
