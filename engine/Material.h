// Platform layer: materials (named colour, float and texture values over a named shader) and the
// global shader values the sky and fog read. Headless they only hold values.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Texture2D;

// Values by property name; a handful per material, so a short list beats a map. Setting a name
// that is already there allocates nothing.
template <class T>
class PropertyTable {
 public:
  const T* Find(std::string_view name) const {
    for (const auto& e : entries_)
      if (e.first == name) return &e.second;
    return nullptr;
  }
  void Set(std::string_view name, const T& value) {
    for (auto& e : entries_)
      if (e.first == name) { e.second = value; return; }
    entries_.emplace_back(std::string(name), value);
  }
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  void Clear() { entries_.clear(); }
  const std::vector<std::pair<std::string, T>>& entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, T>> entries_;
};

// Shared between renderers by std::shared_ptr; a renderer's own copy comes from
// Renderer::material(). Shaders are named, not loaded: a material knows the properties it was
// given, and HasProperty answers for those.
class Material {
 public:
  static constexpr std::string_view ColorProperty = "_Color";
  static constexpr std::string_view MainTextureProperty = "_MainTex";
  static constexpr int GeometryQueue = 2000;

  explicit Material(std::string shader = "Standard", std::string name = {});
  // A copy has the same name, shader, properties and render queue.
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  static std::shared_ptr<Material> Create(std::string shader = "Standard", std::string name = {});
  static std::shared_ptr<Material> CopyOf(const Material& source);

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& shader() const { return shader_; }
  void setShader(std::string s) { shader_ = std::move(s); }
  // Copies every property value (not the name or shader).
  void CopyPropertiesFrom(const Material& other);

  // A colour, float or texture of this name has been set.
  bool HasProperty(std::string_view name) const;
  void SetColor(std::string_view name, const Color& c) { colors_.Set(name, c); }
  // Transparent black when unset.
  Color GetColor(std::string_view name) const;
  void SetFloat(std::string_view name, float v) { floats_.Set(name, v); }
  // 0 when unset.
  float GetFloat(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) { textures_.Set(name, std::move(texture)); }
  std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vector2 offset);
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureScale(std::string_view name, Vector2 scale);
  Vector2 GetTextureScale(std::string_view name) const;  // (1, 1) when unset

  // "_Color" and "_MainTex".
  Color color() const { return GetColor(ColorProperty); }
  void setColor(const Color& c) { SetColor(ColorProperty, c); }
  std::shared_ptr<Texture2D> mainTexture() const { return GetTexture(MainTextureProperty); }
  void setMainTexture(std::shared_ptr<Texture2D> t) { SetTexture(MainTextureProperty, std::move(t)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(MainTextureProperty); }
  void setMainTextureOffset(Vector2 o) { SetTextureOffset(MainTextureProperty, o); }
  Vector2 mainTextureScale() const { return GetTextureScale(MainTextureProperty); }
  void setMainTextureScale(Vector2 s) { SetTextureScale(MainTextureProperty, s); }

  // Draw order among materials; -1 goes back to the shader's own (the geometry queue).
  int renderQueue() const { return renderQueue_; }
  void setRenderQueue(int q) { renderQueue_ = q < 0 ? GeometryQueue : q; }

  const PropertyTable<Color>& colors() const { return colors_; }
  const PropertyTable<float>& floats() const { return floats_; }

 private:
  struct TextureTransform {
    Vector2 offset;
    Vector2 scale{1, 1};
  };
  TextureTransform TextureTransformOf(std::string_view name) const;

  std::string name_;
  std::string shader_;
  PropertyTable<Color> colors_;
  PropertyTable<float> floats_;
  PropertyTable<std::shared_ptr<Texture2D>> textures_;
  PropertyTable<TextureTransform> textureTransforms_;
  int renderQueue_ = GeometryQueue;
};

// Values every shader can read, held by the current runtime's rendering.
struct Shader {
  static void SetGlobalColor(std::string_view name, const Color& c);
  static Color GetGlobalColor(std::string_view name);  // transparent black when unset
  static void SetGlobalFloat(std::string_view name, float v);
  static float GetGlobalFloat(std::string_view name);  // 0 when unset
  static bool HasGlobal(std::string_view name);
};

}  // namespace engine
