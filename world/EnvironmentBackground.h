// Track, obstacles and power-ups: the band of far background and monument elements beside the
// track: it keeps level with the camera and sends the elements that drifted past its right edge
// back in at its left edge.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class CharacterCamera;

class EnvironmentBackground : public engine::Component {
 public:
  using ElementList = std::vector<engine::Handle<engine::SceneObject>>;

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // Rebuilds both lists from the templates (paths): one monument shows, three background
  // elements stand across the band.
  void ResetBackground(const std::vector<std::string>& monumentTemplates,
                       const std::vector<std::string>& backgroundTemplates);
  // Sends the elements beyond the right edge back to the left, each bringing in the element at
  // `index`; returns the element to bring in next.
  int UpdateElementList(ElementList& list, int index);
  // Shows the element after `index` at local x `x`; returns its index.
  int PlaceElement(int index, ElementList& list, float x);
  void ToggleElement(engine::SceneObject& element, bool on) { element.SetActive(on); }

  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;

  engine::Handle<CharacterCamera> characterCamera;
  ElementList currentBackgroundElements;
  ElementList currentMonumentElements;
  float leftLimit = 0;
  int nextBackgroundSpawnIndex = 0;
  int nextMonumentSpawnIndex = 0;
  float rightLimit = 0;

 private:
  engine::Routine RecycleElements();
  void MakeElements(const std::vector<std::string>& templates, ElementList& list);
  static void DestroyElements(ElementList& list);
  static int Next(int index, const ElementList& list);
};
