// Platform services: the shortage offers' texts and popups, by the kind of what is missing.
#include "services/InAppManager.h"

#include <string>

#include "core/RuntimeReset.h"
#include "engine/Format.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "ui/framework/UIScreenController.h"

namespace {
// Turns a cost and the amount held into a shortage text, stores it and opens the popup that shows
// it. One manager is tracked through a handle: Init makes it on an object that outlives scene
// loads, OnCreated adopts a manager made elsewhere or destroys a second one, and OnDestroyed
// empties the handle. SetupNativePopup and PopupFor both take the popup's name from OfferFor, so
// the two agree for each kind of offer.
engine::Handle<InAppManager> manager;
bool managerReset = false;

void ResetWithRuntime() {
  // Called from Init, existing and OnCreated, so the hook is registered whichever of them comes
  // first.
  RuntimeReset::Once(managerReset, [] { manager.reset(nullptr); });
}

struct Offer {
  const char* title;
  const char* one;   // missing at most 1
  const char* many;  // otherwise
  const char* popup;
  bool isCoins;
};

const Offer& OfferFor(InAppData::DataType type) {
  static const Offer coins{"Not enough coins!", "Need {0} more Coin. \nBuy more in the Store.",
                           "Need {0} more Coins. \nBuy more in the Store.", "NotEnoughPopup", true};
  static const Offer gems{"Not enough gems!", "You need {0} more Gem. \nBuy more in the Store.",
                          "Need {0} more Gems. \nBuy more in the Store.", "NotEnoughPopup", false};
  static const Offer upgradeTokens{"Not enough upgradeTokens!", "Need {0} more UpgradeToken. \nOpenNow Chest For It.",
                                   "Need {0} more UpgradeTokens. \nOpenNow Chest For It.", "NotEnoughUpgrdesPopup",
                                   false};
  static const Offer characterTokens{"Not enough characterTokens!",
                                     "Need {0} more CharacterToken. \nOpenNow Chest For It.",
                                     "Need {0} more CharacterTokens. \nOpenNow Chest For It.", "NotEnoughPopup", false};
  switch (type) {
    case InAppData::DataType::Key:
      return gems;
    case InAppData::DataType::UpgradeToken:
      return upgradeTokens;
    case InAppData::DataType::CharacterToken:
      return characterTokens;
    // Takes Coin and also None or an unlisted value, so PopupFor has a name to return for those
    // too.
    default:
      return coins;
  }
}
}  // namespace

void InAppManager::Init() {
  ResetWithRuntime();
  if (manager.get()) return;
  engine::SceneObject& holder = engine::SceneObject::Create("InAppManager");
  holder.KeepAcrossLoads();
  // Known at once, though its creation notice may come later in a construction batch.
  manager.reset(&holder.AddComponent<InAppManager>());
}

InAppManager& InAppManager::instance() {
  Init();
  // Init sets the handle itself and does not wait for OnCreated, so it can be dereferenced here.
  return *manager.get();
}

InAppManager* InAppManager::existing() {
  ResetWithRuntime();
  return manager.get();
}

const char* InAppManager::PopupFor(InAppData::DataType type) { return OfferFor(type).popup; }

void InAppManager::OnCreated() {
  ResetWithRuntime();
  // A second manager destroys itself, and the first keeps the handle and its popup data. The
  // comparison with this lets through the manager that Init has already entered in the handle.
  if (InAppManager* current = manager.get(); current && current != this) {
    engine::Destroy(*this);
    return;
  }
  manager.reset(this);
}

void InAppManager::OnDestroyed() {
  // A duplicate being destroyed must not empty the handle, which still points to the manager that
  // stays.
  if (manager.get() == this) manager.reset(nullptr);
}

void InAppManager::SetupNativePopup(int cost, int amount, InAppData::DataType type) {
  // Other kinds have to be turned away here, since OfferFor would answer them with the coin offer.
  if (type != InAppData::DataType::Coin && type != InAppData::DataType::Key &&
      type != InAppData::DataType::UpgradeToken && type != InAppData::DataType::CharacterToken) {
    engine::Log::Warning("A shortage offer of no known kind (" + std::to_string(static_cast<int>(type)) +
                             ") was asked for; none is shown.",
                         &object());
    return;
  }
  // Wide, so a price far below what is held cannot wrap.
  const long long missing = static_cast<long long>(cost) - amount;
  const Offer& offer = OfferFor(type);
  // A cost of 100 with 40 held gives 60 and the plural text; with 99 held it gives 1 and the
  // singular.
  const std::string text = engine::Format(missing <= 1 ? offer.one : offer.many, missing);
  // Returning here leaves the previous offer in _popupData unchanged.
  if (!UIScreenController::isInstanced()) return;
  // Stored before the push, so that GetPopupData already returns this offer when the popup opens.
  _popupData = PopupData{offer.title, text, offer.isCoins};
  if (UIScreenController* screens = UIScreenController::Instance()) screens->PushPopup(offer.popup);
}
