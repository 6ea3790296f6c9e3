// UI framework: a row of slot sprites (one per character, board or tier) with the selected one
// marked, either by a marker sprite over it or by lighting every slot up to it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "ui/framework/ScrollDirection.h"

namespace engine::ui {
class Sprite;
}

class SlotsHelp : public engine::Component {
 public:
  enum class SelectType : std::int32_t {
    // The marker moves to the selected slot.
    Single = 0,
    // Every slot up to the selected one shows the enabled sprite.
    Before = 1,
  };

  // Once: with willInit, makes the slots after the first as copies of it and lines them up.
  void Init();
  // Makes slots until there are `count`, shows those and hides the rest; then takes the step
  // between slots from `direction` and `delta`.
  void ChangeSlotsCount(int count);
  void ChangeSelected(int index);

  // The slots in order; the first is set in the scene and is the pattern of the others.
  std::vector<engine::Handle<engine::ui::Sprite>> slots;
  // The selection marker; its sprite name is that of a marked slot.
  engine::Handle<engine::ui::Sprite> select;
  SelectType selectType = SelectType::Single;
  ScrollDirection direction = ScrollDirection::Right;
  int delta = 6;
  bool willInit = false;
  int prepareSlotsCount = 6;
  // The step between slots.
  engine::Vector3 offset;

  // Taken from the scene when created: the marker's and the first slot's sprite names.
  std::string slotEnableSpName;
  std::string slotDisableSpName;
  engine::Handle<engine::SceneObject> slotGo;
  bool hasInit = false;

 protected:
  void OnCreated() override;

 private:
  // Reads the names and the pattern from the scene, once (also when a screen calls in before this
  // object's first activation); false while the first slot is missing.
  bool Prepare();
  // A copy of the first slot under this object, `index` steps from it.
  engine::ui::Sprite* MakeSlot(std::size_t index);
  engine::Vector3 SlotPosition(std::size_t index) const;

  bool prepared_ = false;
};
