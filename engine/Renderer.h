// Platform layer: what draws an object: meshes and their filters, renderers with shared and
// per-renderer materials, skinned meshes with their bones, and the visibility the cameras give.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/ModuleSlot.h"

namespace engine {

// Shared between filters and skinned renderers by std::shared_ptr; a change of bounds is seen
// by every object that uses the mesh.
class Mesh {
 public:
  explicit Mesh(std::string name = {}) : name_(std::move(name)) {}
  static std::shared_ptr<Mesh> Create(std::string name = {}, const Bounds& bounds = Bounds({}, Vector3::One()));

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const Bounds& bounds() const { return bounds_; }
  void setBounds(const Bounds& b) { bounds_ = b; }
  const std::vector<Vector3>& vertices() const { return vertices_; }
  void setVertices(std::vector<Vector3> v) { vertices_ = std::move(v); }
  // The bounds of the vertices; a mesh without vertices keeps its bounds.
  void RecalculateBounds();

 private:
  std::string name_;
  Bounds bounds_{{}, Vector3::One()};
  std::vector<Vector3> vertices_;
};

class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  MeshFilter(const MeshFilter&) = default;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
  void setSharedMesh(std::shared_ptr<Mesh> m) { sharedMesh_ = std::move(m); }

  // Tells the mesh renderers of its object to take their bounds from it.
  void OnCreated() override;

 private:
  std::shared_ptr<Mesh> sharedMesh_;
};

// Visibility: at the end of each frame step a renderer is tested against the frustum of each
// enabled camera on an active object (its world bounds, its layer in the camera's culling mask,
// nearer than the layer's cull distance when the camera sets one). A renderer seen by no camera,
// disabled, or on an inactive object is invisible. When that changes, every component of the
// renderer's object hears OnBecameVisible or OnBecameInvisible, disabled ones too (an object
// that was just deactivated hears that it became invisible).
// Only renderers someone listens to are tested: those whose object has a component that
// overrides either notice, and those whose isVisible() was asked. A renderer starts being tested
// with what the last pass would have found for it, silently, and is tested until it goes.
class Renderer : public Component {
 public:
  Renderer() = default;
  Renderer(const Renderer& other);  // shares the materials; the copy makes its own instances anew
  ~Renderer() override;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  // In the object's own space: as set, else what the kind of renderer takes (a mesh's), else a
  // unit box about the origin.
  virtual Bounds localBounds() const { return localBounds_; }
  void setLocalBounds(const Bounds& b) {
    localBounds_ = b;
    ownBounds_ = true;
  }
  // Axis-aligned in world space.
  virtual Bounds bounds() const;

  // Slot 0, or none without slots. Setting it makes slot 0 when there are none.
  std::shared_ptr<Material> sharedMaterial() const;
  void setSharedMaterial(std::shared_ptr<Material> m);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void setSharedMaterials(std::vector<std::shared_ptr<Material>> m);
  // Puts `m` in slot `index` as a shared material, in place (nothing when there is no such slot).
  void setSharedMaterialAt(std::size_t index, std::shared_ptr<Material> m);
  // This renderer's own instance of slot 0: the first access after the slot was set copies its
  // material (named "<name> (Instance)") and puts the copy in the slot; later accesses return the
  // same copy. Other renderers keep the shared material. None without a material.
  std::shared_ptr<Material> material();
  // Puts `m` in slot 0 as a shared material (the next material() copies it).
  void setMaterial(std::shared_ptr<Material> m) { setSharedMaterial(std::move(m)); }
  // Instances of every slot, made as material() makes them.
  std::vector<std::shared_ptr<Material>> materials();
  void setMaterials(std::vector<std::shared_ptr<Material>> m) { setSharedMaterials(std::move(m)); }

  // As the last visibility pass found it.
  bool isVisible() const;

  void OnCreated() final;
  void OnDestroyed() final;

 protected:
  // The transform the local bounds are given in.
  virtual const Transform& boundsSpace() const { return transform(); }
  bool hasOwnBounds() const { return ownBounds_; }

 private:
  friend class RenderSystem;
  void Unregister();
  void InstanceSlot(std::size_t i);

  Bounds localBounds_{{}, Vector3::One()};
  bool ownBounds_ = false;
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> instanced_;  // per slot: holds this renderer's own copy
  bool visible_ = false;
  ModuleSlot slot_;
  ModuleSlot testSlot_;  // in the list of renderers the visibility pass tests
};

// Without bounds of its own, takes the bounds of the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer& other) : Renderer(other) {}
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
  Bounds localBounds() const override;

 private:
  friend class MeshFilter;
  // Found once (and again when a filter is added), not per frame.
  mutable Handle<MeshFilter> filter_;
  mutable bool filterSearched_ = false;
};

// A mesh bent by bones. Its local bounds are its own once set, else its mesh's, and they are
// given in the root bone's space (the renderer's own when it has no root bone).
class SkinnedMeshRenderer : public Renderer {
 public:
  SkinnedMeshRenderer() = default;
  SkinnedMeshRenderer(const SkinnedMeshRenderer&) = default;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
  void setSharedMesh(std::shared_ptr<Mesh> m) { sharedMesh_ = std::move(m); }

  // A bone whose object was destroyed reads as none.
  std::size_t boneCount() const { return bones_.size(); }
  Transform* bone(std::size_t i) const;
  std::vector<Transform*> bones() const;
  void setBones(const std::vector<Transform*>& bones);
  Transform* rootBone() const;
  void setRootBone(Transform* t);

  Bounds localBounds() const override;

 protected:
  const Transform& boundsSpace() const override;

 private:
  std::shared_ptr<Mesh> sharedMesh_;
  std::vector<Handle<SceneObject>> bones_;
  Handle<SceneObject> rootBone_;
};

}  // namespace engine
