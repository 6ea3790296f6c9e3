// Run core: the profile operations of the run core, forwarded.
#include "core/ProfileLink.h"

#include "core/RuntimeReset.h"
#include "profile/GameDataInfo.h"

namespace {
ProfileLink::Hooks installed;
bool hooksReset = false;
}  // namespace

// Returns the one shared set by reference, so a service installs its answer by assigning a member
// in place. Going through here rather than touching the variable directly ensures the reset is
// registered before a hook can be stored.
ProfileLink::Hooks& ProfileLink::hooks() {
  RuntimeReset::Once(hooksReset, [] { installed = Hooks(); });
  return installed;
}

int ProfileLink::GetUpgradeAmount(PropType type) {
  // A type without an entry gives a null pointer, which reads as an amount of 0.
  const std::int32_t* amount = GameDataInfo::Instance().upgradeAmounts().Find(type);
  return amount ? *amount : 0;
}

int ProfileLink::WatchvideoForCharacter() { return GameDataInfo::Instance().WatchvideoForCharacter(); }

void ProfileLink::SetWatchvideoForCharacter(int views) { GameDataInfo::Instance().WatchvideoForCharacter(views); }

void ProfileLink::UnlockHelmet(Helmets::HelmType type) {
  // Calling an empty std::function throws, so each forwarder tests its hook first; with none
  // installed the call is dropped, not queued.
  if (hooks().UnlockHelmet) hooks().UnlockHelmet(type);
}

void ProfileLink::CollectCharacterPrice(Characters::CharacterType character, int amount) {
  if (hooks().CollectCharacterPrice) hooks().CollectCharacterPrice(character, amount);
}

bool ProfileLink::IsCharacterTypeUnlock(Characters::CharacterType character) {
  // An installed hook overrides the profile entirely; the profile answers only while the hook is
  // empty.
  if (hooks().IsCharacterTypeUnlock) return hooks().IsCharacterTypeUnlock(character);
  return GameDataInfo::Instance().IsCharacterTypeUnlock(character);
}

void ProfileLink::PlayerDidThis(TaskTarget target, int magnitude, int ignoreSlot) {
  if (hooks().PlayerDidThis) hooks().PlayerDidThis(target, magnitude, ignoreSlot);
}

void ProfileLink::RemoveProgressForThis(TaskTarget target) {
  if (hooks().RemoveProgressForThis) hooks().RemoveProgressForThis(target);
}

void ProfileLink::OnChangeIsCharacterOnGround(engine::Transform& runner) {
  if (hooks().OnChangeIsCharacterOnGround) hooks().OnChangeIsCharacterOnGround(runner);
}

void ProfileLink::SetFreeRewardType(FreeRewardType type, int amount, bool showAd, bool useCloseBtn,
                                    Callback getCallback, Callback closeCallback) {
  // Without a hook neither callback ever runs, so a caller must not depend on one to continue.
  if (hooks().SetFreeRewardType)
    hooks().SetFreeRewardType(type, amount, showAd, useCloseBtn, std::move(getCallback), std::move(closeCallback));
}

void ProfileLink::SetFreeTime(int slot) {
  if (hooks().SetFreeTime) hooks().SetFreeTime(slot);
}
