// Platform layer: material property values and the global shader values.
#include "engine/Material.h"

#include "engine/RenderSystem.h"
#include "engine/Texture.h"

namespace engine {

// Stores material values by property name in four tables: colours, floats, textures and texture
// transforms. Getters fall back to a default when the name is missing, and they add no entry.
// Shader's static calls work the same way on colour and float tables reached through Rendering(),
// apart from any one material.
Material::Material(std::string shader, std::string name) : name_(std::move(name)), shader_(std::move(shader)) {}

std::shared_ptr<Material> Material::Create(std::string shader, std::string name) {
  return std::make_shared<Material>(std::move(shader), std::move(name));
}

// Copies the tables but not the textures, which both materials then share through their pointers.
std::shared_ptr<Material> Material::CopyOf(const Material& source) { return std::make_shared<Material>(source); }

// Replaces whole tables, so names set only on this material are lost; its render queue stays as it
// was.
void Material::CopyPropertiesFrom(const Material& other) {
  colors_ = other.colors_;
  floats_ = other.floats_;
  textures_ = other.textures_;
  textureTransforms_ = other.textureTransforms_;
}

bool Material::HasProperty(std::string_view name) const {
  // An offset or scale alone also counts, even with no texture set.
  return colors_.Has(name) || floats_.Has(name) || textures_.Has(name) || textureTransforms_.Has(name);
}

Color Material::GetColor(std::string_view name) const {
  const Color* c = colors_.Find(name);
  return c ? *c : Color::Clear();
}

float Material::GetFloat(std::string_view name) const {
  const float* f = floats_.Find(name);
  return f ? *f : 0.0f;
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view name) const {
  const auto* t = textures_.Find(name);
  // Null comes back both for a missing name and for a stored null texture.
  return t ? *t : nullptr;
}

Material::TextureTransform Material::TextureTransformOf(std::string_view name) const {
  const TextureTransform* t = textureTransforms_.Find(name);
  return t ? *t : TextureTransform{};
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
  // Starts from the stored transform so the scale survives; a first offset gets scale (1, 1).
  TextureTransform t = TextureTransformOf(name);
  t.offset = offset;
  textureTransforms_.Set(name, t);
}

Vector2 Material::GetTextureOffset(std::string_view name) const { return TextureTransformOf(name).offset; }

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
  TextureTransform t = TextureTransformOf(name);
  t.scale = scale;
  textureTransforms_.Set(name, t);
}

Vector2 Material::GetTextureScale(std::string_view name) const { return TextureTransformOf(name).scale; }

void Shader::SetGlobalColor(std::string_view name, const Color& c) { Rendering().globalColors.Set(name, c); }

Color Shader::GetGlobalColor(std::string_view name) {
  const Color* c = Rendering().globalColors.Find(name);
  return c ? *c : Color::Clear();
}

void Shader::SetGlobalFloat(std::string_view name, float v) { Rendering().globalFloats.Set(name, v); }

float Shader::GetGlobalFloat(std::string_view name) {
  const float* f = Rendering().globalFloats.Find(name);
  return f ? *f : 0.0f;
}

bool Shader::HasGlobal(std::string_view name) {
  return Rendering().globalColors.Has(name) || Rendering().globalFloats.Has(name);
}

}  // namespace engine
