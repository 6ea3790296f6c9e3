// The scene contract: the street behind the top menu: two roads with their pools of cars, the
// traffic lights at their stop lines and the light clock that switches them.
#pragma once

#include <string_view>
#include <vector>

namespace engine {
class ResourceStore;
class SceneObject;
}  // namespace engine
class CarSpawner;
class TrafficSystem;

// The car: a body with three variants, one of which each trip shows.
inline constexpr std::string_view kTrafficCarTemplate = "Prefabs/Traffic/Car";

void RegisterTrafficContent(engine::ResourceStore& resources);

struct MenuStreet {
  TrafficSystem* clock = nullptr;
  std::vector<CarSpawner*> roads;
};

// The street, crossing the track ahead of the runner's menu spot, one road in each direction.
MenuStreet BuildMenuStreet();
