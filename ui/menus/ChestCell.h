// Screens and popups: one slot of the silver chest list: a waiting chest, a free slot, the next
// slot for sale (10 keys) or a slot not yet for sale.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Events.h"

class ChestList;

class ChestCell : public engine::Component {
 public:
  enum class State : std::int32_t {
    Normal = 0,    // a waiting chest
    Empty = 1,     // a free slot
    Buy = 2,       // the next slot, for sale
    Unlocked = 3,  // a slot not yet for sale
    None = 4,
  };

  static constexpr int kSlotPrice = 10;
  // The most slots the holder can have.
  static constexpr int kMaxSlots = 8;

  // Binds the cell to its list and its click; state None.
  void InitValue(ChestList* owner);
  void ChangeState(State next);
  // The slot's purchase; only the cell for sale answers.
  void OnClick();

  engine::Handle<engine::SceneObject> unlockGo;
  engine::Handle<engine::SceneObject> emptyGo;
  engine::Handle<engine::SceneObject> normalGo;
  engine::Handle<engine::SceneObject> buyBtn;
  engine::Handle<engine::SceneObject> unlockBtn;
  engine::Handle<engine::ui::TouchArea> BCollider;
  State state = State::None;
  engine::Handle<ChestList> list;

 private:
  bool bound_ = false;
};
