// The scene contract: the menu street: its car template, roads, stop lines and lights.
#include "content/TrafficContent.h"

#include <string>

#include "content/LookColours.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "world/CarSpawner.h"
#include "world/CarTimeCtrl.h"
#include "world/RandomizerOne.h"
#include "world/TrafficCar.h"
#include "world/TrafficLight.h"
#include "world/TrafficSystem.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// The street crosses the track this far ahead of the menu spot; its roads run along x.
constexpr float kStreetZ = 160;
// Measured from the crossing to either end, so a car drives 640 units from its spawner to the end
// point.
constexpr float kRoadHalfLength = 320;
// Each direction's stop line stands this far before the crossing.
constexpr float kStopLineBefore = 40;
// The two directions lie at z 10 and -10 around the street's centre, with the light poles twice as
// far out.
constexpr float kLaneOffset = 10;

// The position carries the centre and the bounds lie around the part's own origin, so anything
// placed under the part is measured from its middle.
SceneObject& Shape(SceneObject& parent, const char* name, const Vector3& centre, const Vector3& size,
                   const char* material, const engine::Color& colour) {
  SceneObject& part = SceneObject::Create(name, &parent);
  part.transform().setLocalPosition(centre);
  auto& renderer = part.AddComponent<engine::MeshRenderer>();
  renderer.setLocalBounds(engine::Bounds({}, size));
  renderer.setSharedMaterial(lookcolours::Coloured("Street", material, colour));
  return part;
}

// Fills the car template. All three models are built under "Body", whose RandomizerOne has them as
// its alternatives. Each is centred at half its height, so it stands on the road: the van is 9
// high and centred at 4.5.
void BuildCar(SceneObject& root) {
  root.AddComponent<TrafficCar>();
  root.AddComponent<CarTimeCtrl>();
  SceneObject& body = SceneObject::Create("Body", &root);
  body.AddComponent<RandomizerOne>();
  Shape(body, "Sedan", {0, 3, 0}, {8, 6, 18}, "CarSedan", lookcolours::kCarSedan);
  Shape(body, "Van", {0, 4.5f, 0}, {9, 9, 22}, "CarVan", lookcolours::kCarVan);
  Shape(body, "Taxi", {0, 3, 0}, {8, 6, 18}, "CarTaxi", lookcolours::kCarTaxi);
}

// A road driven towards +x (direction 1) or -x (-1), with its stop line and light before the crossing.
CarSpawner& BuildRoad(SceneObject& street, const char* name, float direction) {
  SceneObject& road = SceneObject::Create(name, &street);
  // The road object stands where its cars start. Direction 1 gives x -320, z 10 and a turn of 90
  // degrees, so its forward axis points to +x; direction -1 mirrors all three.
  road.transform().setLocalPosition({-direction * kRoadHalfLength, 0, direction * kLaneOffset});
  road.transform().setLocalRotation(engine::Quaternion::Euler(0, direction * 90, 0));
  CarSpawner& spawner = road.AddComponent<CarSpawner>();
  // Only the template's name is stored, so RegisterTrafficContent has to run before a car can be
  // created from it.
  spawner.carPrefab = std::string(kTrafficCarTemplate);

  // The stop line and the end belong to the street, not to the turned road, so their positions are
  // given along the street's own axes.
  SceneObject& stopLine = SceneObject::Create(std::string(name) + "StopLine", &street);
  stopLine.transform().setLocalPosition({-direction * kStopLineBefore, 0, direction * kLaneOffset});
  SceneObject& end = SceneObject::Create(std::string(name) + "End", &street);
  end.transform().setLocalPosition({direction * kRoadHalfLength, 0, direction * kLaneOffset});
  spawner.waitPoint.reset(&stopLine);
  spawner.endPoint.reset(&end);

  SceneObject& pole = Shape(street, "TrafficLight", {-direction * kStopLineBefore, 0, direction * 2 * kLaneOffset},
                            {1, 12, 1}, "LightPole", lookcolours::kLightPole);
  TrafficLight& light = pole.AddComponent<TrafficLight>();
  SceneObject& red = Shape(pole, "Red", {0, 12, 0}, {2, 2, 1}, "LampRed", lookcolours::kLampRed);
  SceneObject& green = Shape(pole, "Green", {0, 10, 0}, {2, 2, 1}, "LampGreen", lookcolours::kLampGreen);
  // The light is built showing red, with the green lamp off.
  green.SetActive(false);
  light.redLight.reset(&red);
  light.greenLight.reset(&green);
  return spawner;
}

}  // namespace

void RegisterTrafficContent(engine::ResourceStore& resources) {
  resources.RegisterTemplate(kTrafficCarTemplate, BuildCar);
}

MenuStreet BuildMenuStreet() {
  MenuStreet street;
  // The clock is a separate object outside the street's root, so the street's position and state
  // don't affect it.
  street.clock = &SceneObject::Create("TrafficSystem").AddComponent<TrafficSystem>();
  SceneObject& root = SceneObject::Create("MenuStreet");
  // Moving the root puts the crossing at z 160; the roads, lines and lights are placed relative to
  // it.
  root.transform().setPosition({0, 0, kStreetZ});
  street.roads.push_back(&BuildRoad(root, "RoadEast", 1));
  street.roads.push_back(&BuildRoad(root, "RoadWest", -1));
  return street;
}
