// Menus: the chest opening popup ("ChestPopup"): the 3D chest of the grade opened, the prize rolled
// and granted at once, then the chest's opening with each prize icon flying out under its count.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "profile/AttributeType.h"
#include "profile/CelebrationReward.h"
#include "profile/Chest.h"
#include "profile/PropType.h"
#include "ui/framework/UIBaseScreen.h"

namespace engine::ui {
class TouchArea;
}  // namespace engine::ui

class ChestPopup : public UIBaseScreen {
 public:
  static constexpr const char* kName = "ChestPopup";
  static constexpr const char* kTapToContinue = "Tap To Continue";
  static constexpr const char* kDownClip = "down";
  static constexpr const char* kUpClip = "up";

  // One item of the opening: what was granted, with its icon and count label.
  struct ShownItem {
    CelebrationRewardType itemType = CelebrationRewardType::_notset;
    PropType propType = PropType::_notset;
    AttributeType upgradeTokenType = AttributeType::NOTSET;
    std::int32_t amount = 0;
    engine::Handle<engine::SceneObject> icon;
    engine::Handle<engine::ui::Label> label;
  };

  // Binds the tap area's click to TapToEnd.
  void Init() override;
  // Starts the opening.
  void Show() override;
  // A close from outside mid-opening leaves no chest, icon or label behind; the grant stands.
  void Hide() override;

  // The 3D chest template of a grade; empty for a value outside the three.
  const std::string& ChestTemplate(Chest::Type type) const;
  // The icon template of an item; empty for a kind the popup does not show.
  const std::string& IconTemplate(const Chest::Entry& entry) const;
  // The screen point icon `i` flies to, in pixels.
  static engine::Vector3 IconScreenTarget(int i, float screenWidth, float screenHeight);

  void Clear();
  // The tap area: once the prompt shows, the popup closes.
  void TapToEnd();

  // What this opening granted, in table order.
  const std::vector<ShownItem>& shownItems() const { return _shown; }
  // The opening has ended and the prompt waits for the tap.
  bool waitingForTap() const { return _waitingForTap; }

  // Template settings.
  engine::Handle<engine::ui::TouchArea> skipCollider;
  std::string goldChest, sliverChest, copperChest;
  std::string coin, key, scoreboost, startprint, fragment, cm, ds, dc, fp;
  std::string Lable;
  std::string tapToEnd;

  // Run-time state.
  engine::Handle<engine::SceneObject> tmp;
  engine::Handle<engine::SceneObject> currentChest;

 private:
  engine::Routine InitCleanObject();
  engine::Routine MoveGameObjct();
  engine::Routine MoveAndScale(engine::Handle<engine::SceneObject> icon, float dx, float dy);
  // Rolls, grants and lays out the items; false when nothing was granted.
  bool GrantPrize(const Chest::PrizeEntry& prize, engine::SceneObject& anchor);
  engine::SceneObject& ModelParent();
  engine::SceneObject& OverlayParent();
  void SetSkipCollider(bool enabled);
  void DestroyMade();
  void Close();

  std::vector<ShownItem> _shown;
  bool _waitingForTap = false;
  // The icons' spins draw from a generator of their own, so an opening never shifts the track's.
  engine::Prng spinRandom_{kSpinSeed};
  static constexpr std::uint64_t kSpinSeed = 0xC4E57;
};
