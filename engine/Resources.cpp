// Platform layer: text assets from disk, templates and scenes from registered builders.
#include "engine/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace engine {

// Finds text files under a root folder and builds objects and scenes from registered functions.
// Text files and templates are looked up by a normalised path, without regard to case, while scene
// names must match exactly. The file index is made on first use and kept until the root changes.
// Building and copying run inside a world batch, which holds the new objects' notices back until
// the whole tree is in place. Delayed scene loads wait in a list that StepLoads counts down, and
// end in the same LoadScene as direct ones.
std::string ToLowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

namespace {
// Turns "/Data\Levels/One" into "data/levels/one". A trailing slash stays, which is why ListText
// strips it itself.
std::string NormalisePath(std::string_view path) {
  std::string p = ToLowerAscii(path);
  std::replace(p.begin(), p.end(), '\\', '/');
  while (!p.empty() && p.front() == '/') p.erase(p.begin());
  return p;
}
std::string LastPart(std::string_view path) {
  std::size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
}  // namespace

ResourceStore::ResourceStore() = default;

// Only the file index is dropped, to be rebuilt at the next text lookup; templates and scenes stay
// registered.
void ResourceStore::SetRoot(std::filesystem::path root) {
  root_ = std::move(root);
  indexed_ = false;
  textIndex_.clear();
  sortedKeys_.clear();
}

void ResourceStore::IndexFiles() {
  // Set before the folder is checked, so a missing root is not searched for again on each lookup.
  // Files added later are not seen until SetRoot is called.
  indexed_ = true;
  std::error_code ec;
  if (root_.empty() || !std::filesystem::is_directory(root_, ec)) return;
  std::vector<std::filesystem::path> files;
  for (auto it = std::filesystem::recursive_directory_iterator(root_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path());
  // Directory order is not specified. Sorting makes the same file win each time two share a key,
  // as "a.json" does over "a.txt".
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    std::filesystem::path rel = std::filesystem::relative(f, root_, ec);
    if (ec) continue;
    rel.replace_extension();
    std::string key = NormalisePath(rel.generic_string());
    if (textIndex_.emplace(key, f).second)
      sortedKeys_.push_back(key);
    else
      Log::Warning("Two resources share the path '" + key + "'; the first is used");
  }
  // Needs its own sort, because lower case and dropped extensions change the order: "B.txt" sorts
  // before "a.txt" as a file, but "b" after "a" as a key. ListText's binary search relies on it.
  std::sort(sortedKeys_.begin(), sortedKeys_.end());
}

std::optional<std::string> ResourceStore::LoadText(std::string_view path) {
  if (!indexed_) IndexFiles();
  auto it = textIndex_.find(NormalisePath(path));
  if (it == textIndex_.end()) return std::nullopt;
  // Binary mode keeps line endings as they are on disk. An empty file gives an empty string, which
  // differs from the nullopt of a missing one.
  std::ifstream in(it->second, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> ResourceStore::ListText(std::string_view folder, std::string_view extension) {
  if (!indexed_) IndexFiles();
  std::string prefix = NormalisePath(folder);
  while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
  // The closing slash keeps "levels" from also matching "levels2/one". An empty folder leaves the
  // prefix empty and so matches every key.
  if (!prefix.empty()) prefix += '/';
  const std::string wanted = extension.empty() ? std::string() : "." + ToLowerAscii(extension);
  std::vector<std::string> paths;
  std::error_code ec;
  // Keys with the same prefix lie side by side in sorted order, so the walk starts at the first
  // and stops at the first that differs.
  for (auto it = std::lower_bound(sortedKeys_.begin(), sortedKeys_.end(), prefix);
       it != sortedKeys_.end() && it->compare(0, prefix.size(), prefix) == 0; ++it) {
    const std::filesystem::path& file = textIndex_.at(*it);
    if (!wanted.empty() && ToLowerAscii(file.extension().string()) != wanted) continue;
    // Built from the real file and not from the key, so the paths returned keep the case they have
    // on disk.
    std::filesystem::path rel = std::filesystem::relative(file, root_, ec);
    if (ec) continue;
    rel.replace_extension();
    paths.push_back(rel.generic_string());
  }
  return paths;
}

void ResourceStore::RegisterTemplate(std::string_view path, TemplateBuilder builder) {
  // Registering the same path again replaces the builder. The object's name keeps the case given
  // here, though the key does not.
  templates_[NormalisePath(path)] = {LastPart(path), std::move(builder)};
}

bool ResourceStore::HasTemplate(std::string_view path) const { return templates_.count(NormalisePath(path)) > 0; }

SceneObject* ResourceStore::Instantiate(std::string_view path, SceneObject* parent) {
  auto it = templates_.find(NormalisePath(path));
  if (it == templates_.end()) {
    Log::Error("No template at '" + std::string(path) + "'");
    return nullptr;
  }
  // Copy the builder: building may register more templates.
  auto [name, builder] = it->second;
  World& w = Runtime::Current().world;
  w.BeginBatch();
  SceneObject& root = SceneObject::Create(name, parent);
  builder(root);
  // Ending the batch may run code that destroys the new object, so a handle is taken first and the
  // result is then null instead of dangling.
  Handle<SceneObject> h(&root);
  w.EndBatch();
  return h.get();
}

SceneObject* ResourceStore::Instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation,
                                        SceneObject* parent) {
  World& w = Runtime::Current().world;
  // Placed before the notices, so the new components see where they are.
  w.BeginBatch();
  SceneObject* o = Instantiate(path, parent);
  if (o) {
    o->transform().setPosition(position);
    o->transform().setRotation(rotation);
  }
  // The outermost batch ends here, so the object may go only now and is checked once more; a
  // missing template gives null by the same path.
  Handle<SceneObject> h(o);
  w.EndBatch();
  return h.get();
}

namespace {
// Copies one object and then its children by recursion. The caller must hold a batch open, or
// notices could run on a half-made tree.
void CopyInto(const SceneObject& from, SceneObject& to) {
  to.setTag(from.tag());
  to.setLayer(from.layer());
  to.transform().setLocalPosition(from.transform().localPosition());
  to.transform().setLocalRotation(from.transform().localRotation());
  to.transform().setLocalScale(from.transform().localScale());
  for (const auto& c : from.components()) {
    if (!c->alive()) continue;
    if (auto copy = c->Clone())
      to.AdoptComponent(std::move(copy));
    else
      Log::Warning("A component of '" + from.name() + "' cannot be copied; the copy goes without it");
  }
  for (std::size_t i = 0; i < from.childCount(); ++i) {
    const SceneObject& ch = from.child(i);
    SceneObject& copy = SceneObject::Create(ch.name(), &to);
    CopyInto(ch, copy);
  }
  // The active state comes last, once the components and children it affects are there.
  to.SetActive(from.activeSelf());
}
}  // namespace

SceneObject& ResourceStore::Copy(const SceneObject& original, SceneObject* parent) {
  World& w = Runtime::Current().world;
  w.BeginBatch();
  SceneObject& root = SceneObject::Create(original.name(), parent);
  CopyInto(original, root);
  w.EndBatch();
  return root;
}

void ResourceStore::RegisterScene(std::string_view name, SceneBuilder builder, int buildIndex) {
  // The name is used as given, so "Menu" and "menu" are two scenes; registering one again replaces
  // it.
  scenes_[std::string(name)] = {std::string(name), std::move(builder), buildIndex};
}

bool ResourceStore::HasScene(std::string_view name) const { return scenes_.count(std::string(name)) > 0; }

Scene* ResourceStore::LoadScene(std::string_view name, bool additive) {
  auto it = scenes_.find(std::string(name));
  // Checked before anything is unloaded, so a wrong name leaves the current scenes as they are.
  if (it == scenes_.end()) {
    Log::Error("No scene named '" + std::string(name) + "'");
    return nullptr;
  }
  // A copy, since the builder may register scenes and so change the entry while it runs.
  SceneEntry entry = it->second;
  World& w = Runtime::Current().world;
  if (!additive) w.UnloadAllButPersistent();
  Scene& s = w.CreateScene(entry.name, entry.buildIndex);
  Scene& previous = w.ActiveScene();
  // Objects the builder makes without a parent land in the new scene.
  w.SetActiveScene(s);
  w.BeginBatch();
  entry.builder(s);
  w.EndBatch();
  // An additive load makes the new scene active only while it is being built; a plain load leaves
  // it active.
  if (additive && &previous != &s) w.SetActiveScene(previous);
  return &s;
}

std::shared_ptr<SceneLoad> ResourceStore::LoadSceneAsync(std::string_view name, bool additive) {
  auto load = std::make_shared<SceneLoad>();
  load->name_ = std::string(name);
  load->additive_ = additive;
  // At least one frame, which also keeps the division in StepLoads away from zero.
  load->framesTotal_ = std::max(1, asyncLoadFrames);
  load->framesLeft_ = load->framesTotal_;
  if (!HasScene(name)) {
    Log::Error("No scene named '" + std::string(name) + "'");
    return load;  // never finishes, as a missing scene never loads
  }
  loads_.push_back(load);
  return load;
}

void ResourceStore::StepLoads() {
  if (loads_.empty()) return;
  // Walks a copy, because a scene's builder may ask for another load and grow loads_. Such a
  // request is first stepped at the next call.
  auto pending = loads_;
  for (auto& l : pending) {
    if (--l->framesLeft_ > 0) {
      // Progress stays below 0.9 while waiting. With 3 frames it reads 0.3, then 0.6, and the
      // third step loads the scene and sets 1.
      l->progress_ = 0.9f * static_cast<float>(l->framesTotal_ - l->framesLeft_) / static_cast<float>(l->framesTotal_);
      continue;
    }
    LoadScene(l->name_, l->additive_);
    l->progress_ = 1.0f;
    l->done_ = true;
  }
  // Removes from the live list and not from the copy, so requests made during the loop are kept.
  std::erase_if(loads_, [](const auto& l) { return l->done_; });
}

ResourceStore& Resources::Store() { return Runtime::Current().resources; }
std::optional<std::string> Resources::LoadText(std::string_view path) { return Store().LoadText(path); }
SceneObject* Resources::Instantiate(std::string_view path, SceneObject* parent) { return Store().Instantiate(path, parent); }
SceneObject* Resources::Instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation,
                                    SceneObject* parent) {
  return Store().Instantiate(path, position, rotation, parent);
}
SceneObject& Resources::Copy(const SceneObject& original, SceneObject* parent) { return Store().Copy(original, parent); }

}  // namespace engine
