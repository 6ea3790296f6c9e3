// UI framework: the menu badges: one flag per badge kind, computed from the profile, and the
// badge holders whose red dots are repainted whenever a flag may have changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Handle.h"
#include "profile/OrderedDictionary.h"

namespace engine {
class SceneObject;
}
class Notification;

// A Lifetime, so that the profile's badge event forgets an observer that has gone.
class NotificationsObserver : public engine::Lifetime {
 public:
  // The kinds 0 to 3 are also the bit numbers of the holders' masks (1, 2, 4, 8).
  enum class NotificationType : std::int32_t {
    AchiementFinished = 0,   // an achievement is complete and its reward not yet collected
    DialyLandingReward = 1,  // today's login reward is not yet paid out
    TopRunUp = 2,            // the weekly top-run rank went up
    CharacterCanUnlock = 3,  // a character or outfit can be bought with what the player holds
    None = 4,                // recomputes nothing; a change notice of it only repaints
  };
  static constexpr int kKinds = 4;
  static constexpr const char* kPreference = "NotificationsObserver";

  // The flag dictionary as two parallel lists, the form the record writer can store.
  struct WrappedDict {
    std::vector<NotificationType> keys;
    std::vector<bool> values;
    template <class V>
    void Fields(V& v) {
      v("keys", keys);
      v("values", values);
    }
  };

  // The one observer, made on first use and kept for the runtime.
  static NotificationsObserver& instance();
  // The first observer made becomes the instance; a second one is an error and stays out of it.
  NotificationsObserver();
  ~NotificationsObserver();
  NotificationsObserver(const NotificationsObserver&) = delete;
  NotificationsObserver& operator=(const NotificationsObserver&) = delete;

  // Recomputes the four flags (achievement, daily reward, character, top run) and listens to the
  // profile's badge changes from now on. The launch calls it once the profile exists.
  void InitNotificationData();
  // Adds a badge holder and repaints every holder from the flags as they stand.
  void RegisterNotificationAction(engine::SceneObject& holder);
  // Recomputes that kind's flag from the profile and repaints every holder.
  void NotifyNotificationDataChanged(NotificationType kind);

  // False for a kind the dictionary does not hold.
  bool GetByNotificationType(NotificationType kind) const;
  bool GetByIndex(int number) const { return GetByNotificationType(static_cast<NotificationType>(number)); }
  void SetNotificationData(NotificationType kind, bool flag);

  // The flags in the preference; nothing in the game stores them, they are recomputed each launch.
  void Load();
  void Save() const;

  // Holders still alive, in registration order; destroyed ones drop out.
  std::size_t RegisteredCount() const;

 private:
  void Repaint();
  void Paint(Notification& holder) const;

  OrderedDictionary<NotificationType, bool> _notificationData;
  std::vector<engine::Handle<engine::SceneObject>> holders_;
};
