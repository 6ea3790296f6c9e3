// Presentation: an outfit set's rest pose as single transform values, each named by the path of a
// transform below the model's animation player and the property it sets.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct ClipData {
  ClipData() = default;
  ClipData(float start, std::string transformPath, std::string property)
      : startValue(start), path(std::move(transformPath)), propertyName(std::move(property)) {}

  float startValue = 0;
  std::string path;
  // "m_LocalPosition.x" and the like: local position, raw rotation quaternion or local scale.
  std::string propertyName;
};

struct AnimationClipData {
  std::vector<ClipData> datas;
};
