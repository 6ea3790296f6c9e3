// Track, obstacles and power-ups: the coin lines laid high above the track (above y 70), which the
// jet pack clears and the spring shoes show.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class ObjectLine;

class LineManager : public engine::Component {
 public:
  static LineManager* Instance();

  void AddLine(ObjectLine& line);
  // Removes the first occurrence.
  void RemoveLine(ObjectLine& line);
  void ToggleLines(bool active);
  // Shows, then empties every listed line; the lines stay on their pieces without coins.
  void ClearTopLevelLines();
  void Reset() { topLevelPlaced.clear(); }

  const std::vector<engine::Handle<ObjectLine>>& TopLevelPlaced() const { return topLevelPlaced; }
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

 private:
  std::vector<engine::Handle<ObjectLine>> topLevelPlaced;
};
