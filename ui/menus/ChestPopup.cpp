// Menus: the chest opening: the roll and its grant first, then the chest's clips, its sinking and
// the prize icons' flights; a tap after the prompt clears it all.
#include "ui/menus/ChestPopup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/util/Utility.h"
#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Colliders.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Events.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "profile/ChestScreenManager.h"
#include "profile/GameDataInfo.h"
#include "ui/framework/UIScreenController.h"
#include "ui/menus/UIModelController.h"

namespace {

// The key under which Show starts the opening routine, so that another Show can stop the one still
// running before it starts again.
constexpr const char* kOpening = "InitCleanObject";
const std::string kNone;
const engine::Vector3 kIconStart{0, 30, 0};
const engine::Vector3 kLabelOffset{0, -88, 0};
const engine::Vector3 kPromptPosition{0, -100, 0};
// The opening waits for this share of the "down" clip, then fades to "up" and waits for kUpShare
// of that one: with clips of 1 and 2 seconds, 0.8 seconds and then 0.8 more.
constexpr float kDownShare = 0.8f;
constexpr float kUpShare = 0.4f;
constexpr float kUpFade = 0.2f;
// Seconds before the counts appear. MoveAndScale advances its factor by 0.5 a second, so a flight
// takes the same two seconds; change one and the other has to follow.
constexpr float kFlightWait = 2;
constexpr float kSinkDepth = 80;
constexpr float kIconDepth = 400;
constexpr float kIconEndScale = 3;
constexpr int kSpinLeast = 680;
constexpr int kSpinMost = 759;

UIScreenController* Screens() { return UIScreenController::Instance(); }

}  // namespace

void ChestPopup::Init() {
  UIBaseScreen::Init();
  if (engine::ui::TouchArea* area = skipCollider.get())
    if (engine::ui::Button* button = area->object().GetComponent<engine::ui::Button>())
      button->onClick.Add(this, &ChestPopup::TapToEnd);
}

void ChestPopup::Show() {
  UIBaseScreen::Show();
  StopRoutine(kOpening);
  StartRoutine(InitCleanObject(), kOpening);
}

// Routines stop before the objects go, so no later step of the opening creates or moves anything
// after the clean-up.
void ChestPopup::Hide() {
  UIBaseScreen::Hide();
  StopAllRoutines();
  _waitingForTap = false;
  DestroyMade();
}

const std::string& ChestPopup::ChestTemplate(Chest::Type type) const {
  switch (type) {
    case Chest::Type::Copper: return copperChest;
    case Chest::Type::Sliver: return sliverChest;
    case Chest::Type::Gold: return goldChest;
  }
  return kNone;
}

// The empty result matters beyond the picture: GrantPrize skips an entry without a template, so a
// reward kind added here is also paid out from then on.
const std::string& ChestPopup::IconTemplate(const Chest::Entry& entry) const {
  switch (entry.itemType) {
    case CelebrationRewardType::coins: return coin;
    case CelebrationRewardType::keys: return key;
    case CelebrationRewardType::fragment: return fragment;
    case CelebrationRewardType::AttributeToken:
      switch (entry.upgradeTokenType) {
        case AttributeType::CM: return cm;
        case AttributeType::DM: return ds;
        case AttributeType::DC: return dc;
        case AttributeType::FP: return fp;
        default: return kNone;
      }
    case CelebrationRewardType::powerup:
      if (entry.propType == PropType::scorebooster) return scoreboost;
      if (entry.propType == PropType::headsprint) return startprint;
      return kNone;
    default: return kNone;
  }
}

// Sets the icons a quarter of the screen apart, with the middle one at another height. On a 1000
// by 800 screen icons 0, 1 and 2 go to x 250, 500 and 750 and to y 560, 400 and 560; an icon 3
// would land on the edge at x 1000.
engine::Vector3 ChestPopup::IconScreenTarget(int i, float screenWidth, float screenHeight) {
  const float x = ((static_cast<float>(i) - 1) * 0.25f + 0.5f) * screenWidth;
  const float y = (i == 1 ? 0.5f : 0.7f) * screenHeight;
  return {x, y, kIconDepth};
}

// The chest and the icons hang under the model anchor and take its layer; the popup's own object
// stands in when there is no anchor.
engine::SceneObject& ChestPopup::ModelParent() {
  if (UIModelController* models = UIModelController::Instance())
    if (engine::SceneObject* anchor = models->CelebrationPopupAnchor()) return *anchor;
  return object();
}

engine::SceneObject& ChestPopup::OverlayParent() {
  if (UIScreenController* screens = Screens())
    if (engine::Camera* overlay = screens->CameraOverlay2d.get()) return overlay->object();
  return object();
}

void ChestPopup::SetSkipCollider(bool enabled) {
  if (engine::ui::TouchArea* area = skipCollider.get()) area->setEnabled(enabled);
}

// Count labels and the prompt are children of the holder, so they go with it. _shown keeps its
// entries, so shownItems() still tells what was granted until the next opening clears the list.
void ChestPopup::DestroyMade() {
  for (ShownItem& item : _shown)
    if (engine::SceneObject* icon = item.icon.get()) engine::Destroy(*icon);
  if (engine::SceneObject* chest = currentChest.get()) engine::Destroy(*chest);
  if (engine::SceneObject* holder = tmp.get()) engine::Destroy(*holder);
  currentChest.reset();
  tmp.reset();
}

void ChestPopup::Close() {
  if (UIScreenController* screens = Screens()) screens->ClosePopup(std::string(kName));
}

void ChestPopup::Clear() {
  if (UIModelController* models = UIModelController::Instance()) models->ClearModels();
  DestroyMade();
  Close();
}

void ChestPopup::TapToEnd() {
  // The tap area is off while the opening plays; a tap that reaches it anyway waits too.
  if (!_waitingForTap) return;
  _waitingForTap = false;
  Clear();
}

// Every item is granted before anything moves, so a close or a quit mid-opening keeps the prize.
// An item the popup has no icon for is neither granted nor shown.
bool ChestPopup::GrantPrize(const Chest::PrizeEntry& prize, engine::SceneObject& anchor) {
  GameDataInfo& profile = GameDataInfo::Instance();
  for (const Chest::Entry& entry : prize.entries) {
    const std::string& iconTemplate = IconTemplate(entry);
    if (iconTemplate.empty()) {
      engine::Log::Warning("ChestPopup: a chest item of kind " +
                               std::string(CelebrationRewardTypeNames().NameOf(entry.itemType)) +
                               " has no icon; it is not given",
                           &object());
      continue;
    }
    const std::int32_t amount = ChestScreenManager::DrawAmount(entry);
    // A draw below one is dropped without a log line. It leaves no gap on screen, because an
    // icon's place comes from its index in _shown and not from the prize table.
    if (amount < 1) continue;
    ShownItem item;
    item.itemType = entry.itemType;
    item.propType = entry.propType;
    item.upgradeTokenType = entry.upgradeTokenType;
    item.amount = amount;
    if (engine::SceneObject* made = engine::Resources::Instantiate(Lable, tmp.get())) {
      if (engine::ui::Label* label = made->GetComponentInChildren<engine::ui::Label>(true)) {
        label->setText("X " + engine::ToText(amount));
        item.label.reset(label);
      }
      // The count stays hidden through the flight; InitCleanObject turns it on and places it
      // afterwards.
      made->SetActive(false);
    } else {
      engine::Log::Error("ChestPopup: the count label template \"" + Lable + "\" is missing", &object());
    }
    // Paid before the icon is made and whatever became of the label, so a missing template costs
    // the picture and not the reward.
    profile.PayReward(entry.itemType, amount, entry.propType, entry.upgradeTokenType);
    if (engine::SceneObject* icon = engine::Resources::Instantiate(iconTemplate, &anchor)) {
      Utility::SetLayerRecursively(&icon->transform(), anchor.layer());
      icon->transform().setLocalPosition(kIconStart);
      icon->transform().setLocalScale({0, 0, 0});
      item.icon.reset(icon);
    } else {
      engine::Log::Error("ChestPopup: the icon template \"" + iconTemplate + "\" is missing", &object());
    }
    _shown.push_back(std::move(item));
  }
  return !_shown.empty();
}

// The whole opening as one routine, resumed frame by frame. The roll and the grant come before the
// clip waits, so stopping the routine during the animation loses only the show.
engine::Routine ChestPopup::InitCleanObject() {
  _shown.clear();
  _waitingForTap = false;
  SetSkipCollider(false);
  // Read from a shared static, so the grade has to be set before the popup is pushed, as
  // CopperChestHelp::Open does.
  const Chest::Type grade = ChestScreenManager::chestTypeOfOpened;
  const std::string& chestTemplate = ChestTemplate(grade);
  if (chestTemplate.empty()) {
    engine::Log::Error("ChestPopup: there is no chest of grade " + engine::ToText(static_cast<std::int32_t>(grade)) +
                           "; nothing is opened",
                       &object());
    // The stack is still showing the popup; it closes a frame later.
    co_yield nullptr;
    Close();
    co_return;
  }
  engine::SceneObject& anchor = ModelParent();
  if (engine::SceneObject* chest = engine::Resources::Instantiate(chestTemplate, &anchor)) {
    chest->transform().setLocalScale({1, 1, 1});
    Utility::SetLayerRecursively(&chest->transform(), anchor.layer());
    currentChest.reset(chest);
  } else {
    // A missing chest model is only logged: the roll, the icons and the prompt go on without it.
    engine::Log::Error("ChestPopup: the chest template \"" + chestTemplate + "\" is missing", &object());
  }

  const std::optional<Chest::PrizeEntry> prize = ChestScreenManager::OpenChest();
  engine::SceneObject& holder = engine::SceneObject::Create("ChestPopupHolder", &OverlayParent());
  holder.transform().setLocalScale({1, 1, 1});
  holder.AddComponent<engine::Body>();
  holder.AddComponent<engine::ui::Panel>();
  tmp.reset(&holder);
  if (!prize || !GrantPrize(*prize, anchor)) {
    engine::Log::Error("ChestPopup: the chest gave nothing to show", &object());
    co_yield nullptr;
    DestroyMade();
    Close();
    co_return;
  }

  engine::Animation* player = nullptr;
  if (engine::SceneObject* chest = currentChest.get()) player = chest->GetComponentInChildren<engine::Animation>(true);
  if (player && player->HasClip(kDownClip) && player->HasClip(kUpClip)) {
    // Each wait counts game time down frame by frame.
    const float upLength = player->GetClip(kUpClip)->length();
    player->Play(kDownClip);
    for (float left = kDownShare * player->GetClip(kDownClip)->length(); left > 0; left -= engine::Time::deltaTime())
      co_yield nullptr;
    // The chest is looked up afresh, since it may have been destroyed during the wait and player
    // would then point at nothing.
    if (engine::SceneObject* chest = currentChest.get())
      if (engine::Animation* still = chest->GetComponentInChildren<engine::Animation>(true))
        still->CrossFade(kUpClip, kUpFade);
    for (float left = kUpShare * upLength; left > 0; left -= engine::Time::deltaTime()) co_yield nullptr;
  } else if (currentChest) {
    engine::Log::Warning("ChestPopup: the chest has no \"down\" and \"up\" clips", &object());
  }

  // From here the chest sinks while the icons fly, each in a routine of its own; this one only
  // waits for them.
  StartRoutine(MoveGameObjct());
  UIScreenController* screens = Screens();
  engine::Camera* camera3D = screens ? screens->Camera3D.get() : nullptr;
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  for (std::size_t i = 0; i < _shown.size(); ++i) {
    const engine::Vector3 target = IconScreenTarget(static_cast<int>(i), width, height);
    const engine::Vector3 world = camera3D ? camera3D->ScreenToWorldPoint(target) : target;
    StartRoutine(MoveAndScale(_shown[i].icon, world.x, world.y));
  }
  for (float left = kFlightWait; left > 0; left -= engine::Time::deltaTime()) co_yield nullptr;

  const float adjustment = screens && screens->root ? screens->root->pixelSizeAdjustment() : 1;
  for (std::size_t i = 0; i < _shown.size(); ++i) {
    engine::ui::Label* label = _shown[i].label.get();
    if (!label) continue;
    label->object().SetActive(true);
    engine::Vector3 onScreen = IconScreenTarget(static_cast<int>(i), width, height);
    // Prefers the place the icon really reached, projected back to pixels; the planned point
    // serves when the icon or the 3D camera is missing.
    if (const engine::SceneObject* icon = _shown[i].icon.get(); icon && camera3D)
      onScreen = camera3D->WorldToScreenPoint(icon->transform().position());
    // Moves the origin from the screen's corner to its centre and scales the pixels: on a 1000
    // wide screen with an adjustment of 2, x 750 becomes (750 - 500) * 2 = 500. The offset then
    // puts the label 88 units lower.
    const engine::Vector3 centred{(onScreen.x - width / 2) * adjustment, (onScreen.y - height / 2) * adjustment, 0};
    label->object().transform().setLocalPosition(centred + kLabelOffset);
  }

  SetSkipCollider(true);
  if (engine::SceneObject* prompt = engine::Resources::Instantiate(tapToEnd, &holder)) {
    if (engine::ui::Label* label = prompt->GetComponentInChildren<engine::ui::Label>(true))
      label->setText(kTapToContinue);
    prompt->transform().setLocalPosition(kPromptPosition);
  } else {
    engine::Log::Error("ChestPopup: the prompt template \"" + tapToEnd + "\" is missing", &object());
  }
  // Done last, so that the labels and the prompt, all under the holder by now, get the overlay's
  // layer too.
  Utility::SetLayerRecursively(&holder.transform(), OverlayParent().layer());
  _waitingForTap = true;
}

// Eases the chest down over one second of game time. The cosine term runs from 0 to -2, so y has
// fallen by 80 halfway and by 160, twice kSinkDepth, at the end. The min keeps a long last frame
// from passing that point and rising again.
engine::Routine ChestPopup::MoveGameObjct() {
  engine::SceneObject* chest = currentChest.get();
  if (!chest) co_return;
  const engine::Vector3 start = chest->transform().localPosition();
  float factor = 0;
  while (factor < 1) {
    factor += engine::Time::deltaTime();
    engine::SceneObject* moved = currentChest.get();
    if (!moved) co_return;
    engine::Vector3 at = start;
    at.y = start.y + (std::cos(std::min(factor, 1.0f) * std::numbers::pi_v<float>) - 1) * kSinkDepth;
    moved->transform().setLocalPosition(at);
    co_yield nullptr;
  }
}

// dx and dy are added to the icon's start place rather than replacing it. The handle is resolved
// again each frame, so the flight simply ends if the icon is destroyed.
engine::Routine ChestPopup::MoveAndScale(engine::Handle<engine::SceneObject> icon, float dx, float dy) {
  const engine::SceneObject* first = icon.get();
  if (!first) co_return;
  const engine::Vector3 start = first->transform().localPosition();
  const float angle = static_cast<float>(spinRandom_.Next(kSpinLeast, kSpinMost + 1));
  float factor = 0;
  while (factor < 1) {
    // The last step lands on the end place, scale and turn exactly.
    factor = std::min(factor + 0.5f * engine::Time::deltaTime(), 1.0f);
    engine::SceneObject* moved = icon.get();
    if (!moved) co_return;
    // Eases the path in and out while scale and turn grow evenly: a factor of 0, 0.25, 0.5 and 1
    // gives about 0, 0.15, 0.5 and 1.
    const float s = std::sin((factor - 0.5f) * std::numbers::pi_v<float>) * 0.5f + 0.5f;
    const float scale = kIconEndScale * factor;
    moved->transform().setLocalScale({scale, scale, scale});
    moved->transform().setLocalPosition({start.x + s * dx, start.y + s * dy, start.z});
    moved->transform().setLocalEulerAngles({0, angle * factor, 0});
    co_yield nullptr;
  }
}
