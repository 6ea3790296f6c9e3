// UI framework: the badge flags and their profile sources, the repaint of the badge holders, and
// the flags' stored form.
#include "ui/framework/NotificationsObserver.h"

#include <algorithm>
#include <string>

#include "core/RuntimeReset.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "profile/GameDataInfo.h"
#include "ui/framework/Notification.h"

namespace {
using NotificationType = NotificationsObserver::NotificationType;

// Does not own the observer: the first constructor to run sets it and that object's destructor
// clears it, whether the object is held by `made` or was created elsewhere.
NotificationsObserver* current = nullptr;
// The observer instance() made; a test may make the first one itself instead.
std::unique_ptr<NotificationsObserver> made;
bool resetRegistered = false;

// The flag of a kind as the profile has it now.
bool FromProfile(NotificationType kind, const GameDataInfo& profile) {
  switch (kind) {
    case NotificationType::AchiementFinished: return profile.hasAchievementFinishedButNotAward();
    // Turned round on purpose: the profile tells whether the reward was paid, while the badge must
    // be lit as long as it was not.
    case NotificationType::DialyLandingReward: return !profile.dailyLandingPayedOut();
    case NotificationType::TopRunUp: return profile.TopRunHasUp();
    case NotificationType::CharacterCanUnlock: return profile.CanUnlockCharacterOrCTheme();
    case NotificationType::None: break;
  }
  return false;
}

// True for 0 to 3 only. It keeps None (4), or a number cast from outside the range, from being
// written into the dictionary as a flag of its own.
bool IsComputed(NotificationType kind) {
  const auto number = static_cast<std::int32_t>(kind);
  return number >= 0 && number < NotificationsObserver::kKinds;
}
}  // namespace

// The constructor sets `current`, so the dereference below is valid right after make_unique. The
// reset drops the owned observer, whose destructor clears `current` again, and the next call then
// builds a fresh one.
NotificationsObserver& NotificationsObserver::instance() {
  if (!current) {
    made = std::make_unique<NotificationsObserver>();
    RuntimeReset::Once(resetRegistered, [] { made.reset(); });
  }
  return *current;
}

// A surplus observer returns before its dictionary is filled, so until something sets them its
// flags all read false, and `current` keeps pointing at the first one.
NotificationsObserver::NotificationsObserver() {
  if (current) {
    engine::Log::Error("There is more than one NotificationsObserver in the scene!");
    return;
  }
  current = this;
  _notificationData.Reserve(kKinds);
  for (int kind = 0; kind < kKinds; ++kind) _notificationData.Set(static_cast<NotificationType>(kind), false);
}

NotificationsObserver::~NotificationsObserver() {
  // The comparison matters for a surplus observer: its end must not take the pointer away from the
  // one in use.
  if (current == this) current = nullptr;
}

// Only stores the flags and subscribes; nothing is repainted here. Holders registered earlier keep
// their look until the next registration or change notice.
void NotificationsObserver::InitNotificationData() {
  GameDataInfo& profile = GameDataInfo::Instance();
  for (NotificationType kind : {NotificationType::AchiementFinished, NotificationType::DialyLandingReward,
                                NotificationType::CharacterCanUnlock, NotificationType::TopRunUp})
    SetNotificationData(kind, FromProfile(kind, profile));
  // By member, so a second launch step does not listen twice.
  profile.onNotificationDataChanged.Add(this, &NotificationsObserver::NotifyNotificationDataChanged);
}

// Holders are told apart by object identity. A second registration of the same object ends with a
// warning and without a repaint, while a holder that lacks a Notification is still added.
void NotificationsObserver::RegisterNotificationAction(engine::SceneObject& holder) {
  for (const engine::Handle<engine::SceneObject>& registered : holders_) {
    if (registered.get() != &holder) continue;
    engine::Log::Warning("The " + holder.name() + " has been registered.", &holder);
    return;
  }
  if (!holder.GetComponent<Notification>())
    engine::Log::Warning(holder.name() + " has no badge (Notification); the badge repaint passes it by", &holder);
  holders_.emplace_back(&holder);
  // None recomputes nothing, so this only repaints, and the new holder shows the stored flags at
  // once instead of waiting for the next change.
  NotifyNotificationDataChanged(NotificationType::None);
}

void NotificationsObserver::NotifyNotificationDataChanged(NotificationType kind) {
  if (IsComputed(kind)) SetNotificationData(kind, FromProfile(kind, GameDataInfo::Instance()));
  Repaint();
}

bool NotificationsObserver::GetByNotificationType(NotificationType kind) const {
  const bool* flag = _notificationData.Find(kind);
  return flag && *flag;
}

// Stores without repainting. For kinds 0 to 3 the value lasts until the next notice of that kind,
// which computes it from the profile again.
void NotificationsObserver::SetNotificationData(NotificationType kind, bool flag) { _notificationData.Set(kind, flag); }

void NotificationsObserver::Load() {
  WrappedDict stored;
  try {
    engine::ApplyRecord(std::string_view(engine::Preferences::GetString(kPreference, "{}")), stored);
  } catch (const engine::RecordError& e) {
    engine::Log::Warning(std::string("NotificationsObserver: the stored badges do not read, none are kept: ") +
                         e.what());
  }
  // The stored flags replace the present ones and are not merged with them: a kind that is not in
  // the record reads false afterwards, until it is recomputed.
  _notificationData.Clear();
  // Lists of unequal length are cut to the shorter one: 4 keys with 3 values give 3 flags, and the
  // last key is ignored.
  const std::size_t pairs = std::min(stored.keys.size(), stored.values.size());
  for (std::size_t i = 0; i < pairs; ++i) _notificationData.Set(stored.keys[i], stored.values[i]);
}

// Key and value are pushed in the same pass, so equal indexes belong together, which is what Load
// relies on when it pairs them.
void NotificationsObserver::Save() const {
  WrappedDict stored;
  for (const auto& [kind, flag] : _notificationData) {
    stored.keys.push_back(kind);
    stored.values.push_back(flag);
  }
  engine::Preferences::SetString(kPreference, engine::WriteRecord(stored));
}

std::size_t NotificationsObserver::RegisteredCount() const {
  return static_cast<std::size_t>(
      std::count_if(holders_.begin(), holders_.end(), [](const auto& holder) { return holder.get() != nullptr; }));
}

// A holder without a badge is passed by rather than ending the repaint: one misbuilt button must
// not leave every badge after it stale.
void NotificationsObserver::Repaint() {
  // Handles of destroyed objects are dropped here, at each repaint; RegisteredCount() merely
  // leaves them out of its count.
  std::erase_if(holders_, [](const engine::Handle<engine::SceneObject>& holder) { return !holder; });
  for (std::size_t i = 0; i < holders_.size(); ++i) {
    engine::SceneObject* holder = holders_[i].get();
    if (!holder) continue;
    if (Notification* badge = holder->GetComponent<Notification>()) Paint(*badge);
  }
}

// Goes by the masks, not by the dots: a dot without a mask is left as it is, and a mask without a
// dot is ignored by SetNotification. A mask of 0 puts its dot out.
void NotificationsObserver::Paint(Notification& holder) const {
  const std::vector<int>& masks = holder.GetIds();
  for (std::size_t i = 0; i < masks.size(); ++i) {
    bool lit = false;
    // Stopping at the first lit kind is needed, since each pass overwrites `lit`. With mask 5
    // (kinds 0 and 2), kind 0 set and kind 2 not, going on would put the dot out again.
    for (int kind = 0; kind < kKinds && !lit; ++kind)
      if (masks[i] & (1 << kind)) lit = GetByIndex(kind);
    holder.SetNotification(i, lit);
  }
}
