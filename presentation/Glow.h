// Presentation: the glow of a pickup: a mesh that shows with the pickup and a looping animation
// that plays while it shows. A glow without either skips that part.
#pragma once

#include <memory>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"

class Glow : public engine::Component {
 public:
  void SetVisible(bool visible) {
    if (engine::MeshRenderer* mesh = meshRenderer.get()) mesh->setEnabled(visible);
    if (engine::Animation* animation = anim.get()) {
      if (visible) {
        animation->setEnabled(true);
        if (animation->clip()) animation->Play();
      } else {
        animation->Stop();
        animation->setEnabled(false);
      }
    }
    setEnabled(visible);
  }

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // Found among the object's own and its children's components when left unset.
  engine::Handle<engine::MeshRenderer> meshRenderer;
  engine::Handle<engine::Animation> anim;

 protected:
  void OnCreated() override {
    if (!meshRenderer) meshRenderer.reset(GetComponentInChildren<engine::MeshRenderer>(true));
    if (!anim) anim.reset(GetComponentInChildren<engine::Animation>(true));
  }
};
