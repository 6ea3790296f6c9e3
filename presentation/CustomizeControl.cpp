// Presentation: an outfit set's variants, re-tinting and rest pose.
#include "presentation/CustomizeControl.h"

#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/SceneObject.h"

namespace {

// Sets one value of a transform as a pose entry names it; false for a name it does not know.
bool SetPoseValue(engine::Transform& target, std::string_view property, float value) {
  engine::Vector3 position = target.localPosition();
  engine::Quaternion rotation = target.localRotation();
  engine::Vector3 scale = target.localScale();
  if (property == "m_LocalPosition.x") position.x = value;
  else if (property == "m_LocalPosition.y") position.y = value;
  else if (property == "m_LocalPosition.z") position.z = value;
  else if (property == "m_LocalRotation.x") rotation.x = value;
  else if (property == "m_LocalRotation.y") rotation.y = value;
  else if (property == "m_LocalRotation.z") rotation.z = value;
  else if (property == "m_LocalRotation.w") rotation.w = value;
  else if (property == "m_LocalScale.x") scale.x = value;
  else if (property == "m_LocalScale.y") scale.y = value;
  else if (property == "m_LocalScale.z") scale.z = value;
  else return false;
  target.setLocalPosition(position);
  target.setLocalRotation(rotation);
  target.setLocalScale(scale);
  return true;
}

// A copy of the renderer's material on the tint shader, made the renderer's own.
void Retint(engine::Renderer& renderer, const std::string& shader) {
  const std::shared_ptr<engine::Material> shared = renderer.sharedMaterial();
  std::shared_ptr<engine::Material> tinted =
      shared ? engine::Material::CopyOf(*shared) : engine::Material::Create(shader);
  tinted->setShader(shader);
  tinted->SetFloat("_Factor", 0.33f);
  tinted->SetColor("_MainColor", engine::Color(0.3f, 0.3f, 0.3f, 0));
  renderer.setSharedMaterial(std::move(tinted));
}

}  // namespace

// The set may be dressed before its first activation has given it its creation notice.
void CustomizeControl::TakeParts() {
  if (partsTaken_) return;
  partsTaken_ = true;
  if (!anim) anim.reset(GetComponentInParent<engine::Animation>());
  if (!eyeAnima && object().childCount() > 0) eyeAnima.reset(object().child(0).GetComponent<AvatarEyeAnimation>());
}

void CustomizeControl::OnCreated() { TakeParts(); }

void CustomizeControl::ChangeSkin(int index) {
  TakeParts();
  if (Skins.empty()) return;
  for (const auto& skin : Skins)
    if (engine::SkinnedMeshRenderer* variant = skin.get()) variant->object().SetActive(false);
  // A negative index (a damaged save) reads as one past the variants.
  if (index < 0 || index >= static_cast<int>(Skins.size())) return;
  engine::SkinnedMeshRenderer* variant = Skins[static_cast<std::size_t>(index)].get();
  if (!variant) return;
  variant->object().SetActive(true);
  const std::shared_ptr<engine::Material> material = variant->sharedMaterial();
  if (engine::SkinnedMeshRenderer* own = body.get()) own->setSharedMaterial(material);
  if (AvatarEyeAnimation* eyes = eyeAnima.get()) eyes->ChangeMat(material);
}

void CustomizeControl::ChangeMats() {
  for (const auto& skin : Skins)
    if (engine::SkinnedMeshRenderer* variant = skin.get()) Retint(*variant, shader);
  if (engine::SkinnedMeshRenderer* own = body.get()) Retint(*own, shader);
}

void CustomizeControl::ResetTransform() {
  TakeParts();
  engine::Animation* player = anim.get();
  if (!clipdata || !player) return;
  for (const ClipData& entry : clipdata->datas) {
    engine::SceneObject* target = entry.path.empty() ? &player->object() : player->object().FindChild(entry.path);
    // The templates name existing transforms; a stale entry is skipped rather than trusted.
    if (!target) {
      engine::Log::Warning("CustomizeControl: no transform '" + entry.path + "' for the rest pose", &object());
      continue;
    }
    SetPoseValue(target->transform(), entry.propertyName, entry.startValue);
  }
}

void CustomizeControl::OnEnabled() {
  TakeParts();
  if (!adjustAnimation) {
    ResetTransform();
    return;
  }
  engine::Animation* player = anim.get();
  if (!player || !animClip) return;
  player->AddClip(animClip);
  player->setClip(animClip);
  if (engine::AnimationState* pose = player->GetState(animClip->name())) {
    pose->setTime(totalFrame > 0 ? static_cast<float>(frame) / static_cast<float>(totalFrame) : 0.0f);
    pose->setSpeed(0);
  }
  player->Play();
}

void CustomizeControl::OnDisabled() {
  if (!adjustAnimation || !animClip) return;
  if (engine::Animation* player = anim.get()) player->RemoveClip(animClip->name());
}
