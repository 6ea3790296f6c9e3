// Platform layer: textures written pixel by pixel (baked gradients, screenshots) and colour
// gradients with colour and alpha keys.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TextureWrapMode { Repeat, Clamp };

// Pixels are kept as colours; Apply stands for the upload a window backend would make. A texture
// holds no pixel memory until a pixel is written or the whole list is read (headless, a screen
// sized texture nobody draws into costs nothing).
class Texture2D {
 public:
  static constexpr int MaxSize = 8192;

  // A size outside 1..MaxSize is logged and clamped. Pixels start transparent black.
  Texture2D(int width, int height);
  static std::shared_ptr<Texture2D> Create(int width, int height);

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  int width() const { return width_; }
  int height() const { return height_; }
  TextureWrapMode wrapMode() const { return wrapMode_; }
  void setWrapMode(TextureWrapMode m) { wrapMode_ = m; }

  // A pixel outside the texture is ignored.
  void SetPixel(int x, int y, const Color& c);
  // Outside the texture, the coordinates wrap or clamp by the wrap mode.
  Color GetPixel(int x, int y) const;
  // Row by row from the bottom left; a span of the wrong length is logged and ignored.
  void SetPixels(std::span<const Color> pixels);
  const std::vector<Color>& GetPixels() const {
    Materialize();
    return pixels_;
  }
  // New size with every pixel transparent black; false (nothing changed) for a bad size.
  bool Resize(int width, int height);
  // Takes the pixels written since the last Apply.
  void Apply();
  int applyCount() const { return applyCount_; }
  bool hasUnappliedChanges() const { return changed_; }

 private:
  std::string name_;
  int width_ = 1;
  int height_ = 1;
  TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
  // Every pixel transparent black while empty.
  void Materialize() const;
  std::size_t PixelCount() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_); }

  mutable std::vector<Color> pixels_;
  int applyCount_ = 0;
  bool changed_ = false;
};

struct GradientColorKey {
  Color color;  // its alpha is not used; alpha has keys of its own
  float time = 0;
};
struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};
enum class GradientMode {
  Blend,  // linear between keys
  Fixed,  // the colour of the next key, in steps
};

// Starts white and opaque (a key at each end). Before the first key and after the last the end
// values hold.
class Gradient {
 public:
  Gradient();
  // Keys are sorted by time (clamped to 0..1); an empty list keeps one white or opaque key.
  void SetKeys(std::span<const GradientColorKey> colorKeys, std::span<const GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  GradientMode mode() const { return mode_; }
  void setMode(GradientMode m) { mode_ = m; }
  Color Evaluate(float time) const;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
  GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
