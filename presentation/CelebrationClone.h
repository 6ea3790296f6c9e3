// Presentation: ring decorations of the celebrations: copies of one object placed evenly on a
// circle about the cloner.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

class CalcCircularPoint {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  CalcCircularPoint() = default;
  CalcCircularPoint(int copyCount, float radius, Axis axis) : _copyCount(copyCount), _radius(radius), _axis(axis) {}

  // The offset of point `index` of the ring, along the world axes.
  engine::Vector3 CalcCenterOffset(int index) const;

  int _copyCount = 0;
  float _radius = 1;
  Axis _axis = Axis::Z;
};

class CelebrationClone : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  void OnCreated() override;

  engine::Handle<engine::SceneObject> _targetObject;
  int _copyCount = 4;
  bool _destroyOriginal = true;
  float _radius = 1;
  CalcCircularPoint::Axis _axis = CalcCircularPoint::Axis::Z;
  bool _alignToCloner = true;
  CalcCircularPoint calc;
};
