// UI framework: keeps one item of a scrolled list in its window's middle: after a drag (further
// along a fling), on request, or under a tap.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace engine::ui {
class ScrollView;
}

// On the object whose children are the list's items, below the scroll view's object.
class CenterOnChild : public engine::Component {
 public:
  // Strength of the spring that carries the list to an item.
  static constexpr float kSpringStrength = 8;

  // Springs the list to the child nearest the window's middle, allowing for the momentum.
  void Recenter();
  // Centres `target` when it is one of this object's children: at once, or by a spring.
  void CenterOnTransform(engine::Transform* target, bool instant);
  // Centres the child under a tap at a screen position (pixels). True when that child was already
  // the selected one: a tap on the item already chosen.
  bool CenterOnClosestChildAtPosition(engine::Vector2 screenPosition);

  // The child being centred or last centred (none before the first centring).
  engine::SceneObject* centeredObject() const { return mSelectedObject.get(); }
  // The child the last spring finished on; none while a tap's spring still runs.
  engine::SceneObject* springFinishedOn() const { return mCenteredObject.get(); }
  // The scroll view found above, once an operation has looked for it.
  engine::ui::ScrollView* scrollView() const { return mDrag.get(); }

  // A spring this component started has arrived.
  void OnStringFinished();
  void CharacterFocusedFromClick() { characterWasClicked = false; }
  void ClearCenterObject() { mSelectedObject.reset(); }

  // Set when a tap centred a child.
  bool characterWasClicked = false;
  // A list whose first and last children only pad its ends: a drag never settles on them.
  bool withoutHeadAndTail = false;
  // The child a drag or a request picked to centre.
  engine::Event<engine::SceneObject*> onCenter;

 protected:
  void OnEnabled() override;

 private:
  // Finds the scroll view on first use (warns and disables this component without one); false
  // when it or its panel is missing.
  bool FindScrollView();
  void OnDragFinished();
  // The middle of the panel's window, in world space.
  engine::Vector3 ViewCenter() const;
  // How far `child` lies from `center` in the panel's space, along the axes the view moves on.
  engine::Vector3 OffsetTo(const engine::SceneObject& child, const engine::Vector3& center) const;
  void SpringTo(const engine::SceneObject& child, const engine::Vector3& center);

  engine::Handle<engine::SceneObject> mCenteredObject;
  engine::Handle<engine::SceneObject> mSelectedObject;
  engine::Handle<engine::ui::ScrollView> mDrag;
  // Where this component last sent the panel's spring: a spring someone else aimed elsewhere
  // (the view's pull back inside its bounds) ends without centring anything.
  engine::Vector3 springTarget_;
};
