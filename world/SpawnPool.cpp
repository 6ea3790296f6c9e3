// Track, obstacles and power-ups: object pools.
#include "world/SpawnPool.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "world/PoolManager.h"
#include "world/SpawnObject.h"

namespace {
constexpr float kParkedY = -2000.0f;
constexpr const char* kCleanUpRoutine = "CleanUpObjs";
constexpr std::size_t kListRoom = 256;
}  // namespace

SpawnPool::SpawnPool() {
  activeObject.reserve(kListRoom);
  deactiveObject.reserve(kListRoom);
}

void SpawnPool::OnCreated() {
  activeObject.clear();
  deactiveObject.clear();
  if (PoolManager* manager = PoolManager::Instance())
    manager->AddSpawnPool(*this);
  else
    engine::Log::Error("The pool '" + poolName + "' found no PoolManager in the scene.", &object());
  // Either list, and the copy of the handed-out one, may come to hold the whole stock.
  const std::size_t room = std::max(kListRoom, static_cast<std::size_t>(std::max(0, preloadCount)));
  activeObject.reserve(room);
  deactiveObject.reserve(room);
  changeNotices.reserve(room);
  for (int i = 0; i < preloadCount; ++i)
    if (!MakeNewObject(static_cast<int>(deactiveObject.size()))) break;
}

void SpawnPool::OnEnabled() {
  // One clean-up loop at a time, even when the pool is switched off and on within an interval.
  StopRoutine(kCleanUpRoutine);
  StartRoutine(CleanUpObjs(), kCleanUpRoutine);
}

SpawnObject* SpawnPool::MakeNewObject(int coinIndex) {
  const engine::Vector3 at = spawnPoint + spawnSpacing * static_cast<float>(coinIndex);
  engine::SceneObject* made =
      engine::Resources::Instantiate(objectTemplate, at, engine::Quaternion::Identity(), &object());
  if (!made) return nullptr;
  ++madeCount;
  SpawnObject* spawned = made->GetComponent<SpawnObject>();
  if (!spawned) spawned = &made->AddComponent<SpawnObject>();
  deactiveObject.emplace_back(spawned);
  return spawned;
}

SpawnObject* SpawnPool::Get() {
  std::erase_if(deactiveObject, [](const engine::Handle<SpawnObject>& h) { return !h; });
  if (deactiveObject.empty() && !MakeNewObject(static_cast<int>(deactiveObject.size()))) return nullptr;
  engine::Handle<SpawnObject> taken = deactiveObject.front();
  deactiveObject.erase(deactiveObject.begin());
  activeObject.push_back(taken);
  if (!taken->object().activeInHierarchy()) taken->object().SetActive(true);
  return taken.get();
}

void SpawnPool::Put(SpawnObject& instance) {
  auto same = [&](const engine::Handle<SpawnObject>& h) { return h.get() == &instance; };
  auto it = std::find_if(activeObject.begin(), activeObject.end(), same);
  // Listed twice as idle, an instance would later be handed out to two users at once. Only an
  // instance that is not out is looked for among the idle ones, so the usual return costs no more.
  if (it == activeObject.end() && std::any_of(deactiveObject.begin(), deactiveObject.end(), same)) {
    engine::Log::Error("An instance of the pool '" + poolName + "' was given back twice; the second return is refused.",
                       &instance.object());
    return;
  }
  if (it != activeObject.end()) activeObject.erase(it);
  engine::SceneObject& o = instance.object();
  o.SetParent(&object());
  engine::Vector3 p = o.transform().position();
  p.y = kParkedY;
  o.transform().setPosition(p);
  deactiveObject.emplace_back(&instance);
}

void SpawnPool::Put(std::span<SpawnObject* const> instances) {
  for (SpawnObject* s : instances)
    if (s) Put(*s);
}

void SpawnPool::Put(std::vector<engine::Handle<SpawnObject>>& instances) {
  for (auto& h : instances)
    if (h) Put(*h);
}

void SpawnPool::OnFrame() {
  for (std::size_t i = activeObject.size(); i-- > 0;) {
    if (i >= activeObject.size()) continue;
    if (SpawnObject* s = activeObject[i].get()) s->OnUpdate();
  }
}

engine::Routine SpawnPool::OnObjectsChange(bool active) {
  RaiseObjectsChange(active);
  co_yield engine::Wait::NextFrame();
}

void SpawnPool::RaiseObjectsChange(bool active) {
  // A copy of the handed-out list, since a notice may hand out or take back coins. It is made in
  // room the pool keeps, unless a notice raised the change again while the copy is in use.
  std::vector<engine::Handle<SpawnObject>> nested;
  std::vector<engine::Handle<SpawnObject>>& handedOut = raisingChange ? nested : changeNotices;
  const bool outermost = !raisingChange;
  raisingChange = true;
  handedOut.assign(activeObject.begin(), activeObject.end());
  for (const auto& h : handedOut)
    if (h) h->OnSpawnedObjectChange(active);
  handedOut.clear();
  if (outermost) raisingChange = false;
}

engine::Routine SpawnPool::CleanUpObjs() {
  for (;;) {
    if (!enabled()) co_return;
    const int idle = static_cast<int>(deactiveObject.size());
    const int n = std::min(numDeletedPerCleanup, idle);
    const int first = std::max(0, idle - n - 1);
    for (int i = idle - 1; i >= first; --i) {
      if (SpawnObject* s = deactiveObject[static_cast<std::size_t>(i)].get()) {
        engine::Destroy(s->object());
        ++destroyedCount;
      }
      deactiveObject.erase(deactiveObject.begin() + i);
    }
    co_yield engine::Wait::Seconds(cleanupIntervalInSeconds);
  }
}
