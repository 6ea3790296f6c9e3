// Platform layer: meshes, renderers and their materials.
#include "engine/Renderer.h"

#include <cmath>

#include "engine/RenderSystem.h"
#include "engine/SceneObject.h"

namespace engine {
namespace {

// Works out the bounds and materials that renderers offer, and ties renderers into the
// RenderSystem's lists. World bounds come from two overridable parts, the local box and the
// transform it is given in, so mesh and skinned renderers change only those. Material slots hold
// shared materials until material() or materials() swaps in a private copy, and a flag per slot
// remembers that. The flags and the slots must keep the same length.
Bounds ToWorld(const Bounds& local, const Matrix4x4& m) {
  Bounds out;
  out.center = m.MultiplyPoint3x4(local.center);
  // Absolute values make the box cover the turned one whatever the signs: half sizes (2, 1, 1)
  // turned 90 degrees about z become (1, 2, 1).
  for (int row = 0; row < 3; ++row)
    out.extents[row] = std::fabs(m.At(row, 0)) * local.extents.x + std::fabs(m.At(row, 1)) * local.extents.y +
                       std::fabs(m.At(row, 2)) * local.extents.z;
  return out;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Create(std::string name, const Bounds& bounds) {
  auto m = std::make_shared<Mesh>(std::move(name));
  m->setBounds(bounds);
  return m;
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) return;
  // Starts from a real vertex, not from zero, which would pull the origin in: vertices from x = 5
  // to 8 must not give 0 to 8.
  Vector3 mn = vertices_.front(), mx = vertices_.front();
  for (const Vector3& v : vertices_) {
    mn = Vector3::Min(mn, v);
    mx = Vector3::Max(mx, v);
  }
  bounds_.SetMinMax(mn, mx);
}

void MeshFilter::OnCreated() {
  const auto& comps = object().components();
  // A search that found no filter is remembered too, so without this reset a renderer made before
  // its filter would keep the unit box.
  for (const auto& c : comps)
    if (auto* r = dynamic_cast<MeshRenderer*>(c.get())) r->filterSearched_ = false;
}

// All flags start false, even for slots where the source held its own copy, so that the two
// renderers do not go on sharing an instance once material() is called here. Slots in the system's
// lists and visibility are not taken over; the copy registers by its own OnCreated.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      localBounds_(other.localBounds_),
      ownBounds_(other.ownBounds_),
      materials_(other.materials_),
      instanced_(other.materials_.size(), false) {}

// Unregisters here as well as in OnDestroyed, so a renderer that goes without that notice does not
// stay listed.
Renderer::~Renderer() { Unregister(); }

void Renderer::Unregister() { LeaveModule(*this, slot_, &RenderSystem::RemoveRenderer); }

void Renderer::OnCreated() { Rendering().AddRenderer(*this); }
void Renderer::OnDestroyed() { Unregister(); }

// Asking is what puts a registered renderer on the tested list, hence the const_cast. The first
// answer already comes from the last pass's frusta, because StartTesting fills visible_ at once.
bool Renderer::isVisible() const {
  if (slot_.used() && !testSlot_.used()) Rendering().StartTesting(const_cast<Renderer&>(*this));
  return visible_;
}

Bounds Renderer::bounds() const { return ToWorld(localBounds(), boundsSpace().localToWorldMatrix()); }

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty()) {
    materials_.push_back(std::move(m));
    // The flag is added with the slot, as InstanceSlot indexes both by the same number.
    instanced_.push_back(false);
    return;
  }
  materials_.front() = std::move(m);
  instanced_.front() = false;
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
  materials_ = std::move(m);
  instanced_.assign(materials_.size(), false);
}

void Renderer::setSharedMaterialAt(std::size_t index, std::shared_ptr<Material> m) {
  if (index >= materials_.size()) return;
  materials_[index] = std::move(m);
  instanced_[index] = false;
}

void Renderer::InstanceSlot(std::size_t i) {
  // A slot that already has its copy keeps it, so repeated calls give the same material; an empty
  // slot stays empty.
  if (instanced_[i] || !materials_[i]) return;
  auto copy = Material::CopyOf(*materials_[i]);
  copy->setName(materials_[i]->name() + " (Instance)");
  materials_[i] = std::move(copy);
  instanced_[i] = true;
}

std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty()) return nullptr;
  InstanceSlot(0);
  return materials_.front();
}

// The list returned is a copy, so replacing an entry in it leaves the renderer as it was, while a
// change to a material in it shows.
std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (std::size_t i = 0; i < materials_.size(); ++i) InstanceSlot(i);
  return materials_;
}

// Bounds set by hand win, then the filter's mesh, then the default box. The filter is cached but
// its mesh is read on each call, so a mesh swapped later counts at once.
Bounds MeshRenderer::localBounds() const {
  if (hasOwnBounds()) return Renderer::localBounds();
  if (!filterSearched_) {
    filter_.reset(GetComponent<MeshFilter>());
    filterSearched_ = true;
  }
  if (const MeshFilter* f = filter_.get(); f && f->sharedMesh()) return f->sharedMesh()->bounds();
  return Renderer::localBounds();
}

Transform* SkinnedMeshRenderer::bone(std::size_t i) const {
  if (i >= bones_.size()) return nullptr;
  SceneObject* o = bones_[i].get();
  return o ? &o->transform() : nullptr;
}

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
  std::vector<Transform*> out;
  out.reserve(bones_.size());
  // Missing bones are kept as null, so positions still match the indices of bone().
  for (std::size_t i = 0; i < bones_.size(); ++i) out.push_back(bone(i));
  return out;
}

void SkinnedMeshRenderer::setBones(const std::vector<Transform*>& bones) {
  bones_.clear();
  bones_.reserve(bones.size());
  // Holds the bone's object by handle and not the transform itself, so a destroyed bone can be
  // noticed when it is read.
  for (Transform* t : bones) bones_.emplace_back(t ? &t->object() : nullptr);
}

Transform* SkinnedMeshRenderer::rootBone() const {
  SceneObject* o = rootBone_.get();
  return o ? &o->transform() : nullptr;
}

void SkinnedMeshRenderer::setRootBone(Transform* t) { rootBone_.reset(t ? &t->object() : nullptr); }

Bounds SkinnedMeshRenderer::localBounds() const {
  if (!hasOwnBounds() && sharedMesh_) return sharedMesh_->bounds();
  return Renderer::localBounds();
}

// Falls back to the renderer's own transform also when the root bone's object has been destroyed.
const Transform& SkinnedMeshRenderer::boundsSpace() const {
  const Transform* root = rootBone();
  return root ? *root : transform();
}

}  // namespace engine
