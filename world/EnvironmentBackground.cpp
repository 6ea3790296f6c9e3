// Track, obstacles and power-ups: the background band and its recycling.
#include "world/EnvironmentBackground.h"

#include "core/CharacterCamera.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "world/MoveSceneObject.h"

namespace {
// Elements drift slowly; a look every two seconds is enough to catch one leaving.
constexpr double kRecycleSeconds = 2;
// The share of each limit at which the first three background elements stand.
constexpr float kFirstLeftShare = 0.33f;
// The middle element stands at 0, so only the outer two need a share: with limits of -300 and 300
// they stand at -99 and 150.
constexpr float kLastRightShare = 0.5f;
}  // namespace

void EnvironmentBackground::OnCreated() { characterCamera.reset(CharacterCamera::Instance()); }

void EnvironmentBackground::OnStarted() { StartRoutine(RecycleElements()); }

void EnvironmentBackground::OnFrame() {
  // Only z follows the camera; x and y are written as 0 on each frame that has a camera.
  if (const CharacterCamera* camera = characterCamera.get())
    transform().setPosition({0, 0, camera->transform().position().z});
}

engine::Routine EnvironmentBackground::RecycleElements() {
  for (;;) {
    // Each list keeps its own index from pass to pass, so a pass goes on with the element after
    // the last one brought in.
    nextMonumentSpawnIndex = UpdateElementList(currentMonumentElements, nextMonumentSpawnIndex);
    nextBackgroundSpawnIndex = UpdateElementList(currentBackgroundElements, nextBackgroundSpawnIndex);
    co_yield engine::Wait::Seconds(kRecycleSeconds);
  }
}

int EnvironmentBackground::Next(int index, const ElementList& list) {
  const int count = static_cast<int>(list.size());
  // An empty list leaves the index as it was. With three elements, 0 gives 1, 2 wraps to 0, and a
  // stray -1 or 7 also gives 0.
  if (count == 0) return index;
  return index + 1 >= count || index < 0 ? 0 : index + 1;
}

int EnvironmentBackground::UpdateElementList(ElementList& list, int index) {
  for (const engine::Handle<engine::SceneObject>& handle : list) {
    engine::SceneObject* element = handle.get();
    if (!element || element->transform().localPosition().x <= rightLimit) continue;
    ToggleElement(*element, false);
    // Back at the left edge at once, although hidden: it waits there until its turn, and the next
    // pass does not take it for one that has just left.
    element->transform().setLocalPosition({leftLimit, 0, 0});
    if (const MoveSceneObject* drift = element->GetComponent<MoveSceneObject>())
      if (engine::SceneObject* model = drift->model.get()) model->transform().setLocalScale({});
    // An index from a longer list starts the shorter one from its beginning.
    if (index < 0 || index >= static_cast<int>(list.size())) index = 0;
    // Hiding comes before showing because both can be the same element: in a list of one, the
    // element that left is switched on again at the left edge.
    if (engine::SceneObject* incoming = list[static_cast<std::size_t>(index)].get()) ToggleElement(*incoming, true);
    index = Next(index, list);
  }
  return index;
}

int EnvironmentBackground::PlaceElement(int index, ElementList& list, float x) {
  if (list.empty()) return index;
  // Steps first and shows second, so the result is the index of the element placed, not of the one
  // to follow. A dead handle still uses up its step.
  index = Next(index, list);
  if (engine::SceneObject* element = list[static_cast<std::size_t>(index)].get()) {
    ToggleElement(*element, true);
    element->transform().setLocalPosition({x, 0, 0});
  }
  return index;
}

void EnvironmentBackground::DestroyElements(ElementList& list) {
  for (const engine::Handle<engine::SceneObject>& handle : list)
    if (engine::SceneObject* element = handle.get()) engine::Destroy(*element);
  list.clear();
}

void EnvironmentBackground::MakeElements(const std::vector<std::string>& templates, ElementList& list) {
  engine::World& world = engine::Runtime::Current().world;
  // Made inactive: an element sets itself up only when it first comes in.
  world.BeginBatch();
  for (const std::string& path : templates) {
    engine::SceneObject* element = engine::Resources::Instantiate(path, &object());
    // A template that gives no object is left out, so the list can be shorter than the templates;
    // callers take their counts from the list.
    if (!element) continue;
    element->SetActive(false);
    element->transform().setLocalPosition({leftLimit, 0, 0});
    element->transform().setLocalRotation(engine::Quaternion::Identity());
    list.emplace_back(element);
  }
  world.EndBatch();
}

void EnvironmentBackground::ResetBackground(const std::vector<std::string>& monumentTemplates,
                                            const std::vector<std::string>& backgroundTemplates) {
  DestroyElements(currentMonumentElements);
  if (!monumentTemplates.empty()) {
    MakeElements(monumentTemplates, currentMonumentElements);
    const int count = static_cast<int>(currentMonumentElements.size());
    if (count > 0) {
      int r = engine::Random::Range(0, count - 1);
      // A draw equal to the stored index moves on by one, for a change of monument; with a single
      // monument this wraps back to 0.
      if (r == nextMonumentSpawnIndex) r = Next(r, currentMonumentElements);
      nextMonumentSpawnIndex = r;
      if (engine::SceneObject* shown = currentMonumentElements[static_cast<std::size_t>(r)].get())
        ToggleElement(*shown, true);
    }
  }

  DestroyElements(currentBackgroundElements);
  // The old elements are gone by now, so with too few templates the background list stays empty
  // and later passes find nothing to move.
  if (backgroundTemplates.size() <= 2) {
    engine::Log::Warning("You need to have more then two background element to make it work!", &object());
    return;
  }
  MakeElements(backgroundTemplates, currentBackgroundElements);
  const int count = static_cast<int>(currentBackgroundElements.size());
  if (count == 0) return;
  nextBackgroundSpawnIndex = engine::Random::Range(0, count - 1);
  // PlaceElement steps before it shows, so a draw of 0 among four elements shows 1, 2 and 3. At
  // least three made elements are needed for the three places to get different ones.
  nextBackgroundSpawnIndex = PlaceElement(nextBackgroundSpawnIndex, currentBackgroundElements, kFirstLeftShare * leftLimit);
  nextBackgroundSpawnIndex = PlaceElement(nextBackgroundSpawnIndex, currentBackgroundElements, 0);
  nextBackgroundSpawnIndex = PlaceElement(nextBackgroundSpawnIndex, currentBackgroundElements, kLastRightShare * rightLimit);
}
