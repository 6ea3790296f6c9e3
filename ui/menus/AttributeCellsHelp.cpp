// Menus: the attribute cells of the shown character, the free-video attribute and its reward.
#include "ui/menus/AttributeCellsHelp.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Text.h"
#include "profile/GameDataInfo.h"
#include "profile/PurchaseHandler.h"
#include "profile/Saturating.h"
#include "services/QueltSdkListener.h"
#include "services/RewardAdId.h"
#include "ui/menus/CharacterScreenManager.h"

void AttributeCellsHelp::OnEnabled() {
  // The token is the sole way back to this lambda, so it is kept for OnDisabled to remove the
  // listener.
  purchaseToken_ = PurchaseHandler::Instance().AddOnAttributePurchase([this] { OnUpdate(); });
  // Removing first keeps a single registration if enabling happens twice; a doubled one would run
  // OnFreeView twice for one video.
  QueltSdkListener::OnAdEvent().Remove(this, &AttributeCellsHelp::OnFreeView);
  QueltSdkListener::OnAdEvent().Add(this, &AttributeCellsHelp::OnFreeView);
}

void AttributeCellsHelp::OnDisabled() {
  PurchaseHandler::Instance().RemoveOnAttributePurchase(purchaseToken_);
  purchaseToken_ = 0;
  QueltSdkListener::OnAdEvent().Remove(this, &AttributeCellsHelp::OnFreeView);
}

// Stops at the first NOTSET entry, so attributes after a gap do not count. With attributeCount 4,
// a record whose third type is NOTSET counts 2 and is refused with -1, as is a full record when
// there are only 3 cells.
int AttributeCellsHelp::CheckedAttributeCount(const Characters::Model& model,
                                              Characters::CharacterType characterType) const {
  int count = 0;
  while (count < static_cast<int>(model.attributes.size()) &&
         model.attributes[static_cast<std::size_t>(count)].type != AttributeType::NOTSET)
    ++count;
  if (count == attributeCount && count <= static_cast<int>(attributeCells.size())) return count;
  engine::Log::Error("The Length of CharacterType:" +
                         std::string(Characters::CharacterTypeNames().NameOf(characterType)) +
                         "'s attributes is not equal of " + engine::ToText(attributeCount),
                     &object());
  return -1;
}

void AttributeCellsHelp::HideCells(int from) {
  for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < attributeCells.size(); ++i)
    if (AttributeCell* cell = attributeCells[i].get()) cell->object().SetActive(false);
}

// On a bad record it logs and leaves the cells as they are, unlike UpdateAttributeCells, which
// hides them. Cells already set up ignore InitValue, so a change of character has to go through
// UpdateAttributeCells.
void AttributeCellsHelp::InitAttributeCells() {
  const Characters::CharacterType shown = CharacterScreenManager::Instance().CurrentShowCharacterType();
  const Characters::Model* model = Characters::TryGetModel(shown);
  if (!model) {
    engine::Log::Error("The character " + engine::ToText(static_cast<int>(shown)) + " has no attributes to show",
                       &object());
    return;
  }
  const int count = CheckedAttributeCount(*model, shown);
  if (count < 0) return;
  // Chosen before the loop, which compares each index with it to tell the one cell that offers the
  // video.
  freeId = JudgeForce(*model);
  for (int i = 0; i < count; ++i)
    if (AttributeCell* cell = attributeCells[static_cast<std::size_t>(i)].get())
      cell->InitValue(model->attributes[static_cast<std::size_t>(i)], i == freeId);
}

void AttributeCellsHelp::UpdateAttributeCells(Characters::CharacterType characterType) {
  const Characters::Model* model = Characters::TryGetModel(characterType);
  if (!model) {
    engine::Log::Error("The character " + engine::ToText(static_cast<int>(characterType)) +
                           " has no attributes to show",
                       &object());
    HideCells(0);
    return;
  }
  // A record the cells cannot show leaves none of another character's on screen.
  if (CheckedAttributeCount(*model, characterType) < 0) {
    HideCells(0);
    return;
  }
  UpdateAttributeCells(*model);
}

// Bounded by the smallest of the three sizes, as this overload can be called without the count
// check. With 4 attributes and 5 cells, cells 0 to 3 are filled and cell 4 is hidden.
void AttributeCellsHelp::UpdateAttributeCells(const Characters::Model& model) {
  freeId = JudgeForce(model);
  const int count = std::min({attributeCount, static_cast<int>(model.attributes.size()),
                              static_cast<int>(attributeCells.size())});
  for (int i = 0; i < count; ++i) {
    AttributeCell* cell = attributeCells[static_cast<std::size_t>(i)].get();
    if (!cell) continue;
    // Brings back a cell that an earlier HideCells call turned off.
    cell->object().SetActive(true);
    cell->OnChangeAttribute(model.attributes[static_cast<std::size_t>(i)], i == freeId);
  }
  HideCells(count);
}

void AttributeCellsHelp::UpdateMask(Characters::CharacterType characterType) {
  if (engine::SceneObject* mask = maskGo.get())
    mask->SetActive(!GameDataInfo::Instance().IsCharacterTypeUnlock(characterType));
}

// Runs after an attribute purchase too. It refills the cells rather than just refreshing them,
// because a new tier can move the video offer to another attribute.
void AttributeCellsHelp::OnUpdate() {
  UpdateAttributeCells(CharacterScreenManager::Instance().CurrentShowCharacterType());
}

// The tiers are those of the character currently shown, so the model passed must be that
// character's record. With tiers 3, 2, 2, 6 and a max of 6, index 1 is chosen: the strict
// comparison keeps the first of two equal tiers, and the full attribute is skipped.
int AttributeCellsHelp::JudgeForce(const Characters::Model& model) {
  GameDataInfo& profile = GameDataInfo::Instance();
  if (profile.attributeFreeViewCount() <= 0) return -1;
  const int count = std::min(attributeCount, static_cast<int>(model.attributes.size()));
  int found = -1;
  int lowest = 0;
  for (int i = 0; i < count; ++i) {
    const Characters::CharacterAttribute& attribute = model.attributes[static_cast<std::size_t>(i)];
    const int tier = profile.GetTiersOfCurrentShowCharacter(attribute.type);
    if (tier < attribute.max && (found < 0 || tier < lowest)) {
      found = i;
      lowest = tier;
    }
  }
  // Checking the lowest tier is enough: if it has reached 5, the other attributes that are not
  // full have too.
  return found >= 0 && lowest < kFreeTierLimit ? found : -1;
}

void AttributeCellsHelp::OnFreeView(QueltSdk::AdEventType eventType, int rewardId, const std::string&) {
  // The id is the one AttributeButton passes when it starts the video, so other reward videos are
  // ignored here.
  if (eventType == QueltSdk::AdEventType::RewardAdShowFinished && rewardId == static_cast<int>(RewardAdId::FreeAttribute))
    Invoke("DelayInvoke", 0.1, [this] { DelayInvoke(); });
}

void AttributeCellsHelp::DelayInvoke() {
  // freeId is read when the delay ends, not when the video finished; -1 means that no attribute is
  // on offer by then and nothing is granted.
  if (freeId < 0 || freeId >= static_cast<int>(attributeCells.size())) return;
  AttributeCell* cell = attributeCells[static_cast<std::size_t>(freeId)].get();
  if (!cell) return;
  PurchaseHandler::Instance().ForcePurchaseAttribute(cell->AttributeType(), this);
}

// Counts the free upgrade in the same profile total as one bought through AttributeButton.
void AttributeCellsHelp::PurchaseSuccess() {
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.UpgradeCharacterAttributeCount(SaturatingAdd(profile.UpgradeCharacterAttributeCount(), 1));
}
