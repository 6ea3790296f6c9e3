// Platform layer: text assets under Resources/ by path without extension (case-insensitive),
// templates and scenes registered by name and built in code, instantiation and copies,
// and asynchronous additive scene loads with progress.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

namespace engine {

class SceneObject;
class Scene;

using TemplateBuilder = std::function<void(SceneObject& root)>;
using SceneBuilder = std::function<void(Scene& scene)>;

class SceneLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  const std::string& sceneName() const { return name_; }

 private:
  friend class ResourceStore;
  std::string name_;
  bool additive_ = true;
  int framesLeft_ = 0;
  int framesTotal_ = 1;
  float progress_ = 0;
  bool done_ = false;
};

class ResourceStore {
 public:
  ResourceStore();

  void SetRoot(std::filesystem::path root);
  const std::filesystem::path& root() const { return root_; }
  // The text of Resources/<path>.<any extension>, matched without regard to case; none when absent.
  std::optional<std::string> LoadText(std::string_view path);
  // The paths (as LoadText takes them, spelled as on disk) of the files under `folder` whose
  // extension is `extension` ("json"; empty for any), in order of their lower-case paths.
  std::vector<std::string> ListText(std::string_view folder, std::string_view extension = {});

  // Templates: a builder fills the new root object (named after the last part of the path).
  void RegisterTemplate(std::string_view path, TemplateBuilder builder);
  bool HasTemplate(std::string_view path) const;
  // None (with an error logged) when no template has that path.
  SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);
  SceneObject* Instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation,
                           SceneObject* parent = nullptr);
  // A copy of a live object and its children; components copy through Component::Clone.
  SceneObject& Copy(const SceneObject& original, SceneObject* parent = nullptr);
  // Nothing is loaded from disk beyond text, so there is nothing to unload.
  void UnloadUnused() {}

  void RegisterScene(std::string_view name, SceneBuilder builder, int buildIndex = -1);
  bool HasScene(std::string_view name) const;
  // Builds the scene now; a non-additive load unloads every other scene but the persistent one.
  Scene* LoadScene(std::string_view name, bool additive = false);
  // Builds the scene after `asyncLoadFrames` frames, reporting progress meanwhile.
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name, bool additive = true);
  void StepLoads();
  int asyncLoadFrames = 3;

 private:
  struct SceneEntry {
    std::string name;
    SceneBuilder builder;
    int buildIndex;
  };
  void IndexFiles();
  std::filesystem::path root_;
  bool indexed_ = false;
  std::unordered_map<std::string, std::filesystem::path> textIndex_;  // lower-case path without extension
  std::vector<std::string> sortedKeys_;                                 // of textIndex_, sorted
  std::unordered_map<std::string, std::pair<std::string, TemplateBuilder>> templates_;
  std::map<std::string, SceneEntry> scenes_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
};

// Reads the current runtime's resources.
struct Resources {
  static std::optional<std::string> LoadText(std::string_view path);
  static SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);
  static SceneObject* Instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation,
                                  SceneObject* parent = nullptr);
  static SceneObject& Copy(const SceneObject& original, SceneObject* parent = nullptr);
  static ResourceStore& Store();
};

std::string ToLowerAscii(std::string_view s);

}  // namespace engine
