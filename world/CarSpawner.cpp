// Track, obstacles and power-ups: a road of the menu street and its pool of cars.
#include "world/CarSpawner.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "world/OpenSceneCar.h"
#include "world/TrafficCar.h"
#include "world/TrafficSystem.h"

namespace {
constexpr float kReleaseSpread = 3;
}  // namespace

void CarSpawner::OnCreated() {
  activeCars.clear();
  inactiveCars.clear();
  PreSpawn();
}

void CarSpawner::PreSpawn() {
  if (hasPreLoaded) return;
  hasPreLoaded = true;
  const std::size_t pool = static_cast<std::size_t>(std::max(maxAmount, 0));
  // Room for the whole pool on either side, so cars change lists without allocating.
  activeCars.reserve(pool);
  inactiveCars.reserve(pool);
  for (std::size_t i = 0; i < pool; ++i) {
    engine::SceneObject* car = engine::Resources::Instantiate(carPrefab, &object());
    if (!car) break;  // the store has said which template is missing
    car->transform().ResetLocal();
    car->SetActive(false);
    car->setName("car00" + std::to_string(i));
    inactiveCars.emplace_back(car);
  }
}

void CarSpawner::StartSpawn() {
  isActive = true;
  time = engine::Time::time() + TrafficSystem::StreetRange(delay, delay + kReleaseSpread);
}

void CarSpawner::OnFrame() {
  if (!isActive || !(engine::Time::time() > time)) return;
  Spawn();
  time = engine::Time::time() + TrafficSystem::StreetRange(duation, duation + kReleaseSpread);
}

void CarSpawner::Spawn() {
  if (!isActive) return;
  std::erase_if(inactiveCars, [](const auto& car) { return !car; });
  if (inactiveCars.empty()) return;
  if (!waitPoint || !endPoint) {
    // A road without its stop line or its end would send cars off for ever: it stays empty.
    if (!reportedRoad) engine::Log::Error("Car spawner without its stop line or road end", &object());
    reportedRoad = true;
    return;
  }
  engine::SceneObject& car = *inactiveCars.front();
  Move(inactiveCars, activeCars, car);
  TrafficCar* traffic = car.GetComponent<TrafficCar>();
  if (!traffic) {
    engine::Log::Error("Car without its traffic behaviour", &car);
    Move(activeCars, inactiveCars, car);
    return;
  }
  traffic->OnSpawn(*this);
  SetCurCar(traffic);
}

void CarSpawner::SetCurCar(TrafficCar* car) {
  // Only a car still on the road is followed: a pooled one may come back behind the new car.
  if (TrafficCar* before = curCar.get(); before && car && before != car && before->isActive) {
    car->preCar = before;
    before->nextCar = car;
  }
  curCar = car;
}

void CarSpawner::EndSpawn() {
  isActive = false;
  Clear();
  curCar = nullptr;
}

void CarSpawner::Clear() {
  for (std::size_t i = activeCars.size(); i-- > 0;) {
    if (i >= activeCars.size()) continue;
    engine::SceneObject* car = activeCars[i].get();
    if (!car) {
      activeCars.erase(activeCars.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (TrafficCar* traffic = car->GetComponent<TrafficCar>())
      traffic->OnDeSpawn();
    else if (OpenSceneCar* scenic = car->GetComponent<OpenSceneCar>())
      scenic->OnDeSpawn();
    else
      Despawn(car->transform());
  }
}

void CarSpawner::Despawn(engine::Transform& car) {
  const auto on = std::find_if(activeCars.begin(), activeCars.end(),
                               [&car](const auto& entry) { return entry.get() == &car.object(); });
  if (on != activeCars.end()) Move(activeCars, inactiveCars, car.object());
}

void CarSpawner::Move(std::vector<engine::Handle<engine::SceneObject>>& from,
                      std::vector<engine::Handle<engine::SceneObject>>& to, const engine::SceneObject& car) {
  const auto at = std::find_if(from.begin(), from.end(), [&car](const auto& entry) { return entry.get() == &car; });
  if (at == from.end()) return;
  engine::Handle<engine::SceneObject> moved = *at;
  from.erase(at);
  to.push_back(std::move(moved));
}
